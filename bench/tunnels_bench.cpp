// One first-person view of a tunnel: 54 rays, the side panel, and sprites of
// every kind at near, middle and far distances, as a pass draws it.
#include <benchmark/benchmark.h>

#include "core/state.h"
#include "host/test_host.h"
#include "tunnels/first_person_view.h"

namespace {

// Builds a fixed scene: rock around the border, open floor inside, and three inner rocks to stop
// some rays early. The shared state is reset first, so nothing from an earlier benchmark shows in
// the view.
void SetUpTunnel() {
  reset_shared_state();
  for (int y = 1; y <= fp_size; ++y)
    for (int x = 1; x <= fp_size; ++x)
      FPMAP(x, y) = (x == 1 || y == 1 || x == fp_size || y == fp_size) ? FPROCK : FPOPEN;
  // The exit is an inner cell at x = 2, right beside the player's start at x = 3 on the same row.
  FPMAP(2, 6) = FPEXIT;
  FPMAP(6, 3) = FPMAP(6, 4) = FPMAP(8, 8) = FPROCK;
  FPX = 3;
  FPY = 6;
  FPDIR = EAST;
  HP = MAXHP = SANITY = MAXSANITY = 100;
  MP = MAXMP = 30;
  LANTERN = 80;
  INVENTORY(1) = INVSLOTTYPE{"Bandage", BANDAGE, 2};
  INVENTORY(2) = INVSLOTTYPE{"SoulVial", SOULVIAL, 1};
  // The horrors stand 2, 4 and 6 columns from the player and the items 1, 4 and 7, which spreads
  // the sprite sizes. The first horror alone is winding up.
  FPENEMIES(1) = ENEMYTYPE{.ALIVE = TRUE, .KIND = STALKER, .X = 5, .Y = 6, .HP = 32, .GLYPH = 'S', .FG = 12,
                           .WINDUP = TRUE};
  // This horror shares cell (7, 7) with the second item, so two sprites meet at one distance.
  FPENEMIES(2) = ENEMYTYPE{.ALIVE = TRUE, .KIND = MIRRORSHADE, .X = 7, .Y = 7, .HP = 32, .GLYPH = 'M', .FG = 9};
  FPENEMIES(3) = ENEMYTYPE{.ALIVE = TRUE, .KIND = WHISPERER, .X = 9, .Y = 5, .HP = 32, .GLYPH = 'W', .FG = 13};
  FPITEMS(1) = PICKUPTYPE{.ACTIVE = TRUE, .KIND = GREATERTOME, .X = 4, .Y = 6, .GLYPH = '&', .FG = 13};
  FPITEMS(2) = PICKUPTYPE{.ACTIVE = TRUE, .KIND = SOULVIAL, .X = 7, .Y = 7, .GLYPH = '+', .FG = 11};
  FPITEMS(3) = PICKUPTYPE{.ACTIVE = TRUE, .KIND = CRIMSONELIXIR, .X = 10, .Y = 6, .GLYPH = '+', .FG = 12};
  MSG = "You squeeze through a jagged hole in the stone wall!";
  NARR1 = "The ceiling drops low. Cold air breathes down a narrow crawlspace.";
  NARR2 = "Stronger horrors lurk here, guarding rare relics and arcane tomes.";
  NARR3 = "[W/S: Move | A/D: Turn | E: Strike | Return to exit O]";
}

void BM_RenderFirstPerson(benchmark::State& state) {
  testhost::reset();
  SetUpTunnel();
  for (auto _ : state) {
    RENDERFIRSTPERSON();
    benchmark::DoNotOptimize(testhost::screen());
  }
}
BENCHMARK(BM_RenderFirstPerson);

// Facing along the long axis from the far wall: the longest rays.
void BM_RenderFirstPersonLongRays(benchmark::State& state) {
  testhost::reset();
  SetUpTunnel();
  // Sprites and inner rocks are cleared so that nothing inside the border stops a ray.
  for (int i = 1; i <= max_fp_enemies; ++i) FPENEMIES(i).ALIVE = FALSE;
  for (int i = 1; i <= max_fp_items; ++i) FPITEMS(i).ACTIVE = FALSE;
  FPMAP(6, 3) = FPMAP(6, 4) = FPMAP(8, 8) = FPOPEN;
  // The player now stands on the exit cell, in the first column inside the border, still facing
  // EAST as SetUpTunnel left it.
  FPX = 2;
  FPY = 6;
  for (auto _ : state) {
    RENDERFIRSTPERSON();
    benchmark::DoNotOptimize(testhost::screen());
  }
}
BENCHMARK(BM_RenderFirstPersonLongRays);

}  // namespace
