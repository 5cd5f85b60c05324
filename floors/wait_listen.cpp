/*
 * Spends a turn to regain MP and to tell where the closest live horror is. The same search runs
 * over the tunnel's list from FPX, FPY or the cellar's list from PX, PY, depending on GAMESTATE,
 * and its distance and offsets become the compass words.
 */
#include "floors/wait_listen.h"

#include <string>

#include "core/character_sheet.h"
#include "core/distance.h"
#include "core/state.h"
#include "host/host.h"

namespace {

// The nearest live horror of a list, from (fromx, fromy); the lowest slot wins a tie.
template <typename horror_list>
void nearest(const horror_list& horrors, int count, int16_t fromx, int16_t fromy, int16_t& best, int16_t& dx, int16_t& dy) {
  // The caller's best acts as the starting limit; dx and dy change only when a horror beats it.
  for (int16_t i = 1; i <= count; ++i) {
    const ENEMYTYPE& e = horrors(i);
    if (e.ALIVE == 0) continue;
    const int16_t d = manhattan(e.X, e.Y, fromx, fromy);
    if (d < best) {
      best = d;
      dx = static_cast<int16_t>(e.X - fromx);
      dy = static_cast<int16_t>(e.Y - fromy);
    }
  }
}

}  // namespace

void WAITANDLISTEN() {
  if (MP < MAXMP) add_capped(MP, 1, MAXMP);
  // Far above the hearing range of 10, so a list with no live horror ends in the quiet branch.
  int16_t best = 999;
  int16_t dx = 0;
  int16_t dy = 0;
  std::string direction;
  if (GAMESTATE == TUNNEL)
    nearest(FPENEMIES, max_fp_enemies, FPX, FPY, best, dx, dy);
  else
    nearest(ENEMIES, max_enemies, PX, PY, best, dx, dy);
  if (best <= 10) {
    // Rows grow downwards, so a negative dy is north. Offsets dx 3 and dy -2 give NORTH-EAST at
    // distance 5.
    if (dy < 0) direction = "NORTH";
    if (dy > 0) direction = "SOUTH";
    if (dx > 0) direction += direction.empty() ? "EAST" : "-EAST";
    if (dx < 0) direction += direction.empty() ? "WEST" : "-WEST";
    MSG = "You hold your breath and listen...";
    NARR1 = "Faint scraping echoes from the " + direction + ".";
    NARR2 = "You gather your focus while something shifts in the dark.";
    NARR3 = "[+1 MP | Closest threat: ~" + format_number(best) + " tiles " + direction + "]";
  } else {
    MSG = "You pause in the oppressive quiet.";
    NARR1 = "Only dripping water answers your breathing.";
    NARR2 = "";
    NARR3 = "[+1 MP]";
  }
  TURNCONSUMED = TRUE;
}
