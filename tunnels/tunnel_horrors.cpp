/*
 * Gives each live tunnel horror one action per call, in slot order: lose it to a stun, resolve a
 * wind-up, begin one, or creep closer. A wind-up marks the player's cell and the blow comes on a
 * later call, so leaving that cell avoids it. Blows and warnings share the message lines, so text
 * written later in the pass replaces what came before.
 */
#include "tunnels/tunnel_horrors.h"

#include <cstdlib>
#include <string>

#include "core/checks.h"
#include "core/distance.h"
#include "core/screen_keys.h"
#include "core/state.h"
#include "host/host.h"
#include "tunnels/tunnel_geometry.h"

namespace {

int16_t reach_of(int16_t kind) {
  switch (kind) {
    case WHISPERER: return 3;
    case STALKER: return 2;
    default: GD_CHECK_KNOWN("tunnel horror kind", kind, kind == MIRRORSHADE); return 1;
  }
}

const char* windup_line(int16_t kind) {
  switch (kind) {
    case WHISPERER: return "A Whisperer draws a breath that isn't yours...";
    case STALKER: return "A Stalker crouches, ready to spring!";
    default:
      GD_CHECK_KNOWN("tunnel horror kind", kind, kind == MIRRORSHADE);
      return "A Mirror-Shade raises its fractured hand...";
  }
}

// Divisions drop the fraction: with DEPTH 3, MIGHT 8 and WILL 10 the loss is 6 + 6 - 2 = 10 HP and
// 6 + 12 - 5 = 13 sanity. High stats cannot bring it below 2 and 3.
void land_blow() {
  int hp_loss = 2 * DEPTH + 6 - MIGHT / 3;
  if (hp_loss < 2) hp_loss = 2;
  int sanity_loss = 2 * DEPTH + 12 - WILL / 2;
  if (sanity_loss < 3) sanity_loss = 3;
  const float hp_lost = static_cast<float>(hp_loss);
  const float sanity_lost = static_cast<float>(sanity_loss);
  HP -= hp_lost;
  SANITY -= sanity_lost;
  MSG = "A tunnel horror attacks from the dark!";
  NARR1 = "Claws and whispers tear at you in the suffocating space.";
  NARR2 = "";
  NARR3 = "[" + format_whole(hp_lost) + " HP lost | " + format_whole(sanity_lost) +
          " Sanity lost]";
}

// Moves along the longer axis, sideways on a tie: from (8, 4) towards (5, 6) it goes to (7, 4). If
// that cell is taken or not open it stays put, without trying the other axis. The rock border
// keeps these steps on the grid.
void step_closer(ENEMYTYPE& h) {
  int16_t nx = h.X;
  int16_t ny = h.Y;
  if (std::abs(FPX - h.X) >= std::abs(FPY - h.Y))
    nx = static_cast<int16_t>(h.X + (h.X < FPX ? 1 : -1));
  else
    ny = static_cast<int16_t>(h.Y + (h.Y < FPY ? 1 : -1));
  if (FPMAP(nx, ny) == FPOPEN && !(nx == FPX && ny == FPY) && FINDFPENEMYAT(nx, ny) == 0) {
    h.X = nx;
    h.Y = ny;
  }
}

}  // namespace

void UPDATEFPENEMIES() {
  bool warned = false;  // only the first wind-up of a turn is announced
  for (int16_t i = 1; i <= max_fp_enemies; ++i) {
    ENEMYTYPE& h = FPENEMIES(i);
    if (h.ALIVE == 0) continue;
    if (h.STUN > 0) {
      // A stun of 1 costs this one action, and a blow being prepared is lost.
      h.STUN = static_cast<int16_t>(h.STUN - 1);
      h.WINDUP = FALSE;
      continue;
    }
    const int16_t dist = manhattan(h.X, h.Y, FPX, FPY);
    const int16_t r = reach_of(h.KIND);
    if (h.WINDUP != 0) {
      // Cleared before the test, so a missed blow is spent too and the horror must wind up again.
      h.WINDUP = FALSE;
      // A blow needs the player still on the marked cell; otherwise it fizzles unseen.
      if (dist <= r && FPX == h.TARGETX && FPY == h.TARGETY && FPCLEARLINE(h.X, h.Y, FPX, FPY) != 0) land_blow();
    } else if (dist <= r && FPCLEARLINE(h.X, h.Y, FPX, FPY) != 0) {
      h.WINDUP = TRUE;
      h.TARGETX = FPX;
      h.TARGETY = FPY;
      if (!warned) {
        MSG = windup_line(h.KIND);
        NARR1 = "The tunnel horror is winding up. Move to evade before impact.";
        NARR2 = "";
        NARR3 = "[!] Its attack is coming on its next turn.";
        warned = true;
      }
    } else if (dist <= 7) {
      step_closer(h);
    }
  }
}
