/*
 * Moves the cursor, sets colours and writes characters into the grid; rows and columns count from
 * 1, so each write subtracts 1 to index the array.
 */
#include "host/text_screen.h"

void TextScreen::reset() {
  fg = 7;
  bg = 0;
  clear();
}

void TextScreen::clear() {
  for (auto& line : cells)
    for (auto& cell : line) cell = TextCell{' ', fg, bg};
  row = 1;
  column = 1;
}

void TextScreen::locate(int new_row, int new_column) {
  row = new_row;
  column = new_column;
}

void TextScreen::color(int foreground, int background) {
  fg = static_cast<uint8_t>(foreground);
  bg = static_cast<uint8_t>(background);
}

void TextScreen::print(const std::string& text) {
  // A cursor row outside 1 to 30 drops the whole text and leaves the column unchanged.
  if (row < 1 || row > ROWS) return;
  for (char c : text) {
    if (column >= 1 && column <= COLUMNS)
      cells[row - 1][column - 1] = TextCell{static_cast<uint8_t>(c), fg, bg};
    ++column;
  }
  // Stops at 81, so a long text cannot push the column further right.
  if (column > COLUMNS + 1) column = COLUMNS + 1;
}

std::string TextScreen::text(int cell_row, int cell_column, int width) const {
  std::string out;
  for (int c = cell_column; c < cell_column + width && c <= COLUMNS; ++c)
    out += static_cast<char>(at(cell_row, c).ch);
  return out;
}
