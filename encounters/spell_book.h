// The grimoire's spells: the table and its reset, learning from a scroll,
// ranking up from a tome, and the power that a spell's rank gives a cast.
#pragma once
#include <cstdint>

// Rewrites all eight spells for the current difficulty, every one at rank 1.
void INITSPELLBOOK();
// Teaches a random unknown spell of the depth's pool, or pays MP and
// experience when none is left; writes the four message lines.
void LEARNSCROLLSPELL();
// Raises a random known spell below rank 3, or pays MP and experience when
// none is left; writes the four message lines.
void UPGRADERANDOMSPELL();

// The spell's cost taken from MP.
void pay_spell(int16_t id);
// 1, 1.5 or 2 from the spell's rank; every cast multiplies its rank-scaled
// amounts by it.
float spell_power(int16_t id);
// A rank-scaled amount: base times the power, in single precision, rounded
// half to even.
int16_t scaled_amount(float power, int base);
