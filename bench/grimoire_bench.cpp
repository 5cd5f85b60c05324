// The grimoire's per-pass work: the overlay alone with all eight spells known,
// and the cellar screen with the overlay drawn on top.
#include <benchmark/benchmark.h>

#include "core/main_program.h"
#include "core/state.h"
#include "encounters/grimoire.h"
#include "floors/cellar_screen.h"
#include "floors/field_of_view.h"
#include "floors/floor_generation.h"
#include "host/test_host.h"

namespace {

void OpenOnFirstFloor() {
  testhost::reset(99);
  start_up();
  GENERATEFLOOR(1);
  LANTERN = 100;
  UPDATEFOV();
  GAMESTATE = CELLAR;
  for (int16_t id = 1; id <= spell_count; ++id) SPELLS(id).KNOWN = TRUE;
  SPELLMENUOPEN = TRUE;
  SPELLCURSOR = 6;
  SPELLSCROLL = 0;
}

void BM_RenderSpellMenu(benchmark::State& state) {
  OpenOnFirstFloor();
  for (auto _ : state) RENDERSPELLMENU();
}
BENCHMARK(BM_RenderSpellMenu);

void BM_RenderScreenWithGrimoire(benchmark::State& state) {
  OpenOnFirstFloor();
  for (auto _ : state) RENDERSCREEN();
}
BENCHMARK(BM_RenderScreenWithGrimoire);

}  // namespace
