/*
 * Tests one player turn in the cellar: keys move the player, open doors, attack or open an
 * overlay, and an action that uses the turn lets the horrors act. Tests call cellar_turn directly,
 * or push a key and call main_loop_pass, which returns false once the run is over. A Stalker
 * placed in chasing range serves as the witness: if it has moved, the horrors had their turn.
 */
#include "core/cellar_turn.h"

#include <cmath>

#include "core/character_sheet.h"
#include "fixture.h"
#include "floors/field_of_view.h"

namespace {

class CellarTurn : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // Open floor inside a wall ring; the player mid-map on a Brawler's sheet.
    OpenFloor();
    GAMESTATE = CELLAR;
    PLAYERCLASS = BRAWLER;
    MIGHT = 6;
    WIT = 4;
    AGILITY = 5;
    MAXHP = HP = 115;
    PX = 20;
    PY = 10;
  }

  // A Stalker far enough not to wind up but close enough to chase.
  void PlaceChaser() {
    ENEMIES(1) = ENEMYTYPE{.ALIVE = TRUE, .KIND = STALKER, .X = 26, .Y = 10, .HP = 22, .GLYPH = 'S', .FG = 12};
  }
  // It starts six columns away on the player's row, so an approach shows in X.
  bool ChaserMoved() { return ENEMIES(1).X != 26; }
};

}  // namespace

TEST_F(CellarTurn, StepMovesBurnsFuelAndLetsHorrorsAct) {
  PlaceChaser();
  cellar_turn("d");
  EXPECT_EQ(PX, 21);
  EXPECT_EQ(PY, 10);
  EXPECT_NEAR(LANTERN, 100 - 0.15, 1e-5);
  EXPECT_TRUE(ChaserMoved());
  EXPECT_EQ(TURNCONSUMED, FALSE);
  EXPECT_EQ(MAPGRID(21, 10).VISIBLE, TRUE);
  struct Move { std::string key; int dx, dy; };
  for (const Move& m : {Move{"w", 0, -1}, {keys::DOWN, 0, 1}, {"A", -1, 0}, {keys::RIGHT, 1, 0}}) {
    const int x = PX, y = PY;
    cellar_turn(m.key);
    EXPECT_EQ(PX, x + m.dx);
    EXPECT_EQ(PY, y + m.dy);
  }
}

TEST_F(CellarTurn, BurnRateByClassDepthAndWit) {
  struct Case { int16_t cls; int16_t depth; int16_t wit; double rate; };
  // The rates fit 0.15 at depth 1 and WIT 4, plus 0.03 for each further depth, minus 0.01 for each
  // WIT above 4 and 0.04 for an Archivist, but at least 0.08. Depth 20 gives 0.15 + 19 x 0.03 =
  // 0.72; an Archivist with WIT 6 gives 0.15 - 0.02 - 0.04 = 0.09.
  for (const Case& c : {Case{BRAWLER, 1, 4, 0.15}, {MEDIUM, 1, 4, 0.15}, {ROGUE, 1, 5, 0.14},
                        {ARCHIVIST, 1, 6, 0.09}, {BRAWLER, 5, 4, 0.27}, {ARCHIVIST, 1, 7, 0.08},
                        {BRAWLER, 1, 30, 0.08}, {BRAWLER, 20, 4, 0.72}}) {
    PLAYERCLASS = c.cls;
    DEPTH = c.depth;
    WIT = c.wit;
    LANTERN = 100;
    cellar_turn(PX == 20 ? "d" : "a");
    EXPECT_NEAR(100 - LANTERN, c.rate, 1e-5) << c.cls << " depth " << c.depth << " WIT " << c.wit;
  }
}

TEST_F(CellarTurn, FullLanternLasts667StepsAtPointFifteen) {
  int steps = 0;
  // 100 / 0.15 is 666.7, so the 667th step empties the lantern. The bound of 1000 ends the loop
  // should the fuel stop falling.
  while (LANTERN > 0 && steps < 1000) {
    cellar_turn(steps % 2 == 0 ? "d" : "a");
    ++steps;
  }
  EXPECT_EQ(steps, 667);
  EXPECT_EQ(LANTERN, 0.0f);
  EXPECT_EQ(SANITY, 100.0f);
}

TEST_F(CellarTurn, EmptyLanternCostsSanityFromTheNextStep) {
  // Less fuel than one step burns: it stops at 0 and this step still costs no Sanity. The next one
  // takes 1.5.
  LANTERN = 0.05f;
  cellar_turn("d");
  EXPECT_EQ(LANTERN, 0.0f);
  EXPECT_EQ(SANITY, 100.0f);
  cellar_turn("d");
  EXPECT_EQ(SANITY, 98.5f);
  SANITY = 1;
  cellar_turn("d");
  EXPECT_EQ(SANITY, 0.0f);
}

