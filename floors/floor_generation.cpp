/*
 * Rebuilds the one shared floor in place: solid wall first, then rooms and corridors carved out of
 * it, and after that doors, start, stairs, lore, holes and population. Each step reads what
 * earlier ones left in MAPGRID, ROOMS and ROOMCOUNT, so the order is part of the logic: doors
 * judge finished corridors, and lore needs the player's cell and the stairs. Cells and rooms count
 * from 1.
 */
#include "floors/floor_generation.h"

#include "core/random_draws.h"
#include "core/state.h"
#include "floors/lore.h"
#include "floors/map_queries.h"
#include "host/host.h"

namespace {

constexpr int room_tries = 90;
constexpr int hole_tries = 150;
constexpr int max_holes = 2;

void fill_walls() {
  for (int y = 1; y <= map_height; ++y)
    for (int x = 1; x <= map_width; ++x) {
      TILETYPE& t = MAPGRID(x, y);
      t.GLYPH = 177;
      t.FG = 6;
      t.BG = 0;
      t.WALKABLE = FALSE;
      t.OPAQUE = TRUE;
      t.ISDOOR = FALSE;
      t.DOOROPEN = FALSE;
      t.ISSTAIRS = FALSE;
      t.ISHOLE = FALSE;
      t.LOREID = 0;
      t.SEEN = FALSE;
      t.VISIBLE = FALSE;
    }
  // Old records stay in ROOMS; the count alone makes them invalid.
  ROOMCOUNT = 0;
}

// True when the candidate, grown by two cells on every side, meets room i.
bool too_close(int x0, int y0, int w, int h, const ROOMTYPE& o) {
  // A room with X 5 and W 6 fills columns 5 to 10. Where rows overlap, x0 = 12 is refused (11 <=
  // 11) and 13 passes, so two wall cells stay between neighbours.
  return x0 - 1 <= o.X + o.W && x0 + w + 1 >= o.X && y0 - 1 <= o.Y + o.H && y0 + h + 1 >= o.Y;
}

void place_rooms() {
  for (int t = 1; t <= room_tries; ++t) {
    if (ROOMCOUNT >= max_rooms) return;
    const int16_t w = draw_int(5, 5);
    const int16_t h = draw_int(3, 4);
    const int16_t x0 = draw_int(52 - w, 2);
    const int16_t y0 = draw_int(17 - h, 2);
    bool clear = true;
    // With no rooms yet nothing can clash, so the first try succeeds and ROOMS(1) exists for the
    // later steps.
    for (int i = 1; i <= ROOMCOUNT && clear; ++i) clear = !too_close(x0, y0, w, h, ROOMS(i));
    if (!clear) continue;
    ROOMCOUNT = static_cast<int16_t>(ROOMCOUNT + 1);
    ROOMTYPE& r = ROOMS(ROOMCOUNT);
    r.X = x0;
    r.Y = y0;
    r.W = w;
    r.H = h;
    r.CX = static_cast<int16_t>(x0 + w / 2);
    r.CY = static_cast<int16_t>(y0 + h / 2);
    r.KIND = draw_int(4, 1);
    r.VISITED = FALSE;
    r.SEARCHED = FALSE;
    CARVEROOM(x0, y0, w, h);
  }
}

// Each room to the next one accepted, by an L through both centres.
void join_rooms() {
  for (int i = 1; i <= ROOMCOUNT - 1; ++i) {
    const ROOMTYPE& a = ROOMS(i);
    const ROOMTYPE& b = ROOMS(i + 1);
    // From (10, 5) to (20, 12) the bend lies at (20, 5) on this branch and at (10, 12) on the
    // other; both legs carve it, so they join.
    if (random_next() < 0.5f) {
      CARVEHCORRIDOR(a.CX, b.CX, a.CY);
      CARVEVCORRIDOR(a.CY, b.CY, b.CX);
    } else {
      CARVEVCORRIDOR(a.CY, b.CY, a.CX);
      CARVEHCORRIDOR(a.CX, b.CX, b.CY);
    }
  }
}

void place_start_and_stairs() {
  PX = ROOMS(1).CX;
  PY = ROOMS(1).CY;
  CURRENTROOMIDX = GETROOMAT(PX, PY);
  if (CURRENTROOMIDX > 0) ROOMS(CURRENTROOMIDX).VISITED = TRUE;
  if (ROOMCOUNT > 1) {
    TILETYPE& s = MAPGRID(ROOMS(ROOMCOUNT).CX, ROOMS(ROOMCOUNT).CY);
    s.ISSTAIRS = TRUE;
    s.GLYPH = 62;
    s.FG = 11;
  }
}

void place_holes() {
  int holes = 0;
  for (int t = 1; t <= hole_tries && holes < max_holes; ++t) {
    const int16_t hx = draw_int(50, 3);
    const int16_t hy = draw_int(15, 3);
    TILETYPE& c = MAPGRID(hx, hy);
    if (c.WALKABLE != 0 || c.ISDOOR != 0 || c.ISHOLE != 0) continue;
    // A hole must touch floor; a closed door beside it does not count, being unwalkable.
    const int16_t open = MAPGRID(hx + 1, hy).WALKABLE | MAPGRID(hx - 1, hy).WALKABLE |
                         MAPGRID(hx, hy + 1).WALKABLE | MAPGRID(hx, hy - 1).WALKABLE;
    if (open == 0) continue;
    c.ISHOLE = TRUE;
    c.GLYPH = 79;
    c.FG = 12;
    ++holes;
  }
}

}  // namespace

