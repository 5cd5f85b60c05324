#include "floors/floor_generation.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "fixture.h"
#include "floors/field_of_view.h"
#include "floors/lore.h"
#include "floors/map_queries.h"

namespace {

bool Walk(int x, int y) { return MAPGRID(x, y).WALKABLE != 0; }

bool OnRingOutsideCorners(const ROOMTYPE& r, int x, int y) {
  const bool cols = x >= r.X && x <= r.X + r.W - 1;
  const bool rows = y >= r.Y && y <= r.Y + r.H - 1;
  return (cols && (y == r.Y - 1 || y == r.Y + r.H)) || (rows && (x == r.X - 1 || x == r.X + r.W));
}

struct Look { int glyph, fg; };
Look LoreLook(int kind) {
  switch (kind) {
    case CHAPEL: return {92, 15};
    case ARCHIVE: return {63, 14};
    case OSSUARY: return {126, 13};
    default: return {126, 9};
  }
}

// What the floor just generated breaks, or "" when it keeps every rule.
std::string LayoutFault(int depth) {
  std::ostringstream f;
  if (ROOMCOUNT < 1 || ROOMCOUNT > 13) return "room count " + std::to_string(ROOMCOUNT);
  for (int i = 1; i <= ROOMCOUNT; ++i) {
    const ROOMTYPE& r = ROOMS(i);
    if (r.W < 5 || r.W > 9 || r.H < 4 || r.H > 6 || r.X < 2 || r.X + r.W - 1 > 52 || r.Y < 2 ||
        r.Y + r.H - 1 > 17)
      f << "room " << i << " out of bounds; ";
    if (r.CX != r.X + r.W / 2 || r.CY != r.Y + r.H / 2) f << "room " << i << " centre; ";
    if (r.KIND < 1 || r.KIND > 4) f << "room " << i << " kind; ";
    if (r.VISITED != (i == 1 ? TRUE : FALSE) || r.SEARCHED != FALSE) f << "room " << i << " flags; ";
    for (int y = r.Y; y < r.Y + r.H; ++y)
      for (int x = r.X; x < r.X + r.W; ++x)
        if (!Walk(x, y)) f << "room " << i << " interior blocked; ";
    for (int j = 1; j < i; ++j) {
      const ROOMTYPE& o = ROOMS(j);
      const bool apart = r.X >= o.X + o.W + 2 || o.X >= r.X + r.W + 2 || r.Y >= o.Y + o.H + 2 ||
                         o.Y >= r.Y + r.H + 2;
      if (!apart) f << "rooms " << j << " and " << i << " closer than two cells; ";
    }
  }
  if (PX != ROOMS(1).CX || PY != ROOMS(1).CY || CURRENTROOMIDX != 1) f << "start; ";

  int stairs = 0, holes = 0;
  std::vector<int> lore_in_room(ROOMCOUNT + 1, 0);
  for (int y = 1; y <= MAPH; ++y)
    for (int x = 1; x <= MAPW; ++x) {
      const TILETYPE& t = MAPGRID(x, y);
      std::ostringstream at;
      at << " at " << x << "," << y << "; ";
      if (t.BG != 0 || t.SEEN != FALSE || t.VISIBLE != FALSE || t.DOOROPEN != FALSE) f << "stale fields" << at.str();
      const bool edge = x == 1 || x >= 53 || y == 1 || y >= 18;
      if (edge && !(t.GLYPH == 177 && t.FG == 6 && t.WALKABLE == FALSE && t.OPAQUE == TRUE &&
                    t.ISDOOR == FALSE && t.ISHOLE == FALSE && t.ISSTAIRS == FALSE && t.LOREID == 0))
        f << "outer ring not plain wall" << at.str();
      if (t.WALKABLE != 0) {
        if (t.OPAQUE != FALSE || t.ISDOOR != FALSE || t.ISHOLE != FALSE) f << "walkable cell flags" << at.str();
        if (t.ISSTAIRS != 0) {
          ++stairs;
          if (t.GLYPH != 62 || t.FG != 11 || t.LOREID != 0) f << "stairs look" << at.str();
          if (ROOMCOUNT < 2 || x != ROOMS(ROOMCOUNT).CX || y != ROOMS(ROOMCOUNT).CY) f << "stairs place" << at.str();
        } else if (t.LOREID != 0) {
          const int r = GETROOMAT(x, y);
          if (r == 0) {
            f << "lore outside a room" << at.str();
            continue;
          }
          const ROOMTYPE& room = ROOMS(r);
          ++lore_in_room[r];
          if (x < room.X + 1 || x > room.X + room.W - 2 || y < room.Y + 1 || y > room.Y + room.H - 2)
            f << "lore touches the walls" << at.str();
          if (x == PX && y == PY) f << "lore on the start" << at.str();
          if (t.LOREID != (r + 3 * depth - 1) % 8 + 1) f << "lore id" << at.str();
          const Look l = LoreLook(room.KIND);
          if (t.GLYPH != l.glyph || t.FG != l.fg) f << "lore look" << at.str();
        } else if (t.GLYPH != 46 || t.FG != 7) {
          f << "floor look" << at.str();
        }
        continue;
      }
      if (t.OPAQUE != TRUE || t.ISSTAIRS != FALSE || t.LOREID != 0) f << "blocked cell flags" << at.str();
      if (t.ISDOOR != 0) {
        if (t.ISHOLE != 0 || t.GLYPH != 43 || t.FG != 14) f << "door look" << at.str();
        if (x < 3 || x > 52 || y < 3 || y > 17) {
          f << "door out of bounds" << at.str();
          continue;
        }
        bool ring = false;
        for (int i = 1; i <= ROOMCOUNT; ++i) ring = ring || OnRingOutsideCorners(ROOMS(i), x, y);
        if (!ring) f << "door off every ring" << at.str();
        auto open = [](int cx, int cy) { return Walk(cx, cy) || MAPGRID(cx, cy).ISDOOR != 0; };
        const bool across = !Walk(x, y - 1) && !Walk(x, y + 1) && open(x - 1, y) && open(x + 1, y);
        const bool down = !Walk(x - 1, y) && !Walk(x + 1, y) && open(x, y - 1) && open(x, y + 1);
        if (!across && !down) f << "door not in a one-cell passage" << at.str();
      } else if (t.ISHOLE != 0) {
        ++holes;
        if (t.GLYPH != 79 || t.FG != 12) f << "hole look" << at.str();
        if (x < 3 || x > 52 || y < 3 || y > 17) {
          f << "hole out of bounds" << at.str();
          continue;
        }
        if (!Walk(x + 1, y) && !Walk(x - 1, y) && !Walk(x, y + 1) && !Walk(x, y - 1))
          f << "hole without an open side" << at.str();
      } else if (t.GLYPH != 177 || t.FG != 6) {
        f << "wall look" << at.str();
      }
    }
  if (stairs != (ROOMCOUNT > 1 ? 1 : 0)) f << stairs << " stairs; ";
  if (holes > 2) f << holes << " holes; ";
  for (int r = 1; r <= ROOMCOUNT; ++r)
    if (lore_in_room[r] > 1) f << "room " << r << " has " << lore_in_room[r] << " lore tiles; ";

  // A walkable ring cell left without a door, where a one-cell passage crosses
  // the ring, is only right when a neighbouring door took the passage.
  for (int i = 1; i <= ROOMCOUNT; ++i) {
    const ROOMTYPE& r = ROOMS(i);
    for (int y = std::max(3, r.Y - 1); y <= std::min(17, r.Y + r.H); ++y)
      for (int x = std::max(3, r.X - 1); x <= std::min(52, r.X + r.W); ++x) {
        if (!OnRingOutsideCorners(r, x, y) || !Walk(x, y)) continue;
        auto door = [](int cx, int cy) { return MAPGRID(cx, cy).ISDOOR != 0; };
        if (!Walk(x, y - 1) && !Walk(x, y + 1) && Walk(x - 1, y) && Walk(x + 1, y) && !door(x, y - 1) &&
            !door(x, y + 1))
          f << "missed door at " << x << "," << y << "; ";
        if (!Walk(x - 1, y) && !Walk(x + 1, y) && Walk(x, y - 1) && Walk(x, y + 1) && !door(x - 1, y) &&
            !door(x + 1, y))
          f << "missed door at " << x << "," << y << "; ";
      }
  }

  // Every floor cell and door is reachable from the start through floor and doors.
  std::vector<char> reached(MAPW * MAPH, 0);
  std::vector<std::pair<int, int>> todo = {{PX, PY}};
  reached[(PY - 1) * MAPW + PX - 1] = 1;
  while (!todo.empty()) {
    auto [x, y] = todo.back();
    todo.pop_back();
    for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
      const int nx = x + dx, ny = y + dy;
      if (nx < 1 || nx > MAPW || ny < 1 || ny > MAPH || reached[(ny - 1) * MAPW + nx - 1]) continue;
      if (!Walk(nx, ny) && MAPGRID(nx, ny).ISDOOR == 0) continue;
      reached[(ny - 1) * MAPW + nx - 1] = 1;
      todo.push_back({nx, ny});
    }
  }
  for (int y = 1; y <= MAPH; ++y)
    for (int x = 1; x <= MAPW; ++x)
      if ((Walk(x, y) || MAPGRID(x, y).ISDOOR != 0) && !reached[(y - 1) * MAPW + x - 1])
        f << "unreachable " << x << "," << y << "; ";
  return f.str();
}

