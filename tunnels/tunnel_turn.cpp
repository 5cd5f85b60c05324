/*
 * Turns one key press into an action in the tunnel. Direction keys step or turn relative to FPDIR,
 * and a step into a horror becomes a blow, so moving and striking share one path. An action that
 * uses the turn sets TURNCONSUMED; refusals and leaving the tunnel do not touch it here. Kills go
 * through DEFEATFPENEMY, which holds the rewards in one place.
 */
#include "tunnels/tunnel_turn.h"

#include "core/character_sheet.h"
#include "core/checks.h"
#include "core/random_draws.h"
#include "core/screen_keys.h"
#include "core/state.h"
#include "encounters/flare.h"
#include "encounters/grimoire.h"
#include "encounters/supplies.h"
#include "floors/field_of_view.h"
#include "floors/wait_listen.h"
#include "host/host.h"
#include "tunnels/relics.h"
#include "tunnels/tunnel_geometry.h"

namespace {

// The player's cellar position must be restored before UPDATEFOV, or the view would be worked out
// from the old spot. Scrambling out replaces MSG alone and leaves the NARR lines as they were.
void leave_tunnel(bool through_way_out) {
  screen_clear();
  GAMESTATE = CELLAR;
  PX = FPRETX;
  PY = FPRETY;
  UPDATEFOV();
  if (through_way_out) {
    MSG = "You crawl back through the hole into the cellar.";
    NARR1 = "The wider chamber feels almost merciful after the tunnel.";
    NARR2 = "";
    NARR3 = "";
  } else {
    MSG = "You scramble back out into the cellar.";
  }
}

// The caller has already matched a living horror to the target cell. With MIGHT 6 a blow does 14,
// or 16 for a Brawler; a Rogue's critical raises 14 to 21. The horror never strikes back here.
void strike(int16_t i) {
  ENEMYTYPE& e = FPENEMIES(i);
  int16_t damage = static_cast<int16_t>(MIGHT + 8);
  if (PLAYERCLASS == BRAWLER) damage = static_cast<int16_t>(damage + 2);
  std::string crit;
  // Only the Rogue finds the soft spots in the dark.
  if (PLAYERCLASS == ROGUE && roll_percent(PHYSICALCRITCHANCE())) {
    damage = round_even(damage * 1.5);
    crit = " CRIT!";
  }
  e.HP = static_cast<int16_t>(e.HP - damage);
  TURNCONSUMED = TRUE;
  MSG = "You strike the tunnel horror!";
  NARR1 = "The narrow stone echoes with a wet impact.";
  if (e.HP < 1) {
    DEFEATFPENEMY(i);
    NARR2 = "The creature collapses into dust.";
    NARR3 = "[Dealt " + format_number(damage) + " dmg" + crit + " | Banished! | +3 MP]";
  } else {
    NARR2 = "It recoils in the dark!";
    NARR3 = "[Dealt " + format_number(damage) + " dmg" + crit + " | Enemy HP: " + format_number(e.HP) + "]";
  }
}

// Horrors are looked for before the map is read, so a living one on the target cell is hit
// whatever the cell holds. With strike_only set, the player never moves.
void move_or_strike(int16_t tx, int16_t ty, bool strike_only) {
  for (int16_t i = 1; i <= max_fp_enemies; ++i) {
    const ENEMYTYPE& e = FPENEMIES(i);
    if (e.ALIVE != 0 && e.X == tx && e.Y == ty) {
      strike(i);
      return;
    }
  }
  if (strike_only) {
    MSG = "There is no horror in reach.";
    NARR1 = "";
    NARR2 = "";
    NARR3 = "";
    return;
  }
  // Must come before FPMAP is indexed. A step off the grid does nothing and writes no message.
  if (!on_fp_grid(tx, ty)) return;
  switch (FPMAP(tx, ty)) {
    case FPEXIT: leave_tunnel(true); break;
    case FPOPEN:
      // A flat cost in the crawlspace; an empty lantern costs no Sanity here.
      FPX = tx;
      FPY = ty;
      LANTERN -= 0.25f;
      if (LANTERN < 0) LANTERN = 0;
      TURNCONSUMED = TRUE;
      // Runs after FPX and FPY change, so the pickup check sees the cell just entered.
      CHECKFPPICKUPAT(FPX, FPY);
      break;
    default: MSG = "Rough stone blocks the crawlspace."; break;
  }
}

void flare() {
  // A refused payment ends here, with no Sanity gained and no turn used.
  if (!pay_flare_fuel()) return;
  add_capped(SANITY, 2, MAXSANITY);
  MSG = "You flare the lantern in the cramped tunnel.";
  TURNCONSUMED = TRUE;
}

}  // namespace

// The tests run in order, so a key that GETDIRECTIONKEY accepts never reaches the number or letter
// branches.
void HANDLEFIRSTPERSONINPUT(const std::string& key) {
  static constexpr int16_t step_x[] = {0, 1, 0, -1};  // by facing: N, E, S, W
  static constexpr int16_t step_y[] = {-1, 0, 1, 0};
  GD_CHECK_KNOWN("FPDIR", FPDIR, FPDIR >= NORTH && FPDIR <= WEST);
  // The mask keeps the index within the four table entries.
  const int16_t dx = step_x[FPDIR & 3];
  const int16_t dy = step_y[FPDIR & 3];
  const int16_t d = GETDIRECTIONKEY(key);
  const int16_t n = GETNUMBERKEY(key);
  if (d == UP) {
    move_or_strike(static_cast<int16_t>(FPX + dx), static_cast<int16_t>(FPY + dy), false);
  } else if (d == DOWN) {
    // Steps backwards without turning, and so also strikes a horror standing behind the player.
    move_or_strike(static_cast<int16_t>(FPX - dx), static_cast<int16_t>(FPY - dy), false);
  } else if (d == LEFT) {
    // Adding 3 is a left turn that avoids a negative remainder: from 0 it gives 3, where
    // subtracting 1 would give -1.
    FPDIR = static_cast<int16_t>((FPDIR + 3) % 4);
    MSG = "You turn left in the tight tunnel.";
    TURNCONSUMED = TRUE;
  } else if (d == RIGHT) {
    FPDIR = static_cast<int16_t>((FPDIR + 1) % 4);
    MSG = "You turn right in the tight tunnel.";
    TURNCONSUMED = TRUE;
  } else if (n >= 1 && n <= 5) {
    USEINVENTORYSLOT(n);
  } else if (key == "E" || key == "e") {
    move_or_strike(static_cast<int16_t>(FPX + dx), static_cast<int16_t>(FPY + dy), true);
  } else if (key == "." || key == " ") {
    WAITANDLISTEN();
  } else if (key == "C" || key == "c") {
    STATMENUOPEN = TRUE;
  } else if (key == "M" || key == "m") {
    open_grimoire();
  } else if (key == "F" || key == "f") {
    flare();
  } else if (key == "\x1b") {
    leave_tunnel(false);
  }
}

void DEFEATFPENEMY(int16_t index) {
  // Clearing ALIVE takes the horror out of both the drawing and the target search; its slot and
  // position stay as they are.
  FPENEMIES(index).ALIVE = FALSE;
  KILLSCOUNT = static_cast<int16_t>(KILLSCOUNT + 1);
  add_capped(MP, 3, MAXMP);
  // Experience grows with depth: at DEPTH 3 a kill is worth 43.
  GAINXP(static_cast<int16_t>(DEPTH * 6 + 25));
}
