/*
 * Scans the shared ENEMIES and ROOMS tables from slot 1, which leaves 0 free to mean that nothing
 * was found.
 */
#include "floors/map_queries.h"

#include "core/state.h"

int16_t FINDENEMYAT(int x, int y) {
  for (int16_t i = 1; i <= max_enemies; ++i) {
    const ENEMYTYPE& e = ENEMIES(i);
    if (e.ALIVE != 0 && e.X == x && e.Y == y) return i;
  }
  return 0;
}

int16_t GETROOMAT(int x, int y) {
  for (int16_t i = 1; i <= ROOMCOUNT; ++i) {
    const ROOMTYPE& r = ROOMS(i);
    // The far edge is excluded: X 10 and W 5 hold 10 to 14.
    if (r.X <= x && x < r.X + r.W && r.Y <= y && y < r.Y + r.H) return i;
  }
  return 0;
}
