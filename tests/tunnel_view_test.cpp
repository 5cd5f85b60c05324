/*
 * Checks the first-person picture that RENDERFIRSTPERSON writes from the shared state to the text
 * screen. Walls fill the 19 by 54 view column by column and leave their distance in COLUMNDEPTH;
 * horrors and relics are then held against those depths and leave their own in CELLDEPTH. Beside
 * the view stands the status panel, below it the message lines, and on top at most one overlay.
 * Sprite tests usually render the bare scene first and compare the second picture with it.
 */
#include "tunnels/first_person_view.h"

#include <vector>

#include "core/stat_overlay.h"
#include "encounters/grimoire.h"
#include "tunnel_fixture.h"

namespace {

class TunnelView : public TunnelTest {
 protected:
  // One view column as the test expects it: rows top..bottom of `glyph` in
  // `fg`, blank ceiling above, floor dots below row 14.
  static void ExpectColumn(int col, int top, int bottom, int glyph, int fg) {
    const TextScreen& s = testhost::screen();
    for (int r = 1; r <= 19; ++r) {
      const TextCell& c = s.at(r, col);
      if (r >= top && r <= bottom) {
        EXPECT_EQ(c.ch, glyph) << "row " << r;
        EXPECT_EQ(c.fg, fg) << "row " << r;
      } else if (r > bottom && r > 14) {
        // The floor begins at row 15 however high the wall ends: a wall on rows 7 to 13 leaves row
        // 14 blank.
        EXPECT_EQ(c.ch, '.') << "row " << r;
        EXPECT_EQ(c.fg, 8) << "row " << r;
      } else {
        EXPECT_EQ(c.ch, ' ') << "row " << r;
        EXPECT_EQ(c.fg, 0) << "row " << r;
      }
      EXPECT_EQ(c.bg, 0);
    }
  }
  // A sprite's art at (top, left): its non-blank cells in fg, its blanks
  // showing what `behind` showed there.
  static void ExpectArt(const TextScreen& behind, int top, int left, const std::vector<std::string>& art, int fg) {
    const TextScreen& s = testhost::screen();
    for (size_t k = 0; k < art.size(); ++k)
      for (size_t j = 0; j < art[k].size(); ++j) {
        const int r = top + static_cast<int>(k), c = left + static_cast<int>(j);
        if (art[k][j] == ' ') {
          EXPECT_EQ(s.at(r, c), behind.at(r, c)) << "blank at row " << r << ", column " << c;
        } else {
          EXPECT_EQ(s.at(r, c).ch, static_cast<uint8_t>(art[k][j])) << "row " << r << ", column " << c;
          EXPECT_EQ(s.at(r, c).fg, fg) << "row " << r << ", column " << c;
        }
      }
  }
  // Returns a copy, so a picture kept as "behind" stays as it was through later renders.
  static TextScreen Render() {
    RENDERFIRSTPERSON();
    return testhost::screen();
  }
  // Differences between two screens within the view.
  static int ViewChanges(const TextScreen& a, const TextScreen& b) {
    // Counting changed cells shows that nothing was drawn outside the expected art, which
    // ExpectArt alone cannot tell.
    int n = 0;
    for (int r = 1; r <= 19; ++r)
      for (int c = 1; c <= 54; ++c) n += a.at(r, c) == b.at(r, c) ? 0 : 1;
    return n;
  }
};

}  // namespace

TEST_F(TunnelView, WallHeightAndShadeByDistanceStraightAhead) {
  struct Case { int ahead; int top, bottom, glyph, fg; float depth; };
  // The depths fit a ray advancing by 0.08 from the middle of the player's cell. The face of rock
  // 1 ahead is 0.5 away, and the first step past it is the seventh, at 0.56; for 3 ahead the face
  // is at 2.5 and step 32 gives 2.56.
  const Case cases[] = {
      {1, 1, 19, 219, 7, 0.56f}, {2, 4, 15, 219, 7, 1.52f}, {3, 7, 13, 178, 8, 2.56f}, {4, 8, 12, 177, 8, 3.52f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ahead);
    At(3, 6);
    FPMAP(3 + c.ahead, 6) = FPROCK;
    RENDERFIRSTPERSON();
    ExpectColumn(28, c.top, c.bottom, c.glyph, c.fg);
    EXPECT_NEAR(COLUMNDEPTH(28), c.depth, 1e-5);
    // The cell is opened again, or the next and farther rock would stay hidden behind this one.
    FPMAP(3 + c.ahead, 6) = FPOPEN;
  }
}

