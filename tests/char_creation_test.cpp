/*
 * Checks the way from the start screen through the choice of class and name to the first lit
 * floor. The tests work on global state: RunKeys and HANDLECHARCREATIONINPUT change GAMESTATE,
 * PLAYERCLASS and PLAYERNAME, main_loop_pass draws the result, and ExpectFields and RowBlank check
 * the drawn rows. Enter brings a test to CHARCREATION through the menus. Other tests call
 * APPLYCLASSSETUP directly, and one follows it with GENERATEFLOOR and UPDATEFOV to rebuild by hand
 * what the ENTER key does. Loops that need a fresh game for each case call testhost::reset and
 * then start_up.
 */
#include "core/char_creation.h"

#include "core/character_sheet.h"
#include "core/screen_keys.h"
#include "fixture.h"
#include "floors/field_of_view.h"
#include "floors/floor_generation.h"

namespace {

class CharCreationTest : public GameTest {
 protected:
  // From the start screen through the difficulty screen, as a player would.
  void Enter(const std::string& difficulty) {
    // The first key leaves the start screen and the second picks the difficulty: "1" is Regular,
    // "2" is Classical. A failed ASSERT returns from Enter only, so the calling test still runs
    // on.
    ASSERT_TRUE(RunKeys({"1", difficulty}));
    ASSERT_EQ(GAMESTATE, CHARCREATION);
  }
};
}  // namespace

TEST_F(CharCreationTest, ClassScreenRegular) {
  Enter("1");
  // Row 15 is where Classical lists the Rogue. Regular prints nothing there, so this text goes
  // away only if drawing the screen clears old rows.
  PRINTAT(15, 10, 7, 0, "leftover", 8);
  main_loop_pass();
  // Each entry is row, column, colour and text, padded to the width of its field so that the
  // blanks behind a short text are compared too.
  ExpectFields({{3, 20, 14, Pad("CHARACTER CREATION - CHOOSE CLASS", 42)},
                {6, 10, 12, Pad("[1] Brawler   - +2 MIGHT, +1 AGILITY, +15 Max HP", 58)},
                {7, 14, 12, Pad("Passive: Iron Grip (+2 physical strike damage)", 52)},
                {9, 10, 11, Pad("[2] Archivist - +2 WIT, +1 OCCULT, +5 Max MP, full lantern", 62)},
                {10, 14, 11, Pad("Passive: Steady Wick (reduced lantern fuel drain)", 52)},
                {12, 10, 13, Pad("[3] Medium    - +2 WILL, +2 OCCULT, +15 Max Sanity & MP", 62)},
                {13, 14, 13, Pad("Passive: Veil Anchor (-2 Sanity drain from horrors)", 54)},
                {18, 10, 15, Pad("Regular - Selected: Brawler", 50)},
                {20, 10, 7, Pad("Name: _", 40)},
                {22, 10, 7, Pad("Type name, BACKSPACE to delete, ENTER to descend", 58)},
                {23, 10, 7, Pad("[ESC] Change difficulty", 30)}});
  // No Rogue on the Regular difficulty, and nothing of earlier screens.
  for (int row : {1, 2, 4, 5, 8, 11, 14, 15, 16, 17, 19, 21, 24, 30}) EXPECT_TRUE(RowBlank(row)) << row;

  // "4" is typed into the name here.
  ASSERT_TRUE(RunKeys({"4", "2"}));
  // The name now holds "4", and "2" still changed the class: a class digit works at any time, not
  // just before typing starts.
  main_loop_pass();
  ExpectFields({{18, 10, 15, Pad("Regular - Selected: Archivist", 50)}, {20, 10, 7, Pad("Name: 4_", 40)}});
  EXPECT_TRUE(RowBlank(15));
}

TEST_F(CharCreationTest, ClassScreenClassicalShowsTheRogue) {
  Enter("2");
  // On Classical "4" is a class key, so it selects the Rogue and the name stays empty.
  ASSERT_TRUE(RunKeys({"4"}));
  main_loop_pass();
  ExpectFields({{15, 10, 10, Pad("[4] Rogue     - +3 AGILITY, +1 WIT", 62)},
                {16, 14, 10, Pad("Passive: +10% physical critical chance", 54)},
                {18, 10, 15, Pad("Classical - Selected: Rogue", 50)},
                {20, 10, 7, Pad("Name: _", 40)}});
  EXPECT_EQ(PLAYERCLASS, ROGUE);
  EXPECT_EQ(PLAYERNAME, "");
}

