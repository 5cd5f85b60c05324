/*
 * Takes a spell id from the grimoire through the cost test, then either to the tunnel form or to
 * the matching cellar routine. Each cellar routine pays for itself once it is sure to act and
 * reports whether it did. Only a true answer reaches the shared ending, which counts the cast,
 * plays the sound, closes the grimoire and uses the turn. Healing, fuel, movement and stunning
 * spells live here; the damaging ones are called from elsewhere.
 */
#include "encounters/casting.h"

#include "core/character_sheet.h"
#include "core/distance.h"
#include "core/random_draws.h"
#include "core/sound_effects.h"
#include "core/state.h"
#include "encounters/attack_spells.h"
#include "encounters/pack.h"
#include "encounters/spell_book.h"
#include "floors/lore.h"
#include "floors/map_queries.h"
#include "floors/room_narration.h"
#include "host/host.h"
#include "tunnels/tunnel_spells.h"

namespace {

bool cast_candle_ward(float m) {
  pay_spell(CANDLEWARD);
  const float heal = scaled_amount(m, OCCULT * 2 + 8);
  // Integer halving comes before the power is applied, so WILL 4 and 5 both start from 6.
  const float calm = scaled_amount(m, WILL / 2 + 4);
  add_capped(HP, heal, MAXHP);
  add_capped(SANITY, calm, MAXSANITY);
  MSG = "You trace a Candle Ward in the air!";
  NARR1 = "Warm amber sigils steady your pulse and mend shallow cuts.";
  NARR2 = "The whispers outside the circle sound distant for a moment.";
  NARR3 = "[+" + format_number(heal) + " HP | +" + format_number(calm) + " Sanity | -6 MP]";
  return true;
}

bool cast_lantern_rite(float m) {
  pay_spell(LANTERNRITE);
  const float fuel = scaled_amount(m, WIT * 2 + 25);
  // The lantern has no maximum in the shared state; its limit of 100 is given here.
  add_capped(LANTERN, fuel, 100);
  MSG = "You perform the Lantern Rite!";
  NARR1 = "Arcane sparks feed the wick, burning bright without oil.";
  NARR2 = "Shadows peel back from the damp walls.";
  NARR3 = "[+" + format_number(fuel) + " Lantern Fuel | -10 MP]";
  return true;
}

bool cast_shadow_step() {
  bool found = false;
  // Picks cells at random and takes the first that fits, giving up after 60. A refusal is
  // therefore possible even when a suitable cell exists.
  for (int tries = 1; tries <= 60 && !found; ++tries) {
    // The draws cover columns 2 to 53 and rows 2 to 18, which leaves out the outer edge of the 54
    // by 19 map.
    const int16_t tx = draw_int(52, 2);
    const int16_t ty = draw_int(17, 2);
    const TILETYPE& cell = MAPGRID(tx, ty);
    // Bitwise tests rely on flags being -1 or 0: ~(-1) is 0 and rules out stairs, but a flag
    // stored as 1 would become -2 and let them pass. The distance test below rejects the player's
    // own cell and its direct neighbours.
    if ((cell.VISIBLE & cell.WALKABLE & ~cell.ISSTAIRS) != 0 && FINDENEMYAT(tx, ty) == 0 &&
        manhattan(tx, ty, PX, PY) > 1) {
      PX = tx;
      PY = ty;
      found = true;
    }
  }
  if (!found) {
    MSG = "No clear visible shadow to step into.";
    return false;
  }
  // Paid only once a landing cell is found, so a failed search costs no MP.
  pay_spell(SHADOWSTEP);
  // Arrive as a step would; the jump's own lines then replace theirs.
  CHECKROOMENTRY();
  // PX and PY already hold the new cell, so these checks act on the place of arrival.
  CHECKPICKUPAT(PX, PY);
  CHECKLOREAT(PX, PY);
  MSG = "You dissolve into shadow and step across the room!";
  NARR1 = "The air turns ice-cold as your silhouette reforms elsewhere.";
  NARR2 = "Distant footsteps echo behind where you used to stand.";
  NARR3 = "[Shadow Step cast | -9 MP]";
  return true;
}

bool cast_salt_sigil() {
  pay_spell(SALTSIGIL);
  int16_t hits = 0;
  for (int16_t i = 1; i <= max_enemies; ++i) {
    ENEMYTYPE& e = ENEMIES(i);
    // Range alone counts here, so horrors out of sight are pinned as well.
    if (e.ALIVE != 0 && manhattan(e.X, e.Y, PX, PY) <= 4) {
      e.STUN = 3;
      hits = static_cast<int16_t>(hits + 1);
    }
  }
  // Uses WILL directly and takes no spell power, so rank does not enter the sum here: WILL 5 gives
  // 2 + 6 = 8.
  const float calm = static_cast<float>(WILL / 2 + 6);
  add_capped(SANITY, calm, MAXSANITY);
  MSG = "You carve a luminous Salt Sigil on the floor!";
  NARR1 = "White light pins nearby horrors in place for 3 turns.";
  NARR2 = "Your mind steadies behind the consecrated barrier.";
  NARR3 = "[Stunned " + format_number(hits) + " foe(s) 3t | +" + format_number(calm) + " Sanity | -14 MP]";
  return true;
}

}  // namespace

void CASTSPELL(int16_t id) {
  const SPELLTYPE& spell = SPELLS(id);
  const float m = spell_power(id);
  // Tested ahead of the tunnel hand-off, so it guards both forms. MP equal to the cost is enough.
  if (static_cast<float>(spell.COST) > MP) {
    MSG = "Not enough MP for " + spell.NAME + " (need " + format_number(spell.COST) + ").";
    return;
  }
  // In a tunnel every spell that touches the map has a form of its own there.
  if (GAMESTATE == TUNNEL && id != CANDLEWARD && id != LANTERNRITE) {
    CASTFPSPELL(id);
    // Leaves before the shared ending below, so nothing there applies to a cast handed to the
    // tunnel routine.
    return;
  }

  bool acted = false;
  switch (id) {
    case CANDLEWARD: acted = cast_candle_ward(m); break;
    case SOULBOLT: acted = cast_soul_bolt(m); break;
    case VEILPULSE: acted = cast_veil_pulse(m); break;
    case LANTERNRITE: acted = cast_lantern_rite(m); break;
    case SHADOWSTEP: acted = cast_shadow_step(); break;
    case BLOODSIPHON: acted = cast_blood_siphon(m); break;
    case SALTSIGIL: acted = cast_salt_sigil(); break;
    case ABYSSALGAZE: acted = cast_abyssal_gaze(m); break;
    default: break;
  }
  // A spell that refused has already written its reason to MSG; returning here keeps the grimoire
  // open and the turn unspent.
  if (!acted) return;
  SPELLSCASTCOUNT = static_cast<int16_t>(SPELLSCASTCOUNT + 1);
  PLAYSFX(SFXSPELL);
  SPELLMENUOPEN = FALSE;
  TURNCONSUMED = TRUE;
}
