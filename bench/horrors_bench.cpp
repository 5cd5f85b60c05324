// The horrors' turn with a full floor of 11 live horrors: some wound up,
// some winding up, some chasing, one stunned, some out of range.
#include <benchmark/benchmark.h>

#include "core/state.h"
#include "encounters/horrors_turn.h"
#include "host/test_host.h"

namespace {

void SetUpFloor() {
  reset_shared_state();
  for (int y = 2; y <= map_height - 1; ++y)
    for (int x = 2; x <= map_width - 1; ++x) MAPGRID(x, y).WALKABLE = TRUE;
  for (int y = 6; y <= 14; ++y)
    for (int x = 16; x <= 24; ++x) MAPGRID(x, y).VISIBLE = TRUE;
  DEPTH = 3;
  PX = 20;
  PY = 10;
  MIGHT = WIT = WILL = 4;
  AGILITY = 4;
  MAXHP = MAXSANITY = 100;
  struct H { int16_t kind, x, y, windup, stun; };
  const H horrors[max_enemies] = {
      {MIRRORSHADE, 21, 10, TRUE, 0}, {STALKER, 20, 12, TRUE, 0}, {WHISPERER, 17, 10, FALSE, 0},
      {WARDEN, 20, 9, FALSE, 0},      {STALKER, 26, 13, FALSE, 0}, {WHISPERER, 12, 4, FALSE, 0},
      {MIRRORSHADE, 28, 10, FALSE, 0}, {STALKER, 14, 15, FALSE, 2}, {WHISPERER, 45, 16, FALSE, 0},
      {STALKER, 5, 3, FALSE, 0},      {MIRRORSHADE, 50, 5, FALSE, 0},
  };
  for (int i = 1; i <= max_enemies; ++i) {
    const H& h = horrors[i - 1];
    ENEMIES(i) = ENEMYTYPE{.ALIVE = TRUE, .KIND = h.kind, .X = h.x, .Y = h.y, .HP = 30,
                           .STUN = h.stun, .WINDUP = h.windup, .TARGETX = PX, .TARGETY = PY};
  }
}

void BM_UpdateEnemies11(benchmark::State& state) {
  testhost::reset();
  SetUpFloor();
  const auto start = shared.ENEMIES;
  for (auto _ : state) {
    // Every pass starts from the same floor, so each measures the same turn.
    shared.ENEMIES = start;
    HP = SANITY = 100;
    UPDATEENEMIES();
    benchmark::DoNotOptimize(shared.ENEMIES);
    benchmark::DoNotOptimize(HP);
    if (testhost::tones().size() > 4096) testhost::clear_tones();
  }
}
BENCHMARK(BM_UpdateEnemies11);

}  // namespace
