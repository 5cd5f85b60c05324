/*
 * Builds a new tunnel when the player crawls into a wall hole, then switches the game into it. The
 * order matters: walls are laid first, the entry cells are carved through them, and then horrors
 * and relics are placed, since placement looks at the finished map and the player's position. The
 * arguments of draw_int are a count and a lowest value, so draw_int(7, 4) gives 4 to 10. Placement
 * gives up after 120 tries, so a tunnel may hold fewer things than the limit.
 */
#include "tunnels/tunnel_entry.h"

#include "core/checks.h"
#include "core/distance.h"
#include "core/random_draws.h"
#include "core/state.h"
#include "floors/floor_generation.h"
#include "host/host.h"
#include "tunnels/tunnel_geometry.h"

namespace {

void rock(int x, int y) { FPMAP(x, y) = FPROCK; }

void rock_column(int x, int except1, int except2) {
  for (int y = 2; y <= 10; ++y)
    if (y != except1 && y != except2) rock(x, y);
}

void rock_row(int y, int from, int to, int except) {
  for (int x = from; x <= to; ++x)
    if (x != except) rock(x, y);
}

void build_layout() {
  const int16_t layout = draw_int(4, 1);
  switch (layout) {
    case 1:  // scattered rock
      // The same cell may be drawn twice, so 11 is the most rocks, not a fixed number. Columns 2
      // and 3 stay clear near the entry.
      for (int i = 1; i <= 11; ++i) {
        const int16_t x = draw_int(7, 4);
        const int16_t y = draw_int(9, 2);
        rock(x, y);
      }
      break;
    case 2: {  // two walls, each with a gap two rows high
      const int16_t a = draw_int(7, 3);
      const int16_t b = draw_int(7, 3);
      rock_column(5, a, a + 1);
      rock_column(8, b, b + 1);
      break;
    }
    case 3: {  // a cross with a gap above and below its centre
      const int16_t a = draw_int(3, 3);
      const int16_t b = draw_int(3, 7);
      // The centre skipped here is filled by the column below, whose gaps lie in rows 3 to 5 and 7
      // to 9.
      rock_row(6, 3, 9, 6);
      rock_column(6, a, b);
      break;
    }
    default: {  // 4: three bars, each with one gap
      GD_CHECK_KNOWN("tunnel layout", layout, layout == 4);
      const int16_t a = draw_int(4, 4);
      const int16_t b = draw_int(4, 5);
      const int16_t c = draw_int(4, 4);
      rock_row(4, 3, 10, a);
      rock_row(8, 3, 10, b);
      rock_row(6, 5, 10, c);
      break;
    }
  }
}

void place_horrors() {
  // Survivors of the last tunnel must go first, or FINDFPENEMYAT would still find them and block
  // their cells.
  for (int i = 1; i <= max_fp_enemies; ++i) FPENEMIES(i).ALIVE = FALSE;
  static constexpr int16_t glyphs[] = {87, 83, 77};  // W, S, M by kind
  static constexpr int16_t colours[] = {13, 12, 9};
  int16_t placed = 0;
  for (int tries = 0; placed < 3 && tries < 120;) {
    ++tries;
    const int16_t x = draw_int(7, 4);
    const int16_t y = draw_int(9, 2);
    // From the start at (2, 6), cell (4, 7) is 3 steps away and refused, (5, 7) is 4 and allowed.
    // The longest horror reach is 3, so none begins within striking distance.
    if (FPMAP(x, y) != FPOPEN || FINDFPENEMYAT(x, y) != 0 || manhattan(x, y, FPX, FPY) <= 3) continue;
    placed = static_cast<int16_t>(placed + 1);
    // Slots 1, 2 and 3 get kinds 2, 3 and 1, so a full set has one of each.
    const int16_t kind = static_cast<int16_t>(placed % 3 + 1);
    FPENEMIES(placed) = ENEMYTYPE{.ALIVE = TRUE, .KIND = kind, .X = x, .Y = y, .HP = horror_hp(DEPTH * 6 + 26),
                                  .GLYPH = glyphs[kind - 1], .FG = colours[kind - 1], .STUN = 0,
                                  .WINDUP = FALSE, .TARGETX = 0, .TARGETY = 0};
  }
}

void place_relics() {
  for (int i = 1; i <= max_fp_items; ++i) FPITEMS(i).ACTIVE = FALSE;
  const int16_t limit = CLASSICALMODE != 0 ? 1 : 3;
  int16_t placed = 0;
  for (int tries = 0; placed < limit && tries < 120;) {
    ++tries;
    const int16_t x = draw_int(8, 3);
    const int16_t y = draw_int(9, 2);
    // Horrors and other relics do not matter: relics may share a cell.
    if (FPMAP(x, y) != FPOPEN || (x == FPX && y == FPY)) continue;
    placed = static_cast<int16_t>(placed + 1);
    // Outside classical mode the slot number picks the kind, giving one of each; in classical mode
    // the single relic is random.
    const int16_t r = CLASSICALMODE != 0 ? draw_int(3, 1) : placed;
    PICKUPTYPE& p = FPITEMS(placed);
    p.ACTIVE = TRUE;
    p.X = x;
    p.Y = y;
    if (r == 1) {
      p.KIND = GREATERTOME;
      p.GLYPH = 38;  // &
      p.FG = 13;
    } else if (r == 2) {
      p.KIND = SOULVIAL;
      p.GLYPH = 43;  // +
      p.FG = 11;
    } else {
      p.KIND = CRIMSONELIXIR;
      p.GLYPH = 43;
      p.FG = 12;
    }
  }
}

}  // namespace

void ENTERWALLHOLE(int16_t hx, int16_t hy) {
  FPRETX = PX;
  FPRETY = PY;
  TILETYPE& hole = MAPGRID(hx, hy);
  hole.ISHOLE = FALSE;
  hole.GLYPH = 111;  // a dark "o": a spent hole, walled like any stone
  hole.FG = 8;

  for (int y = 1; y <= fp_size; ++y)
    for (int x = 1; x <= fp_size; ++x)
      FPMAP(x, y) = (x == 1 || x == fp_size || y == 1 || y == fp_size) ? FPROCK : FPOPEN;
  build_layout();

  FPX = 2;
  FPY = 6;
  FPDIR = EAST;
  // Carved after the layout, so its rock cannot cover the cell in front of the exit, and before
  // placement, which takes only FPOPEN cells and so leaves the exit free.
  FPMAP(2, 6) = FPEXIT;
  FPMAP(3, 6) = FPOPEN;  // the cross would otherwise wall the player in

  place_horrors();
  place_relics();

  screen_clear();
  GAMESTATE = TUNNEL;
  MSG = "You squeeze through a jagged hole in the stone wall!";
  NARR1 = "The ceiling drops low. Cold air breathes down a narrow crawlspace.";
  NARR2 = "Stronger horrors lurk here, guarding rare relics and arcane tomes.";
  NARR3 = "[W/S: Move | A/D: Turn | E: Strike | Return to exit O]";
}
