/*
 * Draws the two opening menus and moves between them by setting GAMESTATE. The handlers draw no
 * menu themselves; the new state takes effect when the next screen is chosen from it. Start leads
 * to difficulty, and difficulty leads on to character creation or back to start.
 */
#include "core/start_menus.h"

#include "core/screen_keys.h"
#include "core/state.h"
#include "host/host.h"

void RENDERSTARTMENU() {
  screen_clear();
  PRINTAT(4, 22, 14, 0, "G L O A M D E E P", 40);
  PRINTAT(6, 18, 8, 0, "Something breathes beneath the damp flagstones.", 48);
  PRINTAT(10, 26, 15, 0, "[1] Begin Descent", 24);
  PRINTAT(12, 26, 7, 0, "[ESC] Leave the Cellar", 28);
}

void HANDLESTARTMENUINPUT(const std::string& key) {
  if (GETNUMBERKEY(key) == 1) {
    GAMESTATE = DIFFICULTYMENU;
  } else if (key == "\x1b") {
    // Only this path leaves the program; the screen is wiped first because program_quit ends
    // everything.
    screen_clear();
    program_quit();
  }
}

void RENDERDIFFICULTYMENU() {
  screen_clear();
  PRINTAT(3, 24, 14, 0, "CHOOSE YOUR DESCENT", 32);
  PRINTAT(7, 10, 15, 0, "[1] Regular", 55);
  PRINTAT(8, 14, 7, 0, "The original Gloamdeep experience.", 60);
  PRINTAT(11, 10, 12, 0, "[2] Classical", 55);
  PRINTAT(12, 14, 7, 0, "Start with one Bandage, one Oil and Candle Ward.", 60);
  PRINTAT(13, 14, 7, 0, "Fewer supplies, scrolls and tunnel relics.", 60);
  PRINTAT(14, 14, 7, 0, "Tougher horrors; unlocks the agile Rogue class.", 60);
  PRINTAT(18, 10, 7, 0, "[ESC] Back", 20);
}

void HANDLEDIFFICULTYINPUT(const std::string& key) {
  const int16_t d = GETNUMBERKEY(key);
  // Any key but 1, 2 and Esc falls through both tests and leaves the state as it was.
  if (d == 1 || d == 2) {
    CLASSICALMODE = flag(d == 2);
    // Class, title and name are set together so character creation opens on a nameless Brawler,
    // whatever an earlier visit left behind.
    PLAYERCLASS = BRAWLER;
    CLASSTITLE = "Brawler";
    PLAYERNAME = "";
    GAMESTATE = CHARCREATION;
  } else if (key == "\x1b") {
    GAMESTATE = STARTMENU;
  }
}
