// Shared test fixture: a fresh test host and a freshly started program.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/main_program.h"
#include "core/state.h"
#include "host/test_host.h"

// One field of a screen: text at (row, column) in fg on bg.
struct Field {
  int row;
  int column;
  int fg;
  std::string text;
  int bg = 0;
};

// Checks every cell of each field, text and colours.
inline void ExpectFields(const std::vector<Field>& fields) {
  const TextScreen& s = testhost::screen();
  for (const Field& f : fields) {
    EXPECT_EQ(s.text(f.row, f.column, static_cast<int>(f.text.size())), f.text)
        << "at row " << f.row << ", column " << f.column;
    for (int i = 0; i < static_cast<int>(f.text.size()); ++i) {
      const TextCell& c = s.at(f.row, f.column + i);
      if (c.fg != f.fg || c.bg != f.bg) {
        ADD_FAILURE() << "colour at row " << f.row << ", column " << f.column + i << ": "
                      << int(c.fg) << " on " << int(c.bg) << ", expected " << f.fg << " on " << f.bg;
        break;
      }
    }
  }
}

// A text padded with blanks to `width`, as a field shows it.
inline std::string Pad(const std::string& s, size_t width) { return s + std::string(width - s.size(), ' '); }

// `n` copies of code page 437 character `code`.
inline std::string Repeat(int code, int n) { return std::string(static_cast<size_t>(n), static_cast<char>(code)); }

// A floor of open cells inside a ring of wall; nothing lit or seen.
inline void OpenFloor() {
  for (int y = 1; y <= map_height; ++y)
    for (int x = 1; x <= map_width; ++x) {
      const bool edge = x == 1 || y == 1 || x == map_width || y == map_height;
      MAPGRID(x, y) = TILETYPE{.GLYPH = int16_t(edge ? 177 : '.'), .FG = int16_t(edge ? 6 : 7), .BG = 0,
                               .WALKABLE = flag(!edge), .OPAQUE = flag(edge)};
    }
}

// True when the row holds only blanks from `from` to `to`.
inline bool RowBlank(int row, int from = 1, int to = 80) {
  return testhost::screen().text(row, from, to - from + 1) == std::string(to - from + 1, ' ');
}

// The value of every shared flag: each must be TRUE or FALSE.
inline std::vector<int> SharedFlagValues() {
  std::vector<int> v = {CLASSICALMODE, TURNCONSUMED, STATMENUOPEN, SPELLMENUOPEN};
  for (int y = 1; y <= map_height; ++y)
    for (int x = 1; x <= map_width; ++x) {
      const TILETYPE& t = MAPGRID(x, y);
      v.insert(v.end(), {t.WALKABLE, t.OPAQUE, t.ISDOOR, t.DOOROPEN, t.ISSTAIRS, t.ISHOLE, t.SEEN, t.VISIBLE});
    }
  for (int i = 1; i <= max_rooms; ++i) v.insert(v.end(), {ROOMS(i).VISITED, ROOMS(i).SEARCHED});
  for (int i = 1; i <= max_enemies; ++i) v.insert(v.end(), {ENEMIES(i).ALIVE, ENEMIES(i).WINDUP});
  for (int i = 1; i <= max_pickups; ++i) v.push_back(PICKUPS(i).ACTIVE);
  for (int i = 1; i <= spell_count; ++i) v.push_back(SPELLS(i).KNOWN);
  for (int i = 1; i <= max_fp_enemies; ++i) v.insert(v.end(), {FPENEMIES(i).ALIVE, FPENEMIES(i).WINDUP});
  for (int i = 1; i <= max_fp_items; ++i) v.push_back(FPITEMS(i).ACTIVE);
  return v;
}

inline bool SharedFlagsValid() {
  for (int f : SharedFlagValues())
    if (f != TRUE && f != FALSE) return false;
  return true;
}

class GameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testhost::reset();
    start_up();
  }
  void TearDown() override { EXPECT_TRUE(SharedFlagsValid()) << "a shared flag holds neither TRUE nor FALSE"; }

  // Runs passes of the main loop until the keys are used up; returns false
  // if the main loop ended on the way.
  bool RunKeys(std::initializer_list<std::string> keys) {
    testhost::push_keys(keys);
    while (testhost::keys_waiting() > 0)
      if (!main_loop_pass()) return false;
    return true;
  }
};
