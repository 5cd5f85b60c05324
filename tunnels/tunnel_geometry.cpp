/*
 * Answers questions about angle, range and sight in the tunnel from the shared map, horrors,
 * position and facing, changing none of them. FPTARGETVISIBLE combines distance, bearing and
 * FPCLEARLINE, while FPCLEARLINE alone ignores facing and range. Angles are in radians.
 */
#include "tunnels/tunnel_geometry.h"

#include <cmath>

#include "core/checks.h"
#include "core/state.h"

float straight_distance(int dx, int dy) {
  return static_cast<float>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
}

int16_t FINDFPENEMYAT(int16_t x, int16_t y) {
  for (int16_t i = 1; i <= max_fp_enemies; ++i) {
    const ENEMYTYPE& e = FPENEMIES(i);
    if (e.ALIVE != 0 && e.X == x && e.Y == y) return i;
  }
  return 0;
}

float FPBASEANGLE() {
  // Decimal constants, not exact multiples of pi: the bearings depend on them.
  switch (FPDIR) {
    case NORTH: return -1.570796f;
    case SOUTH: return 1.570796f;
    case WEST: return 3.141593f;
    default: GD_CHECK_KNOWN("FPDIR", FPDIR, FPDIR == EAST); return 0.0f;
  }
}

float FPANGLEDIFFERENCE(int16_t tx, int16_t ty) {
  // Facing west with the target one cell up and to the left, atan2 gives -2.356; less 3.142 that
  // is -5.498, and a full turn added gives 0.785, to the right.
  float v = static_cast<float>(std::atan2(static_cast<double>(ty - FPY), static_cast<double>(tx - FPX)) -
                               static_cast<double>(FPBASEANGLE()));
  while (v > 3.141593f) v = static_cast<float>(static_cast<double>(v) - 6.283185);
  while (v < -3.141593f) v = static_cast<float>(static_cast<double>(v) + 6.283185);
  return v;
}

int16_t FPTARGETVISIBLE(int16_t tx, int16_t ty) {
  if (!on_fp_grid(tx, ty)) return FALSE;
  if (FPMAP(tx, ty) != FPOPEN) return FALSE;
  const float d = straight_distance(tx - FPX, ty - FPY);
  // The lower bound rules out the player's own cell, which has no bearing. The cone below has the
  // same half-width, 0.55, as the drawn view.
  if (d < 0.2f || d >= 8.0f) return FALSE;
  if (std::fabs(FPANGLEDIFFERENCE(tx, ty)) >= 0.55f) return FALSE;
  return FPCLEARLINE(FPX, FPY, tx, ty);
}

int16_t FPCLEARLINE(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  if (!on_fp_grid(x1, y1) || !on_fp_grid(x2, y2)) return FALSE;
  const float dist = straight_distance(x2 - x1, y2 - y1);
  // Also keeps the divisions below from dividing by zero.
  if (dist == 0.0f) return TRUE;
  const float sx = static_cast<float>(static_cast<double>(static_cast<float>(x2 - x1) / dist) * 0.08);
  const float sy = static_cast<float>(static_cast<double>(static_cast<float>(y2 - y1) / dist) * 0.08);
  float px = static_cast<float>(x1 + 0.5);
  float py = static_cast<float>(y1 + 0.5);
  float t = 0.0f;
  while (t < dist) {
    px += sx;
    py += sy;
    t = static_cast<float>(static_cast<double>(t) + 0.08);
    const int cx = static_cast<int>(std::floor(px));
    const int cy = static_cast<int>(std::floor(py));
    if (!on_fp_grid(cx, cy)) return FALSE;
    // The target is tested before the blocking rule, so a way out may end a line but not lie in
    // the middle of one.
    if (cx == x2 && cy == y2) return flag(FPMAP(cx, cy) != FPROCK);
    // The start cell is exempt, so a player standing in the way out can still see into the tunnel.
    if ((cx != x1 || cy != y1) && (FPMAP(cx, cy) == FPROCK || FPMAP(cx, cy) == FPEXIT)) return FALSE;
  }
  return FALSE;
}
