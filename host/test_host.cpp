/*
 * Answers the game's host calls from one global `host`, which the testhost functions fill before a
 * run and inspect after it. Arguments out of range go to violation, which fails the running test
 * but lets the call carry on. The state outlives a single test, so reset must come first in each.
 * Nothing is locked: the game and the test have to share a thread.
 */
#include "host/test_host.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <random>

#include "host/host.h"

namespace {

struct Host {
  TextScreen screen;
  TextScreen shown;
  bool mode_set = false;
  std::string title;
  std::deque<std::string> keys;
  std::deque<float> draws;
  size_t taken = 0;
  std::mt19937 generator{12345};
  bool was_seeded = false;
  double seed = 0;
  std::vector<testhost::Tone> tones;
  int rate_limits = 0;
  int presents = 0;
  int autos = 0;
  bool manual = false;
  bool quit = false;
  int violations = 0;
};

Host host;

// ADD_FAILURE does not stop the test, so one run can report several bad calls.
void violation(const std::string& what) {
  ++host.violations;
  ADD_FAILURE() << "host call out of range: " << what;
}

}  // namespace

namespace testhost {

// Assigning a new Host also drops what a field added later would hold, as long as it has an
// initial value.
void reset(uint32_t seed) {
  host = Host{};
  host.screen.reset();
  host.shown.reset();
  host.generator.seed(seed);
}

void push_key(const std::string& key) { host.keys.push_back(key); }
void push_keys(std::initializer_list<std::string> list) {
  for (const auto& k : list) host.keys.push_back(k);
}
void type_text(const std::string& text) {
  for (char c : text) host.keys.push_back(std::string(1, c));
}
size_t keys_waiting() { return host.keys.size(); }

// Replaces scripted draws still waiting, but leaves the count of draws taken as it is.
void set_draws(std::vector<float> draws) {
  host.draws.assign(draws.begin(), draws.end());
}
size_t scripted_draws_left() { return host.draws.size(); }
size_t draws_taken() { return host.taken; }

// Refers to the live list: later sound_tone calls show up in it, and clear_tones or reset empties
// it.
const std::vector<Tone>& tones() { return host.tones; }
void clear_tones() { host.tones.clear(); }

const TextScreen& screen() { return host.screen; }
TextScreen& screen_for_setup() { return host.screen; }
const TextScreen& presented() { return host.shown; }
std::string title() { return host.title; }

int rate_limit_calls() { return host.rate_limits; }
int present_calls() { return host.presents; }
int auto_calls() { return host.autos; }
bool presentation_manual() { return host.manual; }
bool quit_called() { return host.quit; }
bool seeded() { return host.was_seeded; }
double seed_value() { return host.seed; }
int violations() { return host.violations; }

}  // namespace testhost

void screen_mode(int16_t columns, int16_t rows) {
  if (columns != 80 || rows != 30)
    violation("screen_mode(" + std::to_string(columns) + ", " + std::to_string(rows) + ")");
  host.mode_set = true;
  host.screen.reset();
}

void screen_clear() { host.screen.clear(); }

void screen_locate(int16_t row, int16_t column) {
  if (row < 1 || row > 30 || column < 1 || column > 80)
    violation("screen_locate(" + std::to_string(row) + ", " + std::to_string(column) + ")");
  host.screen.locate(row, column);
}

void screen_color(int16_t foreground, int16_t background) {
  if (foreground < 0 || foreground > 15 || background < 0 || background > 7)
    violation("screen_color(" + std::to_string(foreground) + ", " + std::to_string(background) + ")");
  host.screen.color(foreground, background);
}

void screen_print(const std::string& text) {
  // One pass: check each character and write it, as this runs a thousand times a pass.
  TextScreen& scr = host.screen;
  // The column of the last character: 5 characters from column 75 end at 79 and pass, from 76 they
  // end at 80 and are reported.
  const int last = scr.column + static_cast<int>(text.size()) - 1;
  if (!text.empty() && last > 79)
    violation("screen_print past column 79 (row " + std::to_string(scr.row) + ", ends at column " +
              std::to_string(last) + ")");
  const bool on_row = scr.row >= 1 && scr.row <= TextScreen::ROWS;
  // One report for each text is enough; the characters are still written.
  bool reported = false;
  for (unsigned char c : text) {
    if ((c < 32 || c == 127) && !reported) {
      violation("screen_print of control character " + std::to_string(c));
      reported = true;
    }
    // Characters outside the grid are dropped while the column still advances. Rows and columns
    // count from 1, the array from 0.
    if (on_row && scr.column >= 1 && scr.column <= TextScreen::COLUMNS)
      scr.cells[scr.row - 1][scr.column - 1] = TextCell{c, scr.fg, scr.bg};
    ++scr.column;
  }
  // Stops one past the last column, so the counter cannot grow without end over many prints.
  if (scr.column > TextScreen::COLUMNS + 1) scr.column = TextScreen::COLUMNS + 1;
}

void window_set_title(const std::string& title) { host.title = title; }

void display_present() {
  // Automatic presentation shows one more frame before going manual; manual
  // presentation shows the screen at once. Either way the screen is shown.
  ++host.presents;
  host.shown = host.screen;
  host.manual = true;
}

void display_auto() {
  ++host.autos;
  host.manual = false;
}

void rate_limit(int16_t passes_per_second) {
  if (passes_per_second != 30) violation("rate_limit(" + std::to_string(passes_per_second) + ")");
  // Only counted: there is no sleep, so tests run at full speed.
  ++host.rate_limits;
}

std::string key_read() {
  if (host.keys.empty()) return "";
  std::string key = host.keys.front();
  host.keys.pop_front();
  return key;
}

// A fixed time, half a second past noon (12 * 3600 + 0.5), so results do not depend on when the
// test runs.
double clock_seconds() { return 43200.5; }

// Only records the seed. The generator keeps the one given to reset, so a test's draws stay the
// same whatever the game passes.
void random_seed(double seed) {
  host.was_seeded = true;
  host.seed = seed;
}

float random_next() {
  // Counts scripted and generated draws alike.
  ++host.taken;
  if (!host.draws.empty()) {
    float r = host.draws.front();
    host.draws.pop_front();
    // Written as a negation so that NaN, for which both comparisons are false, is reported too.
    if (!(r >= 0.0f && r < 1.0f)) violation("scripted draw " + std::to_string(r) + " outside [0, 1)");
    return r;
  }
  // 24 bits: exact as a float and strictly below 1.
  return static_cast<float>(host.generator() >> 8) / 16777216.0f;
}

void sound_tone(double frequency, double ticks) {
  if (!(frequency >= 37 && frequency <= 32767) || !(ticks > 0 && ticks <= 65535))
    violation("sound_tone(" + std::to_string(frequency) + ", " + std::to_string(ticks) + ")");
  host.tones.push_back({frequency, ticks});
}

void program_quit() {
  host.quit = true;
  // The function is declared noreturn, so it must leave by throwing. The flag is set first and can
  // be checked after the catch.
  throw testhost::ProgramQuit{};
}
