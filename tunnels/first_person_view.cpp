/*
 * Draws the tunnel screen by casting a ray for each view column and painting a wall slice whose
 * height shrinks with distance. The wall pass must run before the sprite passes, because it fills
 * COLUMNDEPTH and resets CELLDEPTH for them. The divider, side panel and message lines follow, and
 * the overlay comes last so that it lies on top. Position, facing and map come from the shared
 * tunnel state.
 */
#include "tunnels/first_person_view.h"

#include <cmath>
#include <string>

#include "core/checks.h"
#include "core/screen_keys.h"
#include "core/state.h"
#include "floors/cellar_screen.h"
#include "host/host.h"
#include "tunnels/tunnel_geometry.h"
#include "tunnels/tunnel_sprites.h"

array_1d<float, view_width> COLUMNDEPTH;
array_2d<float, view_width, view_height> CELLDEPTH;

namespace {

enum class hit_kind { none, rock, exit };

// One ray from the centre of the player's cell; returns the distance marched.
// Kept in single precision step by step: the wall heights depend on it.
float march(float a, hit_kind& hit) {
  const float sx = static_cast<float>(std::cos(static_cast<double>(a)) * 0.08);
  const float sy = static_cast<float>(std::sin(static_cast<double>(a)) * 0.08);
  float rx = static_cast<float>(FPX + 0.5);
  float ry = static_cast<float>(FPY + 0.5);
  float t = 0.0f;
  hit = hit_kind::none;
  // Steps of 0.08 up to a range of 10; a ray that runs out keeps hit at none and returns about 10.
  while (t < 10.0f) {
    rx += sx;
    ry += sy;
    t = static_cast<float>(static_cast<double>(t) + 0.08);
    const int cx = static_cast<int>(std::floor(rx));
    const int cy = static_cast<int>(std::floor(ry));
    // Must come before the FPMAP lookup, which would otherwise be indexed outside the grid.
    if (!on_fp_grid(cx, cy)) {
      hit = hit_kind::rock;
      break;
    }
    if (cx == FPX && cy == FPY) continue;  // the way out underfoot is no wall
    const int16_t cell = FPMAP(cx, cy);
    if (cell == FPROCK) {
      hit = hit_kind::rock;
      break;
    }
    if (cell == FPEXIT) {
      hit = hit_kind::exit;
      break;
    }
  }
  return t;
}

void cell(int16_t row, int16_t col, int16_t fg, int code) {
  screen_locate(row, col);
  screen_color(fg, 0);
  screen_print(chr(code));
}

void draw_walls(float base) {
  for (int16_t c = 1; c <= view_width; ++c) {
    // Column 1 looks 0.55 radians to the left of the facing, column 28 straight ahead (27 / 54 *
    // 1.1 = 0.55) and column 54 about 0.53 to the right.
    const float a = static_cast<float>(static_cast<double>(base) - 0.55 + (c - 1) / 54.0 * 1.1);
    hit_kind hit;
    const float t = march(a, hit);
    // The cosine turns the ray's length into depth along the facing, so a flat wall ahead keeps an
    // even height instead of bulging.
    float d = static_cast<float>(static_cast<double>(t) * std::cos(static_cast<double>(a - base)));
    if (d < 0.25f) d = 0.25f;
    COLUMNDEPTH(c) = d;

    // At d = 4, 19 / 4 rounds to 5 rows, 8 to 12, and the glyph is 177. A ray that hit nothing is
    // drawn too, as a distant wall.
    int h = round_even(19.0f / d);
    if (h > 19) h = 19;
    const int top = (19 - h) / 2 + 1;
    const int bottom = top + h - 1;
    int glyph = 176;
    int16_t colour = 8;
    if (hit == hit_kind::exit) {
      glyph = 'O';
      colour = 14;
    } else if (d < 1.8f) {
      glyph = 219;
      colour = 7;
    } else if (d < 3.2f) {
      glyph = 178;
    } else if (d < 5.2f) {
      glyph = 177;
    }

    for (int16_t r = 1; r <= view_height; ++r) {
      CELLDEPTH(c, r) = 1000.0f;
      if (r < top)
        cell(r, c, 0, ' ');
      else if (r <= bottom)
        cell(r, c, colour, glyph);
      else if (r > 14)
        cell(r, c, 8, '.');
      else
        cell(r, c, 0, ' ');
    }
  }
}

const char* horror_name(int16_t kind) {
  switch (kind) {
    case WHISPERER: return "WHISPERER";
    case STALKER: return "STALKER";
    case MIRRORSHADE: return "MIRROR-SHADE";
    default: GD_CHECK_KNOWN("tunnel horror kind", kind, false); return "";
  }
}

void draw_panel() {
  static const char* const facing[] = {"NORTH", "EAST ", "SOUTH", "WEST "};
  // FPDIR indexes the table, so a value outside it must give an empty label rather than a read
  // past the end.
  const bool known = FPDIR >= NORTH && FPDIR <= WEST;
  GD_CHECK_KNOWN("FPDIR", FPDIR, known);
  const std::string label = known ? facing[FPDIR] : "";
  PRINTAT(1, 58, 12, 0, "HOLE: " + label, 22);
  draw_pools_and_pack();
  // Only the first horror winding up is named.
  std::string warning;
  for (int16_t i = 1; i <= max_fp_enemies; ++i) {
    const ENEMYTYPE& e = FPENEMIES(i);
    if ((e.ALIVE & e.WINDUP) != 0) {
      warning = horror_name(e.KIND);
      break;
    }
  }
  if (warning.empty())
    PRINTAT(12, 58, 15, 0, "", 22);
  else
    PRINTAT(12, 58, 12, 0, "[!] " + warning + " winds up", 22);
  PRINTAT(13, 58, 15, 0, "[W/S] Fwd/Back", 22);
  PRINTAT(14, 58, 15, 0, "[A/D] Turn L/R", 22);
  PRINTAT(15, 58, 15, 0, "[E] Strike [.] Wait", 22);
  PRINTAT(16, 58, 15, 0, "[C] Stats  [M] Magic", 22);
  PRINTAT(17, 58, 15, 0, "[1-5] Item [F] Flare", 22);
  PRINTAT(18, 58, 15, 0, "[ESC] Exit Hole", 22);
  PRINTAT(19, 58, 15, 0, "", 22);
}

}  // namespace

void RENDERFIRSTPERSON() {
  const float base = FPBASEANGLE();
  for (int k = 1; k <= 5; ++k) SPRITEART(k).clear();
  draw_walls(base);
  draw_relic_sprites();
  draw_horror_sprites();
  const std::string divider = " " + chr(179) + " ";
  for (int16_t row = 1; row <= view_height; ++row) PRINTAT(row, 55, 8, 0, divider, 3);
  draw_panel();
  draw_message_lines();
  draw_open_overlay();
}
