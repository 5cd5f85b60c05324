// The pack: five stacking slots, the starting supplies, the rule by which an
// item joins, and collecting what lies on a cellar cell.
#pragma once
#include <cstdint>

#include "core/state.h"

// Refills the five slots with the starting supplies of the difficulty.
void INITINVENTORY();
// One item of `kind` joins the pack: it stacks on the first slot of its kind
// that still holds some, else takes the first empty or used-up slot. Returns
// the slot that took it, or 0 when the pack is full (nothing changes then).
// Writes no message lines.
int16_t add_to_pack(int16_t kind);
// Collects the supplies and the scroll lying on cellar cell (x, y).
void CHECKPICKUPAT(int16_t x, int16_t y);
// An item lying on the ground, in the cellar or a tunnel, joins the pack and
// the four lines say so (MSG is `found`, the slot's name and `found_end`);
// with the pack full it stays where it lies and MSG alone says so.
void pick_up(PICKUPTYPE& item, const char* found, const char* found_end, const char* narration);
