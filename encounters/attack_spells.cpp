/*
 * Carries out the four attack spells on the cellar floor. Soul Bolt and Blood Siphon look for a
 * single target first and refuse without paying if there is none; Veil Pulse and Abyssal Gaze pay
 * at once and may strike nobody. All of them work directly on the shared ENEMIES array, where a
 * dead horror keeps its slot with ALIVE cleared. The four message lines are written last, from the
 * results of the strike.
 */
#include "encounters/attack_spells.h"

#include <cstdint>

#include "core/character_sheet.h"
#include "core/distance.h"
#include "core/state.h"
#include "encounters/spell_book.h"
#include "host/host.h"

namespace {

int16_t distance_to(const ENEMYTYPE& e) { return manhattan(e.X, e.Y, PX, PY); }

bool in_sight(const ENEMYTYPE& e) { return MAPGRID(e.X, e.Y).VISIBLE != 0; }

// The nearest living horror in sight within `range`, lowest index on a tie; 0 none.
int16_t nearest_target(int16_t range) {
  // Only has to exceed the ranges asked for (5 and 6), since a horror must pass the range test
  // before it can replace this value.
  int16_t best = 999;
  int16_t target = 0;
  for (int16_t i = 1; i <= max_enemies; ++i) {
    const ENEMYTYPE& e = ENEMIES(i);
    if (e.ALIVE == 0 || !in_sight(e)) continue;
    const int16_t d = distance_to(e);
    // The strict comparison with `best` keeps the first of two equally near horrors: at distances
    // 4, 3, 3 the second slot wins.
    if (d <= range && d < best) {
      best = d;
      target = i;
    }
  }
  return target;
}

// A struck horror below 1 HP dies; every kind gives the same experience.
bool kill_if_spent(ENEMYTYPE& e) {
  // Must run after the damage is subtracted. HP of exactly 1 survives, while 0 or less dies and
  // earns experience, for example 30 at DEPTH 3.
  if (e.HP >= 1) return false;
  e.ALIVE = FALSE;
  GAINXP(static_cast<int16_t>(DEPTH * 5 + 15));
  return true;
}

// Strikes and stuns every live horror `reaches` picks; returns how many.
template <class reach_test>
int16_t strike_all(int16_t dmg, int16_t stun, reach_test reaches) {
  int16_t hits = 0;
  for (int16_t i = 1; i <= max_enemies; ++i) {
    ENEMYTYPE& e = ENEMIES(i);
    if (e.ALIVE == 0 || !reaches(e)) continue;
    e.HP = static_cast<int16_t>(e.HP - dmg);
    // Stun is set, not added, so a new strike replaces whatever was left of an older one, even if
    // that was longer.
    e.STUN = stun;
    // Counts the horrors struck, including those the next line kills, so the message covers both.
    hits = static_cast<int16_t>(hits + 1);
    kill_if_spent(e);
  }
  return hits;
}

}  // namespace

bool cast_soul_bolt(float power) {
  // The target is found before pay_spell so that a refusal costs nothing.
  const int16_t target = nearest_target(6);
  if (target == 0) {
    MSG = "No visible horror within range (6) for Soul Bolt.";
    return false;
  }
  pay_spell(SOULBOLT);
  ENEMYTYPE& e = ENEMIES(target);
  // The base grows by 3 per point of OCCULT: with OCCULT 4 it is 24 before the cast's power is
  // applied.
  const int16_t dmg = scaled_amount(power, OCCULT * 3 + 12);
  e.HP = static_cast<int16_t>(e.HP - dmg);
  e.STUN = 1;
  MSG = "A pale Soul Bolt streaks across the dark!";
  NARR1 = "Arcane fire tears through the horror, scattering cold ash.";
  if (e.HP < 1) {
    // The kill is handled here instead of through kill_if_spent because this spell also restores
    // Sanity. The experience formula is the same in both places and must be kept in step.
    e.ALIVE = FALSE;
    // WILL is halved as an integer, so WILL 5 gives 6 + 2 = 8 Sanity, held to MAXSANITY by the
    // next line.
    SANITY = SANITY + 6 + static_cast<float>(WILL / 2);
    if (SANITY > MAXSANITY) SANITY = MAXSANITY;
    GAINXP(static_cast<int16_t>(DEPTH * 5 + 15));
    NARR2 = "The creature unravels completely into silence.";
    NARR3 = "[Dealt " + format_number(dmg) + " dmg | Enemy banished! | -8 MP]";
  } else {
    NARR2 = "It shrieks and recoils, momentarily staggered.";
    NARR3 = "[Dealt " + format_number(dmg) + " dmg | Enemy HP: " + format_number(e.HP) + " | -8 MP]";
  }
  return true;
}

