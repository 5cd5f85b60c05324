/*
 * Resolves one player blow, writing straight into the shared ENEMIES entry, the message lines and
 * the player's pools. Damage comes off HP first, then the lines are written, and only after that
 * may BLINKENEMY replace NARR2 with its own text. The kill comes last because its four lines
 * replace those of the blow. The critical is rolled before the blink, and that order fixes which
 * draw each one gets.
 */
#include "encounters/melee.h"

#include <string>

#include "core/character_sheet.h"
#include "core/checks.h"
#include "core/random_draws.h"
#include "core/sound_effects.h"
#include "core/state.h"
#include "encounters/horrors_turn.h"
#include "host/host.h"

namespace {

struct blow_text {
  const char* msg;
  const char* narr1;
  const char* narr2;
};

// Indexed by kind - 1.
const blow_text lines_by_kind[4] = {
    {"You swing wildly at the Whisperer!", "Your strike passes through swirling mist and cold static.",
     "The voice wavers as iron disrupts its hold for a beat."},
    {"You slam your blackjack into the Stalker!", "Heavy weight connects with wet bone and matted hide.",
     "The Stalker staggers back, snarling in the dim light."},
    {"You strike at the Mirror-Shade!", "Your blow ripples across a shifting surface of dark glass.",
     "A fractured reflection wavers, losing its grip on your mind."},
    {"You clash with the Sublevel Warden!", "Iron rings against rusted brass and petrified bone.",
     "The Warden's lantern eye flares in fury."},
};

}  // namespace

float MAX(int16_t a, int16_t b) { return a > b ? static_cast<float>(a) : static_cast<float>(b); }

void PLAYERATTACKENEMY(int16_t idx) {
  ENEMYTYPE& e = ENEMIES(idx);

  // Every class rolls for a critical blow.
  const int16_t crit = flag(roll_percent(PHYSICALCRITCHANCE()));
  const std::string crit_text = crit != 0 ? " CRIT!" : "";

  // Stat quotients drop their fraction: MIGHT 4 and WIT 5 against a Mirror-Shade give 4 + 2 + 8 =
  // 14.
  int damage = 0;
  switch (e.KIND) {
    case WHISPERER: damage = MIGHT + 6; break;
    case STALKER: damage = 2 * MIGHT + 12; break;
    case MIRRORSHADE: damage = MIGHT + WIT / 2 + 8; break;
    case WARDEN: damage = 2 * MIGHT + 10; break;
    default: GD_CHECK_KNOWN("horror kind", e.KIND, false); break;
  }
  if (PLAYERCLASS == BRAWLER) damage += 2;
  // The Brawler's bonus is already in, so a critical multiplies it too. Halves go to the even
  // side: 11 becomes 16.5 and then 16, 13 becomes 19.5 and then 20.
  if (crit != 0) damage = round_even(static_cast<float>(damage) * 1.5f);
  const int16_t dmg = static_cast<int16_t>(damage);

  e.HP = static_cast<int16_t>(e.HP - dmg);

  if (e.KIND >= WHISPERER && e.KIND <= WARDEN) {
    const blow_text& l = lines_by_kind[e.KIND - 1];
    MSG = l.msg;
    NARR1 = l.narr1;
    NARR2 = l.narr2;
  }
  // Only the figure shown stops at 0; the stored HP may be negative, which the kill test below
  // accepts.
  NARR3 = "[Dealt " + format_number(dmg) + " dmg" + crit_text + " | " +
          (e.KIND == WARDEN ? "Warden" : "Enemy") + " HP: " + format_number(MAX(0, e.HP)) + "]";

  if (e.KIND == MIRRORSHADE) {
    // Drawn even when the blow killed it, so the draw sequence stays the same.
    const bool blink = roll_percent(50);
    if (e.HP > 0 && blink) BLINKENEMY(idx);
  }

  PLAYSFX(SFXSTRIKE);

  if (e.HP < 1) {
    e.ALIVE = FALSE;
    KILLSCOUNT = static_cast<int16_t>(KILLSCOUNT + 1);
    // WILL 5 restores 6 + 2 = 8 Sanity, before the cap.
    SANITY = SANITY + 6 + static_cast<float>(WILL / 2);
    if (SANITY > MAXSANITY) SANITY = MAXSANITY;
    // At DEPTH 3 a Warden pays (3 + 5) * 8 = 64 XP, another horror 3 * 5 + 15 = 30.
    int16_t mp_gain, reward;
    if (e.KIND == WARDEN) {
      mp_gain = 10;
      reward = static_cast<int16_t>((DEPTH + 5) * 8);
    } else {
      mp_gain = 2;
      reward = static_cast<int16_t>(DEPTH * 5 + 15);
    }
    add_capped(MP, static_cast<float>(mp_gain), MAXMP);
    GAINXP(reward);
    // Replaces any level-up lines; the level-up itself stands.
    MSG = "The horror dissolves into ash and quiet.";
    NARR1 = "The oppressive weight on your mind lifts for a brief moment.";
    NARR2 = "Only silence and dripping water remain on the stone.";
    NARR3 = "[Enemy banished | +" + format_number(reward) + " XP | +" + format_number(mp_gain) +
            " MP | Sanity steadied]";
  }
}
