// Fixed-size arrays indexed from 1, as the game's rules index them. With
// GD_CHECKED a bad index aborts with a message instead of corrupting state.
#pragma once
#include <array>

#include "core/checks.h"

template <class element, int length>
class array_1d {
 public:
  element& operator()(int i) {
    GD_CHECK_INDEX("array", i, length);
    return items_[i - 1];
  }
  const element& operator()(int i) const {
    GD_CHECK_INDEX("array", i, length);
    return items_[i - 1];
  }
  static constexpr int size() { return length; }

 private:
  std::array<element, length> items_{};
};

// (x, y) with x varying fastest.
template <class element, int width, int height>
class array_2d {
 public:
  element& operator()(int x, int y) {
    GD_CHECK_INDEX("array x", x, width);
    GD_CHECK_INDEX("array y", y, height);
    return items_[(y - 1) * width + (x - 1)];
  }
  const element& operator()(int x, int y) const {
    GD_CHECK_INDEX("array x", x, width);
    GD_CHECK_INDEX("array y", y, height);
    return items_[(y - 1) * width + (x - 1)];
  }

 private:
  std::array<element, width * height> items_{};
};
