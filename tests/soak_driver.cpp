/*
 * Drives the real program loops with seeded random keys and checks the global state after every
 * main loop pass. RunSoak picks a key from the weighted table or a step toward the stairs, runs
 * one pass, drops the recorded tones and calls CheckInvariants, whose first complaint ends the
 * soak. Game state lives in globals, so the checks are meant for the moment between passes. The
 * host and the key generator both start from the seed, which makes a failure repeatable.
 */
#include "soak_driver.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

#include "core/main_program.h"
#include "core/state.h"
#include "floors/map_queries.h"
#include "host/test_host.h"
#include "tunnels/tunnel_geometry.h"

namespace {

// Parallel lists: weights[i] belongs to keys[i], and the index drawn from the weights is used on
// the keys.
struct WeightedKeys {
  std::vector<std::string> keys;
  std::vector<double> weights;
};

// Mostly movement, some room actions, supplies and overlays; now and then
// keys the game does not know. Esc is rare, as it ends a run at once.
WeightedKeys KeyTable() {
  WeightedKeys t;
  // A group's weight is shared evenly among its keys, so adding a key to a group thins the others.
  // The movement group's 60 over 12 keys gives 5 each.
  auto add = [&](std::vector<std::string> ks, double weight) {
    for (auto& k : ks) {
      t.keys.push_back(k);
      t.weights.push_back(weight / static_cast<double>(ks.size()));
    }
  };
  add({"w", "a", "s", "d", "W", "A", "S", "D", keys::UP, keys::DOWN, keys::LEFT, keys::RIGHT}, 60);
  add({"1", "2", "3", "4", "5"}, 8);
  add({"0", "6", "7", "8", "9"}, 2);
  add({"e", "E", ".", " "}, 6);
  add({"c", "C", "m", "M", "f", "F"}, 5);
  add({keys::ENTER}, 4);
  add({keys::BACKSPACE}, 1);
  add({keys::ESC}, 0.05);
  add({"r", "R"}, 1);
  std::vector<std::string> letters;
  for (char c = 'a'; c <= 'z'; ++c) letters.push_back(std::string(1, c));
  for (char c = 'A'; c <= 'Z'; ++c) letters.push_back(std::string(1, c));
  add(letters, 6);
  // The strings that begin with a zero byte need an explicit length, or they would end up empty.
  add({keys::TAB, "~", "\x01", std::string("\0G", 2), std::string("\0;", 2), "\x7f", "\xe9"}, 2);
  return t;
}

// A step toward the stairs, so that runs go deep; walls still get in the way.
std::string TowardStairs() {
  for (int y = 1; y <= map_height; ++y)
    for (int x = 1; x <= map_width; ++x)
      if (MAPGRID(x, y).ISSTAIRS != 0) {
        // The longer axis goes first, and a tie goes sideways. With the player at (10, 6) and
        // stairs at (20, 8), dx is 10 and dy is 2, so the key is "d". Standing on the stairs gives
        // "a".
        const int dx = x - PX, dy = y - PY;
        if (std::abs(dx) >= std::abs(dy)) return dx > 0 ? "d" : "a";
        return dy > 0 ? "s" : "w";
      }
  return "d";
}

bool Finite(float v) { return std::isfinite(v); }

// Flags are 16-bit integers, so a stray nonzero value such as 1 would pass a plain truth test yet
// fail here.
bool IsFlag(int16_t v) { return v == TRUE || v == FALSE; }

// The test host records every tone and the soak reads none: dropped after
// each pass, so a soak's memory stays flat however long it runs.
void forget_tones() { testhost::clear_tones(); }

}  // namespace

