/*
 * Keeps the player's supplies in a fixed set of slots and moves items from the ground into them.
 * CHECKPICKUPAT finds what lies on a cell, pick_up reports the result, and add_to_pack alone
 * chooses the slot. An item's ACTIVE flag is cleared only once a slot has taken it or, for a
 * scroll, just before it is read.
 */
#include "encounters/pack.h"

#include "core/checks.h"
#include "core/state.h"
#include "encounters/spell_book.h"

namespace {

// Scrolls have no name here because CHECKPICKUPAT reads them instead of packing them.
const char* pack_name(int16_t kind) {
  switch (kind) {
    case BANDAGE: return "Bandage";
    case LAUDANUM: return "Laudanum";
    case LANTERNOIL: return "LanternOil";
    case SALTCHARM: return "SaltCharm";
    case SOULVIAL: return "SoulVial";
    case CRIMSONELIXIR: return "CrimElixir";
    default: GD_CHECK_KNOWN("item kind", kind, false); return "";
  }
}

}  // namespace

void INITINVENTORY() {
  INVENTORY(1) = INVSLOTTYPE{"Bandage", BANDAGE, 2};
  INVENTORY(2) = INVSLOTTYPE{"Laudanum", LAUDANUM, 2};
  INVENTORY(3) = INVSLOTTYPE{"LanternOil", LANTERNOIL, 1};
  INVENTORY(4) = INVSLOTTYPE{"SaltCharm", SALTCHARM, 1};
  INVENTORY(5) = INVSLOTTYPE{"Empty", EMPTY, 0};
  if (CLASSICALMODE != 0) {
    // Classical slots 2 and 4 start used up but keep their names.
    INVENTORY(1).COUNT = 1;
    INVENTORY(2).COUNT = 0;
    INVENTORY(4).COUNT = 0;
  }
}

int16_t add_to_pack(int16_t kind) {
  // The whole pack is searched for a stack first; otherwise a free slot 2 would start a second
  // stack while slot 4 still held the same kind.
  for (int16_t i = 1; i <= pack_slots; ++i) {
    INVSLOTTYPE& s = INVENTORY(i);
    if (s.KIND == kind && s.COUNT > 0) {
      s.COUNT = static_cast<int16_t>(s.COUNT + 1);
      return i;
    }
  }
  // A used-up slot of any kind is as free as one that never held anything.
  for (int16_t i = 1; i <= pack_slots; ++i) {
    INVSLOTTYPE& s = INVENTORY(i);
    if (s.KIND == EMPTY || s.COUNT == 0) {
      // Overwrites the name and kind that a used-up slot had kept.
      s = INVSLOTTYPE{pack_name(kind), kind, 1};
      return i;
    }
  }
  return 0;
}

void CHECKPICKUPAT(int16_t x, int16_t y) {
  for (int i = 1; i <= max_pickups; ++i) {
    PICKUPTYPE& p = PICKUPS(i);
    if (p.ACTIVE == 0 || p.X != x || p.Y != y) continue;
    if (p.KIND == ARCANESCROLL) {
      // Read on the spot; its lines are the last word of the pickup.
      p.ACTIVE = FALSE;
      LEARNSCROLLSPELL();
      // Ends the sweep, so later entries on this cell stay active and cannot overwrite the
      // scroll's lines.
      return;
    }
    pick_up(p, "Picked up: ", ".", "You tuck the supply into your coat pocket before moving on.");
  }
}

void pick_up(PICKUPTYPE& item, const char* found, const char* found_end, const char* narration) {
  const int16_t slot = add_to_pack(item.KIND);
  if (slot > 0) {
    item.ACTIVE = FALSE;
    MSG = found + INVENTORY(slot).NAME + found_end;
    NARR1 = narration;
    NARR2 = "";
    NARR3 = "";
  } else {
    MSG = "Your pack is full; you leave the supply behind.";
  }
}
