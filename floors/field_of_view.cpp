#include "floors/field_of_view.h"

#include <cmath>

#include "core/state.h"
#include "host/host.h"

namespace {

constexpr int RAYS = 210;

// The ray angles step by 0.03 in single precision; their cosines and sines,
// taken in double precision of the single-precision angle, never change.
struct RayTable {
  double c[RAYS];
  double s[RAYS];
  RayTable() {
    int n = 0;
    for (float a = 0.0f; a <= 6.283185f; a += 0.03f) {
      c[n] = std::cos(static_cast<double>(a));
      s[n] = std::sin(static_cast<double>(a));
      ++n;
    }
  }
};

const RayTable& rays() {
  static const RayTable table;
  return table;
}

// round_even(v), without its cost where the answer is plain: away from a
// half, rounding to nearest is floor(v + 0.5). Near a half round_even decides.
inline int cell_of(double v) {
  const double t = v + 0.5;
  int i = static_cast<int>(t);
  if (t < i) --i;  // floor for negative t
  const double frac = t - i;
  if (frac < 1e-9 || frac > 1.0 - 1e-9) return round_even(v);
  return i;
}

}  // namespace

int16_t lantern_radius() {
  if (LANTERN <= 0) return 1;
  int radius = 6 - (DEPTH - 1) / 2;
  if (radius < 3) radius = 3;
  if (LANTERN > 25) radius += 2;
  return static_cast<int16_t>(radius);
}

void UPDATEFOV() {
  for (int y = 1; y <= MAPH; ++y)
    for (int x = 1; x <= MAPW; ++x) MAPGRID(x, y).VISIBLE = FALSE;

  const float radius = lantern_radius();
  const RayTable& t = rays();
  const double px = PX;
  const double py = PY;
  for (int n = 0; n < RAYS; ++n) {
    const double c = t.c[n];
    const double s = t.s[n];
    int lastx = 0, lasty = 0;  // a cell already lit on this ray needs no second look
    for (float d = 0.0f; d <= radius; d += 0.4f) {
      const double dd = d;
      const int tx = cell_of(px + c * dd);
      const int ty = cell_of(py + s * dd);
      if (tx == lastx && ty == lasty) continue;
      if (tx < 1 || tx > MAPW || ty < 1 || ty > MAPH) break;
      TILETYPE& cell = MAPGRID(tx, ty);
      cell.VISIBLE = TRUE;
      cell.SEEN = TRUE;
      if (cell.OPAQUE != 0) break;
      lastx = tx;
      lasty = ty;
    }
  }
}
