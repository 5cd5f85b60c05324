/*
 * Paints relics and horrors as characters over the tunnel view. A grid position becomes a
 * distance, a depth and a column, or is rejected as out of sight. The distance then picks how
 * large the art is, and each character is tested against the wall depth of its column and the
 * depth of any sprite already in its cell. SPRITEART is shared scratch, so a sprite's art must be
 * set just before it is drawn.
 */
#include "tunnels/tunnel_sprites.h"

#include <cmath>

#include "core/checks.h"
#include "core/screen_keys.h"
#include "core/state.h"
#include "host/host.h"
#include "tunnels/first_person_view.h"
#include "tunnels/tunnel_geometry.h"

array_1d<std::string, 5> SPRITEART;

namespace {

struct placement {
  float d;   // straight-line distance
  float p;   // depth, corrected like the walls'
  int sc;    // view column of the sprite's centre, 1..55
};

// Returns false when the cell is too close, too far or outside the view angle; `out` is then only
// partly filled and must not be used.
bool place(int16_t x, int16_t y, placement& out) {
  out.d = straight_distance(x - FPX, y - FPY);
  if (!(out.d > 0.2f && out.d < 8.0f)) return false;
  const float b = FPANGLEDIFFERENCE(x, y);
  if (std::fabs(b) >= 0.55f) return false;
  out.p = static_cast<float>(static_cast<double>(out.d) * std::cos(static_cast<double>(b)));
  // Maps -0.55..0.55 radians onto the columns: straight ahead, b = 0, gives 27 + 1 = 28, the
  // middle one.
  out.sc = round_even((0.55 + static_cast<double>(b)) / 1.1 * 54) + 1;
  return true;
}

// A relic needs every sprite cell already there to be strictly farther; a
// horror also wins a tie, so it covers a relic on its own cell.
void put(int col, int row, char ch, int16_t fg, float p, bool relic) {
  if (col < 1 || col > view_width || row < 1 || row > view_height) return;
  // Strict, so a sprite at exactly the wall's depth stays hidden.
  if (!(COLUMNDEPTH(col) > p)) return;
  const float there = CELLDEPTH(col, row);
  if (relic ? !(there > p) : !(there >= p)) return;
  if (ch == ' ') return;
  screen_locate(static_cast<int16_t>(row), static_cast<int16_t>(col));
  screen_color(fg, 0);
  screen_print(chr(static_cast<unsigned char>(ch)));
  // Recorded only for characters really drawn, so a blank leaves the cell open to a farther
  // sprite.
  CELLDEPTH(col, row) = p;
}

// `lines` art lines of `width` characters from (top, left).
void put_art(int lines, int width, int top, int left, int16_t fg, float p, bool relic) {
  for (int k = 1; k <= lines; ++k) {
    const std::string& line = SPRITEART(k);
    for (int j = 1; j <= width; ++j) put(left + j - 1, top + k - 1, line[j - 1], fg, p, relic);
  }
}

// Replaces only the lines given; a shorter set leaves older art below it, so put_art must be told
// the matching number of lines.
void set_art(std::initializer_list<const char*> lines) {
  int k = 1;
  for (const char* l : lines) SPRITEART(k++) = l;
}

void near_art(int16_t kind) {
  switch (kind) {
    case WHISPERER: set_art({" .~. ", "(o o)", " |W| ", "/ | \\", " ~ ~ "}); break;
    case STALKER: set_art({"/\\ /\\", "(O O)", "/V V\\", "|S S|", "^   ^"}); break;
    default:
      GD_CHECK_KNOWN("tunnel horror kind", kind, kind == MIRRORSHADE);
      set_art({"/|||\\", "|o o|", "| M |", "|/ \\|", "\\___/"});
      break;
  }
}

void middle_art(int16_t kind) {
  switch (kind) {
    case WHISPERER: set_art({".~.", "(W)", "/ \\"}); break;
    case STALKER: set_art({"^ ^", "(S)", "/ \\"}); break;
    default:
      GD_CHECK_KNOWN("tunnel horror kind", kind, kind == MIRRORSHADE);
      set_art({"/|\\", "|M|", "\\|/"});
      break;
  }
}

}  // namespace

void draw_relic_sprites() {
  for (int16_t i = 1; i <= max_fp_items; ++i) {
    const PICKUPTYPE& r = FPITEMS(i);
    placement at;
    if (r.ACTIVE == 0 || !place(r.X, r.Y, at)) continue;
    // Nearer relics sit lower: row 10 at distance 3, row 12 at distance 1. Very close ones would
    // run on down, so the row stops at 18.
    int sr = round_even(9.0f + 3.0f / at.d);
    if (sr > 18) sr = 18;
    if (at.d < 3.2f) {
      if (r.KIND == GREATERTOME)
        set_art({"[&]", "==="});
      else
        set_art({" ! ", "(+)"});
      put_art(2, 3, sr, at.sc - 1, r.FG, at.p, true);
    } else {
      put(at.sc, sr, static_cast<char>(r.GLYPH), r.FG, at.p, true);
    }
  }
}

void draw_horror_sprites() {
  for (int16_t i = 1; i <= max_fp_enemies; ++i) {
    const ENEMYTYPE& e = FPENEMIES(i);
    placement at;
    if (e.ALIVE == 0 || !place(e.X, e.Y, at)) continue;
    if (at.d < 2.6f) {
      near_art(e.KIND);
      put_art(5, 5, 8, at.sc - 2, e.FG, at.p, false);
    } else if (at.d < 4.6f) {
      middle_art(e.KIND);
      put_art(3, 3, 9, at.sc - 1, e.FG, at.p, false);
    } else {
      int h = round_even(8.0f / at.d);
      if (h < 1) h = 1;
      // Centres the column of glyphs near row 10, in line with the larger art: at distance 5, h is
      // 2 and rows 9 and 10 are filled.
      const int top = (19 - h) / 2 + 1;
      for (int row = top; row <= top + h - 1; ++row) put(at.sc, row, static_cast<char>(e.GLYPH), e.FG, at.p, false);
    }
  }
}
