#include "tunnels/tunnel_horrors.h"

#include "core/main_program.h"
#include "tunnel_fixture.h"

namespace {

class TunnelHorrors : public TunnelTest {
 protected:
  void SetUp() override {
    TunnelTest::SetUp();
    MIGHT = WILL = 4;
    HP = SANITY = 100;
  }
};

}  // namespace

TEST_F(TunnelHorrors, WindUpThenTheBlowLandsOnTheMarkedCell) {
  At(3, 6);
  Horror(1, WHISPERER, 6, 6);
  SetLines("n");
  UPDATEFPENEMIES();
  const ENEMYTYPE& w = FPENEMIES(1);
  EXPECT_EQ(w.WINDUP, TRUE);
  EXPECT_EQ(w.TARGETX, 3);
  EXPECT_EQ(w.TARGETY, 6);
  ExpectLines("A Whisperer draws a breath that isn't yours...",
              "The tunnel horror is winding up. Move to evade before impact.", "",
              "[!] Its attack is coming on its next turn.");
  FPDIR = SOUTH;  // turning in place does not dodge
  UPDATEFPENEMIES();
  EXPECT_EQ(w.WINDUP, FALSE);
  EXPECT_EQ(HP, 93.0f);
  EXPECT_EQ(SANITY, 88.0f);
  ExpectLines("A tunnel horror attacks from the dark!", "Claws and whispers tear at you in the suffocating space.", "",
              "[7 HP lost | 12 Sanity lost]");
  EXPECT_EQ(w.X, 6) << "resolving is the whole turn";
  // Idle again: the next turn it winds up anew; a step away makes it fizzle.
  UPDATEFPENEMIES();
  EXPECT_EQ(w.WINDUP, TRUE);
  At(3, 7);
  SetLines("n");
  UPDATEFPENEMIES();
  EXPECT_EQ(w.WINDUP, FALSE);
  EXPECT_EQ(HP, 93.0f);
  ExpectLines("n", "n", "n", "n");
}

TEST_F(TunnelHorrors, LossesByDepthAndSheet) {
  struct Case { int16_t depth, might, will; float hp, sanity; const char* summary; };
  const Case cases[] = {
      {1, 4, 4, 7, 12, "[7 HP lost | 12 Sanity lost]"},
      {1, 21, 4, 2, 12, "[2 HP lost | 12 Sanity lost]"},
      {1, 4, 26, 7, 3, "[7 HP lost | 3 Sanity lost]"},
      {4, 9, 7, 11, 17, "[11 HP lost | 17 Sanity lost]"},
  };
  for (const Case& c : cases) {
    DEPTH = c.depth;
    MIGHT = c.might;
    WILL = c.will;
    HP = SANITY = 5;
    At(3, 6);
    ENEMYTYPE& m = Horror(1, MIRRORSHADE, 4, 6);
    m.WINDUP = TRUE;
    m.TARGETX = 3;
    m.TARGETY = 6;
    UPDATEFPENEMIES();
    EXPECT_EQ(HP, 5 - c.hp) << c.summary;
    EXPECT_EQ(SANITY, 5 - c.sanity) << "not clamped at 0";
    EXPECT_EQ(NARR3, c.summary);
  }
}

TEST_F(TunnelHorrors, ReachAndLineByKind) {
  struct Case { int16_t kind; int16_t x, y; bool rockBetween; bool windsUp; const char* why; };
  const Case cases[] = {
      {STALKER, 6, 7, false, true, "diagonal, distance 2"},
      {STALKER, 8, 6, false, false, "distance 3 is beyond a Stalker"},
      {MIRRORSHADE, 6, 7, false, false, "a Mirror-Shade must be adjacent"},
      {MIRRORSHADE, 5, 6, false, true, "adjacent"},
      {WHISPERER, 8, 6, false, true, "distance 3"},
      {WHISPERER, 8, 6, true, false, "rock between"},
  };
  for (const Case& c : cases) {
    At(5, 6);
    FPMAP(7, 6) = c.rockBetween ? FPROCK : FPOPEN;
    // For the diagonal Stalker both cells beside the corner are rock.
    FPMAP(5, 7) = FPMAP(6, 6) = (c.x == 6 && c.y == 7) ? FPROCK : FPOPEN;
    if (c.kind == MIRRORSHADE && c.x == 5) At(4, 6);
    Horror(1, c.kind, c.x, c.y);
    UPDATEFPENEMIES();
    EXPECT_EQ(FPENEMIES(1).WINDUP, flag(c.windsUp)) << c.why;
  }
}

