// Relics on the tunnel floor: the Greater Tome is read at once, the vial and
// the elixir go into the shared pack.
#pragma once
#include <cstdint>

// Collects every relic lying on tunnel cell (x, y), in slot order; leaves the
// message lines alone when there is none.
void CHECKFPPICKUPAT(int16_t x, int16_t y);
