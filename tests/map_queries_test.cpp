/*
 * Checks that the lookups by map cell give the 1-based index of a living enemy or a room, or 0 for
 * no match, and that a bad table index kills the process.
 */
#include "floors/map_queries.h"

#include "fixture.h"

TEST_F(GameTest, FindEnemyAtSkipsDeadAndGivesLowerIndex) {
  ENEMIES(2) = ENEMYTYPE{.ALIVE = FALSE, .X = 5, .Y = 6};
  EXPECT_EQ(FINDENEMYAT(5, 6), 0);
  ENEMIES(4) = ENEMYTYPE{.ALIVE = TRUE, .X = 5, .Y = 6};
  ENEMIES(9) = ENEMYTYPE{.ALIVE = TRUE, .X = 5, .Y = 6};
  EXPECT_EQ(FINDENEMYAT(5, 6), 4);
  EXPECT_EQ(FINDENEMYAT(6, 5), 0);
  EXPECT_EQ(FINDENEMYAT(-3, 400), 0);
}

TEST_F(GameTest, GetRoomAtUsesInteriorOnly) {
  EXPECT_EQ(GETROOMAT(10, 10), 0);  // no rooms yet
  ROOMCOUNT = 2;
  // With its corner at (4, 3) and a size of 5 by 4, this room covers x 4 to 8 and y 3 to 6, so (8,
  // 6) is inside and (9, 6) is not.
  ROOMS(1) = ROOMTYPE{.X = 4, .Y = 3, .W = 5, .H = 4};
  ROOMS(2) = ROOMTYPE{.X = 20, .Y = 10, .W = 9, .H = 6};
  struct Case { int x, y, want; };
  for (Case c : {Case{4, 3, 1}, {8, 6, 1}, {9, 6, 0}, {8, 7, 0}, {3, 3, 0}, {4, 2, 0},
                 {20, 10, 2}, {28, 15, 2}, {29, 15, 0}, {0, 0, 0}, {100, -4, 0}})
    EXPECT_EQ(GETROOMAT(c.x, c.y), c.want) << c.x << "," << c.y;
  ROOMS(3) = ROOMTYPE{.X = 40, .Y = 10, .W = 5, .H = 5};  // beyond ROOMCOUNT: never read
  EXPECT_EQ(GETROOMAT(41, 11), 0);
}

TEST_F(GameTest, OutOfRangeIndexFailsLoudly) {
  EXPECT_DEATH(MAPGRID(55, 1).GLYPH = 1, "outside 1..54");
  EXPECT_DEATH(ENEMIES(0).ALIVE = TRUE, "outside 1..11");
  EXPECT_DEATH(ROOMS(14).X = 1, "outside 1..13");
}
