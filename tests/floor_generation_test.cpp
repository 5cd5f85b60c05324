/*
 * Checks floor generation from two sides. Large runs of generated floors are scanned for broken
 * layout and population rules, then dirtied so the next floor has to clear the traces. Scripted
 * runs queue chosen random draws through testhost::set_draws, so rooms, horrors and supplies land
 * on known cells and the draws left over reveal a change in their order or number. Other tests
 * call single steps such as PLACEDOORS or populate_floor on maps built by hand. The shared map,
 * ROOMS, ENEMIES and PICKUPS carry everything between the steps, so set-up must precede each call.
 */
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

// The ring is the line of cells just outside a room. For a room at (10, 5) of 5 by 4 it runs
// through columns 9 and 15 and rows 4 and 9; the corner (9, 4) fails both cols and rows and is
// left out.
bool OnRingOutsideCorners(const ROOMTYPE& r, int x, int y) {
  const bool cols = x >= r.X && x <= r.X + r.W - 1;
  const bool rows = y >= r.Y && y <= r.Y + r.H - 1;
  return (cols && (y == r.Y - 1 || y == r.Y + r.H)) || (rows && (x == r.X - 1 || x == r.X + r.W));
}

struct Look { int glyph, fg; };
// Gives the expected glyph and colour of a lore tile by room kind. OSSUARY and the default kind
// share glyph 126 and differ only in colour.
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
  // Faults are collected as text rather than asserted one by one, so a failure lists everything
  // found and the caller can add the depth and floor number.
  std::ostringstream f;
  // Returns at once, since the count bounds the ROOMS lookups that follow and the last room is
  // read for the stairs.
  if (ROOMCOUNT < 1 || ROOMCOUNT > 13) return "room count " + std::to_string(ROOMCOUNT);
  for (int i = 1; i <= ROOMCOUNT; ++i) {
    const ROOMTYPE& r = ROOMS(i);
    // Interiors stay within columns 2 to 52 and rows 2 to 17, which leaves space for a ring of
    // wall on every side.
    if (r.W < 5 || r.W > 9 || r.H < 4 || r.H > 6 || r.X < 2 || r.X + r.W - 1 > 52 || r.Y < 2 ||
        r.Y + r.H - 1 > 17)
      f << "room " << i << " out of bounds; ";
    // Integer division picks the later of two middle cells: a room at row 5 with height 4 has its
    // centre in row 7.
    if (r.CX != r.X + r.W / 2 || r.CY != r.Y + r.H / 2) f << "room " << i << " centre; ";
    if (r.KIND < 1 || r.KIND > 4) f << "room " << i << " kind; ";
    if (r.VISITED != (i == 1 ? TRUE : FALSE) || r.SEARCHED != FALSE) f << "room " << i << " flags; ";
    for (int y = r.Y; y < r.Y + r.H; ++y)
      for (int x = r.X; x < r.X + r.W; ++x)
        if (!Walk(x, y)) f << "room " << i << " interior blocked; ";
    for (int j = 1; j < i; ++j) {
      const ROOMTYPE& o = ROOMS(j);
      // Being apart on one axis is enough. A room in columns 2 to 6 allows the next to start at
      // column 9, leaving 7 and 8 clear.
      const bool apart = r.X >= o.X + o.W + 2 || o.X >= r.X + r.W + 2 || r.Y >= o.Y + o.H + 2 ||
                         o.Y >= r.Y + r.H + 2;
      if (!apart) f << "rooms " << j << " and " << i << " closer than two cells; ";
    }
  }
  if (PX != ROOMS(1).CX || PY != ROOMS(1).CY || CURRENTROOMIDX != 1) f << "start; ";

  int stairs = 0, holes = 0;
  // One extra element, because rooms are numbered from 1.
  std::vector<int> lore_in_room(ROOMCOUNT + 1, 0);
  for (int y = 1; y <= map_height; ++y)
    for (int x = 1; x <= map_width; ++x) {
      const TILETYPE& t = MAPGRID(x, y);
      std::ostringstream at;
      at << " at " << x << "," << y << "; ";
      // These are the fields PlayOnFloor dirties on the previous floor, so a leftover value means
      // the map was not fully reset.
      if (t.BG != 0 || t.SEEN != FALSE || t.VISIBLE != FALSE || t.DOOROPEN != FALSE) f << "stale fields" << at.str();
      // Rooms and corridors end at column 52 and row 17, so the last two columns and rows both
      // count as edge.
      const bool edge = x == 1 || x >= 53 || y == 1 || y >= 18;
      if (edge && !(t.GLYPH == 177 && t.FG == 6 && t.WALKABLE == FALSE && t.OPAQUE == TRUE &&
                    t.ISDOOR == FALSE && t.ISHOLE == FALSE && t.ISSTAIRS == FALSE && t.LOREID == 0))
        f << "outer ring not plain wall" << at.str();
      if (t.WALKABLE != 0) {
        if (t.OPAQUE != FALSE || t.ISDOOR != FALSE || t.ISHOLE != FALSE) f << "walkable cell flags" << at.str();
        if (t.ISSTAIRS != 0) {
          ++stairs;
          if (t.GLYPH != 62 || t.FG != 11 || t.LOREID != 0) f << "stairs look" << at.str();
          // Stairs belong at the centre of the last room, and a floor with a single room has none.
          if (ROOMCOUNT < 2 || x != ROOMS(ROOMCOUNT).CX || y != ROOMS(ROOMCOUNT).CY) f << "stairs place" << at.str();
        } else if (t.LOREID != 0) {
          // GETROOMAT returns 0 outside the rooms, and the continue below keeps that 0 from being
          // used as a room number.
          const int r = GETROOMAT(x, y);
          if (r == 0) {
            f << "lore outside a room" << at.str();
            continue;
          }
          const ROOMTYPE& room = ROOMS(r);
          ++lore_in_room[r];
          // Lore stays one cell in from the walls, which in a room 5 wide leaves columns X + 1 to
          // X + 3.
          if (x < room.X + 1 || x > room.X + room.W - 2 || y < room.Y + 1 || y > room.Y + room.H - 2)
            f << "lore touches the walls" << at.str();
          if (x == PX && y == PY) f << "lore on the start" << at.str();
          // Ids run from 1 to 8, with 0 for no lore. Room 2 at depth 1 gives (2 + 3 - 1) % 8 + 1 =
          // 5.
          if (t.LOREID != (r + 3 * depth - 1) % 8 + 1) f << "lore id" << at.str();
          const Look l = LoreLook(room.KIND);
          if (t.GLYPH != l.glyph || t.FG != l.fg) f << "lore look" << at.str();
        } else if (t.GLYPH != 46 || t.FG != 7) {
          f << "floor look" << at.str();
        }
        // Ends the walkable cases; the checks below apply to walls, closed doors and holes.
        continue;
      }
      if (t.OPAQUE != TRUE || t.ISSTAIRS != FALSE || t.LOREID != 0) f << "blocked cell flags" << at.str();
      if (t.ISDOOR != 0) {
        if (t.ISHOLE != 0 || t.GLYPH != 43 || t.FG != 14) f << "door look" << at.str();
        // Besides stating the rule, this bound keeps the neighbour lookups below on the map.
        if (x < 3 || x > 52 || y < 3 || y > 17) {
          f << "door out of bounds" << at.str();
          continue;
        }
        bool ring = false;
        for (int i = 1; i <= ROOMCOUNT; ++i) ring = ring || OnRingOutsideCorners(ROOMS(i), x, y);
        if (!ring) f << "door off every ring" << at.str();
        // A closed door is not walkable, so one standing next in line has to be counted as open
        // separately.
        auto open = [](int cx, int cy) { return Walk(cx, cy) || MAPGRID(cx, cy).ISDOOR != 0; };
        // A passage is one cell wide when both sides are blocked and both ends are open; across
        // runs left to right, down runs top to bottom.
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
        // Only the four direct neighbours count; an opening on the diagonal does not make a hole
        // valid.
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
    // Clamped to the bounds within which doors may stand, so a bare ring cell outside them is not
    // reported.
    for (int y = std::max(3, r.Y - 1); y <= std::min(17, r.Y + r.H); ++y)
      for (int x = std::max(3, r.X - 1); x <= std::min(52, r.X + r.W); ++x) {
        if (!OnRingOutsideCorners(r, x, y) || !Walk(x, y)) continue;
        auto door = [](int cx, int cy) { return MAPGRID(cx, cy).ISDOOR != 0; };
        // Walk is false on a door, so a door before or behind this cell already excuses it. The
        // door() calls cover the other case, a door standing beside it.
        if (!Walk(x, y - 1) && !Walk(x, y + 1) && Walk(x - 1, y) && Walk(x + 1, y) && !door(x, y - 1) &&
            !door(x, y + 1))
          f << "missed door at " << x << "," << y << "; ";
        if (!Walk(x - 1, y) && !Walk(x + 1, y) && Walk(x, y - 1) && Walk(x, y + 1) && !door(x - 1, y) &&
            !door(x + 1, y))
          f << "missed door at " << x << "," << y << "; ";
      }
  }

  // Every floor cell and door is reachable from the start through floor and doors.
  std::vector<char> reached(map_width * map_height, 0);
  std::vector<std::pair<int, int>> todo = {{PX, PY}};
  // Cells are marked when queued, not when taken out, so each enters the list once. The index is
  // zero-based while the coordinates start at 1.
  reached[(PY - 1) * map_width + PX - 1] = 1;
  while (!todo.empty()) {
    auto [x, y] = todo.back();
    todo.pop_back();
    for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
      const int nx = x + dx, ny = y + dy;
      if (nx < 1 || nx > map_width || ny < 1 || ny > map_height || reached[(ny - 1) * map_width + nx - 1]) continue;
      // Closed doors let the search through, walls and holes do not. A hole that cut off part of
      // the floor would therefore show up as unreachable cells.
      if (!Walk(nx, ny) && MAPGRID(nx, ny).ISDOOR == 0) continue;
      reached[(ny - 1) * map_width + nx - 1] = 1;
      todo.push_back({nx, ny});
    }
  }
  for (int y = 1; y <= map_height; ++y)
    for (int x = 1; x <= map_width; ++x)
      if ((Walk(x, y) || MAPGRID(x, y).ISDOOR != 0) && !reached[(y - 1) * map_width + x - 1])
        f << "unreachable " << x << "," << y << "; ";
  return f.str();
}

