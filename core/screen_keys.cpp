/*
 * Draws text and frames as fixed-width fields and turns raw key text into digits and directions.
 * Frames are built from the same field routine as plain text, so both share its cutting and
 * padding. The decoders touch no state and answer 0 or NODIRECTION for keys they do not know.
 */
#include "core/screen_keys.h"

#include "core/state.h"
#include "host/host.h"

void PRINTAT(int16_t row, int16_t column, int16_t foreground, int16_t background,
             const std::string& text, int16_t width) {
  screen_locate(row, column);
  screen_color(foreground, background);
  std::string field = text.substr(0, static_cast<size_t>(width));
  // Padding overwrites whatever a longer earlier text left in the field; an empty text therefore
  // erases all `width` cells.
  field.append(static_cast<size_t>(width) - field.size(), ' ');
  screen_print(field);
}

void draw_frame(int16_t top, int16_t bottom, int16_t left, int16_t width, int16_t foreground) {
  // The two border characters take one cell each, so a width of 44 leaves 42 inside.
  const auto inside = static_cast<size_t>(width - 2);
  std::string rule;
  for (size_t i = 0; i < inside; ++i) rule += chr(205);
  PRINTAT(top, left, foreground, 0, chr(201) + rule + chr(187), width);
  for (int16_t row = static_cast<int16_t>(top + 1); row < bottom; ++row)
    PRINTAT(row, left, foreground, 0, chr(186) + std::string(inside, ' ') + chr(186), width);
  PRINTAT(bottom, left, foreground, 0, chr(200) + rule + chr(188), width);
}

int16_t GETNUMBERKEY(const std::string& key) {
  if (key.size() == 1 && key[0] >= '0' && key[0] <= '9') return static_cast<int16_t>(key[0] - '0');
  // The key "0" and a key that is no digit both give 0, so callers can only use 1 to 9 as choices.
  return 0;
}

int16_t GETDIRECTIONKEY(const std::string& key) {
  // Cursor keys are two characters, a zero byte and a letter. The explicit length of 2 is needed
  // because a plain literal would end at the zero byte and compare as empty.
  if (key == "W" || key == "w" || key == std::string("\0H", 2)) return UP;
  if (key == "S" || key == "s" || key == std::string("\0P", 2)) return DOWN;
  if (key == "A" || key == "a" || key == std::string("\0K", 2)) return LEFT;
  if (key == "D" || key == "d" || key == std::string("\0M", 2)) return RIGHT;
  return NODIRECTION;
}
