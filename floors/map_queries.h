// Lookups on the current cellar floor.
#pragma once
#include <cstdint>

// Index of the first live cellar horror on (x, y), else 0.
int16_t FINDENEMYAT(int x, int y);
// Index of the first room whose interior holds (x, y), else 0 (a corridor).
int16_t GETROOMAT(int x, int y);
