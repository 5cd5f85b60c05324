// Relics and horrors drawn into the first-person view as text sprites, hidden
// cell by cell by the walls and by nearer sprites.
#pragma once
#include <string>

#include "core/checked_array.h"

// The art lines of the sprite being drawn; a blank is transparent.
extern array_1d<std::string, 5> SPRITEART;

// Both need COLUMNDEPTH set for every column; the relics go first.
void draw_relic_sprites();
void draw_horror_sprites();
