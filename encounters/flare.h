// The lantern flare's effect; the caller pays the fuel and the turn.
#pragma once

// Stuns for 2 turns every live Stalker on a lit cell within 5 of the player,
// steadies Sanity by 2 and writes the four lines.
void FLARESTALKERS();