// Digits 1 to 3 pick a class on both difficulties and 4 does so on Classical only; other digits
// become part of the name. On Regular the keys 4, 0, 9, 2 therefore give the name "409" and the
// Archivist.
TEST_F(CharCreationTest, DigitsPickClassesOrAreTyped) {
  struct Case { std::string difficulty; std::vector<std::string> keys; int16_t cls; std::string title, name; };
  const std::vector<Case> cases = {
      {"1", {"2", "3"}, MEDIUM, "Medium", ""},
      {"1", {"a", "b", "c", "5"}, BRAWLER, "Brawler", "abc5"},
      {"1", {"a", "b", "c", "3", "1"}, BRAWLER, "Brawler", "abc"},
      {"1", {"4", "0", "9", "2"}, ARCHIVIST, "Archivist", "409"},
      {"2", {"x", "4", "3", "4"}, ROGUE, "Rogue", "x"},
      {"2", {"5", "6", "7", "8"}, BRAWLER, "Brawler", "5678"},
  };
  for (const Case& c : cases) {
    // Class and name are globals, so each case starts a new game to keep the last case's letters
    // out of its name.
    testhost::reset();
    start_up();
    Enter(c.difficulty);
    for (const std::string& k : c.keys) ASSERT_TRUE(RunKeys({k}));
    EXPECT_EQ(PLAYERCLASS, c.cls) << c.name;
    EXPECT_EQ(CLASSTITLE, c.title);
    EXPECT_EQ(PLAYERNAME, c.name);
    EXPECT_EQ(GAMESTATE, CHARCREATION);
  }
}

// Most keys go straight to the handler here, so the name is checked after single keys without a
// loop pass in between.
TEST_F(CharCreationTest, NameOfSixteenAndBackspace) {
  Enter("1");
  HANDLECHARCREATIONINPUT(keys::BACKSPACE);  // nothing to delete
  EXPECT_EQ(PLAYERNAME, "");
  // These are exactly 16 characters, the longest name accepted, with spaces and punctuation among
  // them.
  for (char ch : std::string("Ab cD!~ ?,.xyz#P")) HANDLECHARCREATIONINPUT(std::string(1, ch));
  EXPECT_EQ(PLAYERNAME, "Ab cD!~ ?,.xyz#P");
  // A 17th character, control and high codes and extended keys are ignored.
  for (const std::string& k : std::vector<std::string>{"Q", "7", keys::TAB, "\x7f", "\xc8", std::string(1, '\0'),
                                                      keys::UP, keys::LEFT, "ab"}) {
    HANDLECHARCREATIONINPUT(k);
    EXPECT_EQ(PLAYERNAME, "Ab cD!~ ?,.xyz#P");
  }
  // One deletion leaves 15 characters, which makes room for the "Z" below to become the 16th.
  HANDLECHARCREATIONINPUT(keys::BACKSPACE);
  EXPECT_EQ(PLAYERNAME, "Ab cD!~ ?,.xyz#");
  main_loop_pass();
  ExpectFields({{20, 10, 7, Pad("Name: Ab cD!~ ?,.xyz#_", 40)}});
  HANDLECHARCREATIONINPUT("Z");
  HANDLECHARCREATIONINPUT(keys::TAB);
  for (const std::string& k : std::vector<std::string>{keys::UP, keys::DOWN, keys::RIGHT})
    HANDLECHARCREATIONINPUT(k);
  EXPECT_EQ(PLAYERNAME, "Ab cD!~ ?,.xyz#Z");
  EXPECT_EQ(GAMESTATE, CHARCREATION);
  // Twenty deletions for 16 characters: the last four meet an empty name and must leave it empty.
  for (int i = 0; i < 20; ++i) HANDLECHARCREATIONINPUT(keys::BACKSPACE);
  EXPECT_EQ(PLAYERNAME, "");
}

