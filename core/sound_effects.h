#pragma once
#include <cstdint>

// One or two tones of one clock tick each; ids other than SFXDOOR..SFXDESCEND play nothing.
void PLAYSFX(int16_t id);
