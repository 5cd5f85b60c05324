#include "floors/field_of_view.h"

#include <cmath>
#include <cstdint>

#include "core/state.h"
#include "floors/map_queries.h"
#include "host/host.h"

namespace {

// The rays leave at angles 0, 0.03, 0.06, ... and sample at distances 0,
// 0.4, 0.8, ..., each added up in single precision as the light's rule does.
constexpr float full_turn = 6.283185f;
constexpr float angle_step = 0.03f;
constexpr float sample_step = 0.4f;

constexpr int angles_within(float limit) {
  int n = 0;
  for (float a = 0.0f; a <= limit; a += angle_step) ++n;
  return n;
}

// How many samples of a ray lie within `radius`.
constexpr int samples_within(float radius) {
  int n = 0;
  for (float d = 0.0f; d <= radius; d += sample_step) ++n;
  return n;
}

constexpr int ray_count = 210;
constexpr int table_radius = 8;    // the widest light the game gives
constexpr int table_samples = 20;  // samples within radius 8
static_assert(angles_within(full_turn) == ray_count, "one table row per ray");
// The table holds 20 samples a ray: the 21st, which adds up to 8.000001, must
// lie past radius 8.
static_assert(samples_within(table_radius) == table_samples, "the 21st sample must lie past radius 8");

// A product this close to a half could round the other way once the
// player's cell is added; such a ray is worked out in full.
constexpr double half_tolerance = 1e-9;

// One cell a ray passes over, as an offset from the player, and the first
// sample that lands on it.
struct ray_step {
  int8_t dx, dy;
  uint8_t sample;
};

// The angles and the distances are accumulated in single precision and
// multiplied in double, as the light's rule says. Away from a half, adding the
// player's whole-numbered cell cannot change how a product rounds, so each
// ray's cells are listed once as offsets; a ray with a sample near a half is
// worked out in full on every call.
struct ray_table {
  double c[ray_count];
  double s[ray_count];
  ray_step steps[ray_count][table_samples];
  int count[ray_count];
  bool exact[ray_count];

  static bool near_half(double v) {
    const double f = v - std::floor(v);
    return std::fabs(f - 0.5) < half_tolerance;
  }

  ray_table() {
    int n = 0;
    for (float a = 0.0f; a <= full_turn; a += angle_step) {
      c[n] = std::cos(static_cast<double>(a));
      s[n] = std::sin(static_cast<double>(a));
      count[n] = 0;
      exact[n] = true;
      int k = 0;
      for (float d = 0.0f; d <= table_radius; d += sample_step, ++k) {
        const double vx = c[n] * static_cast<double>(d);
        const double vy = s[n] * static_cast<double>(d);
        if (near_half(vx) || near_half(vy)) exact[n] = false;
        const auto dx = static_cast<int8_t>(round_even(vx));
        const auto dy = static_cast<int8_t>(round_even(vy));
        ray_step* last = count[n] > 0 ? &steps[n][count[n] - 1] : nullptr;
        if (last == nullptr || last->dx != dx || last->dy != dy)
          steps[n][count[n]++] = ray_step{dx, dy, static_cast<uint8_t>(k)};
      }
      ++n;
    }
  }
};

const ray_table& rays() {
  static const ray_table table;
  return table;
}

// Lights one cell; false when the ray ends there or before it.
inline bool light(int tx, int ty) {
  if (!on_map(tx, ty)) return false;
  TILETYPE& cell = MAPGRID(tx, ty);
  cell.VISIBLE = TRUE;
  cell.SEEN = TRUE;
  return cell.OPAQUE == 0;
}

// One ray sample by sample, every cell through round_even.
void cast_in_full(double c, double s, float radius) {
  for (float d = 0.0f; d <= radius; d += sample_step) {
    const double dd = d;
    if (!light(round_even(PX + c * dd), round_even(PY + s * dd))) return;
  }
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
  for (int y = 1; y <= map_height; ++y)
    for (int x = 1; x <= map_width; ++x) MAPGRID(x, y).VISIBLE = FALSE;

  const float radius = lantern_radius();
  const int samples = samples_within(radius);

  const ray_table& t = rays();
  for (int n = 0; n < ray_count; ++n) {
    if (!t.exact[n] || radius > table_radius) {
      cast_in_full(t.c[n], t.s[n], radius);
      continue;
    }
    // Repeated samples on one cell change nothing: it is lit and not opaque.
    for (int k = 0; k < t.count[n] && t.steps[n][k].sample < samples; ++k)
      if (!light(PX + t.steps[n][k].dx, PY + t.steps[n][k].dy)) break;
  }
}
