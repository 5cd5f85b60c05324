/*
 * Checks how stepping into a wall hole builds a tunnel and moves the player into it. Most tests
 * queue the random draws beforehand: first the layout, then two draws per horror try, then two per
 * relic try, with one more for a relic's kind in classical mode. Because the order is fixed, the
 * number of draws taken shows which tries were spent. The last test lets 300 tunnels come out at
 * random and checks the rules that must hold for each.
 */
#include "tunnels/tunnel_entry.h"

#include <cstdlib>
#include <vector>

#include "core/cellar_turn.h"
#include "tunnels/tunnel_turn.h"
#include "tunnel_fixture.h"

namespace {

class TunnelEntry : public TunnelTest {
 protected:
  void SetUp() override {
    // The base fixture leaves the player inside a tunnel, so the cellar state has to be set after
    // it.
    TunnelTest::SetUp();
    // A cellar of open floor with a hole east of the player.
    OpenFloor();
    MAPGRID(21, 10) = TILETYPE{.GLYPH = 79, .FG = 12, .OPAQUE = TRUE, .ISHOLE = TRUE};
    MAPGRID(30, 5) = TILETYPE{.GLYPH = 79, .FG = 12, .OPAQUE = TRUE, .ISHOLE = TRUE};
    GAMESTATE = CELLAR;
    PX = 20;
    PY = 10;
    // Stale tunnel contents that the entry must clear.
    Horror(4, STALKER, 9, 9);
    Relic(4, SOULVIAL, 9, 9);
  }
  // Draws for a horror or relic try at cell (x, y).
  static void HorrorTry(std::vector<float>& d, int x, int y) { d.insert(d.end(), {Pick(x - 4, 7), Pick(y - 2, 9)}); }
  // Relics may also lie in column 3, hence eight columns instead of seven. Mixing up the two
  // helpers would aim at other cells.
  static void RelicTry(std::vector<float>& d, int x, int y) { d.insert(d.end(), {Pick(x - 3, 8), Pick(y - 2, 9)}); }
  // Turns the map into one string per row, top row first, so that a failed comparison prints a
  // readable picture.
  static std::vector<std::string> Grid() {
    std::vector<std::string> rows;
    for (int y = 1; y <= fp_size; ++y) {
      std::string r;
      for (int x = 1; x <= fp_size; ++x) r += FPMAP(x, y) == FPROCK ? '#' : FPMAP(x, y) == FPEXIT ? 'E' : '.';
      rows.push_back(r);
    }
    return rows;
  }
};

}  // namespace

