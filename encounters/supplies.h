// Using a pack slot: the five supplies that act on the player and the salt ward.
#pragma once
#include <cstdint>

// Uses one item from pack slot 1-5. An empty slot says so and takes no turn;
// otherwise sets TURNCONSUMED, applies the item and writes the four lines.
void USEINVENTORYSLOT(int16_t slot);
