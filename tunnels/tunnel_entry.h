// Crawling into a wall hole: a fresh tunnel with its layout, horrors and
// relics, the hole used up, and the switch to the tunnel state.
#pragma once
#include <cstdint>

// The hole at cellar cell (hx, hy), next to the player. Uses no turn.
void ENTERWALLHOLE(int16_t hx, int16_t hy);
