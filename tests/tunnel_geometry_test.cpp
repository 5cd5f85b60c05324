/*
 * Checks the tunnel's spatial queries: which horror stands on a cell, how far a cell lies off the
 * facing, whether the player sees it, and whether the straight line to it is free. Each case
 * places the player with At, edits FPMAP or the horror slots, and reads the query's result
 * directly. Rock borders the grid; x grows to the east and y to the south, so a positive angle
 * means right of the facing.
 */
#include "tunnels/tunnel_geometry.h"

#include <cmath>

#include "tunnel_fixture.h"

namespace {
using TunnelGeometry = TunnelTest;
}

TEST_F(TunnelGeometry, FindSkipsTheDeadAndTakesTheLowerSlot) {
  Horror(1, STALKER, 5, 5).ALIVE = FALSE;
  Horror(3, WHISPERER, 5, 5);
  Horror(4, MIRRORSHADE, 5, 5);
  // Slot 1 shares the cell but is dead, so slot 3 is the first match; 0 means nobody is there.
  EXPECT_EQ(FINDFPENEMYAT(5, 5), 3);
  FPENEMIES(3).ALIVE = FALSE;
  EXPECT_EQ(FINDFPENEMYAT(5, 5), 4);
  FPENEMIES(4).ALIVE = FALSE;
  EXPECT_EQ(FINDFPENEMYAT(5, 5), 0);
}

TEST_F(TunnelGeometry, BearingsFromEachFacing) {
  At(5, 5, EAST);
  EXPECT_EQ(FPBASEANGLE(), 0.0f);
  EXPECT_FLOAT_EQ(FPANGLEDIFFERENCE(6, 6), 0.7853982f);   // right of the facing
  EXPECT_FLOAT_EQ(FPANGLEDIFFERENCE(6, 4), -0.7853982f);  // left of it
  EXPECT_EQ(FPANGLEDIFFERENCE(5, 5), 0.0f);
  FPDIR = WEST;
  EXPECT_EQ(FPBASEANGLE(), 3.141593f);
  // The decimal constant, not pi: a cell straight ahead is just off centre.
  EXPECT_NEAR(FPANGLEDIFFERENCE(3, 5), -3.26e-7, 0.02e-7);
  // Bearing 0 less 3.141593 lands on the limit itself and keeps its sign; adding a full turn here
  // would make it positive.
  EXPECT_EQ(FPANGLEDIFFERENCE(7, 5), -3.141593f);  // exactly at the wrap, not wrapped
  FPDIR = NORTH;
  EXPECT_EQ(FPBASEANGLE(), -1.570796f);
  // Bearing 1.5707963 less -1.570796 is 3.1415923, just under the limit, so straight behind comes
  // out positive when facing north.
  EXPECT_NEAR(FPANGLEDIFFERENCE(5, 8), 3.141592, 1e-6);
  EXPECT_LT(FPANGLEDIFFERENCE(5, 8), 3.141593f);
  FPDIR = SOUTH;
  EXPECT_EQ(FPBASEANGLE(), 1.570796f);
  EXPECT_NEAR(FPANGLEDIFFERENCE(4, 5), 1.570796, 1e-6);  // west is to the right facing south
  EXPECT_NEAR(FPANGLEDIFFERENCE(5, 3), -3.141592, 1e-6);  // straight behind
}

