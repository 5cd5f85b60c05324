/*
 * Turns one key on the cellar map into the player's action and then the horrors' answer. An open
 * overlay takes the key first; otherwise it moves, uses supplies, opens a menu, searches, waits,
 * flares or ends the loop. Actions report a used turn through the shared TURNCONSUMED, which
 * cellar_turn clears on entry and reads at the end. Moves go through move_to, which decides what
 * the target cell means before the player's position changes.
 */
#include "core/cellar_turn.h"

#include "core/character_sheet.h"
#include "core/floor_rewards.h"
#include "core/main_program.h"
#include "core/screen_keys.h"
#include "core/sound_effects.h"
#include "core/stat_overlay.h"
#include "core/state.h"
#include "encounters/flare.h"
#include "encounters/grimoire.h"
#include "encounters/horrors_turn.h"
#include "encounters/melee.h"
#include "encounters/pack.h"
#include "encounters/supplies.h"
#include "floors/field_of_view.h"
#include "floors/floor_generation.h"
#include "floors/lore.h"
#include "floors/map_queries.h"
#include "floors/room_narration.h"
#include "floors/room_search.h"
#include "floors/wait_listen.h"
#include "host/host.h"
#include "tunnels/tunnel_entry.h"

namespace {

// Opening a door uses the turn but leaves the player in place; walking through takes another move.
// The flags change before cellar_turn refreshes the view, so that refresh works on the opened
// door.
void open_door(TILETYPE& door) {
  door.DOOROPEN = TRUE;
  door.WALKABLE = TRUE;
  door.OPAQUE = FALSE;
  door.GLYPH = 47;
  door.FG = 14;
  PLAYSFX(SFXDOOR);
  MSG = "The rusted hinges shriek as the door opens.";
  NARR1 = "Cold air spills out from the unsealed room.";
  NARR2 = "";
  NARR3 = "";
  TURNCONSUMED = TRUE;
}

// Moves the run to the next floor and on to the boon screen. TURNCONSUMED stays clear and
// GAMESTATE leaves CELLAR, so the new floor's horrors get no turn yet. DEPTH must rise before
// GENERATEFLOOR uses it.
void descend() {
  PLAYSFX(SFXDESCEND);
  DEPTH = static_cast<int16_t>(DEPTH + 1);
  add_capped(LANTERN, 15, 100);
  add_capped(MP, 10, MAXMP);
  GENERATEFLOOR(DEPTH);
  UPDATEFOV();
  PREPAREFLOORREWARDS();
  GAMESTATE = FLOORREWARD;
  MSG = "You descend to Depth " + format_number(DEPTH) + ".";
  NARR1 = "Stone steps echo beneath your boots as the air turns colder.";
  NARR2 = "A moment of quiet waits before the horrors stir.";
  NARR3 = "[Choose one boon for the descent ahead]";
}

void step_to(int16_t nx, int16_t ny) {
  PX = nx;
  PY = ny;
  // At depth 1 a WIT of 4 burns 0.16 + 0.03 - 0.04 = 0.15 fuel a step, and an Archivist with WIT 6
  // burns 0.13 - 0.04 = 0.09. The floor of 0.08 keeps a high WIT from stopping or reversing the
  // drain.
  float BURNRATE = static_cast<float>(0.16 + 0.03 * DEPTH - 0.01 * WIT);
  if (PLAYERCLASS == ARCHIVIST) BURNRATE = static_cast<float>(static_cast<double>(BURNRATE) - 0.04);
  if (BURNRATE < 0.08f) BURNRATE = 0.08f;
  // The step that empties the lantern costs no Sanity; the loss of 1.5 begins with the next one.
  if (LANTERN > 0) {
    LANTERN -= BURNRATE;
    if (LANTERN < 0) LANTERN = 0;
  } else {
    SANITY -= 1.5f;
    if (SANITY < 0) SANITY = 0;
  }
  STEPCOUNTER = static_cast<int16_t>(STEPCOUNTER + 1);
  // Every fourth step gives 1 MP. The counter restarts even when MP is full, so steps are not
  // saved up.
  if (STEPCOUNTER > 3) {
    STEPCOUNTER = 0;
    if (MP < MAXMP) add_capped(MP, 1, MAXMP);
  }
  // These checks concern the cell just entered, so they must run before descend() replaces the
  // floor.
  CHECKROOMENTRY();
  CHECKPICKUPAT(PX, PY);
  CHECKLOREAT(PX, PY);
  if (MAPGRID(PX, PY).ISSTAIRS != 0)
    descend();
  else
    TURNCONSUMED = TRUE;
}

void move_to(int16_t nx, int16_t ny) {
  if (!on_map(nx, ny)) return;
  const int16_t ENEMYIDX = FINDENEMYAT(nx, ny);
  TILETYPE& target = MAPGRID(nx, ny);
  // A horror is tested first, so one standing on walkable floor is struck rather than walked into.
  // Blocked and off-map moves set no turn, so they cost nothing.
  if (ENEMYIDX > 0) {
    PLAYERATTACKENEMY(ENEMYIDX);
    TURNCONSUMED = TRUE;
  } else if (target.ISHOLE != 0) {
    ENTERWALLHOLE(nx, ny);
  } else if (target.ISDOOR != 0 && target.DOOROPEN == 0) {
    open_door(target);
  } else if (target.WALKABLE != 0) {
    step_to(nx, ny);
  } else {
    MSG = "Damp stone blocks your path.";
  }
}

void flare() {
  // When the fuel is not paid, no flare happens and the turn is kept.
  if (!pay_flare_fuel()) return;
  FLARESTALKERS();
  TURNCONSUMED = TRUE;
}

}  // namespace