// Leaving with Esc keeps the class and the name. They are reset when a difficulty is chosen, so
// the old values are still expected in the menu and the defaults only after "1".
TEST_F(CharCreationTest, EscBackToDifficultyThenChoiceResets) {
  Enter("2");
  ASSERT_TRUE(RunKeys({"3", "M", "o", keys::ESC}));
  EXPECT_EQ(GAMESTATE, DIFFICULTYMENU);
  EXPECT_EQ(PLAYERCLASS, MEDIUM);
  EXPECT_EQ(PLAYERNAME, "Mo");
  ASSERT_TRUE(RunKeys({"1"}));
  EXPECT_EQ(GAMESTATE, CHARCREATION);
  EXPECT_EQ(PLAYERCLASS, BRAWLER);
  EXPECT_EQ(PLAYERNAME, "");
  main_loop_pass();
  ExpectFields({{18, 10, 15, Pad("Regular - Selected: Brawler", 50)}});
  // The Rogue belongs to the Classical list, so after the switch to Regular its row must be blank.
  EXPECT_TRUE(RowBlank(15));
}

// Every stat starts at 4, with 100 HP, 100 Sanity and 30 MP, and the class bonus is added on top:
// the Medium gets WILL 6, OCCULT 6, Sanity 115 and MP 45. Crit is twice AGILITY, plus 10 for the
// Rogue, so AGILITY 7 gives 24.
TEST_F(CharCreationTest, EveryClassStartingSheet) {
  struct Sheet { int16_t might, wit, will, occult, agility; float hp, sanity, mp; int16_t crit; };
  // cls is the class asked for and got the class expected after the set-up, which differ where the
  // request is not allowed.
  struct Case { int16_t cls; int16_t classical; int16_t got; std::string title, passive; Sheet s; };
  const std::vector<Case> cases = {
      {BRAWLER, FALSE, BRAWLER, "Brawler", "Iron Grip: +2 physical strike damage", {6, 4, 4, 4, 5, 115, 100, 30, 10}},
      {ARCHIVIST, FALSE, ARCHIVIST, "Archivist", "Steady Wick: Reduced lantern fuel drain",
       {4, 6, 4, 5, 4, 100, 100, 35, 8}},
      {MEDIUM, TRUE, MEDIUM, "Medium", "Veil Anchor: -2 Sanity drain from horrors", {4, 4, 6, 6, 4, 100, 115, 45, 8}},
      {ROGUE, TRUE, ROGUE, "Rogue", "Dirty Fighting: +10% physical crit", {4, 5, 4, 4, 7, 100, 100, 30, 24}},
      // Out-of-range classes, and the Rogue off the Classical difficulty, become the Brawler.
      {ROGUE, FALSE, BRAWLER, "Brawler", "Iron Grip: +2 physical strike damage", {6, 4, 4, 4, 5, 115, 100, 30, 10}},
      {0, TRUE, BRAWLER, "Brawler", "Iron Grip: +2 physical strike damage", {6, 4, 4, 4, 5, 115, 100, 30, 10}},
      {5, FALSE, BRAWLER, "Brawler", "Iron Grip: +2 physical strike damage", {6, 4, 4, 4, 5, 115, 100, 30, 10}},
      {-1, FALSE, BRAWLER, "Brawler", "Iron Grip: +2 physical strike damage", {6, 4, 4, 4, 5, 115, 100, 30, 10}},
  };
  for (const Case& c : cases) {
    // What an ended run leaves behind must not reach the new one.
    LVL = 7; XP = 20; STATPTS = 9; MIGHT = 30; HP = -5; SANITY = 3; MP = 1; MAXMP = 90;
    DEPTH = 6; LANTERN = 4; FOUNDLORECOUNT = 5; CURRENTROOMIDX = 3; KILLSCOUNT = 8; SPELLSCASTCOUNT = 2;
    STATMENUOPEN = TRUE; STEPCOUNTER = 11;
    // The set-up takes its class and difficulty from these globals, and it writes a corrected
    // class back to PLAYERCLASS.
    PLAYERCLASS = c.cls;
    CLASSICALMODE = c.classical;
    PLAYERNAME = "Ada";
    APPLYCLASSSETUP();
    EXPECT_EQ(PLAYERCLASS, c.got) << "class " << c.cls;
    EXPECT_EQ(CLASSTITLE, c.title);
    EXPECT_EQ(PASSIVEDESC, c.passive);
    const Sheet got{MIGHT, WIT, WILL, OCCULT, AGILITY, HP, SANITY, MP, PHYSICALCRITCHANCE()};
    EXPECT_EQ(got.might, c.s.might);
    EXPECT_EQ(got.wit, c.s.wit);
    EXPECT_EQ(got.will, c.s.will);
    EXPECT_EQ(got.occult, c.s.occult);
    EXPECT_EQ(got.agility, c.s.agility);
    EXPECT_EQ(got.crit, c.s.crit);
    // Current and maximum values are compared with the same number, because a new run starts with
    // full HP, Sanity and MP.
    EXPECT_EQ(HP, c.s.hp);
    EXPECT_EQ(MAXHP, c.s.hp);
    EXPECT_EQ(SANITY, c.s.sanity);
    EXPECT_EQ(MAXSANITY, c.s.sanity);
    EXPECT_EQ(MP, c.s.mp);
    EXPECT_EQ(MAXMP, c.s.mp);
    EXPECT_EQ(LVL, 1);
    EXPECT_EQ(XP, 0);
    EXPECT_EQ(STATPTS, 1);
    EXPECT_EQ(DEPTH, 1);
    EXPECT_EQ(LANTERN, 100.0f);
    EXPECT_EQ(FOUNDLORECOUNT, 0);
    EXPECT_EQ(CURRENTROOMIDX, 0);
    EXPECT_EQ(KILLSCOUNT, 0);
    EXPECT_EQ(SPELLSCASTCOUNT, 0);
    EXPECT_EQ(STEPCOUNTER, 0);
    EXPECT_EQ(STATMENUOPEN, FALSE);
    // The name and the difficulty were chosen before the set-up runs, so it must leave both alone.
    EXPECT_EQ(PLAYERNAME, "Ada");
    EXPECT_EQ(CLASSICALMODE, c.classical);
  }
}

