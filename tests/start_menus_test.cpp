/*
 * Checks the two opening menus: the exact place, colour and text of their fields, and what their
 * keys do. The screen tests run main_loop_pass and then compare cells. The key tests push keys
 * through the main loop or hand them straight to HANDLEDIFFICULTYINPUT, then read the globals left
 * behind, chiefly GAMESTATE.
 */
#include "core/start_menus.h"

#include "fixture.h"

TEST_F(GameTest, StartScreenFields) {
  main_loop_pass();
  // Trailing spaces are part of the match: the title is 17 characters plus 23 blanks, 40 cells in
  // all.
  ExpectFields({{4, 22, 14, "G L O A M D E E P" + std::string(23, ' ')},
                {6, 18, 8, "Something breathes beneath the damp flagstones. "},
                {10, 26, 15, "[1] Begin Descent       "},
                {12, 26, 7, "[ESC] Leave the Cellar      "}});
  EXPECT_TRUE(RowBlank(1));
  EXPECT_TRUE(RowBlank(30));
}

TEST_F(GameTest, StartScreenIgnoresOtherKeys) {
  // The key 1 is left out because it leads on to the difficulty screen.
  for (const std::string& k : std::vector<std::string>{"2", "9", "0", "a", keys::ENTER, keys::UP, keys::DOWN, " "}) {
    testhost::push_key(k);
    main_loop_pass();
    EXPECT_EQ(GAMESTATE, STARTMENU);
  }
  EXPECT_FALSE(testhost::quit_called());
}

TEST_F(GameTest, DifficultyScreenFields) {
  RunKeys({"1"});
  main_loop_pass();
  ExpectFields({{3, 24, 14, "CHOOSE YOUR DESCENT" + std::string(13, ' ')},
                {7, 10, 15, "[1] Regular"},
                {8, 14, 7, "The original Gloamdeep experience."},
                {11, 10, 12, "[2] Classical"},
                {12, 14, 7, "Start with one Bandage, one Oil and Candle Ward."},
                {13, 14, 7, "Fewer supplies, scrolls and tunnel relics."},
                {14, 14, 7, "Tougher horrors; unlocks the agile Rogue class."},
                {18, 10, 7, "[ESC] Back" + std::string(10, ' ')}});
  // Nothing of the start screen remains.
  EXPECT_TRUE(RowBlank(4));
  EXPECT_TRUE(RowBlank(10));
}

TEST_F(GameTest, DifficultyChoiceResetsClassAndName) {
  struct Case { std::string key; int16_t mode; };
  for (const Case& c : {Case{"1", FALSE}, Case{"2", TRUE}}) {
    // Set again for each case, since the previous choice has already moved on to CHARCREATION.
    GAMESTATE = DIFFICULTYMENU;
    PLAYERCLASS = MEDIUM;
    CLASSTITLE = "Medium";
    PLAYERNAME = "Ada";
    PASSIVEDESC = "kept";
    HANDLEDIFFICULTYINPUT(c.key);
    EXPECT_EQ(CLASSICALMODE, c.mode);
    EXPECT_EQ(PLAYERCLASS, BRAWLER);
    EXPECT_EQ(CLASSTITLE, "Brawler");
    EXPECT_EQ(PLAYERNAME, "");
    EXPECT_EQ(PASSIVEDESC, "kept");
    EXPECT_EQ(GAMESTATE, CHARCREATION);
  }
}

TEST_F(GameTest, DifficultyIgnoresOtherKeysAndEscKeepsMode) {
  GAMESTATE = DIFFICULTYMENU;
  // Starting from TRUE lets the last check notice if ESC were to reset the mode.
  CLASSICALMODE = TRUE;
  for (const std::string& k : std::vector<std::string>{"3", "0", keys::ENTER, "x", keys::DOWN}) {
    HANDLEDIFFICULTYINPUT(k);
    EXPECT_EQ(GAMESTATE, DIFFICULTYMENU);
  }
  HANDLEDIFFICULTYINPUT(keys::ESC);
  EXPECT_EQ(GAMESTATE, STARTMENU);
  EXPECT_EQ(CLASSICALMODE, TRUE);
}
