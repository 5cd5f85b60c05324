/*
 * Follows the program from start-up through the main loop to the run summary, with the test host
 * feeding keys and counting calls. main_loop_pass() returns true while the loop should go on and
 * false when it is to be left; after begin_run_summary(), run_summary_pass() returns true once the
 * player restarts. A restart leads to the difficulty menu, where the main loop takes over again.
 * Quitting shows as a ProgramQuit exception, which lets a test carry on after it.
 */
#include "core/main_program.h"

#include "core/state.h"
#include "fixture.h"
#include "host/host.h"
#include "host/test_host.h"

TEST(StartUp, SetsScreenTitleSeedAndBaseValues) {
  testhost::reset();
  // Leftovers of an earlier program must not survive start-up.
  MAPGRID(3, 4).WALKABLE = TRUE;
  ENEMIES(2).ALIVE = TRUE;
  MSG = "old";
  KILLSCOUNT = 9;
  start_up();
  EXPECT_EQ(testhost::title(), "Gloamdeep");
  EXPECT_TRUE(testhost::seeded());
  // The clock is read a second time here, so this relies on the test host's clock giving the same
  // value for both reads.
  EXPECT_EQ(testhost::seed_value(), clock_seconds());
  EXPECT_EQ(MAPGRID(3, 4).WALKABLE, FALSE);
  EXPECT_EQ(ENEMIES(2).ALIVE, FALSE);
  EXPECT_EQ(MSG, "");
  EXPECT_EQ(KILLSCOUNT, 0);
  EXPECT_EQ(ROOMCOUNT, 0);
  EXPECT_EQ(GAMESTATE, STARTMENU);
  // Class, title and passive are already set before the player has chosen anything, with Brawler
  // as the default.
  EXPECT_EQ(PLAYERCLASS, BRAWLER);
  EXPECT_EQ(PLAYERNAME, "");
  EXPECT_EQ(CLASSTITLE, "Brawler");
  EXPECT_EQ(PASSIVEDESC, "Iron Grip: +2 physical strike damage");
  EXPECT_EQ(DEPTH, 1);
  EXPECT_EQ(LANTERN, 100.0f);
  EXPECT_EQ(HP, 100.0f);
  EXPECT_EQ(CLASSICALMODE, FALSE);
  EXPECT_TRUE(SharedFlagsValid());
}

TEST_F(GameTest, PassPacesPresentsAndDrawsWithoutKey) {
  EXPECT_TRUE(main_loop_pass());
  EXPECT_EQ(testhost::rate_limit_calls(), 1);
  EXPECT_EQ(testhost::present_calls(), 2);
  EXPECT_EQ(testhost::auto_calls(), 1);
  EXPECT_FALSE(testhost::presentation_manual());
  // What was last presented equals the screen, so nothing is drawn after the final present of the
  // pass.
  EXPECT_EQ(testhost::presented(), testhost::screen());
  EXPECT_EQ(testhost::screen().text(4, 22, 17), "G L O A M D E E P");
  EXPECT_EQ(GAMESTATE, STARTMENU);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(main_loop_pass());
  // One call from the first pass and five from the loop: pacing happens once per pass, with or
  // without a key.
  EXPECT_EQ(testhost::rate_limit_calls(), 6);
}

// Keys pressed between two passes are handled one per pass, in order.
TEST_F(GameTest, OneKeyPerPassOldestFirst) {
  // Each of these keys changes the menu, so the state after a pass shows that its key was used: 1
  // opens the difficulty menu, Esc goes back, 1 opens it again.
  testhost::push_keys({"1", keys::ESC, "1"});
  main_loop_pass();
  EXPECT_EQ(GAMESTATE, DIFFICULTYMENU);
  EXPECT_EQ(testhost::keys_waiting(), 2u);
  main_loop_pass();
  EXPECT_EQ(GAMESTATE, STARTMENU);
  main_loop_pass();
  EXPECT_EQ(GAMESTATE, DIFFICULTYMENU);
  EXPECT_EQ(testhost::keys_waiting(), 0u);
  // A key the state ignores is used up all the same.
  testhost::push_keys({"x", "2"});
  main_loop_pass();
  EXPECT_EQ(GAMESTATE, DIFFICULTYMENU);
  EXPECT_EQ(testhost::keys_waiting(), 1u);
}

