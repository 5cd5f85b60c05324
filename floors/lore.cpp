#include "floors/lore.h"

#include <cmath>

#include "core/state.h"
#include "host/host.h"

void DECORATEROOMWITHLORE(int16_t r) {
  // The look of a lore tile by the kind of its room.
  static constexpr int16_t glyph[] = {0, 92, 63, 126, 126};
  static constexpr int16_t fg[] = {0, 15, 14, 13, 9};
  const ROOMTYPE& room = ROOMS(r);
  const int16_t k = room.KIND;
  // Both draws are taken even when the candidate is refused.
  const float r1 = random_next();
  const int x = room.X + 1 + static_cast<int>(std::floor(r1 * static_cast<float>(room.W - 2)));
  const float r2 = random_next();
  const int y = room.Y + 1 + static_cast<int>(std::floor(r2 * static_cast<float>(room.H - 2)));
  if (x < 2 || x > 53 || y < 2 || y > 18) return;
  TILETYPE& t = MAPGRID(x, y);
  if (t.WALKABLE == 0 || t.ISSTAIRS != 0 || (x == PX && y == PY)) return;
  t.LOREID = static_cast<int16_t>((r + 3 * DEPTH - 1) % 8 + 1);
  t.GLYPH = glyph[k];
  t.FG = fg[k];
}
