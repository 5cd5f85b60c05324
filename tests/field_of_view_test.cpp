/*
 * Checks the lantern's light: the radius that depth and fuel give, the cells UPDATEFOV marks
 * VISIBLE and SEEN, and what ends a ray. The tests write the shared map, player position, LANTERN
 * and DEPTH, call UPDATEFOV and read the map back. The radius follows from LANTERN and DEPTH, so
 * both must be set before the call. The last test compares the result with a direct ray
 * computation on generated floors.
 */
#include "floors/field_of_view.h"

#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "fixture.h"
#include "floors/floor_generation.h"
#include "host/host.h"

namespace {

using Cells = std::set<std::pair<int, int>>;

// Every cell open, the edges included.
void AllOpen() {
  // Assigning the whole tile also clears OPAQUE, VISIBLE and SEEN. With no opaque cell left, a ray
  // can end only at its radius or at the map's edge.
  for (int y = 1; y <= map_height; ++y)
    for (int x = 1; x <= map_width; ++x) MAPGRID(x, y) = TILETYPE{.GLYPH = 46, .FG = 7, .WALKABLE = TRUE};
}

Cells Lit() {
  Cells c;
  for (int y = 1; y <= map_height; ++y)
    for (int x = 1; x <= map_width; ++x)
      if (MAPGRID(x, y).VISIBLE != 0) c.insert({x, y});
  return c;
}

// Fuel and depth that give each radius.
void SetRadius(int radius) {
  // Sets the inputs of lantern_radius instead of a radius, so the tests go through the real
  // calculation. It overwrites DEPTH, which a caller looping over floors must set again.
  switch (radius) {
    case 1: LANTERN = 0; DEPTH = 1; break;
    case 3: LANTERN = 10; DEPTH = 7; break;
    case 4: LANTERN = 10; DEPTH = 5; break;
    case 5: LANTERN = 10; DEPTH = 3; break;
    case 6: LANTERN = 10; DEPTH = 1; break;
    case 7: LANTERN = 50; DEPTH = 3; break;
    case 8: LANTERN = 50; DEPTH = 1; break;
    case 11: LANTERN = 50; DEPTH = -5; break;  // beyond any depth played
    default: FAIL() << "no radius " << radius;
  }
  // Proves that the chosen inputs still give the radius asked for. A failed ASSERT returns from
  // this helper only; the calling test runs on.
  ASSERT_EQ(lantern_radius(), radius);
}

// The light worked out literally: every angle and distance accumulated in
// single precision, every cell through round_even, nothing tabled.
std::vector<bool> Reference() {
  // Cells are indexed as y * map_width + x with both counted from 1, so the highest index is
  // map_width * map_height + map_width.
  std::vector<bool> lit(map_width * map_height + map_width + 1, false);
  const float radius = lantern_radius();
  for (float a = 0.0f; a <= 6.283185f; a += 0.03f)
    for (float d = 0.0f; d <= radius; d += 0.4f) {
      const int tx = round_even(PX + std::cos(static_cast<double>(a)) * static_cast<double>(d));
      const int ty = round_even(PY + std::sin(static_cast<double>(a)) * static_cast<double>(d));
      // Leaving the map ends this ray only; the loop goes on with the next angle.
      if (tx < 1 || tx > map_width || ty < 1 || ty > map_height) break;
      // Marked before the OPAQUE test, so a cell that stops the light is itself lit.
      lit[ty * map_width + tx] = true;
      if (MAPGRID(tx, ty).OPAQUE != 0) break;
    }
  return lit;
}

// Uses the same indexing as Reference, so the two vectors can be compared directly.
std::vector<bool> Visible() {
  std::vector<bool> lit(map_width * map_height + map_width + 1, false);
  for (int y = 1; y <= map_height; ++y)
    for (int x = 1; x <= map_width; ++x) lit[y * map_width + x] = MAPGRID(x, y).VISIBLE != 0;
  return lit;
}

}  // namespace

TEST_F(GameTest, LanternRadiusByDepthAndFuel) {
  struct Case { int depth; float fuel; int want; };
  // The pairs sit on both sides of the limits: at depth 1, fuel 25.01 gives 8 but 25 gives 6. Zero
  // or negative fuel gives 1 at the depths tried, and depths 12 and 30 show the lower ends, 5 and
  // 3.
  for (Case c : {Case{1, 100, 8}, {2, 26, 8}, {1, 25.01f, 8}, {1, 25, 6}, {2, 0.5f, 6}, {3, 80, 7},
                 {4, 25, 5}, {5, 30, 6}, {6, 1, 4}, {7, 99, 5}, {7, 25, 3}, {12, 100, 5}, {30, 10, 3},
                 {1, 0, 1}, {7, 0, 1}, {3, -4, 1}}) {
    DEPTH = static_cast<int16_t>(c.depth);
    LANTERN = c.fuel;
    EXPECT_EQ(lantern_radius(), c.want) << "depth " << c.depth << ", fuel " << c.fuel;
  }
}

TEST_F(GameTest, OpenFloorLightsADiscOfKnownSize) {
  AllOpen();
  PX = 27;
  PY = 10;
  // Radius 1 lights 9 cells, corners included: the sample at distance 0.8 on the diagonal is about
  // 0.57 away on each axis, which rounds to 1.
  for (auto [radius, count] : {std::pair{1, 9}, {3, 37}, {5, 97}, {8, 213}}) {
    SetRadius(radius);
    UPDATEFOV();
    const Cells lit = Lit();
    EXPECT_EQ(lit.size(), static_cast<size_t>(count)) << "radius " << radius;
    int reach = 0;
    for (auto [x, y] : lit) reach = std::max({reach, std::abs(x - PX), std::abs(y - PY)});
    EXPECT_EQ(reach, radius) << "radius " << radius;  // farthest sample rounds to the radius itself
  }
  SetRadius(1);
  UPDATEFOV();
  Cells block;
  for (int y = 9; y <= 11; ++y)
    for (int x = 26; x <= 28; ++x) block.insert({x, y});
  EXPECT_EQ(Lit(), block);
}

