// Casting a spell chosen in the grimoire: the cost test, the tunnel hand-off,
// the spell itself and the common epilogue.
#pragma once
#include <cstdint>

// Casts the known spell `id` (1 to 8). A refusal writes MSG alone and keeps
// the grimoire open; a cast closes it and uses the turn.
void CASTSPELL(int16_t id);
