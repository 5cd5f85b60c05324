// Loud failures for what the game never does. With GD_CHECKED (on by
// default) a bad index or an impossible value aborts with a message naming
// it instead of quietly becoming some real case; without it they cost nothing
// and the code goes on as it stands.
#pragma once
#include <cstdio>
#include <cstdlib>

#ifdef GD_CHECKED
#define GD_CHECK_INDEX(name, i, n)                                              \
  do {                                                                          \
    if ((i) < 1 || (i) > (n)) {                                                 \
      std::fprintf(stderr, "%s: index %d outside 1..%d\n", name, int(i), int(n)); \
      std::abort();                                                             \
    }                                                                           \
  } while (0)
// `known` is false only for a value the game never makes.
#define GD_CHECK_KNOWN(name, value, known)                                  \
  do {                                                                      \
    if (!(known)) {                                                         \
      std::fprintf(stderr, "%s: impossible value %d\n", name, int(value));  \
      std::abort();                                                         \
    }                                                                       \
  } while (0)
#else
#define GD_CHECK_INDEX(name, i, n) ((void)0)
#define GD_CHECK_KNOWN(name, value, known) ((void)0)
#endif
