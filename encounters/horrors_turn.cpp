#include "encounters/horrors_turn.h"

#include <cstdlib>

#include "core/checks.h"
#include "core/distance.h"
#include "core/random_draws.h"
#include "core/state.h"
#include "encounters/mental_attacks.h"
#include "floors/map_queries.h"
#include "host/host.h"

namespace {

int16_t reach_of(int16_t kind) {
  switch (kind) {
    case WHISPERER: return 4;
    case STALKER: return 2;
    default:  // Mirror-Shade and Warden
      GD_CHECK_KNOWN("horror kind", kind, kind == MIRRORSHADE || kind == WARDEN);
      return 1;
  }
}

struct warning_text {
  const char* msg;
  const char* narr1;
};

// Indexed by kind - 1.
const warning_text warnings_by_kind[4] = {
    {"The Whisperer gathers your thoughts into a single scream...",
     "A pressure builds behind your eyes. Break sight or stop its channel."},
    {"The Stalker crouches, ready to spring!", "Its claws dig into the stone as it measures your next step."},
    {"The Mirror-Shade raises its fractured hand...", "Your reflection moves first, drawing back for a strike."},
    {"The Sublevel Warden winds back its iron key!", "The lantern eye fixes on you as the heavy blow gathers."},
};

}  // namespace

void UPDATEENEMIES() {
  int16_t struck = FALSE;
  int16_t warned = FALSE;

  for (int16_t i = 1; i <= max_enemies; ++i) {
    ENEMYTYPE& e = ENEMIES(i);
    if (e.ALIVE == 0) continue;

    if (e.STUN > 0) {
      e.STUN = static_cast<int16_t>(e.STUN - 1);
      e.WINDUP = FALSE;
      continue;
    }

    const int16_t dist = manhattan(e.X, e.Y, PX, PY);
    const int16_t reach = reach_of(e.KIND);
    const int16_t lit = MAPGRID(e.X, e.Y).VISIBLE;

    if (e.WINDUP != 0) {
      // A Whisperer strikes wherever the player went, as long as it is lit;
      // the others only when the player still stands on the target cell.
      int16_t hits;
      if (e.KIND == WHISPERER)
        hits = flag(lit != 0 && dist <= reach);
      else
        hits = flag(PX == e.TARGETX && PY == e.TARGETY && dist <= reach);
      if (hits != 0) {
        if (struck == 0) {
          TRIGGERMENTALATTACK(i);
          struck = TRUE;
          e.WINDUP = FALSE;
        }
        // Otherwise it keeps its wind-up for next turn.
      } else {
        e.WINDUP = FALSE;  // fizzles in silence
      }
      continue;
    }

    if ((lit != 0 || e.KIND != WHISPERER) && dist <= reach) {
      e.WINDUP = TRUE;
      e.TARGETX = PX;
      e.TARGETY = PY;
      if (warned == 0) {
        // reach_of has already refused a kind outside WHISPERER..WARDEN.
        if (e.KIND >= WHISPERER && e.KIND <= WARDEN) {
          MSG = warnings_by_kind[e.KIND - 1].msg;
          NARR1 = warnings_by_kind[e.KIND - 1].narr1;
        }
        NARR2 = "Move to dodge or stun it before the attack.";
        NARR3 = "[!] The enemy is preparing an attack.";
        warned = TRUE;
      }
      continue;
    }

    if (dist <= DEPTH + 7) {
      int nx = e.X, ny = e.Y;
      // One axis only; a tie goes horizontal.
      if (std::abs(PX - e.X) >= std::abs(PY - e.Y))
        nx = e.X < PX ? e.X + 1 : e.X - 1;
      else
        ny = e.Y < PY ? e.Y + 1 : e.Y - 1;
      if (on_map(nx, ny) && MAPGRID(nx, ny).WALKABLE != 0 && !(nx == PX && ny == PY) &&
          FINDENEMYAT(nx, ny) == 0) {
        e.X = static_cast<int16_t>(nx);
        e.Y = static_cast<int16_t>(ny);
      }
    }
  }
}

void BLINKENEMY(int16_t idx) {
  ENEMYTYPE& e = ENEMIES(idx);
  for (int t = 1; t <= 25; ++t) {
    // Both draws are taken on every try.
    const int nx = draw_int(5, e.X - 2);
    const int ny = draw_int(5, e.Y - 2);
    // Never onto the outer ring, the player or another horror; (0, 0) finds itself.
    if (nx >= 2 && nx <= map_width - 1 && ny >= 2 && ny <= map_height - 1 && MAPGRID(nx, ny).WALKABLE != 0 &&
        !(nx == PX && ny == PY) && FINDENEMYAT(nx, ny) == 0) {
      e.X = static_cast<int16_t>(nx);
      e.Y = static_cast<int16_t>(ny);
      NARR2 = "The Mirror-Shade shatters and reforms a few paces away!";
      return;
    }
  }
}
