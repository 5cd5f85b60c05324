// The 8 by 16 VGA font, indexed by code page 437 code; row 0 at the top,
// the most significant bit of each row byte is the leftmost pixel.
#pragma once
#include <cstdint>

extern const uint8_t FONT8X16[256][16];
