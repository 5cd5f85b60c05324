// The fixed-width text field and the key decoders that every screen shares.
#pragma once
#include <cstdint>
#include <string>

// Exactly `width` cells from (row, column): the text cut or padded with blanks.
void PRINTAT(int16_t row, int16_t column, int16_t foreground, int16_t background,
             const std::string& text, int16_t width);
// The value of a single digit character, else 0.
int16_t GETNUMBERKEY(const std::string& key);
// UP, DOWN, LEFT, RIGHT for WASD in either case and the cursor keys, else NODIRECTION.
int16_t GETDIRECTIONKEY(const std::string& key);

// Code page 437 characters the screens draw by code.
const std::string& CHR(int code);
