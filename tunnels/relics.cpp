#include "tunnels/relics.h"

#include "core/state.h"
#include "encounters/pack.h"
#include "encounters/spell_book.h"

void CHECKFPPICKUPAT(int16_t x, int16_t y) {
  for (int i = 1; i <= max_fp_items; ++i) {
    PICKUPTYPE& r = FPITEMS(i);
    if (r.ACTIVE == 0 || r.X != x || r.Y != y) continue;
    if (r.KIND == GREATERTOME) {
      r.ACTIVE = FALSE;
      UPGRADERANDOMSPELL();
      continue;
    }
    const int16_t slot = add_to_pack(r.KIND);
    if (slot > 0) {
      r.ACTIVE = FALSE;
      MSG = "Found rare relic: " + INVENTORY(slot).NAME + "!";
      NARR1 = "You tuck the hidden supply into your coat.";
      NARR2 = "";
      NARR3 = "";
    } else {
      MSG = "Your pack is full; you leave the supply behind.";
    }
  }
}