int WithSeventh(int hp) { return CLASSICALMODE != 0 ? hp + (hp + 6) / 7 : hp; }

struct Population {
  int horrors = 0, supplies = 0;
  bool warden = false, scroll = false;
};

std::string PopulationFault(int depth, Population& p) {
  std::ostringstream f;
  const int wanted = std::min(depth + 2, 11);
  int n = 0;
  while (n < 11 && ENEMIES(n + 1).ALIVE == TRUE && ENEMIES(n + 1).KIND != WARDEN) ++n;
  if (n > wanted) f << n << " horrors; ";
  for (int i = 1; i <= n; ++i) {
    const ENEMYTYPE& e = ENEMIES(i);
    static constexpr int glyph[] = {0, 'W', 'S', 'M'}, fg[] = {0, 13, 12, 9};
    if (e.KIND != i % 3 + 1 || e.GLYPH != glyph[e.KIND] || e.FG != fg[e.KIND]) f << "horror " << i << " kind; ";
    if (e.HP != WithSeventh(depth * 4 + 18)) f << "horror " << i << " HP " << e.HP << "; ";
    if (e.STUN != 0 || e.WINDUP != FALSE || e.TARGETX != 0 || e.TARGETY != 0) f << "horror " << i << " state; ";
    if (!Walk(e.X, e.Y) || MAPGRID(e.X, e.Y).ISSTAIRS != 0) f << "horror " << i << " cell; ";
    if (std::abs(e.X - PX) + std::abs(e.Y - PY) <= 5) f << "horror " << i << " near the start; ";
  }
  const bool warden = depth % 3 == 0 && ROOMCOUNT > 1 && n < 11;
  int live = n;
  if (warden) {
    const ENEMYTYPE& w = ENEMIES(n + 1);
    if (w.ALIVE != TRUE || w.KIND != WARDEN || w.GLYPH != 'B' || w.FG != 14 || w.STUN != 0 ||
        w.WINDUP != FALSE || w.TARGETX != 0 || w.TARGETY != 0)
      f << "warden entry; ";
    if (w.X != ROOMS(ROOMCOUNT).CX || w.Y != ROOMS(ROOMCOUNT).CY) f << "warden off the stairs; ";
    if (w.HP != WithSeventh((depth + 5) * 8)) f << "warden HP " << w.HP << "; ";
    ++live;
  }
  for (int i = live + 1; i <= 11; ++i)
    if (ENEMIES(i).ALIVE != FALSE) f << "entry " << i << " alive; ";

  const int want_supplies = CLASSICALMODE != 0 ? 3 : 6;
  int m = 0;
  while (m < 6 && PICKUPS(m + 1).ACTIVE == TRUE) ++m;
  if (m > want_supplies) f << m << " supplies; ";
  for (int i = m + 1; i <= 6; ++i)
    if (PICKUPS(i).ACTIVE != FALSE) f << "pickup " << i << " active; ";
  for (int i = 1; i <= m; ++i) {
    const PICKUPTYPE& s = PICKUPS(i);
    if (!Walk(s.X, s.Y) || MAPGRID(s.X, s.Y).ISSTAIRS != 0 || FINDENEMYAT(s.X, s.Y) != 0) f << "supply " << i << " cell; ";
    if (s.KIND == ARCANESCROLL) {
      if (i != want_supplies || s.GLYPH != '&' || s.FG != 11) f << "scroll as supply " << i << "; ";
      p.scroll = true;
    } else {
      static constexpr int fg[] = {0, 10, 13, 14, 15};
      if (s.KIND != i % 4 + 1 || s.GLYPH != '*' || s.FG != fg[s.KIND]) f << "supply " << i << " kind; ";
    }
  }
  p.horrors += n == wanted;
  p.supplies += m == want_supplies;
  p.warden = p.warden || warden;
  return f.str();
}

