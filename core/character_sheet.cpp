/*
 * Keeps the player's numbers in shared state: the base sheet, level-ups and the critical chance.
 */
#include "core/character_sheet.h"

#include "core/state.h"
#include "host/host.h"

void INITPLAYERSTATS() {
  LVL = 1;
  XP = 0;
  NEXTXP = 30;
  STATPTS = 1;
  MIGHT = 4;
  WIT = 4;
  WILL = 4;
  OCCULT = 4;
  AGILITY = 4;
  MAXHP = 100;
  MAXSANITY = 100;
  MAXMP = 30;
  HP = MAXHP;
  SANITY = MAXSANITY;
  MP = MAXMP;
  STATMENUOPEN = FALSE;
  SPELLMENUOPEN = FALSE;
  SPELLCURSOR = 1;
  SPELLSCROLL = 0;
  STEPCOUNTER = 0;
  TURNCONSUMED = FALSE;
  KILLSCOUNT = 0;
  SPELLSCASTCOUNT = 0;
}

void GAINXP(int16_t amount) {
  XP = static_cast<int16_t>(XP + amount);
  // One gain can pass several levels. From level 1 with 0 XP, gaining 90 leaves 60 after the first
  // 30, then 10 after the next 50: level 3, with 70 now needed and 4 stat points added.
  while (XP >= NEXTXP) {
    XP = static_cast<int16_t>(XP - NEXTXP);
    LVL = static_cast<int16_t>(LVL + 1);
    NEXTXP = static_cast<int16_t>(NEXTXP + 20);
    STATPTS = static_cast<int16_t>(STATPTS + 2);
    MAXHP += 10;
    MAXSANITY += 10;
    MAXMP += 5;
    // The maxima rise first, so a full 100 HP becomes 110 of 110 instead of being capped at 100.
    add_capped(HP, 10, MAXHP);
    add_capped(SANITY, 10, MAXSANITY);
    add_capped(MP, 5, MAXMP);
    MSG = "LEVEL UP! You reach level " + format_number(LVL) + "!";
    NARR1 = "Hardship sharpens your instincts despite the gloom around you.";
    NARR2 = "Max HP/Sanity +10, Max MP +5; you gain +2 Stat Points.";
    NARR3 = "[Press C to open Character & Stats menu]";
  }
}

int16_t PHYSICALCRITCHANCE() {
  int16_t chance = static_cast<int16_t>(2 * AGILITY);
  if (PLAYERCLASS == ROGUE) chance = static_cast<int16_t>(chance + 10);
  return chance;
}