// Checks run in order and the first failure is returned. Flags, pools and lists are tested in
// every state, while position and screen rules depend on GAMESTATE.
std::string CheckInvariants() {
  if (testhost::violations() > 0) return "a host call out of range";
  if (GAMESTATE < 0 || GAMESTATE > 5) return "GAMESTATE " + std::to_string(GAMESTATE);
  if (!IsFlag(CLASSICALMODE) || !IsFlag(TURNCONSUMED) || !IsFlag(STATMENUOPEN) || !IsFlag(SPELLMENUOPEN))
    return "a mode flag holds neither TRUE nor FALSE";
  if (TURNCONSUMED != FALSE) return "TURNCONSUMED left set between keys";
  // Must come before the lantern range check: every comparison with NaN is false, so a NaN lantern
  // would pass as in range.
  for (float v : {HP, MAXHP, SANITY, MAXSANITY, MP, MAXMP, LANTERN})
    if (!Finite(v)) return "a pool is not finite";
  if (LANTERN < 0 || LANTERN > 100) return "LANTERN outside 0..100";
  if (ROOMCOUNT < 0 || ROOMCOUNT > max_rooms) return "ROOMCOUNT " + std::to_string(ROOMCOUNT);
  for (int y = 1; y <= map_height; ++y)
    for (int x = 1; x <= map_width; ++x) {
      const TILETYPE& t = MAPGRID(x, y);
      if (!IsFlag(t.WALKABLE) || !IsFlag(t.OPAQUE) || !IsFlag(t.ISDOOR) || !IsFlag(t.DOOROPEN) ||
          !IsFlag(t.ISSTAIRS) || !IsFlag(t.ISHOLE) || !IsFlag(t.SEEN) || !IsFlag(t.VISIBLE))
        return "a map flag holds neither TRUE nor FALSE";
    }
  for (int i = 1; i <= max_rooms; ++i)
    if (!IsFlag(ROOMS(i).VISITED) || !IsFlag(ROOMS(i).SEARCHED)) return "a room flag is bad";
  for (int i = 1; i <= max_enemies; ++i) {
    const ENEMYTYPE& e = ENEMIES(i);
    if (!IsFlag(e.ALIVE) || !IsFlag(e.WINDUP)) return "a horror flag is bad";
    // Positions are checked for live horrors only, since a dead slot may keep old coordinates.
    if (e.ALIVE != 0 && !on_map(e.X, e.Y))
      return "a live horror off the map";
    if (e.ALIVE != 0 && e.STUN < 0) return "a negative stun";
  }
  for (int i = 1; i <= max_pickups; ++i) {
    const PICKUPTYPE& p = PICKUPS(i);
    if (!IsFlag(p.ACTIVE)) return "a pickup flag is bad";
    if (p.ACTIVE != 0 && !on_map(p.X, p.Y)) return "an item off the map";
  }
  for (int i = 1; i <= spell_count; ++i)
    if (!IsFlag(SPELLS(i).KNOWN)) return "a spell flag is bad";
  if (GAMESTATE == CELLAR) {
    // The bounds check comes first because the next line uses PX and PY as map indexes. The tunnel
    // branch does the same with on_fp_grid before FPMAP.
    if (!on_map(PX, PY)) return "the player off the map";
    if (MAPGRID(PX, PY).WALKABLE == 0) return "the player on a cell that is not walkable";
    // The cellar screen owns rows 1 to 23 and columns 1 to 79 only.
    const TextScreen& s = testhost::screen();
    for (int r = 24; r <= 30; ++r)
      for (int c = 1; c <= 80; ++c)
        if (s.at(r, c).ch != ' ') return "the cellar screen wrote row " + std::to_string(r);
  }
  if (GAMESTATE == TUNNEL) {
    if (!on_fp_grid(FPX, FPY)) return "the player off the tunnel grid";
    if (FPMAP(FPX, FPY) == FPROCK) return "the player inside the rock";
    if (FPDIR < NORTH || FPDIR > WEST) return "a facing outside NORTH..WEST";
    if (MAPGRID(FPRETX, FPRETY).WALKABLE == 0) return "the tunnel returns to a cell that is not walkable";
    for (int i = 1; i <= max_fp_enemies; ++i) {
      const ENEMYTYPE& e = FPENEMIES(i);
      if (!IsFlag(e.ALIVE) || !IsFlag(e.WINDUP)) return "a tunnel horror flag is bad";
      if (e.ALIVE != 0 && !on_fp_grid(e.X, e.Y))
        return "a tunnel horror off the grid";
    }
    for (int i = 1; i <= max_fp_items; ++i)
      if (!IsFlag(FPITEMS(i).ACTIVE)) return "a relic flag is bad";
  }
  for (int r = 1; r <= 30; ++r)
    if (testhost::screen().at(r, 80).ch != ' ') return "column 80 written on row " + std::to_string(r);
  return "";
}

