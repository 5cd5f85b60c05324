// The two forms of random draw the rules use, written once. Each takes
// exactly one random_next, and the product r * n is taken in single
// precision, as the rules' own figures are.
#pragma once
#include <cmath>
#include <cstdint>

#include "host/host.h"

// An integer draw of n values starting at k: floor(r * n) + k.
inline int16_t draw_int(int n, int k) {
  return static_cast<int16_t>(std::floor(random_next() * static_cast<float>(n)) + static_cast<float>(k));
}

// A chance of p percent: succeeds when floor(r * 100) < p.
inline bool roll_percent(int p) { return draw_int(100, 0) < p; }