// The end test applies only while a run is under way.
TEST_F(GameTest, EndTestOnlyInRunStates) {
  struct Case { int16_t state; float hp; float sanity; bool ends; };
  // Either value at 0 or below is enough to end a run, while 0.5 of each is not, so the values
  // must not be rounded down before the test. The menu rows hold the same low values and go on, as
  // stats left from an ended run are still there when a new one is being set up.
  for (const Case& c : {Case{STARTMENU, 0, 100, false}, {DIFFICULTYMENU, -5, -5, false},
                        {CHARCREATION, 0, 0, false}, {CELLAR, 0, 100, true},
                        {CELLAR, 100, 0, true}, {CELLAR, 0.5f, 0.5f, false},
                        {TUNNEL, -1, 50, true}, {FLOORREWARD, 50, -0.5f, true},
                        {FLOORREWARD, 1, 1, false}}) {
    GAMESTATE = c.state;
    HP = c.hp;
    SANITY = c.sanity;
    EXPECT_EQ(main_loop_pass(), !c.ends) << "state " << c.state << " HP " << c.hp << " Sanity " << c.sanity;
  }
}

TEST_F(GameTest, EscOnStartMenuClearsAndQuits) {
  testhost::push_key(keys::ESC);
  EXPECT_THROW(main_loop_pass(), testhost::ProgramQuit);
  // Row 4 carries the title on the start menu, so finding it blank shows that the screen was
  // cleared before the quit.
  EXPECT_TRUE(RowBlank(4));
}

TEST_F(GameTest, SummaryLoopKeys) {
  GAMESTATE = CELLAR;
  HP = 0;
  PLAYERNAME = "Ada";
  EXPECT_FALSE(main_loop_pass());
  begin_run_summary();
  // Two presents from the ending pass and two from opening the summary.
  EXPECT_EQ(testhost::present_calls(), 4);
  EXPECT_FALSE(testhost::presentation_manual());
  // Other keys, or none, change nothing however often they come.
  testhost::push_keys({"x", keys::ENTER, "1", keys::UP});
  // Six passes for four keys, so the last two run with an empty queue.
  for (int i = 0; i < 6; ++i) EXPECT_FALSE(run_summary_pass());
  EXPECT_EQ(PLAYERNAME, "Ada");
  EXPECT_EQ(GAMESTATE, CELLAR);
  testhost::push_key("r");
  EXPECT_TRUE(run_summary_pass());
  // Only the restart clears the name; until then the summary can still use it.
  EXPECT_EQ(PLAYERNAME, "");
  EXPECT_EQ(GAMESTATE, DIFFICULTYMENU);
  // The old HP of 0 ends nothing in the menus.
  EXPECT_TRUE(main_loop_pass());
  EXPECT_EQ(testhost::screen().text(3, 24, 19), "CHOOSE YOUR DESCENT");
  testhost::push_key(keys::ESC);
  EXPECT_TRUE(main_loop_pass());
  EXPECT_EQ(GAMESTATE, STARTMENU);
}

TEST_F(GameTest, SummaryLoopEscQuitsAndUpperRRestarts) {
  testhost::push_key("R");
  EXPECT_TRUE(run_summary_pass());
  testhost::push_key(keys::ESC);
  EXPECT_THROW(run_summary_pass(), testhost::ProgramQuit);
}

TEST_F(GameTest, EndMainLoopLeavesWithoutEndTest) {
  end_main_loop();
  // The start menu is exempt from the end test, so this false comes from end_main_loop() alone.
  EXPECT_FALSE(main_loop_pass());
  testhost::push_key("r");
  EXPECT_TRUE(run_summary_pass());
  // The request to leave does not outlast the restart, or the new run would stop at its first
  // pass.
  EXPECT_TRUE(main_loop_pass());
}
