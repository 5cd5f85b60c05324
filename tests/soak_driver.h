// Plays the program headless with random keys, run after run, checking after
// every pass what the game promises. A failure is reproduced from its seed.
#pragma once
#include <cstdint>
#include <string>

struct SoakReport {
  uint64_t runs = 0;      // runs that reached the run summary
  uint64_t keys = 0;      // keys sent
  uint64_t passes = 0;    // passes of the main loop and of the summary loop
  uint64_t starts = 0;    // program starts (Esc on the start screen ends one)
  int deepest = 0;        // the greatest depth reached
  uint64_t tunnels = 0;   // tunnels entered
  std::string failure;    // the first broken promise, empty when none
  unsigned long long settled_kib = 0;  // heap (anonymous resident memory) once 100,000 keys were sent
};

// A memory figure of this process in KiB, by its name in /proc/self/status
// ("RssAnon", "VmHWM", ...); 0 where it cannot be read.
unsigned long long ResidentKib(const char* field);

// Plays until `max_keys` keys were sent or a check fails.
SoakReport RunSoak(uint32_t seed, uint64_t max_keys);

// The first broken promise of the current pass, or the empty text.
std::string CheckInvariants();