bool cast_blood_siphon(float power) {
  const int16_t target = nearest_target(5);
  if (target == 0) {
    MSG = "No visible horror within range (5) for Blood Siphon.";
    return false;
  }
  pay_spell(BLOODSIPHON);
  ENEMYTYPE& e = ENEMIES(target);
  const int16_t dmg = scaled_amount(power, OCCULT * 2 + 10);
  // Healing follows the damage rolled up by the spell, not the HP the horror had left: 15 damage
  // heals 7, the half dropped, even against a horror with 4 HP.
  const float heal = static_cast<float>(dmg / 2);
  e.HP = static_cast<int16_t>(e.HP - dmg);
  add_capped(HP, heal, MAXHP);
  MSG = "Crimson threads pull vitality from the horror!";
  NARR1 = "Dark ichor vaporizes into warmth along your hands.";
  // Clears ALIVE and grants the experience as well as answering, so it must be called exactly once
  // per strike.
  if (kill_if_spent(e)) {
    NARR2 = "The creature collapses into dry husks.";
    NARR3 = "[Drained " + format_number(dmg) + " HP | Healed +" + format_number(heal) + " | Enemy banished!]";
  } else {
    NARR2 = "The horror shudders as its strength ebbs into you.";
    NARR3 = "[Dealt " + format_number(dmg) + " dmg | Healed +" + format_number(heal) + " HP | -11 MP]";
  }
  return true;
}

bool cast_veil_pulse(float power) {
  // Paid before looking for anyone: with no foe near, the spell still counts as cast and uses its
  // MP.
  pay_spell(VEILPULSE);
  const int16_t dmg = scaled_amount(power, OCCULT * 2 + 10);
  // Distance alone decides, with no sight test, so horrors hidden behind a wall within 3 are
  // struck too.
  const int16_t hits = strike_all(dmg, 2, [](const ENEMYTYPE& e) { return distance_to(e) <= 3; });
  MSG = "You unleash a Veil Pulse!";
  NARR1 = "A ring of silver-violet light slams outward from your chest.";
  if (hits > 0) {
    NARR2 = format_number(hits) + " nearby horror(s) shriek and stagger back!";
    NARR3 = "[Veil Pulse: " + format_number(dmg) + " dmg + 2t Stun to " + format_number(hits) + " foe(s) | -12 MP]";
  } else {
    NARR2 = "The shockwave echoes off damp stone, finding no foes nearby.";
    NARR3 = "[Veil Pulse cast | -12 MP]";
  }
  return true;
}

bool cast_abyssal_gaze(float power) {
  pay_spell(ABYSSALGAZE);
  const int16_t dmg = scaled_amount(power, OCCULT * 3 + 16);
  // The opposite of Veil Pulse: any horror on a visible cell is struck, however far away.
  const int16_t hits = strike_all(dmg, 1, in_sight);
  MSG = "You open the Abyssal Gaze!";
  NARR1 = "A hollow starless void stares back through your eyes.";
  if (hits > 0) {
    NARR2 = format_number(hits) + " visible horror(s) convulse under the crushing dread.";
    NARR3 = "[Abyssal Gaze: " + format_number(dmg) + " dmg to " + format_number(hits) + " foe(s) | -16 MP]";
  } else {
    NARR2 = "Only empty flagstones reflect the dark pressure.";
    NARR3 = "[Abyssal Gaze cast | -16 MP]";
  }
  return true;
}
