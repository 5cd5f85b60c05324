/*
 * Paints the cellar from the shared game state in layers, where later ones cover earlier ones: map
 * cells, pickups, horrors, the player, the side panel, the messages and finally an open overlay.
 * The map window is centred on the player and may reach past the map's edge, so cells are checked
 * with on_map before MAPGRID is read. Drawing is not free of side effects: lit cells take random
 * draws, and the grimoire overlay stores its cursor back.
 */
#include "floors/cellar_screen.h"

#include <string>

#include "core/random_draws.h"
#include "core/screen_keys.h"
#include "core/stat_overlay.h"
#include "core/state.h"
#include "encounters/grimoire.h"
#include "floors/map_queries.h"
#include "host/host.h"

namespace {

// Prints at the current cursor position, so callers set it with screen_locate first.
void put_cell(int16_t fg, int16_t bg, int16_t glyph) {
  screen_color(fg, bg);
  screen_print(chr(glyph));
}

// Names are cut or padded to exactly 10 characters so that the counts line up below each other. A
// slot whose count has run out reads as empty although it still holds a name.
std::string pack_row(int16_t i) {
  const INVSLOTTYPE& slot = INVENTORY(i);
  if (slot.COUNT >= 1 && slot.KIND >= 1) {
    std::string name = slot.NAME.substr(0, 10);
    name.append(10 - name.size(), ' ');
    return format_number(i) + ":" + name + " x" + format_number(slot.COUNT);
  }
  return format_number(i) + ":(empty)";
}

// Things drawn over the map only where the lantern shows their cell.
bool shown(int x, int y, int ox, int oy) {
  // The on_map test has to come before the MAPGRID read, since the window can extend beyond the
  // map.
  return ox <= x && x <= ox + 53 && oy <= y && y <= oy + 18 && on_map(x, y) &&
         MAPGRID(x, y).VISIBLE != 0;
}

}  // namespace

void RENDERSCREEN() {
  // Puts the player at column 28, row 10. With PX 40 the window starts at x = 13 and ends at x =
  // 66.
  const int ox = PX - 27;
  const int oy = PY - 9;

  for (int16_t r = 1; r <= 19; ++r) {
    for (int16_t c = 1; c <= 54; ++c) {
      const int x = c + ox - 1;
      const int y = r + oy - 1;
      screen_locate(r, c);
      if (!on_map(x, y)) {
        put_cell(0, 0, ' ');
        continue;
      }
      const TILETYPE& t = MAPGRID(x, y);
      if (t.VISIBLE != 0) {
        // Both draws are taken for each lit cell whether or not they matter, so their number
        // depends only on how many cells are lit. The flicker hits one value in 6, and only while
        // fuel is above 0 and below 20.
        const int16_t flicker = draw_int(6, 0);
        int16_t fg = t.FG;
        int16_t bg = t.BG;
        if (LANTERN > 0 && LANTERN < 20 && flicker == 0) {
          fg = 8;
          bg = 0;
        }
        const int16_t false_horror = draw_int(45, 0);
        // The false horror is only painted: ENEMIES is untouched, and the next redraw rolls again.
        // With MAXSANITY 50 it needs Sanity below 20, and it appears only on walkable cells other
        // than the player's.
        if (SANITY < 0.4f * MAXSANITY && t.WALKABLE != 0 && !(x == PX && y == PY) && false_horror == 0)
          put_cell(5, 0, 'W');
        else
          put_cell(fg, bg, t.GLYPH);
      } else if (t.SEEN != 0) {
        // Remembered cells keep their glyph but lose their own colours; pickups and horrors there
        // stay hidden because shown requires VISIBLE.
        put_cell(8, 0, t.GLYPH);
      } else {
        put_cell(0, 0, ' ');
      }
    }
  }

  for (int16_t i = 1; i <= max_pickups; ++i) {
    const PICKUPTYPE& p = PICKUPS(i);
    if (p.ACTIVE == 0 || !shown(p.X, p.Y, ox, oy)) continue;
    screen_locate(static_cast<int16_t>(p.Y - oy + 1), static_cast<int16_t>(p.X - ox + 1));
    put_cell(p.FG, 0, p.GLYPH);
  }

  for (int16_t i = 1; i <= max_enemies; ++i) {
    const ENEMYTYPE& e = ENEMIES(i);
    if (e.ALIVE == 0 || !shown(e.X, e.Y, ox, oy)) continue;
    screen_locate(static_cast<int16_t>(e.Y - oy + 1), static_cast<int16_t>(e.X - ox + 1));
    // The mark replaces the horror's own glyph while its attack is pending.
    if (e.WINDUP != 0)
      put_cell(15, 4, '!');
    else
      put_cell(e.FG, 0, e.GLYPH);
  }

  screen_locate(static_cast<int16_t>(PY - oy + 1), static_cast<int16_t>(PX - ox + 1));
  put_cell(15, 0, '@');

  for (int16_t r = 1; r <= 19; ++r) PRINTAT(r, 55, 8, 0, " " + chr(179) + " ", 3);

  PRINTAT(1, 58, 15, 0, "DEPTH:  " + format_number(DEPTH), 22);
  draw_pools_and_pack();
  PRINTAT(12, 58, 15, 0, "", 22);
  PRINTAT(13, 58, 15, 0, "[WASD] Move/Hit", 22);
  PRINTAT(14, 58, 15, 0, "[E] Interact [.] Wait", 22);
  PRINTAT(15, 58, 15, 0, "[1-5] Item   [F] Flare", 22);
  PRINTAT(16, 58, 15, 0, "[C] Stats    [M] Magic", 22);
  PRINTAT(17, 58, 15, 0, "[ESC] Quit", 22);
  PRINTAT(18, 58, 12, 0, "[!] Move / stun to stop", 22);
  PRINTAT(19, 58, 15, 0, "", 22);

  draw_message_lines();
  draw_open_overlay();
}

void draw_pools_and_pack() {
  PRINTAT(2, 58, 15, 0, "HP:     " + format_whole(HP) + "/" + format_whole(MAXHP), 22);
  PRINTAT(3, 58, 15, 0, "SANITY: " + format_whole(SANITY) + "/" + format_whole(MAXSANITY), 22);
  PRINTAT(4, 58, 15, 0, "FUEL:   " + format_whole(LANTERN), 22);
  PRINTAT(5, 58, 11, 0, "MP:     " + format_whole(MP) + "/" + format_whole(MAXMP), 22);
  PRINTAT(6, 58, 14, 0, "-- PACK [1-5] --", 22);
  for (int16_t i = 1; i <= pack_slots; ++i) {
    // The same test as in pack_row, so the dimmer colour goes with the rows that read as empty.
    const bool full = INVENTORY(i).COUNT >= 1 && INVENTORY(i).KIND >= 1;
    PRINTAT(static_cast<int16_t>(6 + i), 58, full ? 7 : 8, 0, pack_row(i), 22);
  }
}

void draw_message_lines() {
  PRINTAT(20, 1, 14, 0, MSG, 79);
  PRINTAT(21, 1, 7, 0, NARR1, 79);
  PRINTAT(22, 1, 7, 0, NARR2, 79);
  PRINTAT(23, 1, 13, 0, NARR3, 79);
}

void draw_open_overlay() {
  if (STATMENUOPEN != 0)
    RENDERSTATMENU();
  else if (SPELLMENUOPEN != 0)
    RENDERSPELLMENU();
}
