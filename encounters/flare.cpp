/*
 * Splits the lantern flare into a payment and an effect. The payment must come first and its
 * answer be heeded, because the effect checks no fuel. The effect scans the whole ENEMIES array,
 * then steadies Sanity and reports through the message lines.
 */
#include "encounters/flare.h"

#include "core/character_sheet.h"
#include "core/distance.h"
#include "core/state.h"
#include "host/host.h"

bool pay_flare_fuel() {
  // Exactly 3 fuel is enough and leaves the lantern at 0.
  if (LANTERN < 3) {
    MSG = "Not enough oil left to flare the lantern.";
    return false;
  }
  LANTERN -= 3;
  return true;
}

void FLARESTALKERS() {
  int16_t stunned = 0;
  for (int i = 1; i <= max_enemies; ++i) {
    ENEMYTYPE& e = ENEMIES(i);
    if (e.ALIVE == 0 || e.KIND != STALKER) continue;
    // Only what the lantern shows right now; walls shield a Stalker.
    if (MAPGRID(e.X, e.Y).VISIBLE == 0) continue;
    // Skips from 6 upward, so distance 5 is the last that is stunned.
    if (manhattan(e.X, e.Y, PX, PY) >= 6) continue;
    e.STUN = 2;
    stunned = static_cast<int16_t>(stunned + 1);
  }
  // Given whether or not a Stalker was caught, so a flare is never without effect on a mind below
  // its maximum.
  add_capped(SANITY, 2, MAXSANITY);
  MSG = "You flare the lantern briefly.";
  NARR1 = "A sudden burst of light scorches the shadows around you.";
  if (stunned > 0) {
    NARR2 = format_number(stunned) + " Stalker(s) shriek and recoil from the blinding flame!";
    NARR3 = "[+2 Sanity | -3 Fuel | Stalkers stunned 2t]";
  } else {
    NARR2 = "Dread recoils at the edges of your vision as your mind steadies.";
    NARR3 = "[+2 Sanity | -3 Fuel]";
  }
}