TEST_F(TunnelView, TheWayOutAndARayThatMeetsNothing) {
  // Facing the way out from three cells away: an "O" wall in yellow.
  At(5, 6, WEST);
  RENDERFIRSTPERSON();
  // Same rows as rock 3 ahead; only the glyph and colour differ.
  ExpectColumn(28, 7, 13, 'O', 14);
  // Standing on it, it is no wall: the far border is.
  At(2, 6, EAST);
  RENDERFIRSTPERSON();
  EXPECT_NE(testhost::screen().at(10, 28).ch, 'O');
  // With no rock at all a ray from the grid's edge runs its whole march.
  for (int y = 1; y <= fp_size; ++y)
    for (int x = 1; x <= fp_size; ++x) FPMAP(x, y) = FPOPEN;
  At(1, 6, EAST);
  RENDERFIRSTPERSON();
  ExpectColumn(28, 9, 10, 176, 8);
  // A full march fits 126 steps of 0.08, or 10.08; the small shortfall fits adding the step up in
  // single precision.
  EXPECT_NEAR(COLUMNDEPTH(28), 10.079993, 1e-5);
}

TEST_F(TunnelView, EachCallRewritesTheSameScreen) {
  Horror(1, STALKER, 5, 6);
  Relic(1, SOULVIAL, 6, 5);
  const TextScreen first = Render();
  // Wiping the screen between two renders shows that the picture does not lean on what an earlier
  // one left behind.
  testhost::screen_for_setup().reset();
  const TextScreen second = Render();
  EXPECT_EQ(first, second);
  for (int r = 24; r <= 30; ++r) EXPECT_TRUE(RowBlank(r)) << r;
  for (int r = 1; r <= 23; ++r) EXPECT_EQ(testhost::screen().at(r, 80).ch, ' ') << r;
  // Drawing must use up no random numbers, or looking at the tunnel would change what happens
  // next.
  EXPECT_EQ(testhost::draws_taken(), 0u);
}

TEST_F(TunnelView, SidePanelAndMessageLines) {
  FPDIR = WEST;
  // These values probe the number formats. HP is shown below zero, and Sanity rounds halves to the
  // even number: 10.5 appears as 10 and 11.5 as 12.
  HP = -3.0f;
  MAXHP = 100;
  SANITY = 10.5f;
  MAXSANITY = 11.5f;
  LANTERN = 42.4f;
  MP = 7;
  MAXMP = 30;
  INVENTORY(1) = INVSLOTTYPE{"Bandage", BANDAGE, 2};
  // A slot reads as empty when its count is 0 or its kind is EMPTY, even with a count of 3. Longer
  // names are cut to ten characters, so AVeryLongName becomes AVeryLongN.
  INVENTORY(2) = INVSLOTTYPE{"Laudanum", LAUDANUM, 0};
  INVENTORY(3) = INVSLOTTYPE{"AVeryLongName", LANTERNOIL, 12};
  INVENTORY(4) = INVSLOTTYPE{"Empty", EMPTY, 3};
  INVENTORY(5) = INVSLOTTYPE{"CrimElixir", CRIMSONELIXIR, 1};
  // A dead horror still wound up is passed over; only the first live one is named.
  Horror(1, STALKER, 9, 9).WINDUP = TRUE;
  FPENEMIES(1).ALIVE = FALSE;
  Horror(2, MIRRORSHADE, 9, 8).WINDUP = TRUE;
  Horror(3, WHISPERER, 9, 7).WINDUP = TRUE;
  MSG = "m";
  NARR1 = "one";
  NARR2 = "two";
  NARR3 = "three";
  RENDERFIRSTPERSON();
  const std::string bar = " " + std::string(1, char(179)) + " ";
  // Each entry is row, column, colour and text. Padding to the full width also checks that
  // leftovers are overwritten: 22 characters from column 58 end at 79, as do 79 from column 1.
  ExpectFields({{1, 55, 8, bar}, {19, 55, 8, bar},
                {1, 58, 12, Pad("HOLE: WEST ", 22)},
                {2, 58, 15, Pad("HP:     -3/100", 22)},
                {3, 58, 15, Pad("SANITY: 10/12", 22)},
                {4, 58, 15, Pad("FUEL:   42", 22)},
                {5, 58, 11, Pad("MP:     7/30", 22)},
                {6, 58, 14, Pad("-- PACK [1-5] --", 22)},
                {7, 58, 7, Pad("1:Bandage    x2", 22)},
                {8, 58, 8, Pad("2:(empty)", 22)},
                {9, 58, 7, Pad("3:AVeryLongN x12", 22)},
                {10, 58, 8, Pad("4:(empty)", 22)},
                {11, 58, 7, Pad("5:CrimElixir x1", 22)},
                {12, 58, 12, "[!] MIRROR-SHADE winds"},
                {13, 58, 15, Pad("[W/S] Fwd/Back", 22)},
                {14, 58, 15, Pad("[A/D] Turn L/R", 22)},
                {15, 58, 15, Pad("[E] Strike [.] Wait", 22)},
                {16, 58, 15, Pad("[C] Stats  [M] Magic", 22)},
                {17, 58, 15, Pad("[1-5] Item [F] Flare", 22)},
                {18, 58, 15, Pad("[ESC] Exit Hole", 22)},
                {19, 58, 15, Pad("", 22)},
                {20, 1, 14, Pad("m", 79)},
                {21, 1, 7, Pad("one", 79)},
                {22, 1, 7, Pad("two", 79)},
                {23, 1, 13, Pad("three", 79)}});
  FPENEMIES(2).WINDUP = FALSE;
  FPENEMIES(3).WINDUP = FALSE;
  RENDERFIRSTPERSON();
  // Without a wind-up the warning row must be blanked, not left with its last text.
  ExpectFields({{12, 58, 15, Pad("", 22)}});
}

