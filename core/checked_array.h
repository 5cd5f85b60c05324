// Fixed-size arrays indexed from 1, as the game's rules index them. With
// GD_CHECKED a bad index aborts with a message instead of corrupting state.
#pragma once
#include <array>

#include "core/checks.h"

template <class T, int N>
class array_1d {
 public:
  T& operator()(int i) {
    GD_CHECK_INDEX("array", i, N);
    return items_[i - 1];
  }
  const T& operator()(int i) const {
    GD_CHECK_INDEX("array", i, N);
    return items_[i - 1];
  }
  static constexpr int size() { return N; }

 private:
  std::array<T, N> items_{};
};

// (x, y) with x varying fastest.
template <class T, int NX, int NY>
class array_2d {
 public:
  T& operator()(int x, int y) {
    GD_CHECK_INDEX("array x", x, NX);
    GD_CHECK_INDEX("array y", y, NY);
    return items_[(y - 1) * NX + (x - 1)];
  }
  const T& operator()(int x, int y) const {
    GD_CHECK_INDEX("array x", x, NX);
    GD_CHECK_INDEX("array y", y, NY);
    return items_[(y - 1) * NX + (x - 1)];
  }

 private:
  std::array<T, NX * NY> items_{};
};
