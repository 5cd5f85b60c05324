// Helper of the desktop smoke test: through the desktop host alone, shows
// every foreground on every background with characters above 127, then
// idles until its window is closed.
#include <string>

#include "host/host.h"

int main() {
  screen_mode(80, 30);
  window_set_title("Gloamdeep pattern");
  display_present();
  for (int16_t bg = 0; bg < 8; ++bg)
    for (int16_t fg = 0; fg < 16; ++fg) {
      screen_locate(static_cast<int16_t>(2 + bg), static_cast<int16_t>(2 + fg * 4));
      screen_color(fg, bg);
      screen_print("\xB0\xCD\xDB" "A");
    }
  display_present();
  display_auto();
  for (;;) rate_limit(30);
}
