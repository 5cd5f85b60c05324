/*
 * Tests what RENDERSCREEN puts on the text screen: the map window in rows 1 to 19, the panel to
 * its right and four message lines below. The window keeps the player at screen row 10, column 28,
 * so map cell (x, y) appears at row y - PY + 10, column x - PX + 28. Each test sets globals,
 * renders and reads cells back. Effects that depend on chance are fixed with scripted draws, two
 * for each visible cell.
 */
#include "floors/cellar_screen.h"

#include "fixture.h"
#include "host/host.h"

namespace {

void Light(int x, int y) {
  MAPGRID(x, y).VISIBLE = TRUE;
  MAPGRID(x, y).SEEN = TRUE;
}

class CellarScreen : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    OpenFloor();
    GAMESTATE = CELLAR;
    PX = 28;
    PY = 10;
  }
  const TextCell& At(int row, int col) { return testhost::screen().at(row, col); }
};

}  // namespace

TEST_F(CellarScreen, WindowAtTopLeftCorner) {
  // From (2, 2), map row 1 lands on screen row 9 and map column 1 on column 27; everything above
  // and left of that is off the map and must be blank.
  PX = 2;
  PY = 2;
  for (int y = 1; y <= map_height; ++y)
    for (int x = 1; x <= map_width; ++x) MAPGRID(x, y).SEEN = TRUE;
  RENDERSCREEN();
  for (int r = 1; r <= 8; ++r) EXPECT_TRUE(RowBlank(r, 1, 54)) << r;
  for (int r = 9; r <= 19; ++r) EXPECT_TRUE(RowBlank(r, 1, 26)) << r;
  EXPECT_EQ(At(9, 27), (TextCell{177, 8, 0}));  // map cell (1, 1), remembered
  EXPECT_EQ(At(10, 28), (TextCell{'@', 15, 0}));
  EXPECT_EQ(At(10, 29), (TextCell{'.', 8, 0}));
}

TEST_F(CellarScreen, WindowAtBottomRightCorner) {
  // Map cell (54, 19) lands at column 54 - 52 + 28 = 30 and row 19 - 17 + 10 = 12, so the window
  // beyond it is blank.
  PX = 52;
  PY = 17;
  for (int y = 1; y <= map_height; ++y)
    for (int x = 1; x <= map_width; ++x) MAPGRID(x, y).SEEN = TRUE;
  RENDERSCREEN();
  EXPECT_EQ(At(12, 30), (TextCell{177, 8, 0}));  // map cell (54, 19)
  EXPECT_EQ(At(12, 29).ch, 177);
  for (int r = 1; r <= 19; ++r) EXPECT_TRUE(RowBlank(r, 31, 54)) << r;
  for (int r = 13; r <= 19; ++r) EXPECT_TRUE(RowBlank(r, 1, 54)) << r;
  EXPECT_EQ(At(10, 28).ch, '@');
}

TEST_F(CellarScreen, TwoDrawsPerVisibleCellOnly) {
  RENDERSCREEN();
  EXPECT_EQ(testhost::draws_taken(), 0u);
  // Eleven floor cells and one wall, at two draws each, give the 24.
  for (int x = 20; x <= 30; ++x) Light(x, 10);
  Light(1, 1);  // a lit wall draws too
  RENDERSCREEN();
  EXPECT_EQ(testhost::draws_taken(), 24u);
  // With the player at (28, 10) map cell (x, y) is screen cell (y, x).
  MAPGRID(5, 5).SEEN = TRUE;
  RENDERSCREEN();
  EXPECT_EQ(At(5, 5), (TextCell{'.', 8, 0}));
  EXPECT_EQ(At(6, 6), (TextCell{' ', 0, 0}));
  EXPECT_EQ(At(10, 25), (TextCell{'.', 7, 0}));
}

