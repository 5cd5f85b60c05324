// What every screen shares: the fixed-width text field, whole numbers shown
// from reals, the key decoders and the characters drawn by code.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "host/host.h"

// Exactly `width` cells from (row, column): the text cut or padded with blanks.
void PRINTAT(int16_t row, int16_t column, int16_t foreground, int16_t background,
             const std::string& text, int16_t width);
// A double-line frame on black from row `top` to row `bottom`, `width` cells
// wide from column `left`, its inside blanked.
void draw_frame(int16_t top, int16_t bottom, int16_t left, int16_t width, int16_t foreground);
// A real shown as a whole number: rounded half to even, then written.
inline std::string format_whole(float value) { return format_number(round_even(value)); }
// The value of a single digit character, else 0.
int16_t GETNUMBERKEY(const std::string& key);
// UP, DOWN, LEFT, RIGHT for WASD in either case and the cursor keys, else NODIRECTION.
int16_t GETDIRECTIONKEY(const std::string& key);

// Code page 437 characters the screens draw by code; one text per code, made
// once, since the cellar screen asks for a thousand a pass.
inline const std::array<std::string, 256> chr_table = [] {
  std::array<std::string, 256> t;
  for (int c = 0; c < 256; ++c) t[c] = std::string(1, static_cast<char>(c));
  return t;
}();
inline const std::string& chr(int code) { return chr_table[static_cast<uint8_t>(code)]; }
