// Building a cellar floor: the layout of rooms, corridors, doors, stairs,
// lore tiles and wall holes, then the horrors and supplies placed on it.
#pragma once
#include <cstdint>

// A new floor in place of the old one. The caller computes the field of view.
void GENERATEFLOOR(int16_t depth);

// The carving helpers of the layout, declared here so tests can drive them.
void SETFLOOR(int16_t x, int16_t y);
void CARVEROOM(int16_t x, int16_t y, int16_t w, int16_t h);
void CARVEHCORRIDOR(int16_t x1, int16_t x2, int16_t y);
void CARVEVCORRIDOR(int16_t y1, int16_t y2, int16_t x);
void TRYMAKEDOOR(int16_t x, int16_t y);
void PLACEDOORS();

// The second half of GENERATEFLOOR: horrors, the Sublevel Warden and the
// supplies, placed on the layout just built (floor_population.cpp).
void populate_floor(int16_t depth);
// A horror's hit points from its base, here and in the tunnels: a seventh,
// rounded up, on top on the Classical difficulty.
int16_t horror_hp(int base);