// Flicker under 20 fuel and false horrors under 40% Sanity, with scripted draws.
TEST_F(CellarScreen, FlickerAndFalseHorrorThresholds) {
  Light(27, 10);  // walkable, left of the player
  Light(28, 10);  // the player's own cell
  Light(1, 10);   // a wall
  struct Case { float lantern; float sanity; int wall_fg; int floor_fg; char floor_ch; };
  // Draws in scan order: (1,10) then (27,10) then (28,10); each f then h, all 0.
  for (const Case& c : {Case{19.9f, 100, 8, 8, '.'}, {20, 100, 6, 7, '.'}, {0, 100, 6, 7, '.'},
                        {100, 39.5f, 6, 5, 'W'}, {100, 40, 6, 7, '.'}, {10, 39.5f, 8, 5, 'W'}}) {
    LANTERN = c.lantern;
    SANITY = c.sanity;
    MAXSANITY = 100;
    testhost::set_draws({0, 0, 0, 0, 0, 0});
    RENDERSCREEN();
    // Two draws are taken for a lit cell even when neither effect can apply, which keeps the
    // sequence in step with the scan.
    EXPECT_EQ(testhost::scripted_draws_left(), 0u);
    EXPECT_EQ(At(10, 1).fg, c.wall_fg) << c.lantern << " " << c.sanity;
    EXPECT_EQ(At(10, 1).ch, 177);  // never a false horror on a wall
    EXPECT_EQ(At(10, 27).fg, c.floor_fg) << c.lantern << " " << c.sanity;
    EXPECT_EQ(At(10, 27).ch, c.floor_ch);
    EXPECT_EQ(At(10, 28).ch, '@');
  }
  // Draws other than 0 leave the cell as it is.
  LANTERN = 10;
  SANITY = 10;
  testhost::set_draws({0.9f, 0.9f, 0.5f, 0.5f, 0, 0});
  RENDERSCREEN();
  EXPECT_EQ(At(10, 1), (TextCell{177, 6, 0}));
  EXPECT_EQ(At(10, 27), (TextCell{'.', 7, 0}));
}

