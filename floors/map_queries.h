// Lookups on the current cellar floor.
#pragma once
#include <cstdint>

#include "core/state.h"

// True when (x, y) is a cell of the cellar map.
inline bool on_map(int x, int y) { return x >= 1 && x <= map_width && y >= 1 && y <= map_height; }
// Index of the first live cellar horror on (x, y), else 0.
int16_t FINDENEMYAT(int x, int y);
// Index of the first room whose interior holds (x, y), else 0 (a corridor).
int16_t GETROOMAT(int x, int y);