// Classical mode adds a seventh, rounded up: 30 becomes 30 + 36 / 7 = 35, and 64 becomes 74.
int WithSeventh(int hp) { return CLASSICALMODE != 0 ? hp + (hp + 6) / 7 : hp; }

// Gathered over the floors of one depth. The two numbers count floors that received their full
// set, not single horrors or supplies.
struct Population {
  int horrors = 0, supplies = 0;
  bool warden = false, scroll = false;
};

// Checks horrors and supplies of the current floor and adds its results to p. It relies on ENEMIES
// and PICKUPS being filled from entry 1 without gaps.
std::string PopulationFault(int depth, Population& p) {
  std::ostringstream f;
  // Depth 1 wants 3 horrors; from depth 9 on, the cap of 11 fills the whole table.
  const int wanted = std::min(depth + 2, 11);
  int n = 0;
  while (n < 11 && ENEMIES(n + 1).ALIVE == TRUE && ENEMIES(n + 1).KIND != WARDEN) ++n;
  // Falling short is allowed, because placement can run out of tries; having too many is not.
  if (n > wanted) f << n << " horrors; ";
  for (int i = 1; i <= n; ++i) {
    const ENEMYTYPE& e = ENEMIES(i);
    static constexpr int glyph[] = {0, 'W', 'S', 'M'}, fg[] = {0, 13, 12, 9};
    // Kinds cycle with the entry number, so entries 1, 2 and 3 hold kinds 2, 3 and 1. The kind is
    // compared first, so glyph and fg are indexed only once it is known to be 1 to 3.
    if (e.KIND != i % 3 + 1 || e.GLYPH != glyph[e.KIND] || e.FG != fg[e.KIND]) f << "horror " << i << " kind; ";
    if (e.HP != WithSeventh(depth * 4 + 18)) f << "horror " << i << " HP " << e.HP << "; ";
    if (e.STUN != 0 || e.WINDUP != FALSE || e.TARGETX != 0 || e.TARGETY != 0) f << "horror " << i << " state; ";
    if (!Walk(e.X, e.Y) || MAPGRID(e.X, e.Y).ISSTAIRS != 0) f << "horror " << i << " cell; ";
    // Distance is the sum of both axes, and 6 is the nearest allowed.
    if (std::abs(e.X - PX) + std::abs(e.Y - PY) <= 5) f << "horror " << i << " near the start; ";
  }
  // A Warden needs a depth divisible by 3, stairs to stand on, which take a second room, and a
  // free entry. Eleven horrors leave it no entry.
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
    // Supplies may share a cell with each other or the player, but not with the stairs or a
    // horror.
    if (!Walk(s.X, s.Y) || MAPGRID(s.X, s.Y).ISSTAIRS != 0 || FINDENEMYAT(s.X, s.Y) != 0) f << "supply " << i << " cell; ";
    if (s.KIND == ARCANESCROLL) {
      // The scroll can appear only in the last wanted place: supply 6, or supply 3 in Classical
      // mode.
      if (i != want_supplies || s.GLYPH != '&' || s.FG != 11) f << "scroll as supply " << i << "; ";
      p.scroll = true;
    } else {
      static constexpr int fg[] = {0, 10, 13, 14, 15};
      // Kinds cycle as i % 4 + 1, so supply 1 has kind 2 and supply 4 has kind 1. As with the
      // horrors, the kind is checked before it indexes fg.
      if (s.KIND != i % 4 + 1 || s.GLYPH != '*' || s.FG != fg[s.KIND]) f << "supply " << i << " kind; ";
    }
  }
  // Adds 1 when this floor received everything wanted.
  p.horrors += n == wanted;
  p.supplies += m == want_supplies;
  p.warden = p.warden || warden;
  return f.str();
}