TEST_F(CharCreationTest, EnterStartsTheRun) {
  struct Case { std::vector<std::string> keys; std::string msg; };
  // An empty name becomes "Wanderer", but a name of two spaces counts as a name and is kept: the
  // message then opens with those two spaces and the one before the bracket.
  for (const Case& c : {Case{{}, "Wanderer (Brawler) enters Depth 1."},
                        Case{{"3", "I", "d", "a"}, "Ida (Medium) enters Depth 1."},
                        Case{{" ", " "}, "   (Brawler) enters Depth 1."}}) {
    testhost::reset();
    start_up();
    Enter("1");
    for (const std::string& k : c.keys) ASSERT_TRUE(RunKeys({k}));
    // Starting a run writes just two narration lines, so the third has to be cleared or old text
    // would stay beside them.
    NARR3 = "old";
    ASSERT_TRUE(RunKeys({keys::ENTER}));
    EXPECT_EQ(GAMESTATE, CELLAR);
    EXPECT_EQ(MSG, c.msg);
    EXPECT_EQ(NARR1, "Each action gives nearby horrors time to move; bump into one to attack.");
    EXPECT_EQ(NARR2, "Use 1-5 for supplies, E to search, . to listen, F to flare.");
    EXPECT_EQ(NARR3, "");
    EXPECT_EQ(DEPTH, 1);
  }
}

namespace {
// What a run start leaves on the floor: every cell and every horror.
std::vector<int> FloorSnapshot() {
  // Everything is flattened into one list of ints, so two floors can be compared with a single ==.
  // Map cells and enemies are counted from 1.
  std::vector<int> v = {PX, PY, ROOMCOUNT};
  for (int y = 1; y <= map_height; ++y)
    for (int x = 1; x <= map_width; ++x) {
      const TILETYPE& t = MAPGRID(x, y);
      v.insert(v.end(), {t.GLYPH, t.WALKABLE, t.ISSTAIRS, t.VISIBLE, t.SEEN});
    }
  for (int i = 1; i <= max_enemies; ++i) v.insert(v.end(), {ENEMIES(i).ALIVE, ENEMIES(i).KIND, ENEMIES(i).X});
  return v;
}
}  // namespace

