/*
 * Turns a horror's landed attack into losses of HP and Sanity. UPDATEENEMIES calls it at most once
 * a turn and clears the wind-up itself, so this code only reads the horror's kind. A successful
 * dodge ends the call before any loss; otherwise depth raises the losses, the player's stats lower
 * them, and a minimum for each kind is applied before the pools shrink.
 */
#include "encounters/mental_attacks.h"

#include <string>

#include "core/checks.h"
#include "core/random_draws.h"
#include "core/screen_keys.h"
#include "core/sound_effects.h"
#include "core/state.h"
#include "host/host.h"

namespace {

struct strike_text {
  const char* msg;
  const char* narr1;
  const char* narr2;
  const char* tag;
};

// Indexed by kind - 1.
const strike_text lines_by_kind[4] = {
    {"The Whisperer invades your thoughts!",
     "A voice like dry paper speaks your own doubts directly behind your eyes.",
     "Your WILL holds back the worst of the panic as shadows circle.", "Paranoia"},
    {"The Stalker lunges out of your blind spot!",
     "It mirrors your breathing before striking, making you feel hunted from within.",
     "Claws tear at your coat while your guard blunts the worst of the blow.", "Terror"},
    {"A Mirror-Shade warps your perception!",
     "The dark shows your own pale face staring back with hollow eyes.",
     "Your WIT and WILL anchor you before the hallucination takes hold.", "Hallucination"},
    {"The Sublevel Warden brings down its iron key!",
     "A heavy blow shakes the flagstones beneath your boots.",
     "Its brass lantern sears your mind with forgotten verdicts.", "Warden"},
};

}  // namespace

void TRIGGERMENTALATTACK(int16_t idx) {
  const int16_t kind = ENEMIES(idx).KIND;

  // Three percent for each point of AGILITY: 11 gives 33, while 12 would give 36 and is held at
  // 35.
  int16_t dodge = static_cast<int16_t>(3 * AGILITY);
  if (dodge > 35) dodge = 35;
  if (roll_percent(dodge)) {
    MSG = "You sidestep the horror's lunge!";
    NARR1 = "Your quick footing carries you clear of grasping shadows.";
    NARR2 = "Cold air snaps shut where you stood a moment ago.";
    NARR3 = "[Dodged! | AGILITY saved you from harm]";
    return;
  }

  // Losses are whole numbers worked out in 16 bits and held as reals.
  int hp_loss = 0, sanity_loss = 0, hp_min = 0, sanity_min = 0;
  // Each quotient drops its fraction before it is subtracted. A Stalker at DEPTH 2 against MIGHT 7
  // and WILL 5 takes 4 - 3 + 5 = 6 HP and 2 - 2 + 4 = 4 Sanity.
  switch (kind) {
    case WHISPERER:
      hp_loss = DEPTH - MIGHT / 3 + 2;
      sanity_loss = 2 * DEPTH - WILL + 8;
      hp_min = 1;
      sanity_min = 2;
      break;
    case STALKER:
      hp_loss = 2 * DEPTH - MIGHT / 2 + 5;
      sanity_loss = DEPTH - WILL / 2 + 4;
      hp_min = 2;
      sanity_min = 1;
      break;
    case MIRRORSHADE:
      hp_loss = DEPTH - MIGHT / 3 + 3;
      // The two stats are added before halving, so WILL 3 and WIT 5 take off 4, not 1 + 2 = 3.
      sanity_loss = 2 * DEPTH - (WILL + WIT) / 2 + 9;
      hp_min = 1;
      sanity_min = 2;
      break;
    case WARDEN:
      hp_loss = 2 * DEPTH - MIGHT / 2 + 8;
      sanity_loss = DEPTH - WILL / 2 + 8;
      hp_min = 3;
      sanity_min = 2;
      break;
    default:
      GD_CHECK_KNOWN("horror kind", kind, false);
      return;  // only the four kinds strike
  }
  float hp = static_cast<float>(hp_loss);
  float san = static_cast<float>(sanity_loss);
  if (PLAYERCLASS == MEDIUM) san -= 2;
  // The minimums come after the Medium's reduction, so it never goes below them.
  if (hp < static_cast<float>(hp_min)) hp = static_cast<float>(hp_min);
  // High stats can push a loss below zero, which would heal the player without these minimums. A
  // Whisperer at DEPTH 1 against WILL 12 works out to -2 Sanity and still takes 2.
  if (san < static_cast<float>(sanity_min)) san = static_cast<float>(sanity_min);

  // Not clamped: the main loop ends the run once a pool is at 0 or below.
  HP -= hp;
  SANITY -= san;

  // The index is in range because the switch has already returned for any other kind.
  const strike_text& l = lines_by_kind[kind - 1];
  MSG = l.msg;
  NARR1 = l.narr1;
  NARR2 = l.narr2;
  NARR3 = "[" + format_whole(hp) + " HP lost | " + format_whole(san) +
          " Sanity lost - " + l.tag + "]";

  // Tested after the losses, so the tone reflects the pools as the strike leaves them.
  if (HP < 0.35f * MAXHP || SANITY < 0.35f * MAXSANITY) PLAYSFX(SFXDANGER);
}