// Leaves traces of play on the floor, so the next floor must clear them.
void PlayOnFloor() {
  UPDATEFOV();
  for (int y = 1; y <= MAPH; ++y)
    for (int x = 1; x <= MAPW; ++x) {
      TILETYPE& t = MAPGRID(x, y);
      if (t.ISDOOR != 0) t.DOOROPEN = t.WALKABLE = TRUE, t.OPAQUE = FALSE;
      t.BG = 1;
    }
  for (int i = 1; i <= MAXROOMS; ++i) ROOMS(i).VISITED = ROOMS(i).SEARCHED = TRUE;
}

}  // namespace

class FloorProperties : public GameTest, public ::testing::WithParamInterface<int16_t> {};

TEST_P(FloorProperties, EveryFloorKeepsTheRules) {
  CLASSICALMODE = GetParam();
  testhost::reset(CLASSICALMODE != 0 ? 4242 : 2024);
  constexpr int perDepth = 100;
  for (int depth = 1; depth <= 12; ++depth) {
    Population p;
    for (int k = 0; k < perDepth; ++k) {
      DEPTH = static_cast<int16_t>(depth);
      GENERATEFLOOR(DEPTH);
      ASSERT_EQ(LayoutFault(depth), "") << "depth " << depth << ", floor " << k;
      ASSERT_EQ(PopulationFault(depth, p), "") << "depth " << depth << ", floor " << k;
      ASSERT_TRUE(SharedFlagsValid());
      PlayOnFloor();
    }
    // Most floors place everything wanted, and every kind of floor turns up.
    EXPECT_GT(p.horrors, perDepth / 2) << "depth " << depth;
    EXPECT_GT(p.supplies, perDepth / 2) << "depth " << depth;
    EXPECT_TRUE(p.scroll) << "depth " << depth;
    if (depth == 3 || depth == 6) {
      EXPECT_TRUE(p.warden) << "depth " << depth;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Difficulties, FloorProperties, ::testing::Values(FALSE, TRUE),
                         [](const auto& info) { return info.param != 0 ? "Classical" : "Regular"; });
