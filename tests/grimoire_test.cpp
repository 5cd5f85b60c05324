/*
 * Checks the spell window: what it draws, how its cursor and scroll move, and how opening, casting
 * and closing fit into the main loop. Cursor and scroll are globals shared by two routines: the
 * key routine moves the cursor, and the drawing clamps it and brings the scroll after it, so the
 * scroll is settled once the window is drawn. The cursor counts positions among the known spells,
 * not spell ids. A successful cast closes the window and lets the enemies act, while one refused
 * for lack of MP leaves it open.
 */
#include "encounters/grimoire.h"

#include <vector>

#include "core/cellar_turn.h"
#include "core/screen_keys.h"
#include "fixture.h"
#include "floors/field_of_view.h"

namespace {

class Grimoire : public GameTest {
 protected:
  void SetUp() override {
    // The base set-up runs first so that the floor, state and position set below are not
    // overwritten by it.
    GameTest::SetUp();
    // An open lit floor inside a wall ring, the player mid-map.
    OpenFloor();
    GAMESTATE = CELLAR;
    PX = 20;
    PY = 10;
    UPDATEFOV();
  }
  // Opens the window by setting its state directly, so a test can start without the message that
  // the map key writes.
  static void Open() {
    SPELLMENUOPEN = TRUE;
    SPELLCURSOR = 1;
    SPELLSCROLL = 0;
  }
  // Clearing every flag first makes the result depend on ids alone, not on earlier calls. The
  // order within ids has no effect, since it just sets flags.
  static void KnowOnly(std::vector<int16_t> ids) {
    for (int16_t id = 1; id <= spell_count; ++id) SPELLS(id).KNOWN = FALSE;
    for (int16_t id : ids) SPELLS(id).KNOWN = TRUE;
  }
  // The name rows of the window, rows 7, 9, 11 and 13, cols 9-48.
  static std::vector<std::string> Entries() {
    std::vector<std::string> v;
    for (int row = 7; row <= 13; row += 2) v.push_back(testhost::screen().text(row, 9, 40));
    return v;
  }
  // A Stalker far enough not to wind up but close enough to chase.
  static void PlaceChaser() {
    // Six columns from the player at column 20. Tests read a change of X away from 26 as the sign
    // that the enemies took a turn.
    ENEMIES(1) = ENEMYTYPE{.ALIVE = TRUE, .KIND = STALKER, .X = 26, .Y = 10, .HP = 22, .GLYPH = 'S', .FG = 12};
  }
};

}  // namespace

TEST_F(Grimoire, DrawsFrameTitleEntriesAndHelp) {
  MP = 12.5f;  // to even: 12
  MAXMP = 35;
  // Filling the screen with x makes every cell the window writes, or fails to write,
  // distinguishable from a blank.
  for (int row = 1; row <= 30; ++row) PRINTAT(static_cast<int16_t>(row), 1, 7, 0, std::string(79, 'x'), 79);
  Open();
  RENDERSPELLMENU();
  std::vector<Field> fields = {
      {3, 6, 13, chr(201) + Repeat(205, 46) + chr(187)},
      {19, 6, 13, chr(200) + Repeat(205, 46) + chr(188)},
      {4, 9, 15, Pad("GRIMOIRE (MP: 12/35) Known: 4/8", 40)},
      {6, 9, 8, Pad("", 40)},
      {7, 9, 15, Pad("> Candle Ward (6 MP)", 40), 1},
      {8, 11, 7, Pad("Restore HP & Sanity", 38)},
      {9, 9, 11, Pad("  Soul Bolt (8 MP)", 40)},
      {10, 11, 7, Pad("Ranged arcane bolt (r=6)", 38)},
      {11, 9, 11, Pad("  Veil Pulse (12 MP)", 40)},
      {12, 11, 7, Pad("AoE dmg + 2t Stun (r=3)", 38)},
      {13, 9, 11, Pad("  Lantern Rite (10 MP)", 40)},
      {14, 11, 7, Pad("Restore Lantern Fuel", 38)},
      {15, 9, 8, Pad("", 40)},
      {17, 9, 14, Pad("[W/S or Arrows] Scroll   [ENTER] Cast", 40)},
      {18, 9, 14, Pad("[M / ESC] Close", 40)},
  };
  // The frame spans columns 6 to 53. Inside it, 2 margin columns, 40 of text and 4 more of margin
  // make up the 46 between the borders, so each row is checked across its full width.
  for (int row = 4; row <= 18; ++row) {
    fields.push_back({row, 6, 13, chr(186)});
    fields.push_back({row, 53, 13, chr(186)});
    fields.push_back({row, 7, 13, "  "});  // interior margins
    fields.push_back({row, 49, 13, "    "});
  }
  fields.push_back({5, 9, 13, Pad("", 40)});
  fields.push_back({16, 9, 13, Pad("", 40)});
  ExpectFields(fields);
  // Nothing outside the frame is touched.
  EXPECT_EQ(testhost::screen().text(3, 1, 5), "xxxxx");
  EXPECT_EQ(testhost::screen().text(10, 54, 26), std::string(26, 'x'));
  EXPECT_EQ(testhost::screen().text(20, 1, 79), std::string(79, 'x'));
}

