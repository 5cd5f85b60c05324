// Lore: the bank of eight entries and the lore tiles on the cellar floors.
#pragma once
#include <cstdint>

// Fills LOREBANK(1..8) with the fixed entries.
void INITLOREBANK();
// One try at a lore tile inside room r; always takes two draws.
void DECORATEROOMWITHLORE(int16_t r);
// Reads the lore lying on (x, y), if any.
void CHECKLOREAT(int16_t x, int16_t y);
