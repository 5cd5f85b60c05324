// The headless host every test runs on: an in-memory screen, a key queue the
// test fills, scripted random draws, recorded tones, counted presentation
// calls. Every call is checked against the host's ranges; a bad call fails
// the running test.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "host/text_screen.h"

namespace keys {
inline const std::string ENTER = "\r";
inline const std::string ESC = "\x1b";
inline const std::string BACKSPACE = "\b";
inline const std::string TAB = "\t";
inline const std::string UP = std::string("\0H", 2);
inline const std::string DOWN = std::string("\0P", 2);
inline const std::string LEFT = std::string("\0K", 2);
inline const std::string RIGHT = std::string("\0M", 2);
}  // namespace keys

namespace testhost {

// Thrown by program_quit: the program ends, so control leaves the game.
struct ProgramQuit {};

struct Tone {
  double frequency;
  double ticks;
  bool operator==(const Tone&) const = default;
};

// A fresh host: blank screen, no keys, no scripted draws, no tones, counters
// at zero, the generator seeded with `seed`.
void reset(uint32_t seed = 12345);

void push_key(const std::string& key);
void push_keys(std::initializer_list<std::string> keys);
// Each character of `text` as one key.
void type_text(const std::string& text);
size_t keys_waiting();

// Draws served by random_next before the seeded generator takes over.
void set_draws(std::vector<float> draws);
size_t scripted_draws_left();
size_t draws_taken();

const std::vector<Tone>& tones();
void clear_tones();

const TextScreen& screen();
TextScreen& screen_for_setup();
// The screen as last shown by a display_present in manual presentation.
const TextScreen& presented();
std::string title();

int rate_limit_calls();
int present_calls();
int auto_calls();
bool presentation_manual();
bool quit_called();
bool seeded();
double seed_value();

// Range violations seen since reset (each also fails the running test).
int violations();

}  // namespace testhost
