// The cellar horrors' turn and the Mirror-Shade's blink.
#pragma once
#include <cstdint>

// Every live horror acts once, in index order: recovers from a stun,
// resolves its wind-up, winds up, or steps toward the player. At most one
// strike lands per call. Expects the field of view of this turn.
void UPDATEENEMIES();
// Up to 25 tries to jump ENEMIES(idx) to a free cell within 2 in each axis.
void BLINKENEMY(int16_t idx);
