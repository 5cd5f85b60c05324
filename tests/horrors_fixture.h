// A hand-built cellar for the encounter tests: every cell a dark wall until
// a test carves floor and lights cells, horrors placed by slot.
#pragma once
#include <cmath>
#include <vector>

#include "fixture.h"

class HorrorTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    DEPTH = 1;
    PX = 20;
    PY = 10;
    HP = MAXHP = 100;
    SANITY = MAXSANITY = 100;
    AGILITY = 0;  // no dodge unless a test asks for one
  }

  static void Floor(int x1, int y1, int x2, int y2, int16_t walkable = TRUE) {
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) MAPGRID(x, y).WALKABLE = walkable;
  }
  static void Light(int x1, int y1, int x2, int y2, int16_t lit = TRUE) {
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) MAPGRID(x, y).VISIBLE = lit;
  }
  static ENEMYTYPE& Place(int slot, int16_t kind, int16_t x, int16_t y, int16_t hp = 100) {
    ENEMIES(slot) = ENEMYTYPE{.ALIVE = TRUE, .KIND = kind, .X = x, .Y = y, .HP = hp};
    return ENEMIES(slot);
  }
  // A draw that floor(r * 5) turns into 2 + offset, for offsets -2..2.
  static float Offset(int offset) { return (static_cast<float>(offset + 2) + 0.5f) / 5.0f; }
  // A draw that floor(r * 100) turns into n.
  static float Percent(int n) { return (static_cast<float>(n) + 0.5f) / 100.0f; }

  static int CountTone(double frequency) {
    int n = 0;
    for (const testhost::Tone& t : testhost::tones())
      if (t.frequency == frequency) ++n;
    return n;
  }
  static void SetLines(const char* text) { MSG = NARR1 = NARR2 = NARR3 = text; }
};
