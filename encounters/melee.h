// The player's blow against a cellar horror.
#pragma once
#include <cstdint>

// One blow at the live horror ENEMIES(idx): critical roll, damage by kind,
// the four lines, a wounded Mirror-Shade's blink, the strike tone and the
// kill. The caller sets TURNCONSUMED.
void PLAYERATTACKENEMY(int16_t idx);
// The larger of a and b, as a real.
float MAX(int16_t a, int16_t b);
