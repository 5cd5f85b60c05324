// Long soak runs: gd_soak [keys] [seed]. Prints runs, keys, passes and speed.
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "host/test_host.h"
#include "soak_driver.h"

// Both arguments are optional: a million keys and seed 1 by default. Text that is not a number
// parses as 0, and 0 keys plays nothing.
int main(int argc, char** argv) {
  const unsigned long long keys = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1000000;
  const unsigned seed = argc > 2 ? static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)) : 1;
  // The steady clock is used because it cannot jump when the system time is changed.
  const auto start = std::chrono::steady_clock::now();
  const SoakReport r = RunSoak(seed, keys);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("seed %u: %llu runs, %llu keys, %llu passes, %llu program starts, deepest %d, %llu tunnels, %.1f s, %.0f passes/s\n",
              seed, static_cast<unsigned long long>(r.runs), static_cast<unsigned long long>(r.keys),
              static_cast<unsigned long long>(r.passes), static_cast<unsigned long long>(r.starts), r.deepest,
              static_cast<unsigned long long>(r.tunnels),
              seconds, static_cast<double>(r.passes) / seconds);
  // The heap is the anonymous part; the rest is code and libraries paged in.
  std::printf("memory: peak %llu KiB resident; heap %llu KiB at the end", ResidentKib("VmHWM"),
              ResidentKib("RssAnon"));
  // The figure is 0 when fewer than 100,000 keys were sent or it could not be read. Set beside the
  // heap at the end, it shows whether memory grew during the rest of the soak.
  if (r.settled_kib > 0) std::printf(", %llu KiB after the first 100,000 keys", r.settled_kib);
  std::printf("\n");
  // A broken promise gives exit status 1, so scripts can tell without reading the output.
  if (!r.failure.empty()) {
    std::printf("FAILED: %s\n", r.failure.c_str());
    return 1;
  }
  return 0;
}
