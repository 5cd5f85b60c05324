#include "encounters/supplies.h"

#include <cstdlib>
#include <string>

#include "core/character_sheet.h"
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
  NARR3 = std::string(l.summary) + format_number(round_even(amount)) + l.summary_end;
}

int16_t manhattan(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  return static_cast<int16_t>(std::abs(x1 - x2) + std::abs(y1 - y2));
}

// Strikes and stuns every live horror within 4 of the player, walls or not.
void salt_ward(INVSLOTTYPE& slot) {
  int16_t struck = 0;
  const int16_t damage = static_cast<int16_t>(2 * WIT + 18);
  if (GAMESTATE == TUNNEL) {
    for (int i = 1; i <= max_fp_enemies; ++i) {
      ENEMYTYPE& e = FPENEMIES(i);
      if (e.ALIVE == 0 || manhattan(e.X, e.Y, FPX, FPY) >= 5) continue;
      e.HP = static_cast<int16_t>(e.HP - damage);
      e.STUN = 1;
      struck = static_cast<int16_t>(struck + 1);
      if (e.HP < 1) DEFEATFPENEMY(static_cast<int16_t>(i));
    }
  } else {
    for (int i = 1; i <= max_enemies; ++i) {
      ENEMYTYPE& e = ENEMIES(i);
      if (e.ALIVE == 0 || manhattan(e.X, e.Y, PX, PY) >= 5) continue;
      e.HP = static_cast<int16_t>(e.HP - damage);
      e.STUN = 1;
      struck = static_cast<int16_t>(struck + 1);
      if (e.HP < 1) {
        // Not a melee kill: no banishment counted, no Sanity or MP back.
        e.ALIVE = FALSE;
        GAINXP(static_cast<int16_t>(DEPTH * 4 + 10));
      }
    }
  }
  slot.COUNT = static_cast<int16_t>(slot.COUNT - 1);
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

}  // namespace

void USEINVENTORYSLOT(int16_t slot) {
  if (slot < 1 || slot > pack_slots) return;
  INVSLOTTYPE& s = INVENTORY(slot);
  if (s.COUNT < 1 || s.KIND == EMPTY) {
    MSG = "Slot " + format_number(slot) + " is empty.";
    return;
  }
  TURNCONSUMED = TRUE;
  float amount = 0;
  switch (s.KIND) {
    case BANDAGE:
      amount = static_cast<float>(3 * WIT + 25);
      add_capped(HP, amount, MAXHP);
      s.COUNT = static_cast<int16_t>(s.COUNT - 1);
      write_lines({"You bind your wounds with a Bandage.",
                  "Clean cloth tightens around bleeding cuts despite shaking hands.",
                  "Your breathing slows as steady warmth returns.", "[+", " HP recovered]"},
                 amount);
      break;
    case LAUDANUM:
      amount = static_cast<float>(3 * WIT + 25);
      add_capped(SANITY, amount, MAXSANITY);
      s.COUNT = static_cast<int16_t>(s.COUNT - 1);
      write_lines({"You swallow a measure of Laudanum.", "The bitter tincture dulls the ringing voices in your skull.",
                  "Shadows stop stretching into faces at the edge of your sight.", "[+", " Sanity recovered]"},
                 amount);
      break;
    case LANTERNOIL:
      amount = static_cast<float>(4 * WIT + 50);
      add_capped(LANTERN, amount, 100);
      s.COUNT = static_cast<int16_t>(s.COUNT - 1);
      write_lines({"You top off the lantern with fresh oil.",
                  "The wick catches cleanly, pushing back the encroaching dark.",
                  "Light cuts sharp edges across the damp stone.", "[+", " Lantern Fuel restored]"},
                 amount);
      break;
    case SALTCHARM:
      salt_ward(s);
      break;
    case SOULVIAL:
      amount = static_cast<float>(2 * OCCULT + 20);
      add_capped(MP, amount, MAXMP);
      add_capped(SANITY, 10, MAXSANITY);
      s.COUNT = static_cast<int16_t>(s.COUNT - 1);
      write_lines({"You uncap a glowing Soul Vial.", "Pale mist coils into your lungs, sharp as winter ozone.",
                  "Your thoughts clear and arcane resonance surges back.", "[+", " MP | +10 Sanity]"},
                 amount);
      break;
    case CRIMSONELIXIR:
      amount = static_cast<float>(3 * WIT + 45);
      add_capped(HP, amount, MAXHP);
      add_capped(SANITY, 15, MAXSANITY);
      s.COUNT = static_cast<int16_t>(s.COUNT - 1);
      write_lines({"You drink the thick Crimson Elixir.", "Metallic heat knits torn muscle and steadies your pulse.",
                  "A rare relic from the deeper wall-tunnels.", "[+", " HP | +15 Sanity]"},
                 amount);
      break;
    default:
      break;
  }
}
