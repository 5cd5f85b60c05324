// The lantern flare's effect; the caller pays the fuel and the turn.
#pragma once

// The flare's 3 fuel, paid up front in the cellar and in a tunnel alike. With
// less, MSG says so, nothing is paid and false comes back: no flare, no turn.
bool pay_flare_fuel();
// Stuns for 2 turns every live Stalker on a lit cell within 5 of the player,
// steadies Sanity by 2 and writes the four lines.
void FLARESTALKERS();
