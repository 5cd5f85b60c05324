/*
 * Checks the run summary's text and frame cell by cell, then its loop. Most tests set the player's
 * globals, draw with SHOWRUNSUMMARY and compare fields given as row, column, colour and text. The
 * first goes through begin_run_summary, which also hands the screen to the host, and then feeds
 * keys to run_summary_pass. The fixture's SetUp must run first, as it fixes the name, class and
 * state that the expected lines quote.
 */
#include "core/run_summary.h"

#include "core/screen_keys.h"
#include "fixture.h"

namespace {

class RunSummaryTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    PLAYERNAME = "Wanderer";
    CLASSTITLE = "Brawler";
    GAMESTATE = CELLAR;
  }
};
}  // namespace

// Two presents are expected: the summary is drawn while presentation is held, and manual mode must
// be off again afterwards, with the presented screen equal to the drawn one.
TEST_F(RunSummaryTest, DrawnBetweenThePresentsWithEveryField) {
  HP = -4;
  SANITY = 0;
  DEPTH = 1;
  KILLSCOUNT = 3;
  FOUNDLORECOUNT = 2;
  SPELLSCASTCOUNT = 17;
  for (int16_t id = 1; id <= spell_count; ++id) SPELLS(id).KNOWN = flag(id == CANDLEWARD);
  // Leaves text on row 1, outside the frame, so the later RowBlank(1) proves that the old screen
  // was cleared.
  PRINTAT(1, 1, 7, 0, "cellar", 6);
  const int presents = testhost::present_calls();
  begin_run_summary();
  EXPECT_EQ(testhost::present_calls(), presents + 2);
  EXPECT_FALSE(testhost::presentation_manual());
  EXPECT_EQ(testhost::presented(), testhost::screen());

  std::vector<Field> fields = {
      {4, 16, 4, chr(201) + Repeat(205, 46) + chr(187)},
      {18, 16, 4, chr(200) + Repeat(205, 46) + chr(188)},
      {5, 22, 12, Pad("YOUR BODY GAVE OUT IN THE DARK", 36)},
      {7, 20, 15, Pad("Wanderer (Brawler) - Level 1", 40)},
      {9, 20, 7, Pad("Depth Reached:    1", 40)},
      {10, 20, 7, Pad("Horrors Banished: 3", 40)},
      {11, 20, 7, Pad("Lore Discovered:  2", 40)},
      {12, 20, 7, Pad("Spells Mastered:  1/8", 40)},
      {13, 20, 7, Pad("Spells Cast:      17", 40)},
      {16, 20, 14, "[R] Descend Again     [ESC] Leave Cellar"},
  };
  for (int row = 5; row <= 17; ++row) {
    fields.push_back({row, 16, 4, chr(186)});
    fields.push_back({row, 63, 4, chr(186)});
  }
  for (int row : {6, 8, 14, 15, 17}) fields.push_back({row, 17, 4, std::string(46, ' ')});
  // The cells between the fields and the frame are the frame's blanks.
  for (int row : {7, 9, 16}) {
    fields.push_back({row, 17, 4, "   "});
    fields.push_back({row, 60, 4, "   "});
  }
  // The headline field is 36 wide and starts at column 22, so five blanks remain on each side:
  // columns 17 to 21 and 58 to 62, inside the frame at 16 and 63.
  fields.push_back({5, 17, 4, "     "});
  fields.push_back({5, 58, 4, "     "});
  ExpectFields(fields);
  EXPECT_TRUE(RowBlank(1));
  EXPECT_TRUE(RowBlank(3));
  EXPECT_TRUE(RowBlank(19));

  // The summary loop does not draw again, whatever key comes.
  const TextScreen shown = testhost::screen();
  for (const std::string& k : std::vector<std::string>{"x", keys::ENTER, "1"}) {
    testhost::push_key(k);
    EXPECT_FALSE(run_summary_pass());
  }
  EXPECT_FALSE(run_summary_pass());
  EXPECT_EQ(testhost::screen(), shown);
}

// HP at or below zero gives the body headline, even when sanity is also gone. With HP above zero,
// be it 0.25, the mind headline appears whatever SANITY holds, so 100 and 100 gives it too.
TEST_F(RunSummaryTest, HeadlineRestsOnHpAlone) {
  struct Case { float hp, sanity; std::string headline; };
  for (const Case& c : {Case{0, 50, "YOUR BODY GAVE OUT IN THE DARK"}, Case{-3, -3, "YOUR BODY GAVE OUT IN THE DARK"},
                        Case{50, 0, "YOUR MIND SHATTERED IN THE DARK"},
                        Case{100, 100, "YOUR MIND SHATTERED IN THE DARK"},
                        Case{0.25f, -1, "YOUR MIND SHATTERED IN THE DARK"}}) {
    HP = c.hp;
    SANITY = c.sanity;
    SHOWRUNSUMMARY();
    ExpectFields({{5, 22, 12, Pad(c.headline, 36)}});
  }
}

TEST_F(RunSummaryTest, NameLineCutAtFortyAndSpellsCountedOfEight) {
  PLAYERNAME = "ABCDEFGHIJKLMNOP";
  CLASSTITLE = "Archivist";
  LVL = 1234;  // 41 characters in all
  SHOWRUNSUMMARY();
  ExpectFields({{7, 20, 15, "ABCDEFGHIJKLMNOP (Archivist) - Level 123"}, {7, 60, 4, "   " + chr(186)}});

  struct Case { std::vector<int16_t> known; std::string line; };
  for (const Case& c : {Case{{}, "Spells Mastered:  0/8"}, Case{{1, 2, 3, 4}, "Spells Mastered:  4/8"},
                        Case{{8}, "Spells Mastered:  1/8"}, Case{{1, 2, 3, 4, 5, 6, 7, 8}, "Spells Mastered:  8/8"}}) {
    // Clears what start-up and the previous case left known, so the count comes from this case's
    // ids alone.
    for (int16_t id = 1; id <= spell_count; ++id) SPELLS(id).KNOWN = FALSE;
    for (int16_t id : c.known) SPELLS(id).KNOWN = TRUE;
    SHOWRUNSUMMARY();
    ExpectFields({{12, 20, 7, Pad(c.line, 40)}});
  }
}
