// The cellar's per-pass work: one cellar screen at radius 8 on a generated
// floor, and one whole pass of the main loop in the cellar with no key.
#include <benchmark/benchmark.h>

#include "core/main_program.h"
#include "core/state.h"
#include "floors/cellar_screen.h"
#include "floors/field_of_view.h"
#include "floors/floor_generation.h"
#include "host/test_host.h"

namespace {

void StartFirstFloor() {
  testhost::reset(99);
  start_up();
  GENERATEFLOOR(1);
  LANTERN = 100;  // radius 8 at depth 1
  UPDATEFOV();
  GAMESTATE = CELLAR;
}

void BM_RenderScreen(benchmark::State& state) {
  StartFirstFloor();
  for (auto _ : state) RENDERSCREEN();
}
BENCHMARK(BM_RenderScreen);

void BM_CellarPass(benchmark::State& state) {
  StartFirstFloor();
  for (auto _ : state) benchmark::DoNotOptimize(main_loop_pass());
  state.counters["passes/s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                  benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CellarPass);

}  // namespace
