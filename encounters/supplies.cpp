#include "encounters/supplies.h"

#include <string>

#include "core/character_sheet.h"
#include "core/checks.h"
#include "core/distance.h"
#include "core/screen_keys.h"
#include "core/state.h"
#include "host/host.h"
#include "tunnels/tunnel_turn.h"

namespace {

struct supply_lines {
  const char* msg;
  const char* narr1;
  const char* narr2;
  const char* summary;  // NARR3 before and after the amount
  const char* summary_end;
};

void write_lines(const supply_lines& l, float amount) {
  MSG = l.msg;
  NARR1 = l.narr1;
  NARR2 = l.narr2;
  // The summary names the whole amount, even when a cap swallowed some of it.
  NARR3 = std::string(l.summary) + format_whole(amount) + l.summary_end;
}

// Strikes and stuns every live horror of `horrors` within 4 of (x, y), walls
// or not; `kill` banishes one whose HP fell below 1. Returns how many it struck.
template <class horror_list, class kill_fn>
int16_t ward_strike(horror_list& horrors, int16_t x, int16_t y, int16_t damage, kill_fn kill) {
  int16_t struck = 0;
  for (int16_t i = 1; i <= horrors.size(); ++i) {
    ENEMYTYPE& e = horrors(i);
    if (e.ALIVE == 0 || manhattan(e.X, e.Y, x, y) >= 5) continue;
    e.HP = static_cast<int16_t>(e.HP - damage);
    e.STUN = 1;
    struck = static_cast<int16_t>(struck + 1);
    if (e.HP < 1) kill(i);
  }
  return struck;
}

void salt_ward() {
  const int16_t damage = static_cast<int16_t>(2 * WIT + 18);
  int16_t struck;
  if (GAMESTATE == TUNNEL) {
    struck = ward_strike(FPENEMIES, FPX, FPY, damage, DEFEATFPENEMY);
  } else {
    struck = ward_strike(ENEMIES, PX, PY, damage, [](int16_t i) {
      // Not a melee kill: no banishment counted, no Sanity or MP back.
      ENEMIES(i).ALIVE = FALSE;
      GAINXP(static_cast<int16_t>(DEPTH * 4 + 10));
    });
  }
  // Written after the kills, so these replace any level-up lines.
  MSG = "You scatter consecrated salt in a ring!";
  NARR1 = "Crystalline grains hiss against unseen things pressing close.";
  if (struck > 0) {
    NARR2 = "Shrieks echo through the dark as " + format_number(struck) + " nearby threat(s) recoil.";
    NARR3 = "[Salt ward struck nearby foes for " + format_number(damage) + "]";
  } else {
    NARR2 = "No shadow crosses the salt line, though something hisses far off.";
    NARR3 = "[Salt ward laid around you]";
  }
}

// The five supplies that act on the player, alike in the cellar and in a
// tunnel: the amount, the pools it fills and the lines. False for any other kind.
bool use_on_player(int16_t kind) {
  float amount;
  switch (kind) {
    case BANDAGE:
      amount = static_cast<float>(3 * WIT + 25);
      add_capped(HP, amount, MAXHP);
      write_lines({"You bind your wounds with a Bandage.",
                   "Clean cloth tightens around bleeding cuts despite shaking hands.",
                   "Your breathing slows as steady warmth returns.", "[+", " HP recovered]"},
                  amount);
      return true;
    case LAUDANUM:
      amount = static_cast<float>(3 * WIT + 25);
      add_capped(SANITY, amount, MAXSANITY);
      write_lines({"You swallow a measure of Laudanum.", "The bitter tincture dulls the ringing voices in your skull.",
                   "Shadows stop stretching into faces at the edge of your sight.", "[+", " Sanity recovered]"},
                  amount);
      return true;
    case LANTERNOIL:
      amount = static_cast<float>(4 * WIT + 50);
      add_capped(LANTERN, amount, 100);
      write_lines({"You top off the lantern with fresh oil.",
                   "The wick catches cleanly, pushing back the encroaching dark.",
                   "Light cuts sharp edges across the damp stone.", "[+", " Lantern Fuel restored]"},
                  amount);
      return true;
    case SOULVIAL:
      amount = static_cast<float>(2 * OCCULT + 20);
      add_capped(MP, amount, MAXMP);
      add_capped(SANITY, 10, MAXSANITY);
      write_lines({"You uncap a glowing Soul Vial.", "Pale mist coils into your lungs, sharp as winter ozone.",
                   "Your thoughts clear and arcane resonance surges back.", "[+", " MP | +10 Sanity]"},
                  amount);
      return true;
    case CRIMSONELIXIR:
      amount = static_cast<float>(3 * WIT + 45);
      add_capped(HP, amount, MAXHP);
      add_capped(SANITY, 15, MAXSANITY);
      write_lines({"You drink the thick Crimson Elixir.", "Metallic heat knits torn muscle and steadies your pulse.",
                   "A rare relic from the deeper wall-tunnels.", "[+", " HP | +15 Sanity]"},
                  amount);
      return true;
    default:
      GD_CHECK_KNOWN("item kind", kind, false);
      return false;
  }
}

}  // namespace

void USEINVENTORYSLOT(int16_t slot) {
  if (slot < 1 || slot > pack_slots) return;
  INVSLOTTYPE& s = INVENTORY(slot);
  if (s.COUNT < 1 || s.KIND == EMPTY) {
    MSG = "Slot " + format_number(slot) + " is empty.";
    return;
  }
  TURNCONSUMED = TRUE;
  if (s.KIND == SALTCHARM)
    salt_ward();
  else if (!use_on_player(s.KIND))
    return;
  // One item used, whatever it was.
  s.COUNT = static_cast<int16_t>(s.COUNT - 1);
}
