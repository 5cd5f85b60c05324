/*
 * Drives the game one pass at a time: draw the current state, read one key, and let that state's
 * handler act on it. GAMESTATE selects both the screen and the handler, and handlers change it to
 * move between screens. run_program alternates between main passes, until the run ends, and
 * summary passes, until a restart is chosen. start_up must come before the first pass, and
 * begin_run_summary before the first summary pass.
 */
#include "core/main_program.h"

#include "core/char_creation.h"
#include "core/cellar_turn.h"
#include "core/character_sheet.h"
#include "core/checks.h"
#include "core/floor_rewards.h"
#include "core/run_summary.h"
#include "core/start_menus.h"
#include "core/state.h"
#include "core/stat_overlay.h"
#include "encounters/grimoire.h"
#include "encounters/pack.h"
#include "encounters/spell_book.h"
#include "floors/cellar_screen.h"
#include "floors/lore.h"
#include "host/host.h"
#include "tunnels/first_person_view.h"
#include "tunnels/tunnel_horrors.h"
#include "tunnels/tunnel_turn.h"

// The key read in the current pass; the dispatchers below hand it to the handlers.
std::string K;
std::string RESTARTCHOICE;

namespace {
bool loop_ended = false;  // set by end_main_loop() within a pass

void draw_state() {
  switch (GAMESTATE) {
    case STARTMENU: RENDERSTARTMENU(); break;
    case DIFFICULTYMENU: RENDERDIFFICULTYMENU(); break;
    case CHARCREATION: RENDERCHARCREATION(); break;
    case CELLAR: RENDERSCREEN(); break;
    case TUNNEL: RENDERFIRSTPERSON(); break;
    case FLOORREWARD: RENDERFLOORREWARD(); break;
    default: GD_CHECK_KNOWN("GAMESTATE", GAMESTATE, false); break;
  }
}

// The open overlay or the tunnel's own keys, then the tunnel horrors when a
// turn was used and the player is still in the tunnel.
void tunnel_dispatch() {
  TURNCONSUMED = FALSE;
  if (STATMENUOPEN != 0)
    HANDLESTATMENUINPUT(K);
  else if (SPELLMENUOPEN != 0)
    HANDLESPELLMENUINPUT(K);
  else
    HANDLEFIRSTPERSONINPUT(K);
  if (TURNCONSUMED != 0) {
    if (GAMESTATE == TUNNEL) UPDATEFPENEMIES();
    TURNCONSUMED = FALSE;
  }
}

void handle_state_input(int16_t state) {
  switch (state) {
    case STARTMENU: HANDLESTARTMENUINPUT(K); break;
    case DIFFICULTYMENU: HANDLEDIFFICULTYINPUT(K); break;
    case CELLAR: cellar_turn(K); break;
    case TUNNEL: tunnel_dispatch(); break;
    case CHARCREATION: HANDLECHARCREATIONINPUT(K); break;
    case FLOORREWARD: HANDLEFLOORREWARDINPUT(K); break;
    default: GD_CHECK_KNOWN("GAMESTATE", state, false); break;
  }
}
}  // namespace

void start_up() {
  screen_mode(80, 30);
  window_set_title("Gloamdeep");
  random_seed(clock_seconds());
  // The reset comes before the starting values below, which it would otherwise clear.
  reset_shared_state();
  K.clear();
  RESTARTCHOICE.clear();
  loop_ended = false;
  GAMESTATE = STARTMENU;
  PLAYERCLASS = BRAWLER;
  PLAYERNAME = "";
  CLASSTITLE = "Brawler";
  PASSIVEDESC = "Iron Grip: +2 physical strike damage";
  DEPTH = 1;
  INITPLAYERSTATS();
  // INITPLAYERSTATS leaves the lantern and the depth alone, so both are set here.
  LANTERN = 100;
  INITLOREBANK();
  INITINVENTORY();
  INITSPELLBOOK();
}

void end_main_loop() { loop_ended = true; }

bool main_loop_pass() {
  rate_limit(30);
  display_present();
  // The state is noted before drawing, so the key goes to the screen the player was shown.
  const int16_t state = GAMESTATE;
  draw_state();
  display_present();
  display_auto();
  K = key_read();
  // An empty string means no key: nothing is handled and no turn passes.
  if (!K.empty()) handle_state_input(state);
  if (loop_ended) return false;
  // Tested after the input, so a death in this pass ends the run at once. The state matters
  // because after a restart HP or Sanity may still be 0 until APPLYCLASSSETUP refills them;
  // without in_run the menus would end immediately.
  const bool pools_gone = HP <= 0 || SANITY <= 0;
  const bool in_run = GAMESTATE == CELLAR || GAMESTATE == TUNNEL || GAMESTATE == FLOORREWARD;
  return !(pools_gone && in_run);
}

void begin_run_summary() {
  display_present();
  SHOWRUNSUMMARY();
  display_present();
  display_auto();
}

// Returns true when a new run is wanted. The summary was drawn once by begin_run_summary, so this
// only polls for a key.
bool run_summary_pass() {
  rate_limit(30);
  RESTARTCHOICE = key_read();
  if (RESTARTCHOICE == "R" || RESTARTCHOICE == "r") {
    PLAYERNAME = "";
    GAMESTATE = DIFFICULTYMENU;
    // After an Escape ending the flag is still set, and the next main pass would stop at once if
    // it were not cleared.
    loop_ended = false;
    return true;
  }
  if (RESTARTCHOICE == "\x1b") program_quit();
  return false;
}

void run_program() {
  start_up();
  for (;;) {
    // The body is empty because the pass does its work in the condition.
    while (main_loop_pass()) {
    }
    begin_run_summary();
    while (!run_summary_pass()) {
    }
  }
}