TEST_F(Grimoire, FewSpellsLeaveBlankRowsAndRanksShowAfterTheName) {
  KnowOnly({CANDLEWARD, SALTSIGIL});
  // The suffix is the rank minus one: rank 3 shows +2 and rank 2 shows +1.
  SPELLS(SALTSIGIL).RANK = 3;
  SPELLS(CANDLEWARD).RANK = 2;
  Open();
  // Position 2 is Salt Sigil because the unknown spells between the two are skipped. The unused
  // entries below must be painted blank, or text from an earlier draw would stay visible.
  SPELLCURSOR = 2;
  RENDERSPELLMENU();
  ExpectFields({{4, 9, 15, Pad("GRIMOIRE (MP: 30/30) Known: 2/8", 40)},
                {7, 9, 11, Pad("  Candle Ward +1 (6 MP)", 40)},
                {9, 9, 15, Pad("> Salt Sigil +2 (14 MP)", 40), 1},
                {10, 11, 7, Pad("Stun nearby foes 3t + Sanity", 38)},
                {11, 9, 0, Pad("", 40)},
                {12, 11, 0, Pad("", 38)},
                {13, 9, 0, Pad("", 40)},
                {14, 11, 0, Pad("", 38)},
                {6, 9, 8, Pad("", 40)},
                {15, 9, 8, Pad("", 40)}});
}

TEST_F(Grimoire, WindowFollowsTheCursor) {
  KnowOnly({1, 2, 3, 4, 5, 6});
  Open();
  // Five steps take the cursor from 1 to 6. The window holds four entries, so drawing then needs a
  // scroll of 6 - 4 = 2, which shows positions 3 to 6 and leaves nothing below.
  for (int i = 0; i < 5; ++i) HANDLESPELLMENUINPUT("s");
  EXPECT_EQ(SPELLSCROLL, 0);  // the key routine leaves the window to the drawing
  RENDERSPELLMENU();
  EXPECT_EQ(SPELLCURSOR, 6);
  EXPECT_EQ(SPELLSCROLL, 2);
  ExpectFields({{6, 9, 14, Pad("^ More spells above", 40)}, {15, 9, 8, Pad("", 40)}});
  EXPECT_EQ(Entries(), (std::vector<std::string>{Pad("  Veil Pulse (12 MP)", 40), Pad("  Lantern Rite (10 MP)", 40),
                                                 Pad("  Shadow Step (9 MP)", 40), Pad("> Blood Siphon (11 MP)", 40)}));
  // The cursor goes from 6 back to 2, above the first visible position 3. Drawing moves the scroll
  // just far enough, to 2 - 1 = 1, so positions 2 to 5 show and both markers appear.
  for (int i = 0; i < 4; ++i) HANDLESPELLMENUINPUT(keys::UP);
  RENDERSPELLMENU();
  EXPECT_EQ(SPELLCURSOR, 2);
  EXPECT_EQ(SPELLSCROLL, 1);
  EXPECT_EQ(Entries()[0], Pad("> Soul Bolt (8 MP)", 40));
  ExpectFields({{6, 9, 14, Pad("^ More spells above", 40)}, {15, 9, 14, Pad("v More spells below", 40)}});

  KnowOnly({1, 2, 3, 4, 5, 6, 7, 8});
  Open();
  // Position 4 is the last one visible at scroll 0, so the window must not move yet.
  for (int i = 0; i < 3; ++i) HANDLESPELLMENUINPUT(keys::DOWN);
  RENDERSPELLMENU();
  EXPECT_EQ(SPELLSCROLL, 0);
  EXPECT_EQ(Entries()[3], Pad("> Lantern Rite (10 MP)", 40));
  ExpectFields({{6, 9, 8, Pad("", 40)}, {15, 9, 14, Pad("v More spells below", 40)},
                {4, 9, 15, Pad("GRIMOIRE (MP: 30/30) Known: 8/8", 40)}});
}

