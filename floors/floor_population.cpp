// The horrors, the Sublevel Warden and the supplies of a new floor.
#include <algorithm>

#include "core/distance.h"
#include "core/random_draws.h"
#include "core/state.h"
#include "floors/floor_generation.h"
#include "floors/map_queries.h"
#include "host/host.h"

namespace {

// Bounds the random search, so a crowded floor may end up with fewer horrors or supplies than
// wanted.
constexpr int place_tries = 200;

void set_horror(ENEMYTYPE& e, int16_t kind, int16_t x, int16_t y, int16_t hp) {
  // Slot 0 only pads the tables: kind must be 1 to 4.
  static constexpr int16_t glyph[] = {0, 'W', 'S', 'M', 'B'};
  static constexpr int16_t fg[] = {0, 13, 12, 9, 14};
  e.ALIVE = TRUE;
  e.X = x;
  e.Y = y;
  e.HP = hp;
  e.STUN = 0;
  e.WINDUP = FALSE;
  e.TARGETX = 0;
  e.TARGETY = 0;
  e.KIND = kind;
  e.GLYPH = glyph[kind];
  e.FG = fg[kind];
}

void place_horrors(int16_t depth) {
  for (int i = 1; i <= max_enemies; ++i) ENEMIES(i).ALIVE = FALSE;
  const int wanted = std::min(depth + 2, max_enemies);
  int n = 0;
  for (int t = 1; t <= place_tries && n < wanted; ++t) {
    const int16_t ex = draw_int(52, 2);
    const int16_t ey = draw_int(17, 2);
    const TILETYPE& c = MAPGRID(ex, ey);
    // Six steps is the closest a horror may start. The stairs cell is left out here, and the
    // Warden is set on it.
    if (c.WALKABLE == 0 || c.ISSTAIRS != 0 || manhattan(ex, ey, PX, PY) <= 5) continue;
    ++n;
    // Kinds cycle 2, 3, 1 as n grows; at depth 1 the base is 22 hit points.
    set_horror(ENEMIES(n), static_cast<int16_t>(n % 3 + 1), ex, ey, horror_hp(depth * 4 + 18));
  }
}

void place_warden(int16_t depth) {
  if (depth % 3 != 0 || ROOMCOUNT <= 1) return;
  for (int i = 1; i <= max_enemies; ++i) {
    // Takes the first slot the horrors left free; when none is left, no Warden comes.
    if (ENEMIES(i).ALIVE != 0) continue;
    const ROOMTYPE& last = ROOMS(ROOMCOUNT);
    set_horror(ENEMIES(i), WARDEN, last.CX, last.CY, horror_hp((depth + 5) * 8));
    return;
  }
}

void place_supplies(int16_t depth) {
  static constexpr int16_t fg[] = {0, 10, 13, 14, 15};
  for (int i = 1; i <= max_pickups; ++i) PICKUPS(i).ACTIVE = FALSE;
  const int wanted = CLASSICALMODE != 0 ? 3 : 6;
  // Depth 1 gives 10 percent on Classical and 25 otherwise; the caps of 25 and 55 are both reached
  // at depth 4.
  const int scroll_chance =
      CLASSICALMODE != 0 ? std::min(depth * 5 + 5, 25) : std::min(depth * 10 + 15, 55);
  int m = 0;
  for (int t = 1; t <= place_tries && m < wanted; ++t) {
    const int16_t px = draw_int(52, 2);
    const int16_t py = draw_int(17, 2);
    const TILETYPE& c = MAPGRID(px, py);
    if (c.WALKABLE == 0 || c.ISSTAIRS != 0 || FINDENEMYAT(px, py) != 0) continue;
    ++m;
    PICKUPTYPE& p = PICKUPS(m);
    p.ACTIVE = TRUE;
    p.X = px;
    p.Y = py;
    // Every supply takes this draw; only the last one can use it.
    const bool scroll = roll_percent(scroll_chance);
    if (m == wanted && scroll) {
      p.KIND = ARCANESCROLL;
      p.GLYPH = '&';
      p.FG = 11;
    } else {
      // Kinds run 2, 3, 4, 1, 2, 3, so six supplies without a scroll include every kind.
      p.KIND = static_cast<int16_t>(m % 4 + 1);
      p.GLYPH = '*';
      p.FG = fg[p.KIND];
    }
  }
}

}  // namespace

int16_t horror_hp(int base) {
  // A base of 22 becomes 26, since (22 + 6) / 7 is 4.
  if (CLASSICALMODE != 0) base += (base + 6) / 7;
  return static_cast<int16_t>(base);
}

// Supplies avoid cells held by horrors, so they come last; the first call also frees the slots of
// the previous floor.
void populate_floor(int16_t depth) {
  place_horrors(depth);
  place_warden(depth);
  place_supplies(depth);
}
