/*
 * Offers three boons after a descent and applies the chosen one. descend() calls
 * PREPAREFLOORREWARDS, which stores the ids in FLOORREWARDOFFER; the screen and the key handler
 * both read that array, so the number shown is the boon given. Choosing applies the boon,
 * refreshes the view and returns the game to the cellar.
 */
#include "core/floor_rewards.h"

#include <utility>

#include "core/character_sheet.h"
#include "core/random_draws.h"
#include "core/screen_keys.h"
#include "core/state.h"
#include "floors/field_of_view.h"
#include "host/host.h"

namespace {
const char* boon_title(int16_t id) {
  switch (id) {
    case IRONRESOLVE: return "Iron Resolve";
    case STEADYMIND: return "Steady Mind";
    case ARCANERESERVOIR: return "Arcane Reservoir";
    case DEEPOIL: return "Deep Oil";
    case HARDEARNEDINSIGHT: return "Hard-Earned Insight";
    default: return "";
  }
}

const char* boon_description(int16_t id) {
  switch (id) {
    case IRONRESOLVE: return "+10 maximum HP and restore 10 HP";
    case STEADYMIND: return "+10 maximum Sanity and restore 10 Sanity";
    case ARCANERESERVOIR: return "+8 maximum MP and restore 8 MP";
    case DEEPOIL: return "Restore up to 35 Lantern fuel";
    case HARDEARNEDINSIGHT: return "Gain 1 unspent stat point";
    default: return "";
  }
}

// Writes all four message lines, clearing NARR2 so that no line from the descent text remains
// beside the boon's.
void report(const char* msg, const char* narr1, const char* narr3) {
  MSG = msg;
  NARR1 = narr1;
  NARR2 = "";
  NARR3 = narr3;
}
}  // namespace

void PREPAREFLOORREWARDS() {
  // Entry 0 is padding, so that positions match the ids counted from 1.
  int16_t table[6] = {0, 1, 2, 3, 4, 5};  // entries 1..5 used
  for (int16_t i = 1; i <= 3; ++i) {
    // A partial shuffle: round i swaps a pick from positions i to 5 into position i, and later
    // rounds leave that position alone, so no boon repeats. If the first pick is position 4, the
    // table becomes 4, 2, 3, 1, 5 and boon 4 is offered first.
    const int16_t j = draw_int(6 - i, i);
    std::swap(table[i], table[j]);
    FLOORREWARDOFFER(i) = table[i];
  }
}

void RENDERFLOORREWARD() {
  screen_clear();
  PRINTAT(3, 22, 14, 0, "THE CELLAR OFFERS A MOMENT OF QUIET", 40);
  PRINTAT(5, 25, 7, 0, "Depth " + format_number(DEPTH) + " - choose one boon", 35);
  for (int16_t i = 1; i <= 3; ++i) {
    const int16_t id = FLOORREWARDOFFER(i);
    // The titles land on rows 8, 12 and 16, each with its description one row below.
    const auto row = static_cast<int16_t>(4 * (i + 1));
    std::string title = "[";
    title += format_number(i);
    title += "] ";
    title += boon_title(id);
    PRINTAT(row, 18, 11, 0, title, 48);
    PRINTAT(static_cast<int16_t>(row + 1), 22, 7, 0, boon_description(id), 48);
  }
  PRINTAT(21, 24, 14, 0, "Press 1, 2, or 3 to choose", 30);
}

void HANDLEFLOORREWARDINPUT(const std::string& key) {
  const int16_t n = GETNUMBERKEY(key);
  // This check also guards the lookup below, whose index must be from 1 to 3.
  if (n < 1 || n > 3) return;
  APPLYFLOORREWARD(FLOORREWARDOFFER(n));
  UPDATEFOV();  // Deep Oil can widen the lantern's reach
  // No turn is marked as used, so the horrors do not move in answer to the choice.
  GAMESTATE = CELLAR;
}

void APPLYFLOORREWARD(int16_t id) {
  switch (id) {
    case IRONRESOLVE:
      // In the boons that raise a maximum, the raise comes before the refill: 95 of 100 HP becomes
      // 105 of 110, where the old cap would have stopped it at 100.
      MAXHP += 10;
      add_capped(HP, 10, MAXHP);
      report("Iron Resolve hardens your body.", "Your pulse steadies as new strength settles into your bones.",
             "[+10 Max HP | +10 HP]");
      break;
    case STEADYMIND:
      MAXSANITY += 10;
      add_capped(SANITY, 10, MAXSANITY);
      report("Steady Mind quiets the noise.", "The cellar's whispers recede behind a wall of hard-won focus.",
             "[+10 Max Sanity | +10 Sanity]");
      break;
    case ARCANERESERVOIR:
      MAXMP += 8;
      add_capped(MP, 8, MAXMP);
      report("Arcane Reservoir deepens your power.", "A fresh current of occult energy coils beneath your skin.",
             "[+8 Max MP | +8 MP]");
      break;
    case DEEPOIL:
      // The lantern's limit stays at 100, so 80 fuel gains 20 and not 35.
      add_capped(LANTERN, 35, 100);
      report("Deep Oil feeds a fierce flame.", "The wick burns bright, pushing the cellar's shadows back.",
             "[Up to +35 Lantern Fuel]");
      break;
    case HARDEARNEDINSIGHT:
      // The point is only banked here; no stat changes yet.
      STATPTS = static_cast<int16_t>(STATPTS + 1);
      report("Hard-Earned Insight sharpens your instincts.",
             "You understand a little more of how to survive what waits below.",
             "[+1 unspent stat point | Press C to allocate]");
      break;
    default: break;
  }
}
