// A small hand-made floor for the room and lore tests: four rooms in a row,
// one of each kind, joined by a corridor along row 6.
#pragma once
#include "fixture.h"

class RoomsTest : public GameTest {
 protected:
  // Room k spans columns RoomX(k) to RoomX(k) + 5 and rows 4 to 8.
  static int16_t RoomX(int k) { return static_cast<int16_t>(4 + (k - 1) * 12); }

  void SetUp() override {
    GameTest::SetUp();
    for (int y = 1; y <= map_height; ++y)
      for (int x = 1; x <= map_width; ++x) SetCell(x, y, false);
    ROOMCOUNT = 4;
    for (int16_t k = 1; k <= 4; ++k) {
      ROOMTYPE& r = ROOMS(k);
      r = ROOMTYPE{.X = RoomX(k), .Y = 4, .W = 6, .H = 5, .KIND = k, .VISITED = FALSE, .SEARCHED = FALSE};
      r.CX = static_cast<int16_t>(r.X + 3);
      r.CY = 6;
      for (int y = r.Y; y < r.Y + r.H; ++y)
        for (int x = r.X; x < r.X + r.W; ++x) SetCell(x, y, true);
    }
    for (int x = 10; x < RoomX(4); ++x) SetCell(x, 6, true);
    ROOMS(1).VISITED = TRUE;
    GAMESTATE = CELLAR;
    PX = 6;
    PY = 6;
    CURRENTROOMIDX = 1;
  }

  static void SetCell(int x, int y, bool floor) {
    MAPGRID(x, y) = TILETYPE{.GLYPH = int16_t(floor ? '.' : 177), .FG = int16_t(floor ? 7 : 6),
                             .WALKABLE = flag(floor), .OPAQUE = flag(!floor)};
  }

  static void SetLines(const std::string& text) { MSG = NARR1 = NARR2 = NARR3 = text; }
  static std::vector<std::string> MessageLines() { return {MSG, NARR1, NARR2, NARR3}; }
};
