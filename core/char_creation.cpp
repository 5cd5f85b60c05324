/*
 * Runs the class screen and turns its choices into a new run. Keys edit the shared PLAYERCLASS,
 * CLASSTITLE and PLAYERNAME, and the screen is drawn from those same globals. Enter calls
 * start_run, which builds the sheet, the lore, the pack, the spells and the first floor, then
 * switches to the cellar. Class bonuses are applied at that point and not while choosing, so
 * changing the choice has no lasting effect on the stats.
 */
#include "core/char_creation.h"

#include <cstdint>

#include "core/character_sheet.h"
#include "core/screen_keys.h"
#include "core/state.h"
#include "encounters/pack.h"
#include "encounters/spell_book.h"
#include "floors/field_of_view.h"
#include "floors/floor_generation.h"
#include "floors/lore.h"
#include "host/host.h"

namespace {
constexpr size_t max_name_length = 16;

const char* class_title(int16_t cls) {
  switch (cls) {
    case ARCHIVIST: return "Archivist";
    case MEDIUM: return "Medium";
    case ROGUE: return "Rogue";
    default: return "Brawler";
  }
}

// APPLYCLASSSETUP goes first: it sets DEPTH to 1 for GENERATEFLOOR and settles the name and title
// used in the message. GENERATEFLOOR must precede UPDATEFOV, which needs the new map.
void start_run() {
  APPLYCLASSSETUP();
  INITLOREBANK();
  INITINVENTORY();
  INITSPELLBOOK();
  GENERATEFLOOR(DEPTH);
  UPDATEFOV();
  MSG = PLAYERNAME + " (" + CLASSTITLE + ") enters Depth 1.";
  NARR1 = "Each action gives nearby horrors time to move; bump into one to attack.";
  NARR2 = "Use 1-5 for supplies, E to search, . to listen, F to flare.";
  NARR3 = "";
  GAMESTATE = CELLAR;
}
}  // namespace

void RENDERCHARCREATION() {
  screen_clear();
  PRINTAT(3, 20, 14, 0, "CHARACTER CREATION - CHOOSE CLASS", 42);
  PRINTAT(6, 10, 12, 0, "[1] Brawler   - +2 MIGHT, +1 AGILITY, +15 Max HP", 58);
  PRINTAT(7, 14, 12, 0, "Passive: Iron Grip (+2 physical strike damage)", 52);
  PRINTAT(9, 10, 11, 0, "[2] Archivist - +2 WIT, +1 OCCULT, +5 Max MP, full lantern", 62);
  PRINTAT(10, 14, 11, 0, "Passive: Steady Wick (reduced lantern fuel drain)", 52);
  PRINTAT(12, 10, 13, 0, "[3] Medium    - +2 WILL, +2 OCCULT, +15 Max Sanity & MP", 62);
  PRINTAT(13, 14, 13, 0, "Passive: Veil Anchor (-2 Sanity drain from horrors)", 54);
  if (CLASSICALMODE != 0) {
    PRINTAT(15, 10, 10, 0, "[4] Rogue     - +3 AGILITY, +1 WIT", 62);
    PRINTAT(16, 14, 10, 0, "Passive: +10% physical critical chance", 54);
  }
  PRINTAT(18, 10, 15, 0, (CLASSICALMODE != 0 ? "Classical - Selected: " : "Regular - Selected: ") + CLASSTITLE, 50);
  PRINTAT(20, 10, 7, 0, "Name: " + PLAYERNAME + "_", 40);
  PRINTAT(22, 10, 7, 0, "Type name, BACKSPACE to delete, ENTER to descend", 58);
  PRINTAT(23, 10, 7, 0, "[ESC] Change difficulty", 30);
}

void HANDLECHARCREATIONINPUT(const std::string& key) {
  const int16_t d = GETNUMBERKEY(key);
  // Class digits are taken before typing, so they never reach the name. Outside classical mode a 4
  // falls through and is typed like any other character.
  if ((d >= 1 && d <= 3) || (d == 4 && CLASSICALMODE != 0)) {
    PLAYERCLASS = d;
    CLASSTITLE = class_title(d);
    return;
  }
  if (key == "\x1b") {
    GAMESTATE = DIFFICULTYMENU;
  } else if (key == "\b") {
    // pop_back on an empty string is undefined, so backspace then does nothing.
    if (!PLAYERNAME.empty()) PLAYERNAME.pop_back();
  } else if (key == "\r") {
    start_run();
  } else if (key.size() == 1) {
    const auto code = static_cast<unsigned char>(key[0]);
    // Accepts printable ASCII up to 16 characters; further keys are dropped without a message.
    if (PLAYERNAME.size() < max_name_length && code >= 32 && code <= 126) PLAYERNAME += key;
  }
}

// Starts from the base sheet, because the bonuses below are added to it; without that reset a
// second run would stack them on the first.
void APPLYCLASSSETUP() {
  INITPLAYERSTATS();
  if (PLAYERCLASS < 1 || PLAYERCLASS > 4) PLAYERCLASS = BRAWLER;
  // Escape returns to the difficulty menu with the class still set, so a Rogue chosen in classical
  // mode can arrive here in regular mode. It becomes a Brawler before the title and bonuses are
  // worked out.
  if (PLAYERCLASS == ROGUE && CLASSICALMODE != TRUE) PLAYERCLASS = BRAWLER;
  if (PLAYERNAME.empty()) PLAYERNAME = "Wanderer";
  DEPTH = 1;
  FOUNDLORECOUNT = 0;
  CURRENTROOMIDX = 0;
  LANTERN = 100;
  CLASSTITLE = class_title(PLAYERCLASS);
  switch (PLAYERCLASS) {
    case BRAWLER:
      MIGHT = static_cast<int16_t>(MIGHT + 2);
      AGILITY = static_cast<int16_t>(AGILITY + 1);
      MAXHP += 15;
      // The maximum is raised before the pool is filled, so a Brawler starts with 115 of 115 HP.
      HP = MAXHP;
      PASSIVEDESC = "Iron Grip: +2 physical strike damage";
      break;
    case ARCHIVIST:
      WIT = static_cast<int16_t>(WIT + 2);
      OCCULT = static_cast<int16_t>(OCCULT + 1);
      MAXMP += 5;
      MP = MAXMP;
      PASSIVEDESC = "Steady Wick: Reduced lantern fuel drain";
      break;
    case MEDIUM:
      WILL = static_cast<int16_t>(WILL + 2);
      OCCULT = static_cast<int16_t>(OCCULT + 2);
      MAXSANITY += 15;
      SANITY = MAXSANITY;
      MAXMP += 15;
      // The Medium starts with 45 MP and 115 Sanity, against the base 30 and 100.
      MP = MAXMP;
      PASSIVEDESC = "Veil Anchor: -2 Sanity drain from horrors";
      break;
    default:  // ROGUE
      // The critical bonus is not stored here: PHYSICALCRITCHANCE adds it by class. A new Rogue
      // has AGILITY 7, which gives 2 * 7 + 10 = 24 percent.
      AGILITY = static_cast<int16_t>(AGILITY + 3);
      WIT = static_cast<int16_t>(WIT + 1);
      PASSIVEDESC = "Dirty Fighting: +10% physical crit";
      break;
  }
}