TEST_F(Grimoire, DrawingClampsCursorAndScroll) {
  KnowOnly({1, 2, 3, 4, 5, 6});
  struct Case { int16_t cursor, scroll, wantCursor, wantScroll; };
  // The cursor is clamped to 1..6 first, then the scroll is moved until scroll + 1 <= cursor <=
  // scroll + 4. So -5 with scroll 3 becomes 1 and 0, and 99 with scroll 0 becomes 6 and 2. A
  // scroll that already shows the cursor stays, as with 4 and 3.
  for (const Case& c : {Case{0, 0, 1, 0}, {-5, 3, 1, 0}, {99, 0, 6, 2}, {4, 3, 4, 3}, {3, 3, 3, 2},
                        {6, -4, 6, 2}, {2, 1, 2, 1}, {5, 0, 5, 1}}) {
    SPELLMENUOPEN = TRUE;
    SPELLCURSOR = c.cursor;
    SPELLSCROLL = c.scroll;
    RENDERSPELLMENU();
    EXPECT_EQ(SPELLCURSOR, c.wantCursor) << c.cursor << "," << c.scroll;
    EXPECT_EQ(SPELLSCROLL, c.wantScroll) << c.cursor << "," << c.scroll;
  }
}

TEST_F(Grimoire, KeysMoveWithoutWrappingAndOthersDoNothing) {
  Open();
  HANDLESPELLMENUINPUT("w");
  EXPECT_EQ(SPELLCURSOR, 1);
  // Five presses from position 1 would reach 6, but four known spells stop the cursor at 4.
  for (const char* k : {"S", "s", "s", "s", "s"}) HANDLESPELLMENUINPUT(k);
  EXPECT_EQ(SPELLCURSOR, 4);
  HANDLESPELLMENUINPUT("W");
  EXPECT_EQ(SPELLCURSOR, 3);
  MSG = "before";
  const float mp = MP;
  for (const std::string& k : {std::string("a"), std::string("D"), keys::LEFT, keys::RIGHT, std::string("x"),
                               std::string("1"), keys::TAB, keys::BACKSPACE, std::string("c"), std::string("E")}) {
    HANDLESPELLMENUINPUT(k);
    EXPECT_EQ(SPELLCURSOR, 3);
    EXPECT_EQ(SPELLMENUOPEN, TRUE);
  }
  EXPECT_EQ(MSG, "before");
  EXPECT_EQ(MP, mp);
  EXPECT_EQ(TURNCONSUMED, FALSE);
  for (const std::string& k : {std::string("M"), std::string("m"), keys::ESC}) {
    Open();
    // Emptied on each round so that the closing message has to come from this key and not from the
    // one before.
    MSG = "";
    HANDLESPELLMENUINPUT(k);
    EXPECT_EQ(SPELLMENUOPEN, FALSE);
    EXPECT_EQ(MSG, "You close your grimoire.");
  }
}

