/*
 * Times floor generation and the field-of-view update. Each benchmark sets the shared globals
 * first, then repeats the call and passes a map cell to DoNotOptimize, so the compiler must treat
 * the result as used.
 */
#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

#include "core/state.h"
#include "floors/field_of_view.h"
#include "floors/floor_generation.h"
#include "host/test_host.h"

namespace {

void BM_GenerateFloor(benchmark::State& state) {
  testhost::reset(99);
  reset_shared_state();
  int16_t depth = 1;
  for (auto _ : state) {
    DEPTH = depth;
    GENERATEFLOOR(depth);
    benchmark::DoNotOptimize(MAPGRID(PX, PY));
    // Depth runs from 1 to 12 and wraps (12 % 12 + 1 is 1), so the timing averages over shallow
    // and deep floors.
    depth = static_cast<int16_t>(depth % 12 + 1);
  }
}
BENCHMARK(BM_GenerateFloor);

// Radius 8, from every walkable cell of a few generated floors in turn.
void BM_UpdateFovRadius8(benchmark::State& state) {
  testhost::reset(7);
  reset_shared_state();
  DEPTH = 1;
  LANTERN = 100;
  GENERATEFLOOR(1);
  std::vector<std::pair<int16_t, int16_t>> cells;
  for (int16_t y = 1; y <= map_height; ++y)
    for (int16_t x = 1; x <= map_width; ++x)
      if (MAPGRID(x, y).WALKABLE != 0) cells.push_back({x, y});
  // The floor must have at least one walkable cell: with an empty list, cells[0] is out of range
  // and the modulo below divides by zero.
  size_t i = 0;
  for (auto _ : state) {
    PX = cells[i].first;
    PY = cells[i].second;
    UPDATEFOV();
    benchmark::DoNotOptimize(MAPGRID(PX, PY).VISIBLE);
    i = (i + 1) % cells.size();
  }
}
BENCHMARK(BM_UpdateFovRadius8);

// The worst case: radius 8 in open floor, no ray stopped before its end.
void BM_UpdateFovRadius8OpenFloor(benchmark::State& state) {
  reset_shared_state();
  for (int y = 1; y <= map_height; ++y)
    for (int x = 1; x <= map_width; ++x) MAPGRID(x, y) = TILETYPE{.GLYPH = 46, .FG = 7, .WALKABLE = TRUE};
  DEPTH = 1;
  LANTERN = 100;
  PX = 27;
  PY = 10;
  for (auto _ : state) {
    UPDATEFOV();
    benchmark::DoNotOptimize(MAPGRID(PX, PY).VISIBLE);
  }
}
BENCHMARK(BM_UpdateFovRadius8OpenFloor);

}  // namespace