// Leaves traces of play on the floor, so the next floor must clear them.
void PlayOnFloor() {
  // Run before the doors are opened below; it leaves VISIBLE and SEEN marks on the map.
  UPDATEFOV();
  for (int y = 1; y <= map_height; ++y)
    for (int x = 1; x <= map_width; ++x) {
      TILETYPE& t = MAPGRID(x, y);
      if (t.ISDOOR != 0) t.DOOROPEN = t.WALKABLE = TRUE, t.OPAQUE = FALSE;
      t.BG = 1;
    }
  // Covers max_rooms rather than ROOMCOUNT, so a later floor with more rooms also meets dirty
  // entries.
  for (int i = 1; i <= max_rooms; ++i) ROOMS(i).VISITED = ROOMS(i).SEARCHED = TRUE;
}

}  // namespace

// The parameter is the value given to CLASSICALMODE, so each rule is checked in both difficulties.
class FloorProperties : public GameTest, public ::testing::WithParamInterface<int16_t> {};

TEST_P(FloorProperties, EveryFloorKeepsTheRules) {
  CLASSICALMODE = GetParam();
  testhost::reset(CLASSICALMODE != 0 ? 4242 : 2024);
  constexpr int perDepth = 100;
  for (int depth = 1; depth <= 12; ++depth) {
    // Starts afresh for each depth, because the totals below are judged per depth.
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
    // Depths 9 and 12 are left out: they want 11 horrors, and a full table leaves no entry for the
    // Warden.
    if (depth == 3 || depth == 6) {
      EXPECT_TRUE(p.warden) << "depth " << depth;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Difficulties, FloorProperties, ::testing::Values(FALSE, TRUE),
                         [](const auto& info) { return info.param != 0 ? "Classical" : "Regular"; });

namespace {

// Scripted draws chosen by the value they give.
struct Script {
  // Draws in the order they will be used. The methods append and return the script for chaining;
  // nothing reaches the host until serve().
  std::vector<float> d;
  // A draw r with floor(r * n) == v.
  Script& pick(int v, int n) {
    // Aims at the middle of the interval, so float rounding cannot tip the result: pick(2, 5)
    // stores 0.5, and 0.5 * 5 = 2.5 floors to 2.
    d.push_back((static_cast<float>(v) + 0.5f) / static_cast<float>(n));
    return *this;
  }
  Script& raw(float r) {
    d.push_back(r);
    return *this;
  }
  // The four draws of a room try.
  Script& tryRoom(int x0, int y0, int w, int h) { return pick(w - 5, 5).pick(h - 4, 3).pick(x0 - 2, 52 - w).pick(y0 - 2, 17 - h); }
  // An accepted room takes a fifth draw for its kind. A refused candidate must be scripted with
  // tryRoom alone, or every later draw shifts by one.
  Script& room(int x0, int y0, int w, int h, int kind) { return tryRoom(x0, y0, w, h).pick(kind - 1, 4); }
  // Covers columns 2 to 53 and rows 2 to 18, so a try can land on the wall at (53, 18), which
  // tests use for a sure refusal.
  Script& cell(int x, int y) { return pick(x - 2, 52).pick(y - 2, 17); }  // a horror or supply try
  // Covers columns 3 to 52 and rows 3 to 17, the same bounds that hold for doors.
  Script& hole(int x, int y) { return pick(x - 3, 50).pick(y - 3, 15); }
  size_t size() const { return d.size(); }
  void serve() const { testhost::set_draws(d); }
};

void WallFill() {
  // Replacing whole tiles also removes doors, stairs and lore left by an earlier case.
  for (int y = 1; y <= map_height; ++y)
    for (int x = 1; x <= map_width; ++x)
      MAPGRID(x, y) = TILETYPE{.GLYPH = 177, .FG = 6, .OPAQUE = TRUE};
}

// Lists doors row by row, left to right, so expected lists must be written in that order.
std::vector<std::pair<int, int>> Doors() {
  std::vector<std::pair<int, int>> v;
  for (int y = 1; y <= map_height; ++y)
    for (int x = 1; x <= map_width; ++x)
      if (MAPGRID(x, y).ISDOOR != 0) v.push_back({x, y});
  return v;
}

// Appends a room with its centre and carves it, without doors, lore or corridors. The count is
// raised first because rooms are numbered from 1.
void AddRoom(int x, int y, int w, int h) {
  ROOMCOUNT = static_cast<int16_t>(ROOMCOUNT + 1);
  ROOMS(ROOMCOUNT) = ROOMTYPE{.X = static_cast<int16_t>(x), .Y = static_cast<int16_t>(y), .W = static_cast<int16_t>(w),
                              .H = static_cast<int16_t>(h), .CX = static_cast<int16_t>(x + w / 2),
                              .CY = static_cast<int16_t>(y + h / 2), .KIND = CHAPEL};
  CARVEROOM(ROOMS(ROOMCOUNT).X, ROOMS(ROOMCOUNT).Y, ROOMS(ROOMCOUNT).W, ROOMS(ROOMCOUNT).H);
}

}  // namespace

// Thirteen 5 by 4 rooms, the first seven along the top, six below them.
TEST_F(GameTest, ScriptedFloorTakesItsDrawsInTableOrder) {
  DEPTH = 1;
  Script s;
  std::vector<std::pair<int, int>> at;
  // Rooms 5 wide start 7 columns apart and the two rows of rooms lie 6 apart, leaving exactly two
  // clear cells. Room 1 has its centre at (4, 4), room 7 at (46, 4) and room 13 at (39, 10).
  for (int i = 0; i < 13; ++i) at.push_back({2 + 7 * (i % 7), i < 7 ? 2 : 8});
  for (int i = 0; i < 13; ++i) s.room(at[i].first, at[i].second, 5, 4, i % 4 + 1);
  // After the 13th room the remaining 77 tries take nothing: the next draws
  // are the corridors'. Pair 7 (top right to the second row's left) draws 0.5,
  // which goes vertical first.
  for (int i = 1; i <= 12; ++i) s.raw(i == 7 ? 0.5f : 0.25f);
  // Lore: room 1's candidate is the start cell and room 13's the stairs, both
  // refused; every other room takes its top-left inner cell.
  for (int i = 1; i <= 13; ++i) {
    // A 5 by 4 room has 3 by 2 inner cells. Offset (1, 1) is the centre, where the start or the
    // stairs lie; offset (0, 0) is the top-left inner cell.
    if (i == 1 || i == 13) s.pick(1, 3).pick(1, 2);
    else s.pick(0, 3).pick(0, 2);
  }
  // Holes: a floor cell, a wall with only a diagonal opening, a door, then a
  // hole, the same cell again, and a second hole.
  s.hole(3, 3).hole(7, 6).hole(7, 4).hole(3, 6).hole(3, 6).hole(5, 6);
  // Horrors: one at distance 5 (refused), one at 6, the stairs, a wall, then
  // two on the same cell.
  s.cell(9, 4).cell(9, 3).cell(39, 10).cell(53, 18).cell(25, 10).cell(25, 10);
  // Supplies: on a horror, on the stairs, then six, the first on the start
  // cell; every one takes its scroll draw, and only the last can use it.
  s.cell(25, 10).cell(39, 10);
  // The supplies go to row 3, the first in column 4 and the others in columns 16 to 20. The last
  // scroll draw is 0.245, low enough at depth 1; the earlier ones are lower still but must not
  // give a scroll.
  for (int i = 1; i <= 6; ++i) s.cell(i == 1 ? 4 : 14 + i, 3).pick(i == 6 ? 24 : 0, 100);
  s.serve();
  GENERATEFLOOR(1);

  // No draw may be left over, and the total taken must equal the script's length. Together they
  // show that generation used exactly the scripted draws.
  EXPECT_EQ(testhost::scripted_draws_left(), 0u);
  EXPECT_EQ(testhost::draws_taken(), s.size());
  ASSERT_EQ(ROOMCOUNT, 13);
  for (int i = 1; i <= 13; ++i) {
    const ROOMTYPE& r = ROOMS(i);
    EXPECT_EQ(std::vector<int>({r.X, r.Y, r.W, r.H, r.CX, r.CY, r.KIND}),
              std::vector<int>({at[i - 1].first, at[i - 1].second, 5, 4, at[i - 1].first + 2, at[i - 1].second + 2,
                                (i - 1) % 4 + 1}))
        << "room " << i;
  }
  // Vertical first leaves room 7 downwards through (46, 7). Horizontal first would have turned
  // down column 4 and opened (4, 6).
  EXPECT_TRUE(Walk(46, 7)) << "pair 7 should run down from room 7 first";
  EXPECT_FALSE(Walk(4, 6)) << "pair 7 should not turn at room 8's column";
  // Rooms 1 and 2 are two cells apart: only room 1's ring cell is a door.
  EXPECT_EQ(MAPGRID(7, 4).ISDOOR, TRUE);
  // Both cells are on a ring, but once (7, 4) is a door it is no longer walkable, so (8, 4) is not
  // open at both ends.
  EXPECT_EQ(MAPGRID(8, 4).ISDOOR, FALSE);
  EXPECT_TRUE(Walk(8, 4));

  EXPECT_EQ(MAPGRID(4, 4).LOREID, 0);
  EXPECT_EQ(MAPGRID(39, 10).LOREID, 0);
  EXPECT_EQ(MAPGRID(39, 10).ISSTAIRS, TRUE);
  for (int i = 2; i <= 12; ++i) {
    const TILETYPE& t = MAPGRID(at[i - 1].first + 1, at[i - 1].second + 1);
    // At depth 1 the formula (i + 3 * 1 - 1) % 8 + 1 reduces to this: room 2 gets 5 and room 6
    // wraps to 1.
    EXPECT_EQ(t.LOREID, (i + 2) % 8 + 1) << "room " << i;
    EXPECT_EQ(t.GLYPH, LoreLook(ROOMS(i).KIND).glyph) << "room " << i;
  }

  std::vector<std::pair<int, int>> holes;
  for (int y = 1; y <= map_height; ++y)
    for (int x = 1; x <= map_width; ++x)
      if (MAPGRID(x, y).ISHOLE != 0) holes.push_back({x, y});
  // The repeated try at (3, 6) must not count as the second hole, so (5, 6) is still placed.
  EXPECT_EQ(holes, (std::vector<std::pair<int, int>>{{3, 6}, {5, 6}}));

  struct Want { int x, y, kind; };
  // Kinds follow the entry, not the try, so refused tries do not shift them. Two horrors may share
  // a cell, and 22 HP is 1 * 4 + 18.
  const Want horrors[] = {{9, 3, STALKER}, {25, 10, MIRRORSHADE}, {25, 10, WHISPERER}};
  for (int i = 1; i <= 3; ++i) {
    const ENEMYTYPE& e = ENEMIES(i);
    EXPECT_EQ(std::vector<int>({e.ALIVE, e.X, e.Y, e.KIND, e.HP}),
              std::vector<int>({TRUE, horrors[i - 1].x, horrors[i - 1].y, horrors[i - 1].kind, 22}))
        << "horror " << i;
  }
  // Depth 1 wants three horrors, so the entry after them must be free.
  EXPECT_EQ(ENEMIES(4).ALIVE, FALSE);
  for (int i = 1; i <= 6; ++i) {
    const PICKUPTYPE& p = PICKUPS(i);
    EXPECT_EQ(p.X, i == 1 ? 4 : 14 + i) << "supply " << i;
    EXPECT_EQ(p.KIND, i == 6 ? ARCANESCROLL : i % 4 + 1) << "supply " << i;
  }
  EXPECT_EQ(PICKUPS(6).GLYPH, '&');
}

TEST_F(GameTest, RoomCandidatesKeepTwoClearCellsFromEveryRoom) {
  // Room 1 covers columns 20-24 and rows 8-11.
  struct Case { int x0, y0; bool accepted; };
  // Starting at column 27 leaves 25 and 26 clear and is accepted; 26 leaves one and is refused.
  // (26, 14) is just as close in columns but has rows 12 and 13 clear, which is enough.
  for (Case c : {Case{27, 8, true}, {26, 8, false}, {13, 8, true}, {14, 8, false}, {26, 14, true},
                 {26, 13, false}, {20, 2, true}, {20, 3, false}, {14, 3, false}, {13, 2, true}}) {
    testhost::reset();
    Script s;
    s.room(20, 8, 5, 4, 2);
    s.tryRoom(c.x0, c.y0, 5, 4);
    // Only an accepted candidate draws a kind; value 2 of 4 makes it kind 3, the OSSUARY expected
    // below.
    if (c.accepted) s.pick(2, 4);
    for (int t = 3; t <= 90; ++t) s.tryRoom(20, 8, 5, 4);  // copies of room 1, always refused
    s.serve();
    GENERATEFLOOR(1);
    SCOPED_TRACE(testing::Message() << "candidate at " << c.x0 << "," << c.y0);
    EXPECT_EQ(ROOMCOUNT, c.accepted ? 2 : 1);
    EXPECT_EQ(ROOMS(1).KIND, ARCHIVE);
    if (c.accepted) {
      EXPECT_EQ(std::vector<int>({ROOMS(2).X, ROOMS(2).Y, ROOMS(2).KIND}), std::vector<int>({c.x0, c.y0, OSSUARY}));
    }
  }
}

TEST_F(GameTest, SingleRoomFloorHasNoCorridorNoStairsNoWarden) {
  // Depth 3 would allow a Warden, so its absence is due to the single room. The other values are
  // markers that generation must leave alone.
  DEPTH = 3;
  MSG = "m";
  NARR3 = "n";
  LANTERN = 40;
  FPMAP(2, 2) = FPEXIT;
  Script s;
  s.room(20, 6, 9, 6, 4);
  // Copies of room 1 overlap it and are refused, which uses up the 90 tries with one room placed.
  for (int t = 2; t <= 90; ++t) s.tryRoom(20, 6, 9, 6);
  s.pick(0, 7).pick(3, 4);  // lore, straight after the rooms: no corridor draw
  s.serve();
  GENERATEFLOOR(3);
  ASSERT_EQ(ROOMCOUNT, 1);
  // The draws pick offset (0, 3) from the first inner cell (21, 7), giving (21, 10). The id is 9 %
  // 8 + 1 = 2.
  EXPECT_EQ(MAPGRID(21, 10).LOREID, (1 + 9 - 1) % 8 + 1);
  EXPECT_EQ(MAPGRID(21, 10).GLYPH, 126);
  EXPECT_EQ(MAPGRID(21, 10).FG, 9);
  EXPECT_EQ(std::vector<int>({PX, PY, CURRENTROOMIDX, ROOMS(1).VISITED}), std::vector<int>({24, 9, 1, TRUE}));
  for (int y = 1; y <= map_height; ++y)
    for (int x = 1; x <= map_width; ++x) {
      EXPECT_EQ(MAPGRID(x, y).ISSTAIRS, FALSE);
      const bool inside = x >= 20 && x <= 28 && y >= 6 && y <= 11;
      EXPECT_EQ(Walk(x, y), inside) << x << "," << y;
    }
  for (int i = 1; i <= max_enemies; ++i) EXPECT_FALSE(ENEMIES(i).ALIVE != 0 && ENEMIES(i).KIND == WARDEN);
  // What the floor does not own stays as it was.
  EXPECT_EQ(MSG, "m");
  EXPECT_EQ(NARR3, "n");
  EXPECT_EQ(LANTERN, 40);
  EXPECT_EQ(DEPTH, 3);
  EXPECT_EQ(FPMAP(2, 2), FPEXIT);
}

TEST_F(GameTest, DoorsStandWhereAOneCellPassageCrossesARing) {
  // at is the fixed line: the row of a horizontal corridor or the column of a vertical one. from
  // may be greater than to.
  struct Corridor { bool horizontal; int from, to, at; };
  struct Case {
    const char* name;
    // Each room is x, y, width, height. Their order matters, because doors are tried room by room
    // and an earlier door can rule out a later one.
    std::vector<std::vector<int>> rooms;
    std::vector<Corridor> corridors;
    std::vector<std::pair<int, int>> doors;
  };
  // In the first case the room covers columns 10 to 14, so a corridor along row 7 crosses its ring
  // at column 9. A corridor lying along the ring, or two side by side, has floor beside it and
  // gets no door. In the third-room case the corridor crosses four ring cells and gets four doors.
  const Case cases[] = {
      {"crossing the ring", {{10, 5, 5, 4}}, {{true, 3, 12, 7}}, {{9, 7}}},
      {"along the ring", {{10, 5, 5, 4}}, {{true, 5, 20, 4}}, {}},
      {"side by side", {{10, 5, 5, 4}}, {{false, 12, 7, 11}, {false, 12, 7, 12}}, {}},
      {"through the corners", {{10, 5, 5, 4}}, {{false, 2, 12, 9}}, {}},
      {"two apart, first room wins", {{3, 5, 5, 4}, {10, 5, 5, 4}}, {{true, 5, 12, 7}}, {{8, 7}}},
      {"two apart, other order", {{10, 5, 5, 4}, {3, 5, 5, 4}}, {{true, 5, 12, 7}}, {{9, 7}}},
      {"through a third room", {{3, 5, 5, 4}, {30, 5, 5, 4}, {17, 5, 5, 4}}, {{true, 5, 32, 7}},
       {{8, 7}, {16, 7}, {22, 7}, {29, 7}}},
      {"vertical crossing", {{10, 5, 5, 4}}, {{false, 16, 6, 12}}, {{12, 9}}},
  };
  for (const Case& c : cases) {
    WallFill();
    ROOMCOUNT = 0;
    for (const auto& r : c.rooms) AddRoom(r[0], r[1], r[2], r[3]);
    for (const Corridor& k : c.corridors) {
      if (k.horizontal) CARVEHCORRIDOR(static_cast<int16_t>(k.from), static_cast<int16_t>(k.to), static_cast<int16_t>(k.at));
      else CARVEVCORRIDOR(static_cast<int16_t>(k.from), static_cast<int16_t>(k.to), static_cast<int16_t>(k.at));
    }
    // Runs after the whole carving, since whether a cell is a one-cell passage depends on its
    // neighbours' final state.
    PLACEDOORS();
    EXPECT_EQ(Doors(), c.doors) << c.name;
    for (auto [x, y] : Doors()) {
      const TILETYPE& t = MAPGRID(x, y);
      // A new door is closed: not walkable and opaque until opened.
      EXPECT_EQ(std::vector<int>({t.GLYPH, t.FG, t.WALKABLE, t.OPAQUE, t.DOOROPEN}),
                std::vector<int>({43, 14, FALSE, TRUE, FALSE}))
          << c.name;
    }
  }
}

TEST_F(GameTest, DoorTriesStayInsideTheInnerBounds) {
  // The same one-cell passage, tried at each side of the bounds.
  struct Case { int x, y; bool door; };
  // Pairs on both sides of each limit: columns 3 and 52 and rows 3 and 17 still take a door, the
  // next cell outwards does not.
  for (Case c : {Case{2, 8, false}, {3, 8, true}, {52, 8, true}, {53, 8, false}, {20, 2, false},
                 {20, 3, true}, {20, 17, true}, {20, 18, false}}) {
    WallFill();
    const auto x = static_cast<int16_t>(c.x), y = static_cast<int16_t>(c.y);
    // Three cells in a column make a valid passage at (x, y). No room is involved, so only the
    // bounds decide the outcome.
    CARVEVCORRIDOR(static_cast<int16_t>(y - 1), static_cast<int16_t>(y + 1), x);
    TRYMAKEDOOR(x, y);
    EXPECT_EQ(MAPGRID(x, y).ISDOOR, c.door ? TRUE : FALSE) << c.x << "," << c.y;
  }
  WallFill();
  TRYMAKEDOOR(10, 10);  // a wall is never a door
  EXPECT_EQ(MAPGRID(10, 10).ISDOOR, FALSE);
}

TEST_F(GameTest, CorridorsRunEitherWayAndOnlyMakeFloor) {
  WallFill();
  // Marks a wall cell on the corridor's path, to show that carving changes its look and flags but
  // not its lore or stairs.
  MAPGRID(9, 4).LOREID = 3;
  MAPGRID(9, 4).ISSTAIRS = TRUE;
  // Both corridors are given from the higher end to the lower one.
  CARVEHCORRIDOR(12, 7, 4);
  CARVEVCORRIDOR(9, 6, 20);
  for (int y = 1; y <= map_height; ++y)
    for (int x = 1; x <= map_width; ++x) {
      const bool carved = (y == 4 && x >= 7 && x <= 12) || (x == 20 && y >= 6 && y <= 9);
      EXPECT_EQ(Walk(x, y), carved) << x << "," << y;
      if (carved) {
        EXPECT_EQ(std::vector<int>({MAPGRID(x, y).GLYPH, MAPGRID(x, y).FG, MAPGRID(x, y).OPAQUE}),
                  std::vector<int>({46, 7, FALSE}));
      }
    }
  EXPECT_EQ(MAPGRID(9, 4).LOREID, 3);  // SETFLOOR leaves the other fields
  EXPECT_EQ(MAPGRID(9, 4).ISSTAIRS, TRUE);
  // Equal ends must still carve one cell.
  CARVEHCORRIDOR(30, 30, 10);
  EXPECT_TRUE(Walk(30, 10));
}

TEST_F(GameTest, LoreIdRotatesWithRoomAndDepthAndTakesTwoDraws) {
  ROOMCOUNT = 13;
  WallFill();
  // All thirteen rooms share one rectangle, so the room number changes only the lore id and the
  // kind.
  for (int i = 1; i <= 13; ++i) ROOMS(i) = ROOMTYPE{.X = 10, .Y = 5, .W = 7, .H = 5, .KIND = static_cast<int16_t>((i - 1) % 4 + 1)};
  CARVEROOM(10, 5, 7, 5);
  // Puts the player outside the room, where the start-cell refusal cannot interfere.
  PX = 1;
  PY = 1;
  struct Case { int r, depth, id; };
  // Room 6 at depth 1 shows the wrap: (6 + 3 - 1) % 8 + 1 = 1. Going one depth down adds 3, as in
  // 4, 7, 2, 5 for room 1.
  for (Case c : {Case{1, 1, 4}, {2, 1, 5}, {5, 1, 8}, {6, 1, 1}, {8, 1, 3}, {9, 1, 4}, {13, 1, 8}, {1, 2, 7},
                 {1, 3, 2}, {1, 4, 5}, {1, 9, 4}}) {
    DEPTH = static_cast<int16_t>(c.depth);
    // Restores plain floor, since the previous case left lore here.
    MAPGRID(15, 8) = TILETYPE{.GLYPH = 46, .FG = 7, .WALKABLE = TRUE};
    // Of 5 inner columns 0.99 picks offset 4, and of 3 inner rows offset 2: 10 + 1 + 4 = 15 and 5
    // + 1 + 2 = 8.
    testhost::set_draws({0.99f, 0.99f});  // the far inner corner: column X + W - 2, row Y + H - 2
    DECORATEROOMWITHLORE(static_cast<int16_t>(c.r));
    EXPECT_EQ(testhost::scripted_draws_left(), 0u);
    const Look l = LoreLook(ROOMS(c.r).KIND);
    EXPECT_EQ(std::vector<int>({MAPGRID(15, 8).LOREID, MAPGRID(15, 8).GLYPH, MAPGRID(15, 8).FG}),
              std::vector<int>({c.id, l.glyph, l.fg}))
        << "room " << c.r << ", depth " << c.depth;
  }
  // Refused on the player's cell and on the stairs, the two draws all the same.
  for (int refuse = 0; refuse < 2; ++refuse) {
    // The first pass puts the player on the candidate cell, the second moves the player away and
    // makes the cell stairs, so each refusal is tested alone.
    MAPGRID(11, 6) = TILETYPE{.GLYPH = 46, .FG = 7, .WALKABLE = TRUE, .ISSTAIRS = flag(refuse == 1)};
    PX = refuse == 0 ? 11 : 1;
    PY = refuse == 0 ? 6 : 1;
    // The third draw is a sentinel: one left afterwards means exactly two were taken.
    testhost::set_draws({0.0f, 0.0f, 0.5f});
    DECORATEROOMWITHLORE(3);
    EXPECT_EQ(testhost::scripted_draws_left(), 1u);
    EXPECT_EQ(MAPGRID(11, 6).LOREID, 0);
    EXPECT_EQ(MAPGRID(11, 6).GLYPH, 46);
  }
}

namespace {

// An open hall with a second room round the stairs, ready for populate_floor.
void Hall() {
  // The hall is one big open room, so scripted cells inside it are floor. Room 2's centre, (42,
  // 12), is where the stairs tile is set.
  WallFill();
  ROOMCOUNT = 0;
  AddRoom(2, 2, 50, 15);
  AddRoom(40, 10, 5, 4);  // inside the hall; only its centre matters
  TILETYPE& s = MAPGRID(42, 12);
  s.ISSTAIRS = TRUE;
  s.GLYPH = 62;
  PX = 5;
  PY = 5;
  // Fills the tables with recognisable stale values, so the tests can tell which fields
  // populate_floor resets in unused entries.
  for (int i = 1; i <= max_enemies; ++i) ENEMIES(i) = ENEMYTYPE{.ALIVE = TRUE, .KIND = WARDEN, .HP = 999, .FG = 3};
  for (int i = 1; i <= max_pickups; ++i) PICKUPS(i) = PICKUPTYPE{.ACTIVE = TRUE, .KIND = 7, .X = 9};
}

}  // namespace

TEST_F(GameTest, WardenTakesTheFirstFreeEntryOnTheStairs) {
  struct Case { int depth; bool classical; int placed; int rooms; int warden_hp; };  // 0: no Warden
  // At depth 9 eleven horrors leave no entry, so no Warden; ten leave entry 11 for it. Its HP is
  // (9 + 5) * 8 = 112, and 112 + 16 = 128 in Classical mode.
  for (Case c : {Case{3, false, 5, 2, 64}, {3, true, 5, 2, 74}, {3, false, 4, 2, 64}, {6, true, 8, 2, 101},
                 {9, false, 11, 2, 0}, {9, false, 10, 2, 112}, {9, true, 10, 2, 128}, {12, false, 2, 2, 136},
                 {1, false, 3, 2, 0}, {4, false, 6, 2, 0}, {3, false, 5, 1, 0}}) {
    SCOPED_TRACE(testing::Message() << "depth " << c.depth << (c.classical ? " Classical" : "") << ", "
                                    << c.placed << " placed, " << c.rooms << " rooms");
    testhost::reset();
    Hall();
    // With the count lowered to 1 the stairs tile remains, but there is no second room, so no
    // Warden may appear.
    ROOMCOUNT = static_cast<int16_t>(c.rooms);
    CLASSICALMODE = flag(c.classical);
    const int wanted = std::min(c.depth + 2, 11);
    Script s;
    for (int i = 1; i <= c.placed; ++i) s.cell(20 + i, 8);
    // When too few horrors are wanted by the case, the tries up to the 200th must be scripted as
    // failures, or the supply draws would be read as horror tries.
    if (c.placed < wanted)
      for (int t = c.placed + 1; t <= 200; ++t) s.cell(53, 18);  // walls: every further try lost
    const int supplies = c.classical ? 3 : 6;
    // 0.99 is too high for a scroll in either mode, so supplies stay ordinary and take three draws
    // each.
    for (int i = 1; i <= supplies; ++i) s.cell(10 + i, 14).raw(0.99f);
    s.serve();
    populate_floor(static_cast<int16_t>(c.depth));
    EXPECT_EQ(testhost::draws_taken(), s.size());  // the Warden takes no draw
    EXPECT_EQ(testhost::scripted_draws_left(), 0u);
    // Works out the Classical HP by another route than WithSeventh: at depth 3, 30 * 8 / 7 = 34,
    // plus 1 for the remainder, gives 35.
    const int hp = c.classical ? (c.depth * 4 + 18) * 8 / 7 + ((c.depth * 4 + 18) % 7 != 0) : c.depth * 4 + 18;
    for (int i = 1; i <= c.placed; ++i) {
      EXPECT_EQ(std::vector<int>({ENEMIES(i).ALIVE, ENEMIES(i).X, ENEMIES(i).KIND, ENEMIES(i).HP}),
                std::vector<int>({TRUE, 20 + i, i % 3 + 1, hp}))
          << "entry " << i;
    }
    int next = c.placed + 1;
    if (c.warden_hp > 0) {
      const ENEMYTYPE& w = ENEMIES(next);
      EXPECT_EQ(std::vector<int>({w.ALIVE, w.KIND, w.X, w.Y, w.HP, w.GLYPH, w.FG}),
                std::vector<int>({TRUE, WARDEN, 42, 12, c.warden_hp, 'B', 14}));
      ++next;
    }
    // Starts after the Warden when there is one, so a horror or Warden in a later entry would be
    // caught.
    for (int i = next; i <= max_enemies; ++i) {
      // Stale entries lose only ALIVE.
      EXPECT_EQ(std::vector<int>({ENEMIES(i).ALIVE, ENEMIES(i).HP, ENEMIES(i).FG}), std::vector<int>({FALSE, 999, 3}))
          << "entry " << i;
    }
  }
}

TEST_F(GameTest, OnlyTheLastSupplyCanBeAScroll) {
  struct Case { int depth; bool classical; int last_draw; int placed; bool scroll; };
  // Draws of 24 and 25 sit on either side of the limit at depth 1, as do 54 and 55 at depth 4.
  // Depth 12 has the same limit as depth 4, so it stops rising. In the last two cases a draw of 0
  // gives no scroll because the final place was never reached.
  for (Case c : {Case{1, false, 24, 6, true}, {1, false, 25, 6, false}, {2, false, 34, 6, true},
                 {4, false, 54, 6, true}, {4, false, 55, 6, false}, {12, false, 54, 6, true}, {12, false, 55, 6, false},
                 {1, true, 9, 3, true}, {1, true, 10, 3, false}, {4, true, 24, 3, true}, {4, true, 25, 3, false},
                 {12, true, 24, 3, true}, {1, false, 0, 5, false}, {1, true, 0, 2, false}}) {
    SCOPED_TRACE(testing::Message() << "depth " << c.depth << (c.classical ? " Classical" : "") << ", last draw "
                                    << c.last_draw << ", " << c.placed << " placed");
    testhost::reset();
    Hall();
    CLASSICALMODE = flag(c.classical);
    const int wanted = c.classical ? 3 : 6;
    Script s;
    const int horrors = std::min(c.depth + 2, 11);
    // The horrors all stand on (30, 10), far from the player and the supply cells, so one refused
    // supply try there is enough.
    for (int i = 1; i <= horrors; ++i) s.cell(30, 10);
    // A live horror's cell and the stairs are refused; a dead horror's cell,
    // a shared cell and the player's cell are not.
    s.cell(30, 10).cell(42, 12);
    // Supplies 1 and 2 share the player's cell (5, 5). Those before the last draw close to 0, the
    // most favourable value, and must still not become scrolls.
    for (int i = 1; i <= c.placed; ++i) s.cell(i <= 2 ? 5 : 40 + i, 5).pick(i == c.placed ? c.last_draw : 0, 100);
    if (c.placed < wanted)
      for (int t = 2 + c.placed + 1; t <= 200; ++t) s.cell(53, 18);
    s.serve();
    populate_floor(static_cast<int16_t>(c.depth));
    EXPECT_EQ(testhost::scripted_draws_left(), 0u);
    for (int i = 1; i <= c.placed; ++i) {
      const PICKUPTYPE& p = PICKUPS(i);
      const bool scroll = c.scroll && i == c.placed;
      static constexpr int fg[] = {0, 10, 13, 14, 15};
      EXPECT_EQ(std::vector<int>({p.ACTIVE, p.X, p.Y, p.KIND, p.GLYPH, p.FG}),
                std::vector<int>({TRUE, i <= 2 ? 5 : 40 + i, 5, scroll ? ARCANESCROLL : i % 4 + 1, scroll ? '&' : '*',
                                  scroll ? 11 : fg[i % 4 + 1]}))
          << "supply " << i;
    }
    for (int i = c.placed + 1; i <= max_pickups; ++i) {
      // KIND 7 and X 9 come from Hall: unused entries are only switched off, not cleared.
      EXPECT_EQ(std::vector<int>({PICKUPS(i).ACTIVE, PICKUPS(i).KIND, PICKUPS(i).X}), std::vector<int>({FALSE, 7, 9}))
          << "entry " << i;
    }
  }
}