TEST_F(Grimoire, EnterOrBlankCastsTheSpellUnderTheCursor) {
  KnowOnly({CANDLEWARD, LANTERNRITE});
  for (const std::string& k : {keys::ENTER, std::string(" ")}) {
    // Fuel and MP are set again for each key because the cast changes both: 50 rises to 83, and 30
    // falls by the cost of 10 to 20.
    LANTERN = 50;
    MP = 30;
    Open();
    HANDLESPELLMENUINPUT("s");  // position 2 is Lantern Rite, id 4
    HANDLESPELLMENUINPUT(k);
    EXPECT_EQ(LANTERN, 83.0f);
    EXPECT_EQ(MP, 20.0f);
    EXPECT_EQ(SPELLMENUOPEN, FALSE);
  }
  // Too little MP: the overlay stays open and says why beneath it.
  MP = 9;
  // The successful casts closed the window, so it has to be opened again before the refused one.
  Open();
  HANDLESPELLMENUINPUT("s");
  HANDLESPELLMENUINPUT(keys::ENTER);
  EXPECT_EQ(SPELLMENUOPEN, TRUE);
  EXPECT_EQ(SPELLCURSOR, 2);
  EXPECT_EQ(MSG, "Not enough MP for Lantern Rite (need 10).");
}

TEST_F(Grimoire, MapKeyOpensItAndItTakesTheKeysThroughTheMainLoop) {
  PlaceChaser();
  // Leftover cursor and scroll values show that opening the window resets them to 1 and 0.
  SPELLCURSOR = 3;
  SPELLSCROLL = 2;
  NARR1 = "kept";
  ASSERT_TRUE(RunKeys({"m"}));
  EXPECT_EQ(SPELLMENUOPEN, TRUE);
  EXPECT_EQ(SPELLCURSOR, 1);
  EXPECT_EQ(SPELLSCROLL, 0);
  EXPECT_EQ(MSG, "You open your frayed grimoire...");
  EXPECT_EQ(NARR1, "kept");
  EXPECT_EQ(ENEMIES(1).X, 26);  // no turn
  // Draws the state left by the key. The message goes on row 20, directly under the frame's bottom
  // edge on row 19.
  main_loop_pass();
  ExpectFields({{4, 9, 15, Pad("GRIMOIRE (MP: 30/30) Known: 4/8", 40)},
                {20, 1, 14, Pad("You open your frayed grimoire...", 79)}});

  // The map's own keys do nothing while it is open; Esc closes it, not the run.
  ASSERT_TRUE(RunKeys({"d", "s", "e", keys::ESC}));
  EXPECT_EQ(PX, 20);
  EXPECT_EQ(PY, 10);
  EXPECT_EQ(ENEMIES(1).X, 26);
  EXPECT_EQ(SPELLMENUOPEN, FALSE);
  EXPECT_EQ(MSG, "You close your grimoire.");
  main_loop_pass();
  EXPECT_NE(testhost::screen().text(4, 9, 8), "GRIMOIRE");

  // A cast from the open grimoire is answered by the horrors' turn.
  HP = 50;
  // Opening puts the cursor on position 1, so Enter casts Candle Ward at once. HP ends 16 above
  // the 50 it started from.
  ASSERT_TRUE(RunKeys({"M", keys::ENTER}));
  EXPECT_EQ(HP, 66.0f);
  EXPECT_EQ(SPELLMENUOPEN, FALSE);
  // Opening and closing left the enemy at 26, so this move comes from the cast.
  EXPECT_NE(ENEMIES(1).X, 26);
  // The turn flag is already cleared again by the time the keys have been handled.
  EXPECT_EQ(TURNCONSUMED, FALSE);
}

TEST_F(Grimoire, CharacterOverlayTakesPrecedence) {
  Open();
  // With both overlays open, the spell window is neither drawn nor given the keys, so the s below
  // leaves its cursor at 1.
  STATMENUOPEN = TRUE;
  main_loop_pass();
  EXPECT_NE(testhost::screen().text(4, 9, 8), "GRIMOIRE");
  ASSERT_TRUE(RunKeys({"s"}));
  EXPECT_EQ(SPELLCURSOR, 1);
}
