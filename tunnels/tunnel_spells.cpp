/*
 * Casts the spells that work in a tunnel, choosing by id between a single-target attack, an area
 * effect and a teleport. Spells that need a target or a landing cell look for it first and return
 * with only a message if there is none, so neither MP nor the turn is spent. Casts that go through
 * pay, apply their effect, write the message lines and finish in epilogue, which closes the menu
 * and marks the turn as used.
 */
#include "tunnels/tunnel_spells.h"

#include "core/character_sheet.h"
#include "core/checks.h"
#include "core/distance.h"
#include "core/random_draws.h"
#include "core/sound_effects.h"
#include "core/state.h"
#include "encounters/spell_book.h"
#include "host/host.h"
#include "tunnels/relics.h"
#include "tunnels/tunnel_geometry.h"
#include "tunnels/tunnel_turn.h"

namespace {

int distance_to(const ENEMYTYPE& e) { return manhattan(e.X, e.Y, FPX, FPY); }


void epilogue() {
  SPELLSCASTCOUNT = static_cast<int16_t>(SPELLSCASTCOUNT + 1);
  PLAYSFX(SFXSPELL);
  SPELLMENUOPEN = FALSE;
  TURNCONSUMED = TRUE;
}

// Soul Bolt and Blood Siphon: the nearest visible horror in reach, the lower
// slot winning a tie.
void one_target(int16_t id, float m) {
  const int reach = id == SOULBOLT ? 6 : 5;
  int best = 999;
  int16_t target = 0;
  for (int16_t i = 1; i <= max_fp_enemies; ++i) {
    const ENEMYTYPE& e = FPENEMIES(i);
    if (e.ALIVE == 0) continue;
    const int d = distance_to(e);
    // The strict comparison keeps the lower slot on a tie. Reach counts grid steps while
    // visibility measures a straight line, and both must hold.
    if (FPTARGETVISIBLE(e.X, e.Y) != 0 && d < best && d <= reach) {
      best = d;
      target = i;
    }
  }
  if (target == 0) {
    MSG = "No visible tunnel horror is within range for " + SPELLS(id).NAME + ".";
    return;
  }
  pay_spell(id);
  int16_t damage;
  if (id == SOULBOLT) {
    // Before scaling, OCCULT 4 gives 24 for the bolt and 18 for the siphon.
    damage = scaled_amount(m, OCCULT * 3 + 12);
    FPENEMIES(target).STUN = 1;
    MSG = "A pale Soul Bolt streaks down the tunnel!";
    NARR1 = "Arcane fire tears through the horror.";
  } else {
    damage = scaled_amount(m, (OCCULT + 5) * 2);
    // Half the damage, rounded down, is offered as HP, counted from the full damage even if the
    // horror had less HP left.
    add_capped(HP, static_cast<float>(damage / 2), MAXHP);
    MSG = "Crimson threads pull vitality from the tunnel horror!";
    NARR1 = "Dark ichor vaporizes into warmth along your hands.";
  }
  ENEMYTYPE& e = FPENEMIES(target);
  e.HP = static_cast<int16_t>(e.HP - damage);
  if (e.HP < 1) {
    DEFEATFPENEMY(target);
    NARR2 = "The creature unravels completely into silence.";
    NARR3 = "[Dealt " + format_number(damage) + " dmg | Banished! | +3 MP]";
  } else {
    NARR2 = "The horror shudders and recoils.";
    NARR3 = "[Dealt " + format_number(damage) + " dmg | Enemy HP: " + format_number(e.HP) + "]";
  }
  epilogue();
}

// Veil Pulse, Salt Sigil and Abyssal Gaze: cast even when nothing is hit.
void area(int16_t id, float m) {
  pay_spell(id);
  int16_t damage = 0;
  // Salt Sigil matches neither line and keeps damage at 0; it stuns without touching HP.
  if (id == VEILPULSE) damage = scaled_amount(m, (OCCULT + 5) * 2);
  if (id == ABYSSALGAZE) damage = scaled_amount(m, OCCULT * 3 + 16);
  int16_t hits = 0;
  for (int16_t i = 1; i <= max_fp_enemies; ++i) {
    ENEMYTYPE& e = FPENEMIES(i);
    if (e.ALIVE == 0) continue;
    const int d = distance_to(e);
    // The pulse and the sigil go through rock; the gaze needs sight.
    const bool affected = (id == VEILPULSE && d <= 3) || (id == SALTSIGIL && d <= 4) ||
                          (id == ABYSSALGAZE && FPTARGETVISIBLE(e.X, e.Y) != 0);
    if (!affected) continue;
    hits = static_cast<int16_t>(hits + 1);
    if (id == VEILPULSE) {
      e.HP = static_cast<int16_t>(e.HP - damage);
      e.STUN = 2;
    } else if (id == SALTSIGIL) {
      e.STUN = 3;
    } else {
      e.HP = static_cast<int16_t>(e.HP - damage);
      e.STUN = 1;
    }
    if (e.HP < 1) DEFEATFPENEMY(i);
  }
  // Written after every kill, so these replace any level-up lines.
  if (id == VEILPULSE) {
    MSG = "You unleash a Veil Pulse in the tunnel!";
    NARR1 = "A ring of silver-violet light slams outward.";
    NARR2 = format_number(hits) + " nearby horror(s) are struck and stunned.";
    NARR3 = "[Veil Pulse: " + format_number(damage) + " dmg + 2t Stun | -12 MP]";
  } else if (id == SALTSIGIL) {
    // WILL 9 gives 9 / 2 + 6 = 10 sanity, granted even when no horror is hit.
    const int16_t gain = static_cast<int16_t>(WILL / 2 + 6);
    add_capped(SANITY, static_cast<float>(gain), MAXSANITY);
    MSG = "You carve a luminous Salt Sigil on the tunnel floor!";
    NARR1 = "White light pins nearby horrors in place.";
    NARR2 = format_number(hits) + " nearby horror(s) are stunned.";
    NARR3 = "[3t Stun | +" + format_number(gain) + " Sanity | -14 MP]";
  } else {
    MSG = "You open the Abyssal Gaze in the tunnel!";
    NARR1 = "A hollow starless void stares back through your eyes.";
    NARR2 = format_number(hits) + " visible horror(s) convulse.";
    NARR3 = "[Abyssal Gaze: " + format_number(damage) + " dmg | -16 MP]";
  }
  epilogue();
}

void cast_shadow_step() {
  // Each candidate replaces the choice with chance 1/count: all equally likely.
  int16_t count = 0;
  int16_t cx = 0, cy = 0;
  for (int16_t y = 2; y <= 10; ++y)
    for (int16_t x = 2; x <= 10; ++x) {
      if (FPMAP(x, y) != FPOPEN || FINDFPENEMYAT(x, y) != 0) continue;
      // The player's cell and its direct neighbours are refused, so the jump covers at least two
      // grid steps.
      if (manhattan(x, y, FPX, FPY) <= 1 || FPTARGETVISIBLE(x, y) == 0) continue;
      count = static_cast<int16_t>(count + 1);
      // The first candidate is taken for certain, as draw_int(1, 0) can only be 0. With three
      // candidates the first survives with 1/2 * 2/3 = 1/3, and the third is taken with 1/3.
      if (draw_int(count, 0) == 0) {
        cx = x;
        cy = y;
      }
    }
  if (count == 0) {
    MSG = "No clear visible shadow to step into.";
    return;
  }
  FPX = cx;
  FPY = cy;
  pay_spell(SHADOWSTEP);
  // Noted before the pickup, because a collected relic may no longer be active afterwards. Without
  // a relic, MSG still holds old text that must not be shown as a find.
  bool relic_there = false;
  for (int i = 1; i <= max_fp_items; ++i)
    if (FPITEMS(i).ACTIVE != 0 && FPITEMS(i).X == FPX && FPITEMS(i).Y == FPY) relic_there = true;
  CHECKFPPICKUPAT(FPX, FPY);
  // Saved before the spell's own headline replaces MSG, then shown in NARR2.
  const std::string headline = relic_there ? MSG : std::string();
  MSG = "You step through shadow into the tunnel.";
  NARR1 = "The air turns ice-cold as your silhouette reforms.";
  NARR2 = headline;
  NARR3 = "[Shadow Step cast | -9 MP]";
  epilogue();
}

}  // namespace

void CASTFPSPELL(int16_t id) {
  // Read before the cast pays or changes anything. An unknown id pays nothing and uses no turn.
  const float m = spell_power(id);
  switch (id) {
    case SOULBOLT:
    case BLOODSIPHON: one_target(id, m); break;
    case VEILPULSE:
    case SALTSIGIL:
    case ABYSSALGAZE: area(id, m); break;
    case SHADOWSTEP: cast_shadow_step(); break;
    default: GD_CHECK_KNOWN("tunnel spell", id, false); break;
  }
}