TEST_F(TunnelGeometry, TargetVisibleByRangeConeCellAndLine) {
  At(2, 2, EAST);
  // Straight ahead along row 2 from (2, 2): distance 7 seen, 8 not.
  EXPECT_EQ(FPTARGETVISIBLE(2, 2), FALSE) << "own cell";
  EXPECT_EQ(FPTARGETVISIBLE(9, 2), TRUE);
  EXPECT_EQ(FPTARGETVISIBLE(10, 2), FALSE) << "distance 8";
  EXPECT_EQ(FPTARGETVISIBLE(9, 5), TRUE) << "offset (7, 3): 7.62 away, bearing 0.405";
  EXPECT_EQ(FPTARGETVISIBLE(5, 4), FALSE) << "offset (3, 2): bearing 0.588";
  EXPECT_EQ(FPTARGETVISIBLE(7, 5), TRUE) << "offset (5, 3): bearing 0.540";
  EXPECT_EQ(FPTARGETVISIBLE(2, 3), FALSE) << "beside the player";
  EXPECT_EQ(FPTARGETVISIBLE(1, 2), FALSE) << "rock";
  EXPECT_EQ(FPTARGETVISIBLE(0, 2), FALSE) << "off the grid";
  EXPECT_EQ(FPTARGETVISIBLE(12, 2), FALSE) << "off the grid";
  FPMAP(5, 2) = FPROCK;
  EXPECT_EQ(FPTARGETVISIBLE(7, 2), FALSE) << "behind rock";
  EXPECT_EQ(FPTARGETVISIBLE(7, 5), TRUE) << "the rock is not on that line";
  // The way out is two cells dead ahead with a free line, so only the kind of cell can refuse it.
  At(4, 6, WEST);
  EXPECT_EQ(FPTARGETVISIBLE(2, 6), FALSE) << "the way out is no target";
}

TEST_F(TunnelGeometry, ClearLineThroughRockAndTheWayOut) {
  struct Case { int16_t x1, y1, x2, y2; int16_t clear; const char* why; };
  FPMAP(6, 4) = FPROCK;
  FPMAP(3, 2) = FPROCK;
  FPMAP(2, 3) = FPROCK;
  // Rock under the start is ignored but rock under the target is not: (6, 4) to (7, 4) is clear,
  // (5, 4) to (6, 4) is blocked.
  const Case cases[] = {
      {2, 6, 9, 6, TRUE, "from the way out along row 6"},
      {9, 6, 2, 6, TRUE, "to the way out"},
      {2, 5, 2, 7, FALSE, "through the way out"},
      {4, 4, 8, 4, FALSE, "through rock"},
      {8, 4, 4, 4, FALSE, "through rock, backwards"},
      {5, 4, 6, 4, FALSE, "to a rock target next door"},
      {6, 4, 7, 4, TRUE, "from a rock cell"},
      {2, 2, 3, 3, TRUE, "between two rocks touching at a corner"},
      {5, 5, 5, 5, TRUE, "the same cell"},
      {6, 4, 6, 4, TRUE, "the same cell, even rock"},
      {0, 5, 5, 5, FALSE, "start off the grid"},
      {5, 5, 5, 12, FALSE, "end off the grid"},
      {3, 3, 9, 8, TRUE, "a long diagonal over open floor"},
  };
  for (const Case& c : cases) EXPECT_EQ(FPCLEARLINE(c.x1, c.y1, c.x2, c.y2), c.clear) << c.why;
}

TEST_F(TunnelGeometry, ClearLineIsSymmetricBetweenOpenCells) {
  FPMAP(5, 5) = FPROCK;
  FPMAP(7, 3) = FPROCK;
  FPMAP(4, 8) = FPROCK;
  for (int16_t y1 = 2; y1 <= 10; ++y1)
    for (int16_t x1 = 2; x1 <= 10; ++x1)
      for (int16_t y2 = 2; y2 <= 10; ++y2)
        for (int16_t x2 = 2; x2 <= 10; ++x2) {
          // Pairs with rock at one end are skipped because swapping the ends can change their
          // answer.
          if (FPMAP(x1, y1) != FPOPEN || FPMAP(x2, y2) != FPOPEN) continue;
          ASSERT_EQ(FPCLEARLINE(x1, y1, x2, y2), FPCLEARLINE(x2, y2, x1, y1))
              << x1 << "," << y1 << " to " << x2 << "," << y2;
        }
}