TEST_F(TunnelEntry, TheHoleKeyBuildsTheTunnelWithoutATurn) {
  // A live horror in the cellar shows whether the step into the hole counted as a turn: it must
  // still be at column 24 afterwards.
  ENEMIES(1) = ENEMYTYPE{.ALIVE = TRUE, .KIND = STALKER, .X = 24, .Y = 10, .HP = 22, .GLYPH = 'S', .FG = 12};
  // Layout 2 with gaps at rows 3-4; three horrors on the first tries; three relics.
  std::vector<float> d = {Pick(1, 4), Pick(0, 7), Pick(0, 7)};
  HorrorTry(d, 5, 6);   // rock: spent
  HorrorTry(d, 4, 6);   // 2 from the way out: spent
  HorrorTry(d, 6, 6);   // slot 1
  HorrorTry(d, 6, 6);   // taken: spent
  HorrorTry(d, 4, 4);   // slot 2, exactly 4 away
  HorrorTry(d, 10, 10); // slot 3
  RelicTry(d, 5, 2);    // rock: spent
  RelicTry(d, 3, 6);    // slot 1, right in front of the player
  RelicTry(d, 6, 6);    // slot 2, under the Stalker
  RelicTry(d, 6, 6);    // slot 3, on the same cell
  const size_t n = d.size();
  testhost::set_draws(d);
  cellar_turn("d");

  // 3 layout draws, 12 for six horror tries and 8 for four relic tries make 23. A spent try costs
  // its two draws, and each loop stops once three are placed.
  EXPECT_EQ(testhost::draws_taken(), n);
  EXPECT_EQ(GAMESTATE, TUNNEL);
  EXPECT_EQ(TURNCONSUMED, FALSE);
  EXPECT_EQ(ENEMIES(1).X, 24) << "the cellar horrors do not act";
  EXPECT_EQ(PX, 20);
  // The way back is the player's own cell, not that of the hole, which is now wall.
  EXPECT_EQ(FPRETX, 20);
  EXPECT_EQ(FPRETY, 10);
  EXPECT_EQ(FPX, 2);
  EXPECT_EQ(FPY, 6);
  EXPECT_EQ(FPDIR, EAST);
  const TILETYPE& hole = MAPGRID(21, 10);
  // The hole is used up on entry: it loses its flag and gets a new glyph and colour, but still
  // blocks both movement and sight.
  EXPECT_EQ(hole.ISHOLE, FALSE);
  EXPECT_EQ(hole.GLYPH, 111);
  EXPECT_EQ(hole.FG, 8);
  EXPECT_EQ(hole.WALKABLE, FALSE);
  EXPECT_EQ(hole.OPAQUE, TRUE);
  EXPECT_EQ(MAPGRID(30, 5).ISHOLE, TRUE) << "the other hole stays";
  ExpectLines("You squeeze through a jagged hole in the stone wall!",
              "The ceiling drops low. Cold air breathes down a narrow crawlspace.",
              "Stronger horrors lurk here, guarding rare relics and arcane tomes.",
              "[W/S: Move | A/D: Turn | E: Strike | Return to exit O]");

  struct H { int16_t kind, x, y, glyph, fg; };
  const H horrors[] = {{STALKER, 6, 6, 'S', 12}, {MIRRORSHADE, 4, 4, 'M', 9}, {WHISPERER, 10, 10, 'W', 13}};
  for (int i = 1; i <= 3; ++i) {
    const ENEMYTYPE& e = FPENEMIES(i);
    const H& h = horrors[i - 1];
    EXPECT_EQ(e.ALIVE, TRUE);
    EXPECT_EQ(e.KIND, h.kind) << i;
    EXPECT_EQ(e.X, h.x) << i;
    EXPECT_EQ(e.Y, h.y) << i;
    EXPECT_EQ(e.GLYPH, h.glyph) << i;
    EXPECT_EQ(e.FG, h.fg) << i;
    EXPECT_EQ(e.HP, 32) << i;
    EXPECT_EQ(e.STUN, 0);
    EXPECT_EQ(e.WINDUP, FALSE);
    EXPECT_EQ(e.TARGETX, 0);
  }
  // Slot 4 held a Stalker before the entry and no try refills it, so it shows that old contents
  // are cleared.
  EXPECT_EQ(FPENEMIES(4).ALIVE, FALSE);
  struct R { int16_t kind, x, y, glyph, fg; };
  // In a regular tunnel the slot decides the kind of relic, so no draw is taken for it. Relics may
  // share a cell with a horror or with each other.
  const R relics[] = {{GREATERTOME, 3, 6, '&', 13}, {SOULVIAL, 6, 6, '+', 11}, {CRIMSONELIXIR, 6, 6, '+', 12}};
  for (int i = 1; i <= 3; ++i) {
    const PICKUPTYPE& p = FPITEMS(i);
    const R& r = relics[i - 1];
    EXPECT_EQ(p.ACTIVE, TRUE);
    EXPECT_EQ(p.KIND, r.kind) << i;
    EXPECT_EQ(p.X, r.x) << i;
    EXPECT_EQ(p.Y, r.y) << i;
    EXPECT_EQ(p.GLYPH, r.glyph) << i;
    EXPECT_EQ(p.FG, r.fg) << i;
  }
  EXPECT_EQ(FPITEMS(4).ACTIVE, FALSE);

  // Back out, then the spent hole is plain wall.
  HANDLEFIRSTPERSONINPUT(keys::ESC);
  // Stops here on failure, as the step east below only makes sense from the cellar.
  ASSERT_EQ(GAMESTATE, CELLAR);
  EXPECT_EQ(PX, 20);
  cellar_turn("d");
  EXPECT_EQ(GAMESTATE, CELLAR);
  EXPECT_EQ(MSG, "Damp stone blocks your path.");
}

