// The lantern's light on the cellar floor.
#pragma once
#include <cstdint>

// Sets VISIBLE afresh on every cell from the player's cell, and SEEN on the lit ones.
void UPDATEFOV();
// The lantern's reach in cells, from the fuel and the depth.
int16_t lantern_radius();