TEST_F(TunnelView, OnlyOneOverlayOnTop) {
  for (int16_t id = 1; id <= spell_count; ++id) SPELLS(id).KNOWN = TRUE;
  STATMENUOPEN = TRUE;
  SPELLMENUOPEN = TRUE;
  const TextScreen both = Render();
  SPELLMENUOPEN = FALSE;
  const TextScreen stats = Render();
  // With both flags set, the picture equals that of the stat overlay alone, so that overlay takes
  // precedence.
  EXPECT_EQ(both, stats);
  STATMENUOPEN = FALSE;
  const TextScreen none = Render();
  EXPECT_NE(stats, none);
  SPELLMENUOPEN = TRUE;
  const TextScreen spells = Render();
  EXPECT_NE(spells, none);
  EXPECT_NE(spells, stats);
}

TEST_F(TunnelView, NearHorrorArtAndItsDepth) {
  At(3, 6);
  const TextScreen behind = Render();
  Horror(1, STALKER, 4, 6);
  RENDERFIRSTPERSON();
  ExpectArt(behind, 8, 26, {"/\\ /\\", "(O O)", "/V V\\", "|S S|", "^   ^"}, 12);
  // CELLDEPTH takes the column first, while the screen's at takes the row first. Column 27 of row
  // 9 is the left eye; column 28 is the gap between the eyes and keeps the far value 1000.
  EXPECT_EQ(CELLDEPTH(27, 9), 1.0f);
  EXPECT_EQ(CELLDEPTH(28, 9), 1000.0f) << "a blank writes no depth";
  EXPECT_EQ(CELLDEPTH(28, 7), 1000.0f);
  EXPECT_EQ(ViewChanges(behind, testhost::screen()), 18);  // 25 cells less seven blanks
}

TEST_F(TunnelView, HorrorArtByDistance) {
  struct Case { int16_t kind; int ahead; int top, left; std::vector<std::string> art; int fg; };
  // The art shrinks in steps: five rows at distances 1 and 2, three at 3 and 4, two at 5 and one
  // at 6.
  const Case cases[] = {
      {WHISPERER, 2, 8, 26, {" .~. ", "(o o)", " |W| ", "/ | \\", " ~ ~ "}, 13},
      {MIRRORSHADE, 1, 8, 26, {"/|||\\", "|o o|", "| M |", "|/ \\|", "\\___/"}, 9},
      {WHISPERER, 3, 9, 27, {".~.", "(W)", "/ \\"}, 13},
      {STALKER, 4, 9, 27, {"^ ^", "(S)", "/ \\"}, 12},
      {MIRRORSHADE, 3, 9, 27, {"/|\\", "|M|", "\\|/"}, 9},
      {STALKER, 5, 9, 28, {"S", "S"}, 12},
      {WHISPERER, 6, 10, 28, {"W"}, 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ahead);
    // All four slots are cleared so that the bare picture holds no horror from the case before.
    for (int i = 1; i <= 4; ++i) FPENEMIES(i).ALIVE = FALSE;
    At(3, 6);
    const TextScreen behind = Render();
    Horror(1, c.kind, static_cast<int16_t>(3 + c.ahead), 6);
    RENDERFIRSTPERSON();
    ExpectArt(behind, c.top, c.left, c.art, c.fg);
    int nonBlank = 0;
    for (const std::string& l : c.art)
      for (char ch : l) nonBlank += ch != ' ';
    // Equal counts mean that only the art's non-blank cells changed.
    EXPECT_EQ(ViewChanges(behind, testhost::screen()), nonBlank);
  }
}