TEST_F(TunnelEntry, LayoutsFromTheirDraws) {
  struct Layout { std::vector<float> draws; std::vector<std::string> grid; };
  // Pick(0, 4) selects scattered rock, which takes eleven pairs of draws. A pair picks column 4 to
  // 10 and row 2 to 10, so column 3 in front of the player stays open.
  std::vector<float> scattered = {Pick(0, 4)};
  for (int i = 1; i <= 10; ++i) scattered.insert(scattered.end(), {Pick(0, 7), Pick(0, 9)});  // (4, 2) ten times
  scattered.insert(scattered.end(), {Pick(6, 7), Pick(8, 9)});                               // (10, 10)
  const std::vector<Layout> layouts = {
      // Scattered rock: a cell drawn ten times is one rock.
      {scattered,
       {"###########", "#..#......#", "#.........#", "#.........#", "#.........#", "#E........#",
        "#.........#", "#.........#", "#.........#", "#........##", "###########"}},
      // Two walls, gaps at rows 6-7 in column 5 and rows 9-10 in column 8.
      {{Pick(1, 4), Pick(3, 7), Pick(6, 7)},
       {"###########", "#...#..#..#", "#...#..#..#", "#...#..#..#", "#...#..#..#", "#E.....#..#",
        "#......#..#", "#...#..#..#", "#...#.....#", "#...#.....#", "###########"}},
      // The cross, gaps at rows 3 and 9; (3, 6) reopened for the player.
      {{Pick(2, 4), Pick(0, 3), Pick(2, 3)},
       {"###########", "#....#....#", "#.........#", "#....#....#", "#....#....#", "#E.######.#",
        "#....#....#", "#....#....#", "#.........#", "#....#....#", "###########"}},
      // Three bars: a = 4 opens (4, 4) and leaves (3, 4) rock; c = 4 leaves row 6 without a gap.
      {{Pick(3, 4), Pick(0, 4), Pick(3, 4), Pick(0, 4)},
       {"###########", "#.........#", "#.........#", "#.#.#######", "#.........#", "#E..#######",
        "#.........#", "#.#####.###", "#.........#", "#.........#", "###########"}},
  };
  for (size_t i = 0; i < layouts.size(); ++i) {
    std::vector<float> d = layouts[i].draws;
    const size_t layoutDraws = d.size();
    // Two draws for each of 120 tries in two loops make 480. At 0.99 a try lands on (10, 10) in
    // both: 0.99 * 7 and 0.99 * 8 give the last column, 0.99 * 9 the last row.
    d.resize(d.size() + 480, 0.99f);  // every try on (10, 10)
    testhost::set_draws(d);
    // The counter is compared with its value just before the entry, because earlier layouts have
    // already taken draws.
    const size_t before = testhost::draws_taken();
    ENTERWALLHOLE(21, 10);
    EXPECT_EQ(Grid(), layouts[i].grid) << "layout " << i + 1;
    if (i == 0) {
      // (10, 10) is rock here: all 120 tries of each loop are spent.
      EXPECT_EQ(testhost::draws_taken() - before, layoutDraws + 480);
      for (int s = 1; s <= 4; ++s) EXPECT_EQ(FPENEMIES(s).ALIVE | FPITEMS(s).ACTIVE, FALSE) << s;
    }
    // The entry has turned the hole into wall, so it is opened again for the next layout.
    MAPGRID(21, 10).ISHOLE = TRUE;
  }
}

