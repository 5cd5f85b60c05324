/*
 * Turns doubles into 16-bit integers and decimal text, without shared state.
 */
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "host/host.h"

int16_t round_even(double x) {
  double r = std::round(x);  // halves away from zero
  // Halving first finds the even neighbour: 11.5 gives 2 * round(5.75) = 12.
  if (std::fabs(x - std::trunc(x)) == 0.5) r = 2.0 * std::round(x / 2.0);
#ifdef GD_CHECKED
  if (!(r >= INT16_MIN && r <= INT16_MAX)) {
    std::fprintf(stderr, "round_even: %g does not fit a 16-bit integer\n", x);
    std::abort();
  }
#endif
  return static_cast<int16_t>(r);
}

std::string format_number(double n) {
  // Only whole values come here; integers in range are written directly.
  if (n >= -1e15 && n <= 1e15 && n == std::trunc(n)) {
    char text[24];
    const auto end = std::to_chars(text, text + sizeof text, static_cast<long long>(n)).ptr;
    return std::string(text, end);
  }
  // The largest double has 309 digits, so this fits. A value like -0.3 prints as "-0", hence the
  // correction.
  char text[400];
  std::snprintf(text, sizeof text, "%.0f", n);
  std::string out = text;
  if (out == "-0") out = "0";
  return out;
}