TEST_F(CellarTurn, LastSanityStillLetsHorrorsActThenRunEnds) {
  PlaceChaser();
  LANTERN = 0;
  SANITY = 1;
  testhost::push_key("d");
  EXPECT_FALSE(main_loop_pass());
  EXPECT_EQ(SANITY, 0.0f);
  // The horrors move before the pass reports the end, though Sanity is already gone.
  EXPECT_TRUE(ChaserMoved());
}

TEST_F(CellarTurn, EveryFourthStepRegainsOneMp) {
  MP = 10;
  MAXMP = 30;
  for (int i = 1; i <= 8; ++i) {
    cellar_turn(i % 2 ? "d" : "a");
    EXPECT_EQ(STEPCOUNTER, i % 4) << i;
    // The counter returns to 0 on steps 4 and 8, and those steps bring the MP to 11 and 12.
    EXPECT_EQ(MP, i < 4 ? 10.0f : i < 8 ? 11.0f : 12.0f) << i;
  }
  MP = 30;
  for (int i = 1; i <= 4; ++i) cellar_turn(i % 2 ? "d" : "a");
  EXPECT_EQ(STEPCOUNTER, 0);
  EXPECT_EQ(MP, 30.0f);
  MP = 29.5f;
  for (int i = 1; i <= 4; ++i) cellar_turn(i % 2 ? "d" : "a");
  EXPECT_EQ(MP, 30.0f);
}

TEST_F(CellarTurn, DoorOpensInPlaceThenIsSteppedInto) {
  PlaceChaser();
  MAPGRID(21, 10) = TILETYPE{.GLYPH = '+', .FG = 14, .WALKABLE = FALSE, .OPAQUE = TRUE, .ISDOOR = TRUE};
  NARR2 = "old";
  cellar_turn("d");
  EXPECT_EQ(PX, 20);
  const TILETYPE& door = MAPGRID(21, 10);
  EXPECT_EQ(door.DOOROPEN, TRUE);
  EXPECT_EQ(door.WALKABLE, TRUE);
  EXPECT_EQ(door.OPAQUE, FALSE);
  EXPECT_EQ(door.ISDOOR, TRUE);
  EXPECT_EQ(door.GLYPH, '/');
  EXPECT_EQ(door.FG, 14);
  EXPECT_EQ(testhost::tones(), (std::vector<testhost::Tone>{{180, 1}, {140, 1}}));
  EXPECT_EQ(MSG, "The rusted hinges shriek as the door opens.");
  EXPECT_EQ(NARR1, "Cold air spills out from the unsealed room.");
  EXPECT_EQ(NARR2, "");
  EXPECT_EQ(NARR3, "");
  // Opening uses the turn but is not a step, so no fuel burns while the chaser moves.
  EXPECT_EQ(LANTERN, 100.0f);
  EXPECT_TRUE(ChaserMoved());
  cellar_turn("d");
  EXPECT_EQ(PX, 21);
}

TEST_F(CellarTurn, WallRefusesAndOffMapDoesNothing) {
  PlaceChaser();
  MAPGRID(21, 10).WALKABLE = FALSE;
  MAPGRID(21, 10).OPAQUE = TRUE;
  cellar_turn("d");
  EXPECT_EQ(MSG, "Damp stone blocks your path.");
  EXPECT_EQ(PX, 20);
  EXPECT_FALSE(ChaserMoved());
  MSG = "kept";
  // From the ring's own column 1 the step aims at column 0, outside the map; nothing is said,
  // unlike for a wall, and no turn passes.
  PX = 1;
  PY = 5;
  cellar_turn("a");
  EXPECT_EQ(PX, 1);
  EXPECT_EQ(MSG, "kept");
  EXPECT_FALSE(ChaserMoved());
}

TEST_F(CellarTurn, KeysWithoutMeaningUseNoTurn) {
  PlaceChaser();
  MSG = "kept";
  for (const std::string& k : std::vector<std::string>{"0", "6", "7", "8", "9", "x", "Q", keys::ENTER,
                                                        keys::BACKSPACE, keys::TAB, "H", "P"}) {
    cellar_turn(k);
    EXPECT_EQ(PX, 20);
    EXPECT_EQ(MSG, "kept") << k;
  }
  EXPECT_FALSE(ChaserMoved());
}

TEST_F(CellarTurn, BumpAttacksHorrorAndUsesTurn) {
  // 30 HP leaves 4 after the blow of 26, so the Stalker lives to answer, and its message replaces
  // that of the blow.
  ENEMIES(1) = ENEMYTYPE{.ALIVE = TRUE, .KIND = STALKER, .X = 21, .Y = 10, .HP = 30, .GLYPH = 'S', .FG = 12};
  testhost::set_draws({0.99f});  // no critical blow
  cellar_turn("d");
  EXPECT_EQ(PX, 20);
  EXPECT_EQ(ENEMIES(1).HP, 30 - 26);
  // The horrors answered: the Stalker in reach winds up.
  EXPECT_EQ(ENEMIES(1).WINDUP, TRUE);
  EXPECT_EQ(MSG, "The Stalker crouches, ready to spring!");
}

