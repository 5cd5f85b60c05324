/*
 * Resolves one search of the room under the player. INTERACTROOM refuses corridors and searched
 * rooms, then marks the room and the turn as used before it hands over to the handler for the
 * room's kind. The handlers change the player's stats and write the message lines; the chapel
 * alone may take both marks back.
 */
#include "floors/room_search.h"

#include "core/character_sheet.h"
#include "core/checks.h"
#include "core/random_draws.h"
#include "core/state.h"
#include "encounters/pack.h"
#include "encounters/spell_book.h"
#include "floors/map_queries.h"
#include "host/host.h"

namespace {

void search_chapel(ROOMTYPE& room) {
  // More than 10 is required, so the price of 8 leaves at least 3 HP.
  if (HP > 10) {
    HP -= 8;
    SANITY = SANITY + 14 + WILL;
    if (SANITY > MAXSANITY) SANITY = MAXSANITY;
    MSG = "You kneel at the cracked stone altar.";
    NARR1 = "Cold tallow bites your knees, yet the silence feels sacred.";
    NARR2 = "The voices in your skull recede behind a quiet hymn.";
    // Shows the amount offered, before the limit: with WILL 3 it reads +17 even if less fitted
    // under MAXSANITY.
    NARR3 = "[-8 HP | +" + format_number(WILL + 14) + " Sanity]";
  } else {
    // Too wounded: the altar may be tried again later, and no time passes.
    MSG = "You are too wounded to offer blood at the altar.";
    // Undoes the two marks INTERACTROOM set just before this call.
    room.SEARCHED = FALSE;
    TURNCONSUMED = FALSE;
  }
}

void search_archive() {
  if (roll_percent(CLASSICALMODE != 0 ? 15 : 35)) {
    // A scroll among the ledgers, read as one found on the floor.
    LEARNSCROLLSPELL();
    // Leaves here so that the scroll replaces the XP and sanity below instead of adding to them.
    return;
  }
  GAINXP(15);
  add_capped(SANITY, 4, MAXSANITY);
  // Written after the experience, so these replace a level-up's lines.
  MSG = "You sift through damp Archive ledgers.";
  NARR1 = "Margin notes sketch out the sublevel's forgotten stairs.";
  NARR2 = "";
  NARR3 = "[+15 XP | +4 Sanity]";
}

void search_ossuary() {
  if (roll_percent(CLASSICALMODE != 0 ? 30 : 60)) {
    // The test itself puts the Bandage in the pack; its result then decides which find is told.
    const int16_t added = flag(add_to_pack(BANDAGE) > 0);
    MSG = "You reach into a dusty bone niche.";
    if (added != 0) {
      NARR1 = "Your fingers close around a clean linen Bandage.";
      NARR2 = "";
      NARR3 = "[+1 Bandage]";
    } else {
      // No room for the Bandage: the niche gives a talisman's MP instead.
      add_capped(MP, 6, MAXMP);
      NARR1 = "A carved bone talisman crumbles into warm sparks.";
      NARR2 = "";
      NARR3 = "[+6 MP]";
    }
    return;
  }
  SANITY -= 6;
  // From 4 sanity the loss stops at 0.
  if (SANITY < 0) SANITY = 0;
  MSG = "Something cold grabs your wrist inside the niche!";
  NARR1 = "You yank your hand free as dry laughter echoes from the skulls.";
  NARR2 = "";
  NARR3 = "[-6 Sanity]";
}

void search_flooded_vault() {
  add_capped(LANTERN, 12, 100);
  add_capped(MP, 4, MAXMP);
  MSG = "You skim a floating brass canister from the black water.";
  NARR1 = "Oil-slicked water ripples quietly around your boots.";
  NARR2 = "";
  NARR3 = "[+12 Fuel | +4 MP]";
}

}  // namespace

void INTERACTROOM() {
  const int16_t r = GETROOMAT(PX, PY);
  if (r == 0) {
    MSG = "Nothing to examine in this narrow corridor.";
    return;
  }
  ROOMTYPE& room = ROOMS(r);
  if (room.SEARCHED != 0) {
    MSG = "You have already searched this chamber.";
    return;
  }
  // Set ahead of the switch because a handler may reset them; setting them afterwards would cancel
  // the chapel's refusal.
  room.SEARCHED = TRUE;
  TURNCONSUMED = TRUE;
  switch (room.KIND) {
    case CHAPEL: search_chapel(room); break;
    case ARCHIVE: search_archive(); break;
    case OSSUARY: search_ossuary(); break;
    case FLOODEDVAULT: search_flooded_vault(); break;
    default: GD_CHECK_KNOWN("room kind", room.KIND, false); break;
  }
}
