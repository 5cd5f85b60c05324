/*
 * Checks the character sheet drawn over the cellar map and the keys it takes while open. Drawing
 * tests fill the player globals, call RENDERSTATMENU and compare cells, so they pin the layout,
 * the rounding and the cutting of long text. Key tests call HANDLESTATMENUINPUT and read back the
 * stats, STATPTS and the message lines. Neither spending a point nor closing the sheet takes a
 * turn.
 */
#include "core/stat_overlay.h"

#include "core/character_sheet.h"
#include "core/screen_keys.h"
#include "fixture.h"

namespace {

class StatOverlayTest : public GameTest {
 protected:
  // The base SetUp goes first so that it cannot overwrite the open sheet set here.
  void SetUp() override {
    GameTest::SetUp();
    GAMESTATE = CELLAR;
    STATMENUOPEN = TRUE;
  }
};
}  // namespace

TEST_F(StatOverlayTest, DrawsFrameAndSheet) {
  PLAYERNAME = "Ada";
  CLASSTITLE = "Archivist";
  PASSIVEDESC = "Steady Wick: Reduced lantern fuel drain";  // 39: loses its last letter
  LVL = 3;
  XP = 12;
  NEXTXP = 70;
  STATPTS = 5;
  MIGHT = 4;
  WIT = 6;
  WILL = 4;
  OCCULT = 5;
  AGILITY = 4;
  // Halves round to the even neighbour: 47.5 is shown as 48 but 46.5 as 46. Rounding halves up
  // would give 47 for the second.
  HP = 47.5f;
  MAXHP = 120;
  SANITY = 46.5f;
  MAXSANITY = 120;
  MP = 35;
  MAXMP = 40;
  // Cells outside the box are left as they were: the overlay clears nothing.
  PRINTAT(2, 1, 7, 0, "under", 5);
  // The frame covers rows 3 to 19 and columns 8 to 51, so row 2 and column 52 are the nearest
  // cells it must not touch.
  PRINTAT(10, 52, 7, 0, "map", 3);
  RENDERSTATMENU();
  // Full-width text starts at column 11 and is padded or cut to 38 cells, ending at column 48.
  // That leaves two blank cells on either side inside the frame. The closing hint at row 18 is cut
  // by the same width.
  std::vector<Field> fields = {
      {3, 8, 14, chr(201) + Repeat(205, 42) + chr(187)},
      {19, 8, 14, chr(200) + Repeat(205, 42) + chr(188)},
      {4, 11, 15, Pad("Ada (Archivist) Lv.3", 38)},
      {6, 11, 7, Pad("HP:     48/120", 18)},
      {7, 11, 7, Pad("SANITY: 46/120", 18)},
      {8, 11, 7, Pad("MP:     35/40", 18)},
      {9, 11, 7, Pad("XP:     12/70", 18)},
      {6, 31, 11, Pad("STAT PTS: 5", 17)},
      {7, 31, 11, Pad("DODGE:    12%", 17)},
      {8, 31, 11, Pad("CRIT:     8%", 17)},
      {11, 11, 10, Pad("[1] MIGHT:  4 (+Physical Atk)", 38)},
      {12, 11, 10, Pad("[2] WIT:    6 (+Healing & Insight)", 38)},
      {13, 11, 10, Pad("[3] WILL:   4 (+Mental Defense)", 38)},
      {14, 11, 10, Pad("[4] OCCULT: 5 (+Magic & Max MP)", 38)},
      {15, 11, 10, Pad("[5] AGILITY:4 (+Dodge & Crit)", 38)},
      {17, 11, 14, "Steady Wick: Reduced lantern fuel drai"},
      {18, 11, 14, "[1-5] Spend Pt  [C / ESC / ENTER] Clos"},
      {2, 1, 7, "under"},
      {10, 52, 7, "map"},
  };
  for (int row = 4; row <= 18; ++row) {
    fields.push_back({row, 8, 14, chr(186)});
    fields.push_back({row, 51, 14, chr(186)});
  }
  // The rows between the field groups stay blank inside the frame.
  for (int row : {5, 10, 16}) fields.push_back({row, 9, 14, std::string(42, ' ')});
  // So do the cells around the fields: the frame's interior is blanked.
  fields.push_back({4, 9, 14, "  "});
  fields.push_back({4, 49, 14, "  "});
  fields.push_back({17, 49, 14, "  "});
  fields.push_back({18, 49, 14, "  "});
  ExpectFields(fields);
}

TEST_F(StatOverlayTest, DodgeCapCritUncappedAndCutPassive) {
  struct Case { int16_t cls; int16_t agility; std::string dodge; std::string crit; };
  // Dodge is three times AGILITY, held at 35: 11 gives 33, while 12 would give 36 and shows 35.
  // Crit is twice AGILITY, plus 10 for a Rogue, with no ceiling: 50 gives 2 * 50 + 10 = 110.
  for (const Case& c : {Case{BRAWLER, 11, "33%", "22%"}, Case{BRAWLER, 12, "35%", "24%"},
                        Case{ROGUE, 50, "35%", "110%"}, Case{ROGUE, 7, "21%", "24%"}}) {
    PLAYERCLASS = c.cls;
    AGILITY = c.agility;
    RENDERSTATMENU();
    ExpectFields({{7, 31, 11, Pad("DODGE:    " + c.dodge, 17)}, {8, 31, 11, Pad("CRIT:     " + c.crit, 17)}});
  }
  PASSIVEDESC = "Veil Anchor: -2 Sanity drain from horrors";  // 41: loses three
  PLAYERNAME = "Abcdefghijklmnop";
  CLASSTITLE = "Medium";
  LVL = 12;
  RENDERSTATMENU();
  // The blank cells at column 49 show that the cut passive does not run on towards the frame.
  ExpectFields({{17, 11, 14, "Veil Anchor: -2 Sanity drain from horr"},
                {4, 11, 15, Pad("Abcdefghijklmnop (Medium) Lv.12", 38)},
                {17, 49, 14, "  "}});
}

