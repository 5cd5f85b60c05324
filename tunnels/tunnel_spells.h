// The tunnel forms of the spells that touch the map: aimed along the view,
// measured on the tunnel grid, striking the tunnel horrors.
#pragma once
#include <cstdint>

// Soul Bolt, Veil Pulse, Shadow Step, Blood Siphon, Salt Sigil or Abyssal
// Gaze, already paid for in the caller's cost test. A refusal writes MSG
// alone; a cast pays, reports, closes the grimoire and uses the turn.
void CASTFPSPELL(int16_t id);
