/*
 * Holds the spell table's starting values and the rules that change it during a run. INITSPELLBOOK
 * has to fill SPELLS before the other functions read a cost, rank or name from it. Scrolls set
 * KNOWN and tomes raise RANK, both by listing the eligible ids and drawing one; with an empty list
 * they make no draw and pay MP and experience instead.
 */
#include "encounters/spell_book.h"

#include "core/character_sheet.h"
#include "core/random_draws.h"
#include "core/sound_effects.h"
#include "core/state.h"
#include "host/host.h"

namespace {

struct spell_row {
  const char* name;
  int16_t cost;
  const char* desc;
};

// Indexed by id - 1.
const spell_row spell_rows[spell_count] = {
    {"Candle Ward", 6, "Restore HP & Sanity"},
    {"Soul Bolt", 8, "Ranged arcane bolt (r=6)"},
    {"Veil Pulse", 12, "AoE dmg + 2t Stun (r=3)"},
    {"Lantern Rite", 10, "Restore Lantern Fuel"},
    {"Shadow Step", 9, "Blink to safe visible tile"},
    {"Blood Siphon", 11, "Drain foe HP to heal self"},
    {"Salt Sigil", 14, "Stun nearby foes 3t + Sanity"},
    {"Abyssal Gaze", 16, "Heavy dmg to all visible foes"},
};

// Position floor(r * n) + 1 of a candidate list of n ids.
int16_t draw_candidate(const int16_t* candidates, int n) { return candidates[draw_int(n, 1) - 1]; }

}  // namespace

// Takes the cost unconditionally, so a caller has to compare it with MP first.
void pay_spell(int16_t id) { MP -= static_cast<float>(SPELLS(id).COST); }

float spell_power(int16_t id) { return static_cast<float>(1.0 + (SPELLS(id).RANK - 1) * 0.5); }

// At power 1.5 a base of 15 gives 22.5 and rounds to 22, while 17 gives 25.5 and rounds to 26.
int16_t scaled_amount(float power, int base) { return round_even(power * static_cast<float>(base)); }

void INITSPELLBOOK() {
  for (int16_t id = 1; id <= spell_count; ++id) SPELLS(id).RANK = 1;
  for (int16_t id = 1; id <= spell_count; ++id) {
    SPELLTYPE& s = SPELLS(id);
    s.NAME = spell_rows[id - 1].name;
    s.COST = spell_rows[id - 1].cost;
    s.DESC = spell_rows[id - 1].desc;
    // Written for every id, so a reset also forgets spells learned from scrolls.
    s.KNOWN = flag(id <= 4);
  }
  // Has to follow the loop, which would mark these three as known again.
  if (CLASSICALMODE != 0) {
    SPELLS(SOULBOLT).KNOWN = FALSE;
    SPELLS(VEILPULSE).KNOWN = FALSE;
    SPELLS(LANTERNRITE).KNOWN = FALSE;
  }
}

void LEARNSCROLLSPELL() {
  // Ids 1 to 6 are open at DEPTH 1, 7 joins at DEPTH 2 and 8 from DEPTH 3. With only the first
  // four known at DEPTH 1, the list is 5 and 6.
  int16_t highest = 6;
  if (DEPTH > 1) highest = 7;
  if (DEPTH > 2) highest = 8;
  int16_t candidates[spell_count];
  int n = 0;
  for (int16_t id = 1; id <= highest; ++id)
    if (SPELLS(id).KNOWN == FALSE) candidates[n++] = id;

  if (n >= 1) {
    SPELLTYPE& s = SPELLS(draw_candidate(candidates, n));
    s.KNOWN = TRUE;
    PLAYSFX(SFXSPELL);
    MSG = "Scroll found! Learned [" + s.NAME + "]!";
    NARR1 = "Brittle parchment crumbles to dust as the sigils burn into memory.";
    NARR2 = s.DESC + " (" + format_number(s.COST) + " MP)";
    NARR3 = "[New spell added to Grimoire | Press M to cast]";
  } else {
    add_capped(MP, 8, MAXMP);
    // Comes before the lines below, so they replace any that a level-up writes.
    GAINXP(15);
    MSG = "You read a familiar Arcane Scroll.";
    NARR1 = "You already mastered every ritual inked on this parchment.";
    NARR2 = "Residual power still lingers along the margins.";
    NARR3 = "[+8 MP | +15 XP]";
  }
}

void UPGRADERANDOMSPELL() {
  int16_t candidates[spell_count];
  int n = 0;
  // Depth plays no part here: a known spell qualifies until it reaches rank 3.
  for (int16_t id = 1; id <= spell_count; ++id)
    if ((SPELLS(id).KNOWN & flag(SPELLS(id).RANK < 3)) != 0) candidates[n++] = id;

  if (n >= 1) {
    SPELLTYPE& s = SPELLS(draw_candidate(candidates, n));
    s.RANK = static_cast<int16_t>(s.RANK + 1);
    MSG = "Greater Tome! [" + s.NAME + "] upgraded!";
    NARR1 = "Dense silver ink rewrites your grimoire into a deadlier form.";
    NARR2 = "Spell power increased by +50%.";
    // Shows the steps above the first rank, so rank 2 reads as +1 and rank 3 as +2.
    NARR3 = "[" + s.NAME + " is now Rank +" + format_number(s.RANK - 1) + "]";
  } else {
    add_capped(MP, 15, MAXMP);
    GAINXP(25);
    MSG = "You read a Greater Tome.";
    NARR1 = "All your known rituals are already at peak mastery.";
    NARR2 = "Arcane energy floods your veins instead.";
    NARR3 = "[+15 MP | +25 XP]";
  }
}