TEST_F(CellarTurn, StatsOverlayTakesKeysAndEscClosesIt) {
  PlaceChaser();
  NARR1 = "kept";
  cellar_turn("c");
  EXPECT_EQ(STATMENUOPEN, TRUE);
  EXPECT_EQ(MSG, "Inspecting character stats...");
  EXPECT_EQ(NARR1, "kept");
  cellar_turn("d");  // goes to the overlay: no step
  EXPECT_EQ(PX, 20);
  testhost::push_key(keys::ESC);
  EXPECT_TRUE(main_loop_pass());
  EXPECT_EQ(STATMENUOPEN, FALSE);
  EXPECT_FALSE(ChaserMoved());
  testhost::push_key(keys::ESC);
  EXPECT_FALSE(main_loop_pass());  // a second Esc ends the run
  EXPECT_FALSE(ChaserMoved());
}

TEST_F(CellarTurn, StairsDescendWithoutHorrorsTurn) {
  // 95 less the step's burn plus 15 from the stairs would pass 100, so the fuel stops at the cap.
  LANTERN = 95;
  MP = 25;
  MAXMP = 30;
  MAPGRID(21, 10).ISSTAIRS = TRUE;
  MAPGRID(21, 10).GLYPH = '>';
  testhost::push_key("d");
  EXPECT_TRUE(main_loop_pass());
  EXPECT_EQ(DEPTH, 2);
  EXPECT_EQ(LANTERN, 100.0f);
  EXPECT_EQ(MP, 30.0f);
  EXPECT_EQ(GAMESTATE, FLOORREWARD);
  EXPECT_EQ(TURNCONSUMED, FALSE);
  EXPECT_EQ(testhost::tones(), (std::vector<testhost::Tone>{{260, 1}, {210, 1}}));
  EXPECT_EQ(MSG, "You descend to Depth 2.");
  EXPECT_EQ(NARR1, "Stone steps echo beneath your boots as the air turns colder.");
  EXPECT_EQ(NARR2, "A moment of quiet waits before the horrors stir.");
  EXPECT_EQ(NARR3, "[Choose one boon for the descent ahead]");
  // A new floor with the player at the centre of its first room, lit.
  EXPECT_GE(ROOMCOUNT, 1);
  EXPECT_EQ(PX, ROOMS(1).CX);
  EXPECT_EQ(PY, ROOMS(1).CY);
  EXPECT_EQ(MAPGRID(PX, PY).VISIBLE, TRUE);
  for (int i = 1; i <= 3; ++i) EXPECT_GE(FLOORREWARDOFFER(i), 1);
  // The new floor's horrors have not acted.
  for (int i = 1; i <= max_enemies; ++i) EXPECT_EQ(ENEMIES(i).WINDUP, FALSE);
}

TEST_F(CellarTurn, DarkStepOntoStairsTakingLastSanityStillDescends) {
  LANTERN = 0;
  // The dark step costs its 1.5 Sanity before the stairs add 15 fuel; the descent is completed,
  // and then the pass reports the end.
  SANITY = 1.5f;
  MAPGRID(21, 10).ISSTAIRS = TRUE;
  testhost::push_key("d");
  EXPECT_FALSE(main_loop_pass());
  EXPECT_EQ(DEPTH, 2);
  EXPECT_EQ(GAMESTATE, FLOORREWARD);
  EXPECT_EQ(LANTERN, 15.0f);
  EXPECT_EQ(SANITY, 0.0f);
}

TEST_F(CellarTurn, EscEndsTheRunAtOnce) {
  PlaceChaser();
  testhost::push_key(keys::ESC);
  EXPECT_FALSE(main_loop_pass());
  EXPECT_FALSE(ChaserMoved());
}

TEST_F(CellarTurn, RunEndsAfterHorrorsTurnTakesLastHp) {
  // 100 HP lets it survive the bump, and its blow is already aimed at the player's cell, (20, 10).
  ENEMIES(1) = ENEMYTYPE{.ALIVE = TRUE, .KIND = STALKER, .X = 21, .Y = 10, .HP = 100, .GLYPH = 'S',
                         .FG = 12, .WINDUP = TRUE, .TARGETX = 20, .TARGETY = 10};
  HP = 1;
  testhost::set_draws({0.99f, 0.99f});  // no critical blow, no dodge
  testhost::push_key("d");
  EXPECT_FALSE(main_loop_pass());
  // HP is left below zero, where Sanity and fuel stop at 0.
  EXPECT_LT(HP, 0.0f);
  EXPECT_EQ(MSG, "The Stalker lunges out of your blind spot!");
}