void cellar_turn(const std::string& key) {
  TURNCONSUMED = FALSE;
  if (STATMENUOPEN != 0) {
    HANDLESTATMENUINPUT(key);
  } else if (SPELLMENUOPEN != 0) {
    HANDLESPELLMENUINPUT(key);
  } else {
    int16_t NX = PX;
    int16_t NY = PY;
    const int16_t KEYDIRECTION = GETDIRECTIONKEY(key);
    if (KEYDIRECTION > 0) {
      // Rows count downward, so UP lowers y.
      if (KEYDIRECTION == UP) NY = static_cast<int16_t>(PY - 1);
      if (KEYDIRECTION == DOWN) NY = static_cast<int16_t>(PY + 1);
      if (KEYDIRECTION == LEFT) NX = static_cast<int16_t>(PX - 1);
      if (KEYDIRECTION == RIGHT) NX = static_cast<int16_t>(PX + 1);
      move_to(NX, NY);
    } else if (const int16_t KEYDIGIT = GETNUMBERKEY(key); KEYDIGIT >= 1 && KEYDIGIT <= 5) {
      USEINVENTORYSLOT(KEYDIGIT);
    } else if (key == "C" || key == "c") {
      STATMENUOPEN = TRUE;
      MSG = "Inspecting character stats...";
    } else if (key == "M" || key == "m") {
      open_grimoire();
      MSG = "You open your frayed grimoire...";
    } else if (key == "E" || key == "e") {
      INTERACTROOM();
    } else if (key == "." || key == " ") {
      WAITANDLISTEN();
    } else if (key == "F" || key == "f") {
      flare();
    } else if (key == "\x1b") {
      end_main_loop();
      // Returns at once, so the horrors get no turn after Escape.
      return;
    }
  }
  // The state is tested again because the action may have left the cellar, as descend() does. The
  // view is refreshed from the player's new position before the horrors act.
  if (GAMESTATE == CELLAR && TURNCONSUMED != 0) {
    UPDATEFOV();
    UPDATEENEMIES();
    TURNCONSUMED = FALSE;
  }
}