unsigned long long ResidentKib(const char* field) {
  std::FILE* f = std::fopen("/proc/self/status", "r");
  if (f == nullptr) return 0;
  char line[256];
  unsigned long long kib = 0;
  const size_t n = std::strlen(field);
  // The colon test makes the whole name match, so "Rss" does not pick up the "RssAnon" line. The
  // number parse skips the blanks after the colon and stops at the unit. A name that is not found
  // leaves 0.
  while (std::fgets(line, sizeof line, f) != nullptr)
    if (std::strncmp(line, field, n) == 0 && line[n] == ':') {
      kib = std::strtoull(line + n + 1, nullptr, 10);
      break;
    }
  std::fclose(f);
  return kib;
}

SoakReport RunSoak(uint32_t seed, uint64_t max_keys) {
  SoakReport report;
  // The XOR starts the key stream from another value than the seed handed to the host, while both
  // still follow from the one number.
  std::mt19937 keygen(seed ^ 0x9e3779b9u);
  const WeightedKeys table = KeyTable();
  std::discrete_distribution<size_t> pick(table.weights.begin(), table.weights.end());
  std::uniform_int_distribution<int> idle(0, 9);

  auto send_key = [&] {
    // Now and then a pass goes by with no key.
    const int roll = idle(keygen);
    if (roll == 0) return;
    if (roll <= 3 && GAMESTATE == CELLAR && STATMENUOPEN == FALSE)
      testhost::push_key(TowardStairs());
    else
      testhost::push_key(table.keys[pick(keygen)]);
    ++report.keys;
    // Sampled once, at exactly 100,000 keys, so a shorter soak leaves it at 0.
    if (report.keys == 100000) report.settled_kib = ResidentKib("RssAnon");
  };
  auto check = [&](const char* where) {
    std::string broken = CheckInvariants();
    if (!broken.empty() && report.failure.empty())
      report.failure = broken + " (" + where + ", after " + std::to_string(report.keys) + " keys)";
    return broken.empty();
  };

  // The host is reset once for the whole soak. A restart after a quit carries on with the same key
  // generator, so a failure is reproduced by replaying from the start.
  testhost::reset(seed);
  while (report.keys < max_keys && report.failure.empty()) {
    // ProgramQuit unwinds out of both inner loops, and the outer loop then calls start_up again. A
    // restart from the summary stays inside and goes back to the main loop without start_up.
    try {
      start_up();
      ++report.starts;
      for (;;) {
        bool in_loop = true;
        while (in_loop && report.keys < max_keys) {
          send_key();
          // Comparing the state before and after the pass counts a tunnel once on entry, not on
          // each pass spent inside.
          const int16_t before = GAMESTATE;
          in_loop = main_loop_pass();
          forget_tones();
          if (before == CELLAR && GAMESTATE == TUNNEL) ++report.tunnels;
          ++report.passes;
          if (GAMESTATE == CELLAR && DEPTH > report.deepest) report.deepest = DEPTH;
          if (!check("main loop")) return report;
        }
        // Tells the key limit apart from a finished run. If the last allowed key also ends the
        // run, the soak returns here and that run is not counted.
        if (report.keys >= max_keys) return report;
        ++report.runs;
        begin_run_summary();
        forget_tones();
        bool restarted = false;
        // If the key limit stops this loop, the main loop above is skipped and the check after it
        // returns the report.
        while (!restarted && report.keys < max_keys) {
          send_key();
          restarted = run_summary_pass();
          forget_tones();
          ++report.passes;
        }
      }
    } catch (const testhost::ProgramQuit&) {
      // Esc on the start screen or the summary: start the program again.
    }
  }
  return report;
}
