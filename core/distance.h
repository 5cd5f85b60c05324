// Ranges between cells (reach, chase, spells, the flare, listening, where
// things may be placed) are Manhattan distances.
#pragma once
#include <cstdint>
#include <cstdlib>

inline int16_t manhattan(int x1, int y1, int x2, int y2) {
  return static_cast<int16_t>(std::abs(x1 - x2) + std::abs(y1 - y2));
}