TEST_F(GameTest, RaysEndAtTheMapEdge) {
  AllOpen();
  SetRadius(8);
  PX = 27;
  PY = 10;
  UPDATEFOV();
  Cells disc;  // offsets from the player
  for (auto [x, y] : Lit()) disc.insert({x - PX, y - PY});
  struct Corner { int x, y, sx, sy; };
  // sx and sy point from the corner into the map. At (54, 1) they are -1 and 1, so only offsets
  // with dx <= 0 and dy >= 0 should remain of the full disc.
  for (Corner c : {Corner{1, 1, 1, 1}, {54, 1, -1, 1}, {1, 19, 1, -1}, {54, 19, -1, -1}}) {
    PX = static_cast<int16_t>(c.x);
    PY = static_cast<int16_t>(c.y);
    UPDATEFOV();
    Cells want;
    for (auto [dx, dy] : disc)
      if (dx * c.sx >= 0 && dy * c.sy >= 0) want.insert({c.x + dx, c.y + dy});
    EXPECT_EQ(Lit(), want) << "corner " << c.x << "," << c.y;
  }
}

TEST_F(GameTest, DoorsAndHolesAreLitAndStopTheirRays) {
  AllOpen();
  SetRadius(8);
  PX = 20;
  PY = 10;
  // The three blockers stand 3 cells from the player: door to the east, hole to the south, wall to
  // the west.
  MAPGRID(23, 10) = TILETYPE{.GLYPH = 43, .FG = 14, .OPAQUE = TRUE, .ISDOOR = TRUE};
  MAPGRID(20, 13) = TILETYPE{.GLYPH = 79, .FG = 12, .OPAQUE = TRUE, .ISHOLE = TRUE};
  MAPGRID(17, 10) = TILETYPE{.GLYPH = 177, .FG = 6, .OPAQUE = TRUE};
  UPDATEFOV();
  for (auto [x, y] : {std::pair{23, 10}, {20, 13}, {17, 10}}) {
    EXPECT_NE(MAPGRID(x, y).VISIBLE, 0) << x << "," << y;
    EXPECT_NE(MAPGRID(x, y).SEEN, 0) << x << "," << y;
  }
  // Steps 1 to 5 behind a blocker are distances 4 to 8, the rest of the radius.
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(MAPGRID(23 + k, 10).VISIBLE, 0) << "behind the door, " << k;
    EXPECT_EQ(MAPGRID(20, 13 + k).VISIBLE, 0) << "behind the hole, " << k;
    EXPECT_EQ(MAPGRID(17 - k, 10).VISIBLE, 0) << "behind the wall, " << k;
  }
  // Opened, the door lets the light through to the radius.
  TILETYPE& door = MAPGRID(23, 10);
  door.DOOROPEN = TRUE;
  door.WALKABLE = TRUE;
  door.OPAQUE = FALSE;
  UPDATEFOV();
  for (int k = 1; k <= 5; ++k) EXPECT_NE(MAPGRID(23 + k, 10).VISIBLE, 0) << "through the door, " << k;
}

TEST_F(GameTest, SeenStaysWhileVisibleIsRecomputed) {
  AllOpen();
  SetRadius(3);
  PX = 10;
  PY = 10;
  const size_t before = testhost::draws_taken();
  UPDATEFOV();
  const Cells first = Lit();
  // Thirty columns away at radius 3 the two discs cannot overlap, so no cell of the first may
  // still be VISIBLE.
  PX = 40;
  UPDATEFOV();
  // Light must take no random draws, or looking around would change what is generated later.
  EXPECT_EQ(testhost::draws_taken(), before);
  for (auto [x, y] : first) {
    EXPECT_EQ(MAPGRID(x, y).VISIBLE, 0) << x << "," << y;
    EXPECT_EQ(MAPGRID(x, y).SEEN, TRUE) << x << "," << y;
  }
  EXPECT_EQ(Lit().size(), first.size());
  EXPECT_NE(MAPGRID(40, 10).VISIBLE, 0);
}

TEST_F(GameTest, LightMatchesTheLiteralComputationOnGeneratedFloors) {
  testhost::reset(777);
  int checked = 0;
  for (int floor = 1; floor <= 12; ++floor) {
    // Set again for each floor because SetRadius changes DEPTH in the loops below.
    DEPTH = static_cast<int16_t>(floor);
    GENERATEFLOOR(DEPTH);
    // Every third walkable cell as the player's cell, at every radius in turn
    // (and one wider than the game ever gives).
    int k = 0;
    for (int y = 1; y <= map_height; ++y)
      for (int x = 1; x <= map_width; ++x) {
        // The short circuit makes k count walkable cells only.
        if (MAPGRID(x, y).WALKABLE == 0 || ++k % 3 != 0) continue;
        static constexpr int radii[] = {1, 3, 4, 5, 6, 7, 8, 11};
        // Here k is a multiple of 3, so k / 3 steps through the table: k = 3 gives radius 3 and k
        // = 24 wraps to radius 1.
        SetRadius(radii[(k / 3) % 8]);
        PX = static_cast<int16_t>(x);
        PY = static_cast<int16_t>(y);
        UPDATEFOV();
        ASSERT_EQ(Visible(), Reference()) << "floor " << floor << " at " << x << "," << y;
        ++checked;
      }
  }
  // Keeps the test from passing with hardly any position compared.
  EXPECT_GT(checked, 500);
}
