// The operations the game calls on its host. Game logic includes nothing
// else of the platform; the desktop host and the test host implement them.
#pragma once
#include <cstdint>
#include <string>

// Text screen: 80 columns by 30 rows, counted from 1; a code page 437 byte,
// a foreground 0-15 and a background 0-7 per cell.
void screen_mode(int16_t columns, int16_t rows);
void screen_clear();
void screen_locate(int16_t row, int16_t column);
void screen_color(int16_t foreground, int16_t background);
void screen_print(const std::string& text);
void window_set_title(const std::string& title);

// Presentation and pacing.
void display_present();
void display_auto();
void rate_limit(int16_t passes_per_second);

// Keyboard: never waits. Empty when no key waits; one character for an
// ordinary key; a zero byte and a scan code for an extended key.
std::string key_read();

// Clock and random numbers. random_next is exactly representable as a float
// and strictly below 1, so floor(r * n) never reaches n in either precision.
double clock_seconds();
void random_seed(double seed);
float random_next();

// A tone of frequency Hz for ticks of 1/18.2 second; returns while it plays.
void sound_tone(double frequency, double ticks);

[[noreturn]] void program_quit();

// Numbers shown to the player: decimal, no leading blank, "-" if negative.
std::string format_number(double n);
// Nearest integer, ties to even (10.5 -> 10, 11.5 -> 12, -2.5 -> -2).
int16_t round_even(double x);
