// The character sheet: base values, experience and levels, critical chance.
#pragma once
#include <cstdint>

// The base sheet; also closes both overlays and clears the per-run counters.
void INITPLAYERSTATS();
// Adds experience and performs every level-up it reaches.
void GAINXP(int16_t amount);
// Percent chance that a physical blow is critical: 2 x AGILITY, +10 for the Rogue.
int16_t PHYSICALCRITCHANCE();

// A gain is capped right after it is added (HP at MAXHP, fuel at 100, ...).
inline void add_capped(float& pool, float amount, float cap) {
  pool += amount;
  if (pool > cap) pool = cap;
}