TEST_F(TunnelEntry, ClassicalTunnelsHoldTougherHorrorsAndOneRelicOfAnyKind) {
  CLASSICALMODE = TRUE;
  struct Case { int16_t depth, hp; float relicDraw; int16_t kind; };
  const Case cases[] = {{1, 37, Pick(2, 3), CRIMSONELIXIR}, {5, 64, Pick(0, 3), GREATERTOME},
                        {7, 78, Pick(1, 3), SOULVIAL}};
  for (const Case& c : cases) {
    DEPTH = c.depth;
    std::vector<float> d = {Pick(1, 4), Pick(0, 7), Pick(0, 7)};
    HorrorTry(d, 6, 6);
    HorrorTry(d, 7, 7);
    HorrorTry(d, 8, 8);
    RelicTry(d, 5, 2);  // rock: spent, and no kind drawn for it
    RelicTry(d, 4, 4);
    // The kind is drawn after the relic has found its cell: 0, 1 and 2 of three give GREATERTOME,
    // SOULVIAL and CRIMSONELIXIR.
    d.push_back(c.relicDraw);
    const size_t n = d.size();
    testhost::set_draws(d);
    const size_t before = testhost::draws_taken();
    ENTERWALLHOLE(21, 10);
    EXPECT_EQ(testhost::draws_taken() - before, n) << "no more relic tries after the first";
    EXPECT_EQ(FPENEMIES(1).HP, c.hp);
    EXPECT_EQ(FPENEMIES(3).HP, c.hp);
    EXPECT_EQ(FPITEMS(1).ACTIVE, TRUE);
    EXPECT_EQ(FPITEMS(1).KIND, c.kind);
    EXPECT_EQ(FPITEMS(1).X, 4);
    for (int s = 2; s <= 4; ++s) EXPECT_EQ(FPITEMS(s).ACTIVE, FALSE);
    MAPGRID(21, 10).ISHOLE = TRUE;
  }
}

TEST_F(TunnelEntry, RandomTunnelsKeepTheirPromises) {
  testhost::reset(777);
  for (int run = 0; run < 300; ++run) {
    // Odd runs are classical and even ones regular, 150 of each.
    CLASSICALMODE = flag(run % 2 == 1);
    ENTERWALLHOLE(21, 10);
    MAPGRID(21, 10).ISHOLE = TRUE;
    for (int y = 1; y <= fp_size; ++y)
      for (int x = 1; x <= fp_size; ++x) {
        const bool border = x == 1 || y == 1 || x == fp_size || y == fp_size;
        if (border) {
          ASSERT_EQ(FPMAP(x, y), FPROCK);
        }
        ASSERT_EQ(FPMAP(x, y) == FPEXIT, x == 2 && y == 6);
      }
    // The cell in front of the way out must be open, or the player would start walled in.
    ASSERT_EQ(FPMAP(3, 6), FPOPEN);
    for (int i = 1; i <= 3; ++i) {
      const ENEMYTYPE& e = FPENEMIES(i);
      // A slot can stay empty when its loop runs out of tries, so empty slots are passed over.
      if (e.ALIVE == 0) continue;
      // More than 3 steps from the way out, the same limit that lets (4, 4) through above at
      // exactly 4.
      ASSERT_GT(std::abs(e.X - 2) + std::abs(e.Y - 6), 3);
      ASSERT_EQ(FPMAP(e.X, e.Y), FPOPEN);
      for (int j = 1; j < i; ++j) ASSERT_FALSE(FPENEMIES(j).X == e.X && FPENEMIES(j).Y == e.Y);
    }
    const int16_t regularKinds[] = {GREATERTOME, SOULVIAL, CRIMSONELIXIR};
    for (int i = 1; i <= 4; ++i) {
      const PICKUPTYPE& p = FPITEMS(i);
      if (p.ACTIVE == 0) continue;
      ASSERT_EQ(FPMAP(p.X, p.Y), FPOPEN);
      if (CLASSICALMODE != 0) {
        ASSERT_EQ(i, 1);
      } else {
        ASSERT_EQ(p.KIND, regularKinds[i - 1]);
      }
    }
  }
}