TEST_F(CellarScreen, ItemsAndHorrorsOnlyWhereLit) {
  Light(30, 10);
  Light(31, 10);
  MAPGRID(32, 10).SEEN = TRUE;  // remembered, not lit
  PICKUPS(1) = PICKUPTYPE{.ACTIVE = TRUE, .KIND = BANDAGE, .X = 30, .Y = 10, .GLYPH = '*', .FG = 10};
  PICKUPS(2) = PICKUPTYPE{.ACTIVE = TRUE, .KIND = BANDAGE, .X = 32, .Y = 10, .GLYPH = '*', .FG = 10};
  PICKUPS(3) = PICKUPTYPE{.ACTIVE = FALSE, .X = 31, .Y = 10, .GLYPH = '&', .FG = 11};
  ENEMIES(1) = ENEMYTYPE{.ALIVE = TRUE, .KIND = STALKER, .X = 31, .Y = 10, .GLYPH = 'S', .FG = 12};
  ENEMIES(2) = ENEMYTYPE{.ALIVE = TRUE, .KIND = WHISPERER, .X = 32, .Y = 10, .GLYPH = 'W', .FG = 13};
  testhost::set_draws({0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
  LANTERN = 100;
  RENDERSCREEN();
  EXPECT_EQ(At(10, 30), (TextCell{'*', 10, 0}));
  EXPECT_EQ(At(10, 31), (TextCell{'S', 12, 0}));
  EXPECT_EQ(At(10, 32), (TextCell{'.', 8, 0}));
  ENEMIES(1).WINDUP = TRUE;
  ENEMIES(3) = ENEMYTYPE{.ALIVE = TRUE, .KIND = MIRRORSHADE, .X = 30, .Y = 10, .GLYPH = 'M', .FG = 9};
  RENDERSCREEN();
  EXPECT_EQ(At(10, 31), (TextCell{'!', 15, 4}));
  EXPECT_EQ(At(10, 30), (TextCell{'M', 9, 0}));  // a horror over an item
}

TEST_F(CellarScreen, PanelAndMessageLines) {
  DEPTH = 3;
  // The half values show rounding to the even neighbour: 99.5 becomes 100, but 40.5 becomes 40,
  // 98.5 becomes 98 and 12.5 becomes 12.
  HP = 99.5f;
  MAXHP = 115;
  SANITY = 40.5f;
  MAXSANITY = 100;
  LANTERN = 98.5f;
  MP = 12.5f;
  MAXMP = 30;
  INVENTORY(1) = INVSLOTTYPE{"Bandage", BANDAGE, 2};
  INVENTORY(2) = INVSLOTTYPE{"Bandage", BANDAGE, 0};  // used up: keeps name and kind
  INVENTORY(3) = INVSLOTTYPE{"Lantern Oil Flask", LANTERNOIL, 12};
  // A slot reads as empty when its count is 0 or its kind is EMPTY, so slot 4 shows no item
  // despite a count of 1.
  INVENTORY(4) = INVSLOTTYPE{"Empty", EMPTY, 1};
  MSG = std::string(79, 'm') + "X";
  NARR1 = "first";
  NARR3 = "[+1 MP]";
  RENDERSCREEN();
  const std::string bar = " " + std::string(1, char(179)) + " ";
  // Each entry is row, column, colour and text. Panel fields are padded or cut to 22 characters,
  // columns 58 to 79, so that older text is overwritten; item names are cut to 10.
  ExpectFields({{1, 55, 8, bar}, {19, 55, 8, bar},
                {1, 58, 15, "DEPTH:  3             "},
                {2, 58, 15, "HP:     100/115       "},
                {3, 58, 15, "SANITY: 40/100        "},
                {4, 58, 15, "FUEL:   98            "},
                {5, 58, 11, "MP:     12/30         "},
                {6, 58, 14, "-- PACK [1-5] --      "},
                {7, 58, 7, "1:Bandage    x2       "},
                {8, 58, 8, "2:(empty)             "},
                {9, 58, 7, "3:Lantern Oi x12      "},
                {10, 58, 8, "4:(empty)             "},
                {11, 58, 8, "5:(empty)             "},
                {12, 58, 15, std::string(22, ' ')},
                {13, 58, 15, "[WASD] Move/Hit       "},
                {14, 58, 15, "[E] Interact [.] Wait "},
                {15, 58, 15, "[1-5] Item   [F] Flare"},
                {16, 58, 15, "[C] Stats    [M] Magic"},
                {17, 58, 15, "[ESC] Quit            "},
                {18, 58, 12, "[!] Move / stun to sto"},
                {20, 1, 14, std::string(79, 'm')},
                {21, 1, 7, "first" + std::string(74, ' ')},
                {22, 1, 7, std::string(79, ' ')},
                {23, 1, 13, "[+1 MP]"}});
}

// Rows 24 to 30 and column 80 keep what was there.
TEST_F(CellarScreen, NeverWritesBelowRow23OrColumn80) {
  // Filling the screen beforehand makes a missed cell visible: every cell in rows 1 to 23 up to
  // column 79 must be rewritten, even the blank ones.
  TextScreen& s = testhost::screen_for_setup();
  for (int r = 1; r <= 30; ++r)
    for (int c = 1; c <= 80; ++c) s.cells[r - 1][c - 1] = TextCell{'X', 7, 0};
  for (int x = 2; x <= 53; ++x) Light(x, 10);
  RENDERSCREEN();
  for (int r = 1; r <= 30; ++r) EXPECT_EQ(testhost::screen().at(r, 80).ch, 'X') << r;
  for (int r = 24; r <= 30; ++r) EXPECT_EQ(testhost::screen().text(r, 1, 80), std::string(80, 'X'));
  for (int r = 1; r <= 23; ++r)
    for (int c = 1; c <= 79; ++c) ASSERT_NE(testhost::screen().at(r, c).ch, 'X') << r << "," << c;
}

TEST_F(CellarScreen, OpenOverlayDrawnLast) {
  for (int x = 2; x <= 53; ++x) Light(x, 4);
  STATMENUOPEN = TRUE;
  RENDERSCREEN();
  EXPECT_EQ(At(3, 8).ch, 201);  // the overlay's frame over the map
  EXPECT_EQ(At(4, 9).ch, ' ');  // its interior blanks the lit row beneath
  STATMENUOPEN = FALSE;
  // Rendering again is enough to remove the overlay, since the map window is drawn afresh.
  RENDERSCREEN();
  EXPECT_EQ(At(3, 8).ch, ' ');
  EXPECT_EQ(At(4, 9).ch, '.');
}