// Leaves the door, stairs and lore fields alone, so carving has to come before those are set.
void SETFLOOR(int16_t x, int16_t y) {
  TILETYPE& t = MAPGRID(x, y);
  t.GLYPH = 46;
  t.FG = 7;
  t.WALKABLE = TRUE;
  t.OPAQUE = FALSE;
}

void CARVEROOM(int16_t x, int16_t y, int16_t w, int16_t h) {
  for (int yy = y; yy <= y + h - 1; ++yy)
    for (int xx = x; xx <= x + w - 1; ++xx) SETFLOOR(static_cast<int16_t>(xx), static_cast<int16_t>(yy));
}

void CARVEHCORRIDOR(int16_t x1, int16_t x2, int16_t y) {
  const int step = x2 >= x1 ? 1 : -1;
  for (int x = x1;; x += step) {
    SETFLOOR(static_cast<int16_t>(x), y);
    // Tested after carving, so both ends are included and x1 == x2 still carves one cell.
    if (x == x2) break;
  }
}

void CARVEVCORRIDOR(int16_t y1, int16_t y2, int16_t x) {
  const int step = y2 >= y1 ? 1 : -1;
  for (int y = y1;; y += step) {
    SETFLOOR(x, static_cast<int16_t>(y));
    if (y == y2) break;
  }
}

void TRYMAKEDOOR(int16_t x, int16_t y) {
  if (x < 3 || x > 52 || y < 3 || y > 17) return;
  TILETYPE& t = MAPGRID(x, y);
  if (t.WALKABLE == 0) return;
  // A door made earlier in the pass is no longer walkable, so it blocks.
  const bool n = MAPGRID(x, y - 1).WALKABLE == 0;
  const bool s = MAPGRID(x, y + 1).WALKABLE == 0;
  const bool w = MAPGRID(x - 1, y).WALKABLE == 0;
  const bool e = MAPGRID(x + 1, y).WALKABLE == 0;
  // A door needs wall on two facing sides and passage on the other two. A corridor running along a
  // room's wall is open towards the room and along its own length, so it gets none.
  if (!((n && s && !w && !e) || (w && e && !n && !s))) return;
  t.ISDOOR = TRUE;
  t.DOOROPEN = FALSE;
  t.WALKABLE = FALSE;
  t.OPAQUE = TRUE;
  t.GLYPH = 43;
  t.FG = 14;
}

void PLACEDOORS() {
  // Just the ring one cell outside the room is tried: X 10 and W 5 give columns 9 and 15.
  for (int i = 1; i <= ROOMCOUNT; ++i) {
    const ROOMTYPE& r = ROOMS(i);
    for (int x = r.X; x <= r.X + r.W - 1; ++x) {
      TRYMAKEDOOR(static_cast<int16_t>(x), static_cast<int16_t>(r.Y - 1));
      TRYMAKEDOOR(static_cast<int16_t>(x), static_cast<int16_t>(r.Y + r.H));
    }
    for (int y = r.Y; y <= r.Y + r.H - 1; ++y) {
      TRYMAKEDOOR(static_cast<int16_t>(r.X - 1), static_cast<int16_t>(y));
      TRYMAKEDOOR(static_cast<int16_t>(r.X + r.W), static_cast<int16_t>(y));
    }
  }
}

// Lore entries depend on the global DEPTH, not on this parameter, so DEPTH must be set before the
// call.
void GENERATEFLOOR(int16_t depth) {
  fill_walls();
  place_rooms();
  join_rooms();
  PLACEDOORS();
  place_start_and_stairs();
  for (int16_t r = 1; r <= ROOMCOUNT; ++r) DECORATEROOMWITHLORE(r);
  place_holes();
  populate_floor(depth);
}
