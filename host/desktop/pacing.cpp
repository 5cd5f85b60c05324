// Pacing, the clock and the random numbers, on the game's thread.
#include <chrono>
#include <cmath>
#include <ctime>
#include <random>
#include <thread>

#include "host/desktop/desktop.h"
#include "host/desktop/pacing_grid.h"
#include "host/host.h"

namespace {
desk::SlotGrid grid;
std::mt19937 generator{5489u};
}  // namespace

void rate_limit(int16_t passes_per_second) {
  if (passes_per_second <= 0) {
    desk::note_pass();
    return;
  }
  using Clock = desk::SlotGrid::Clock;
  const auto period = std::chrono::duration_cast<Clock::duration>(
      std::chrono::nanoseconds(1'000'000'000 / passes_per_second));
  std::this_thread::sleep_until(grid.next(Clock::now(), period));
  desk::note_pass();
}

double clock_seconds() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  const double fraction =
      std::chrono::duration<double>(now - std::chrono::system_clock::from_time_t(t)).count();
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
}

void random_seed(double seed) {
  // Every bit of the seed counts, its fraction included.
  const auto scaled = static_cast<uint64_t>(std::fabs(seed) * 1000.0);
  std::seed_seq sequence{static_cast<uint32_t>(scaled), static_cast<uint32_t>(scaled >> 32)};
  generator.seed(sequence);
}

float random_next() {
  // 24 bits: exact as a float and strictly below 1.
  return static_cast<float>(generator() >> 8) / 16777216.0f;
}