TEST_F(TunnelHorrors, ChasingOneAxisAtATime) {
  At(3, 6);
  FPMAP(7, 8) = FPROCK;
  struct Step { int16_t x, y, nx, ny; const char* why; };
  const Step steps[] = {
      {6, 10, 6, 9, "along y when y is farther"},
      {6, 9, 5, 9, "along x when the gaps are equal"},
      {8, 8, 8, 8, "onto rock: refused"},
      {10, 7, 10, 7, "8 away: never moves"},
      {10, 6, 9, 6, "7 away: closer"},
      {4, 9, 4, 8, "in reach of nothing yet, closer"},
  };
  for (const Step& s : steps) {
    Horror(1, MIRRORSHADE, s.x, s.y);
    UPDATEFPENEMIES();
    EXPECT_EQ(FPENEMIES(1).X, s.nx) << s.why;
    EXPECT_EQ(FPENEMIES(1).Y, s.ny) << s.why;
  }
  // Onto the way out, the player's cell or another horror: refused.
  At(2, 7);
  Horror(1, MIRRORSHADE, 2, 5).ALIVE = TRUE;  // would step onto the way out at (2, 6)
  UPDATEFPENEMIES();
  EXPECT_EQ(FPENEMIES(1).Y, 5);
  At(5, 6);
  Horror(1, STALKER, 8, 6);
  Horror(2, MIRRORSHADE, 9, 6);
  UPDATEFPENEMIES();
  EXPECT_EQ(FPENEMIES(1).X, 7) << "a Stalker 3 away steps closer";
  EXPECT_EQ(FPENEMIES(2).X, 8) << "the second sees the first's move";
  // A horror in reach whose line is blocked steps closer instead.
  At(5, 6);
  FPMAP(6, 6) = FPROCK;
  Horror(1, WHISPERER, 7, 6);
  FPENEMIES(2).ALIVE = FALSE;
  UPDATEFPENEMIES();
  EXPECT_EQ(FPENEMIES(1).WINDUP, FALSE);
  EXPECT_EQ(FPENEMIES(1).X, 7) << "the rock refuses the step";
}

TEST_F(TunnelHorrors, StunsAndSeveralBlowsInOneTurn) {
  At(5, 6);
  ENEMYTYPE& a = Horror(1, STALKER, 6, 6);
  a.WINDUP = TRUE;
  a.TARGETX = 5;
  a.TARGETY = 6;
  a.STUN = 2;
  UPDATEFPENEMIES();
  EXPECT_EQ(a.STUN, 1);
  EXPECT_EQ(a.WINDUP, FALSE);
  UPDATEFPENEMIES();
  EXPECT_EQ(a.STUN, 0);
  EXPECT_EQ(a.WINDUP, FALSE) << "still stunned: no wind-up";
  EXPECT_EQ(HP, 100.0f);
  // Two wound up on the same cell: both land, one report.
  a.WINDUP = TRUE;
  ENEMYTYPE& b = Horror(2, WHISPERER, 5, 8);
  b.WINDUP = TRUE;
  b.TARGETX = 5;
  b.TARGETY = 6;
  UPDATEFPENEMIES();
  EXPECT_EQ(HP, 86.0f);
  EXPECT_EQ(SANITY, 76.0f);
  EXPECT_EQ(NARR3, "[7 HP lost | 12 Sanity lost]");
  // A blow then a wind-up: the warning is what shows.
  a.WINDUP = TRUE;
  b.WINDUP = FALSE;
  UPDATEFPENEMIES();
  EXPECT_EQ(HP, 79.0f);
  EXPECT_EQ(MSG, "A Whisperer draws a breath that isn't yours...");
  // Two wind-ups in one turn: only the first is announced.
  a.WINDUP = FALSE;
  b.WINDUP = FALSE;
  Horror(3, MIRRORSHADE, 4, 6);
  FPENEMIES(2).ALIVE = FALSE;
  UPDATEFPENEMIES();
  EXPECT_EQ(a.WINDUP & FPENEMIES(3).WINDUP, TRUE);
  EXPECT_EQ(MSG, "A Stalker crouches, ready to spring!");
}

TEST_F(TunnelHorrors, TheMainLoopAnswersOnlyKeysThatUseATurn) {
  for (int y = 2; y <= map_height - 1; ++y)
    for (int x = 2; x <= map_width - 1; ++x) MAPGRID(x, y) = TILETYPE{.GLYPH = '.', .FG = 7, .WALKABLE = TRUE};
  PX = FPRETX = 20;
  PY = FPRETY = 10;
  At(3, 6);
  Horror(1, STALKER, 9, 6);
  ASSERT_TRUE(RunKeys({"x", "c"}));
  EXPECT_EQ(FPENEMIES(1).X, 9) << "no turn used";
  EXPECT_EQ(STATMENUOPEN, TRUE);
  ASSERT_TRUE(RunKeys({keys::ESC}));  // closes the overlay, does not leave
  EXPECT_EQ(STATMENUOPEN, FALSE);
  EXPECT_EQ(GAMESTATE, TUNNEL);
  ASSERT_TRUE(RunKeys({"d"}));
  EXPECT_EQ(FPENEMIES(1).X, 8) << "a turn: the horrors act";
  EXPECT_EQ(TURNCONSUMED, FALSE);
  ASSERT_TRUE(RunKeys({"a", "s"}));  // back onto the way out
  EXPECT_EQ(GAMESTATE, CELLAR);
  EXPECT_EQ(FPENEMIES(1).X, 7) << "the key that leaves uses no turn";
  // The screen of the pass is the tunnel's while in the tunnel.
  GAMESTATE = TUNNEL;
  ASSERT_TRUE(main_loop_pass());
  EXPECT_EQ(testhost::screen().text(1, 58, 10), "HOLE: EAST");
  // A blow that takes the last HP ends the run after the pass.
  HP = 5;
  At(3, 6);
  ENEMYTYPE& h = Horror(1, MIRRORSHADE, 4, 6);
  h.WINDUP = TRUE;
  h.TARGETX = 3;
  h.TARGETY = 6;
  EXPECT_FALSE(RunKeys({"f"}));
}