TEST_F(StatOverlayTest, SpendingAPointRaisesTheStatAndReports) {
  struct Case {
    std::string key;
    int16_t* stat;
    std::string msg, narr1, narr3;
  };
  // Each row points at the global that its key should raise, so one loop can check five different
  // stats.
  const std::vector<Case> cases = {
      {"1", &MIGHT, "MIGHT increased to 5.", "Your strikes are stronger against the physical dangers of the Dark.",
       "[MIGHT : 5 | Pts left: 2]"},
      {"2", &WIT, "WIT increased to 5.", "Your remedies work more cleanly and your awareness sharpens.",
       "[WIT: 5 | Pts left: 2]"},
      {"3", &WILL, "WILL increased to 5.", "Your mind holds firmer against whispers and shifting shadows.",
       "[WILL: 5 | Pts left: 2]"},
      {"4", &OCCULT, "OCCULT increased to 5.", "Forbidden patterns in the cellar's geometry make sharper sense.",
       "[OCCULT: 5 | +5 Max MP | Pts left: 2]"},
      {"5", &AGILITY, "AGILITY increased to 5.", "Your reflexes quicken in the narrow dark.",
       "[AGILITY: 5 | Pts left: 2]"},
  };
  for (const Case& c : cases) {
    // A fresh sheet per key puts the stats back to 4 and the MP pool back to 30, so gains from
    // earlier keys do not add up.
    INITPLAYERSTATS();
    STATMENUOPEN = TRUE;
    STATPTS = 3;
    MP = 12;
    NARR2 = "old narration";
    HANDLESTATMENUINPUT(c.key);
    EXPECT_EQ(*c.stat, 5) << c.key;
    EXPECT_EQ(STATPTS, 2);
    EXPECT_EQ(MSG, c.msg);
    EXPECT_EQ(NARR1, c.narr1);
    EXPECT_EQ(NARR2, "");
    EXPECT_EQ(NARR3, c.narr3);
    // Only OCCULT touches the MP pool, and its gain is not capped.
    EXPECT_EQ(MAXMP, c.key == "4" ? 35.0f : 30.0f);
    EXPECT_EQ(MP, c.key == "4" ? 17.0f : 12.0f);
    EXPECT_EQ(STATMENUOPEN, TRUE);
    EXPECT_EQ(TURNCONSUMED, FALSE);
    // The four stats that were not chosen must still be 4 each, 16 together.
    const int16_t others = static_cast<int16_t>(MIGHT + WIT + WILL + OCCULT + AGILITY - *c.stat);
    EXPECT_EQ(others, 16) << "another stat changed on " << c.key;
  }
}

TEST_F(StatOverlayTest, BrawlerOccultAtRunStartAndRefusalWithNoPoints) {
  // A Brawler's starting sheet with its single point.
  MIGHT = 6;
  AGILITY = 5;
  MAXHP = 115;
  HP = 115;
  // Both MP and MAXMP rise by 5, so a pool that was full at 30 stays full at 35.
  HANDLESTATMENUINPUT("4");
  EXPECT_EQ(OCCULT, 5);
  EXPECT_EQ(MAXMP, 35.0f);
  EXPECT_EQ(MP, 35.0f);
  EXPECT_EQ(STATPTS, 0);
  EXPECT_EQ(MSG, "OCCULT increased to 5.");

  NARR1 = "n1";
  NARR2 = "n2";
  NARR3 = "n3";
  for (const std::string k : {"1", "2", "3", "4", "5"}) {
    // Cleared before each key, so that each refusal has to write its own message. The narration
    // lines set above must survive it.
    MSG = "";
    HANDLESTATMENUINPUT(k);
    EXPECT_EQ(MSG, "No unspent stat points remaining.");
  }
  EXPECT_EQ(NARR1, "n1");
  EXPECT_EQ(NARR2, "n2");
  EXPECT_EQ(NARR3, "n3");
  EXPECT_EQ(MIGHT + WIT + WILL + OCCULT + AGILITY, 6 + 4 + 4 + 5 + 5);
  EXPECT_EQ(STATMENUOPEN, TRUE);
  // Negative points refuse as well.
  STATPTS = -1;
  HANDLESTATMENUINPUT("1");
  EXPECT_EQ(MIGHT, 6);
  EXPECT_EQ(STATPTS, -1);
}

TEST_F(StatOverlayTest, CloseKeysAndIgnoredKeys) {
  // The entry with a trailing space shows that a key must match exactly, not just begin with C.
  for (const std::string& k : std::vector<std::string>{"0", "6", "9", "x", "C ", keys::UP, keys::BACKSPACE, " "}) {
    MSG = "kept";
    HANDLESTATMENUINPUT(k);
    EXPECT_EQ(STATMENUOPEN, TRUE);
    EXPECT_EQ(MSG, "kept");
    EXPECT_EQ(STATPTS, 1);
  }
  for (const std::string& k : std::vector<std::string>{"C", "c", keys::ESC, keys::ENTER}) {
    // Reopened for each key because the one before has closed the sheet.
    STATMENUOPEN = TRUE;
    NARR1 = "stays";
    HANDLESTATMENUINPUT(k);
    EXPECT_EQ(STATMENUOPEN, FALSE);
    EXPECT_EQ(MSG, "Closed Character & Stats.");
    EXPECT_EQ(NARR1, "stays");
    EXPECT_EQ(TURNCONSUMED, FALSE);
  }
}