// The first floor is built for depth 1 after the class set-up, whatever depth
// the last run reached, and is lit before the cellar is first drawn.
TEST_F(CharCreationTest, RunStartBuildsTheFirstFloorAndItsLight) {
  // depth is used only when by_key is false; the ENTER path has to find its own depth.
  struct Path { bool by_key; int16_t depth; };
  std::vector<std::vector<int>> floors;
  for (const Path& p : {Path{true, 3}, Path{false, 1}, Path{false, 3}}) {
    // All three paths start from the same reset value, so a difference between the floors comes
    // from the path taken.
    testhost::reset(777);
    start_up();
    GAMESTATE = CHARCREATION;
    // Stands for the depth of an earlier run. ENTER has to set it back before building, or its
    // floor would not match the one built for depth 1.
    DEPTH = 3;
    if (p.by_key) {
      HANDLECHARCREATIONINPUT(keys::ENTER);
    } else {
      APPLYCLASSSETUP();
      GENERATEFLOOR(p.depth);
      UPDATEFOV();
    }
    floors.push_back(FloorSnapshot());
  }
  // The snapshot includes VISIBLE and SEEN, so equality also shows that ENTER lit the floor. The
  // depth 3 floor proves that the comparison can tell depths apart.
  EXPECT_EQ(floors[0], floors[1]);
  EXPECT_NE(floors[0], floors[2]) << "depth 3 should build another floor";

  testhost::reset(777);
  start_up();
  Enter("1");
  ASSERT_TRUE(RunKeys({keys::ENTER}));
  EXPECT_GT(ROOMCOUNT, 0);
  EXPECT_EQ(MAPGRID(PX, PY).WALKABLE, TRUE);
  // Checked before any further loop pass, so the light must come from the ENTER key itself.
  EXPECT_EQ(MAPGRID(PX, PY).VISIBLE, TRUE);
  EXPECT_TRUE(main_loop_pass());
  EXPECT_EQ(GAMESTATE, CELLAR);
  EXPECT_EQ(testhost::violations(), 0);
}

// One run from the start screen to the summary and back, as a player plays it.
TEST_F(CharCreationTest, FromStartScreenToSummaryAndBack) {
  // "1" leaves the start screen, "2" picks Classical, "4" the Rogue, and the letters spell the
  // name.
  ASSERT_TRUE(RunKeys({"1", "2", "4", "V", "e", "x", keys::ENTER}));
  ASSERT_EQ(GAMESTATE, CELLAR);
  EXPECT_EQ(MSG, "Vex (Rogue) enters Depth 1.");
  ASSERT_TRUE(RunKeys({"c"}));
  main_loop_pass();
  ExpectFields({{4, 11, 15, Pad("Vex (Rogue) Lv.1", 38)},
                {8, 31, 11, Pad("CRIT:     24%", 17)},
                {15, 11, 10, Pad("[5] AGILITY:7 (+Dodge & Crit)", 38)},
                {17, 11, 14, Pad("Dirty Fighting: +10% physical crit", 38)}});
  // "5" spends the one starting stat point on AGILITY, 7 to 8, and the first Esc closes only the
  // overlay.
  ASSERT_TRUE(RunKeys({"5", keys::ESC}));
  EXPECT_EQ(AGILITY, 8);
  EXPECT_EQ(STATMENUOPEN, FALSE);
  EXPECT_EQ(GAMESTATE, CELLAR);
  // With the overlay closed Esc gives the run up.
  EXPECT_FALSE(RunKeys({keys::ESC}));
  // RunKeys returned false because the main loop ended, so the test opens the summary itself.
  begin_run_summary();
  ExpectFields({{5, 22, 12, Pad("YOUR MIND SHATTERED IN THE DARK", 36)},
                {7, 20, 15, Pad("Vex (Rogue) - Level 1", 40)},
                {9, 20, 7, Pad("Depth Reached:    1", 40)}});
  testhost::push_key("r");
  EXPECT_TRUE(run_summary_pass());
  EXPECT_EQ(GAMESTATE, DIFFICULTYMENU);
  EXPECT_EQ(PLAYERNAME, "");
}
