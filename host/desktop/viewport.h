// Where the 640 by 480 picture goes in a window of any size: scaled by the
// same factor both ways and centred, so it stays whole and undistorted.
#pragma once
#include <algorithm>
#include <cmath>

namespace desk {

struct Viewport {
  int x, y, width, height;
};

inline Viewport letterbox(int window_width, int window_height) {
  const double scale = std::min(window_width / 640.0, window_height / 480.0);
  const int width = std::max(1, static_cast<int>(std::lround(640 * scale)));
  const int height = std::max(1, static_cast<int>(std::lround(480 * scale)));
  return {(window_width - width) / 2, (window_height - height) / 2, width, height};
}

}  // namespace desk
