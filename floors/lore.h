// Lore tiles on the cellar floors.
#pragma once
#include <cstdint>

// One try at a lore tile inside room r; always takes two draws.
void DECORATEROOMWITHLORE(int16_t r);
