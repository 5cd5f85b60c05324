// The tunnel screen: a ray-cast first-person view, the side panel, the
// message lines and the open overlay. Drawn on every pass in state TUNNEL.
#pragma once
#include "core/checked_array.h"

constexpr int view_width = 54, view_height = 19;

// Corrected wall distance of each view column, and the depth of the nearest
// sprite cell drawn so far (1000 where none). Rebuilt by every draw; the
// sprite passes read and write them.
extern array_1d<float, view_width> COLUMNDEPTH;
extern array_2d<float, view_width, view_height> CELLDEPTH;

// Overwrites every cell the tunnel screen uses; never clears the screen.
void RENDERFIRSTPERSON();
