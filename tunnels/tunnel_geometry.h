// Pure queries over the current tunnel: who stands where, bearings from the
// player's facing, and straight lines of sight on the 11 by 11 grid.
#pragma once
#include <cstdint>

#include "core/state.h"

// True when (x, y) is a cell of the 11 by 11 tunnel grid.
inline bool on_fp_grid(int x, int y) { return x >= 1 && x <= fp_size && y >= 1 && y <= fp_size; }
// The straight-line length of an offset on the grid, computed in double and
// kept as a float, as every such distance in a tunnel is.
float straight_distance(int dx, int dy);
// The first live tunnel horror on cell (x, y), 1-4, else 0.
int16_t FINDFPENEMYAT(int16_t x, int16_t y);
// The facing FPDIR as an angle: 0 east, growing clockwise on screen.
float FPBASEANGLE();
// Bearing of cell (tx, ty) from the player relative to the facing; positive
// is to the right.
float FPANGLEDIFFERENCE(int16_t tx, int16_t ty);
// TRUE when (tx, ty) is an open cell in the view cone, in range, in clear sight.
int16_t FPTARGETVISIBLE(int16_t tx, int16_t ty);
// TRUE when the line sampled from (x1, y1) to (x2, y2) meets no rock or way out.
int16_t FPCLEARLINE(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
