// The strike of a cellar horror whose announced attack has landed.
#pragma once
#include <cstdint>

// Dodge roll, then the HP and Sanity losses of the horror's kind, its four
// message lines and the danger tone. One draw. Leaves ENEMIES untouched.
void TRIGGERMENTALATTACK(int16_t idx);
