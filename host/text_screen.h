// The 80 by 30 text screen both hosts keep: the desktop host draws it,
// the test host lets tests read it.
#pragma once
#include <cstdint>
#include <string>

struct TextCell {
  uint8_t ch = ' ';
  uint8_t fg = 7;
  uint8_t bg = 0;
  bool operator==(const TextCell&) const = default;
};

struct TextScreen {
  static constexpr int COLUMNS = 80;
  static constexpr int ROWS = 30;

  TextCell cells[ROWS][COLUMNS];
  int row = 1;     // cursor, counted from 1
  int column = 1;
  uint8_t fg = 7;  // colours of later writes and clears
  uint8_t bg = 0;

  // Every cell blank, colour 7 on 0, cursor at (1, 1).
  void reset();
  // Every cell blank in the current background; cursor to (1, 1).
  void clear();
  void locate(int new_row, int new_column);
  void color(int foreground, int background);
  // Writes rightwards from the cursor; characters past column 80 are dropped.
  void print(const std::string& text);

  const TextCell& at(int cell_row, int cell_column) const {
    return cells[cell_row - 1][cell_column - 1];
  }
  // The characters of `width` cells from (row, column).
  std::string text(int cell_row, int cell_column, int width) const;
  bool operator==(const TextScreen&) const = default;
};
