/*
 * A table of death tests: each case puts one value out of range in a state variable, a record or
 * an argument, then calls the routine that has to choose by it. EXPECT_DEATH runs the act in a
 * child process, so the state one case spoils does not reach the next.
 */
#include <functional>

#include "core/main_program.h"
#include "encounters/horrors_turn.h"
#include "encounters/melee.h"
#include "encounters/pack.h"
#include "floors/room_search.h"
#include "tunnel_fixture.h"
#include "tunnels/first_person_view.h"
#include "tunnels/tunnel_horrors.h"
#include "tunnels/tunnel_turn.h"

// A value the game never makes aborts, naming itself, instead of quietly
// becoming one of the real cases.
TEST_F(TunnelTest, ImpossibleValuesFailLoudly) {
#ifndef GD_CHECKED
  // The aborts exist only where GD_CHECKED is defined; without it there is no death to expect.
  GTEST_SKIP() << "the checks are off in this build";
#endif
  struct Case {
    const char* what;
    std::function<void()> act;
    // Searched for as a regular expression in what the dying process writes to stderr.
    const char* message;
  };
  const Case cases[] = {
      {"a facing past WEST", [] { FPDIR = 4; HANDLEFIRSTPERSONINPUT("w"); }, "FPDIR: impossible value 4"},
      {"a negative facing", [] { FPDIR = -1; RENDERFIRSTPERSON(); }, "FPDIR: impossible value -1"},
      {"the Warden in a tunnel",
       [] {
         // WARDEN is 4, a real kind in the cellar but not in a tunnel, so the two places accept
         // different ranges.
         Horror(1, MIRRORSHADE, 4, 6).KIND = WARDEN;
         UPDATEFPENEMIES();
       },
       "tunnel horror kind: impossible value 4"},
      {"a tunnel horror of kind 0 in view",
       [] {
         Horror(1, STALKER, 4, 6).KIND = 0;
         RENDERFIRSTPERSON();
       },
       "tunnel horror kind: impossible value 0"},
      {"a cellar horror of kind 0",
       [] {
         // The cellar turn is wanted here, so the state is switched away from the tunnel first.
         GAMESTATE = CELLAR;
         PX = 10;
         PY = 10;
         ENEMIES(1) = ENEMYTYPE{.ALIVE = TRUE, .KIND = 0, .X = 11, .Y = 10, .HP = 9};
         UPDATEENEMIES();
       },
       "horror kind: impossible value 0"},
      {"a blow at a horror of kind 5",
       [] {
         ENEMIES(1) = ENEMYTYPE{.ALIVE = TRUE, .KIND = 5, .X = 11, .Y = 10, .HP = 9};
         PLAYERATTACKENEMY(1);
       },
       "horror kind: impossible value 5"},
      {"a Greater Tome into the pack", [] { add_to_pack(GREATERTOME); }, "item kind: impossible value 7"},
      {"a room of kind 0",
       [] {
         GAMESTATE = CELLAR;
         ROOMCOUNT = 1;
         ROOMS(1) = ROOMTYPE{.X = 5, .Y = 5, .W = 6, .H = 5, .KIND = 0};
         // (7, 7) lies inside the room that starts at (5, 5) and is 6 by 5, so the lookup finds it
         // and gets as far as its kind.
         PX = 7;
         PY = 7;
         INTERACTROOM();
       },
       "room kind: impossible value 0"},
      {"a game state of 9",
       [] {
         GAMESTATE = 9;
         main_loop_pass();
       },
       "GAMESTATE: impossible value 9"},
  };
  for (const Case& c : cases) EXPECT_DEATH(c.act(), c.message) << c.what;
}
