/*
 * Turns relics on a cell into effects, spending a Greater Tome on the spot and leaving the other
 * kinds to pick_up.
 */
#include "tunnels/relics.h"

#include "core/state.h"
#include "encounters/pack.h"
#include "encounters/spell_book.h"

void CHECKFPPICKUPAT(int16_t x, int16_t y) {
  for (int i = 1; i <= max_fp_items; ++i) {
    PICKUPTYPE& r = FPITEMS(i);
    if (r.ACTIVE == 0 || r.X != x || r.Y != y) continue;
    if (r.KIND == GREATERTOME) {
      // Cleared here because this branch skips pick_up.
      r.ACTIVE = FALSE;
      UPGRADERANDOMSPELL();
      continue;
    }
    pick_up(r, "Found rare relic: ", "!", "You tuck the hidden supply into your coat.");
  }
}