TEST_F(TunnelView, RelicArtByDistance) {
  struct Case { int16_t kind; int ahead; int top, left; std::vector<std::string> art; int fg; };
  // Relics stay low in the view and rise with distance: their bottom row is 13 at distance 1, 11
  // at 3 and 10 at 4.
  const Case cases[] = {
      {GREATERTOME, 1, 12, 27, {"[&]", "==="}, 13},
      {SOULVIAL, 3, 10, 27, {" ! ", "(+)"}, 11},
      {CRIMSONELIXIR, 4, 10, 28, {"+"}, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ahead);
    At(3, 6);
    FPITEMS(1).ACTIVE = FALSE;
    const TextScreen behind = Render();
    Relic(1, c.kind, static_cast<int16_t>(3 + c.ahead), 6);
    RENDERFIRSTPERSON();
    ExpectArt(behind, c.top, c.left, c.art, c.fg);
  }
}

TEST_F(TunnelView, TheConeEdgeAndTheLastColumn) {
  At(2, 6);
  const TextScreen behind = Render();
  // Offset (5, -3): sc = 1, one glyph in column 1 (d = 5.831 gives height 1).
  Horror(1, WHISPERER, 7, 3);
  RENDERFIRSTPERSON();
  EXPECT_EQ(testhost::screen().at(10, 1).ch, 'W');
  EXPECT_EQ(ViewChanges(behind, testhost::screen()), 1);
  // Offset (5, 3): inside the cone but its column would be 55.
  Horror(1, WHISPERER, 7, 9);
  // Straight ahead is column 28, so the mirror image of column 1 is 55, one past the 54 columns of
  // the view. It must be dropped, not drawn over the panel's border.
  RENDERFIRSTPERSON();
  EXPECT_EQ(ViewChanges(behind, testhost::screen()), 0);
  // Eight cells away, or 0.588 off the facing: never drawn.
  Horror(1, STALKER, 10, 6);
  Horror(2, STALKER, 5, 8);
  RENDERFIRSTPERSON();
  EXPECT_EQ(ViewChanges(behind, testhost::screen()), 0);
}

TEST_F(TunnelView, WallsHideSpriteColumnsInFrontOfThem) {
  At(3, 6);
  FPMAP(4, 5) = FPROCK;  // its edge cuts through the horror's three columns
  const TextScreen behind = Render();
  Horror(1, STALKER, 6, 5);  // middle distance, columns 11-13
  RENDERFIRSTPERSON();
  const TextScreen& s = testhost::screen();
  // Depth is measured along the facing: the horror at (6, 5) is 3 ahead of (3, 6), although its
  // direct distance is 3.16.
  const float p = 3.0f;
  int shown = 0, hidden = 0;
  for (int col = 11; col <= 13; ++col) {
    const bool visible = COLUMNDEPTH(col) > p;
    for (int row = 9; row <= 11; ++row) {
      const bool changed = !(s.at(row, col) == behind.at(row, col));
      // Only hidden columns are held to a strict rule, since a visible one may still have blanks
      // in its art.
      EXPECT_TRUE(visible || !changed) << "column " << col;
    }
    (visible ? shown : hidden) += 1;
  }
  // Both counts must be above zero, or the rock's edge would miss the sprite and the loop would
  // prove nothing about partial hiding.
  EXPECT_GT(shown, 0);
  EXPECT_GT(hidden, 0);
  EXPECT_GT(ViewChanges(behind, s), 0);
}

TEST_F(TunnelView, AHorrorCoversARelicOnItsCellExceptThroughItsBlanks) {
  At(3, 6);
  const TextScreen behind = Render();
  Relic(1, SOULVIAL, 4, 6);
  Horror(1, STALKER, 4, 6);
  RENDERFIRSTPERSON();
  const TextScreen& s = testhost::screen();
  // Row 12 of the Stalker is "^   ^": the relic's " ! " shows through it.
  EXPECT_EQ(s.text(12, 26, 5), "^ ! ^");
  EXPECT_EQ(s.text(13, 27, 3), "(+)");
  EXPECT_EQ(s.at(12, 28).fg, 11);
  EXPECT_EQ(s.at(12, 26).fg, 12);
  (void)behind;
  // Two relics on one cell: the lower slot shows.
  FPENEMIES(1).ALIVE = FALSE;
  Relic(1, GREATERTOME, 4, 6);
  Relic(2, CRIMSONELIXIR, 4, 6);
  RENDERFIRSTPERSON();
  // Both relics lie at the same depth, so slot order settles which one is seen.
  EXPECT_EQ(s.text(12, 27, 3), "[&]");
}
