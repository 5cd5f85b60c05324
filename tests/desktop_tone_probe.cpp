// Helper of the desktop audio test: plays sound effects through the desktop
// host's real tone path, then waits until they have been played.
//   desktop_tone_probe ID...
#include <cstdint>
#include <cstdlib>

#include "core/sound_effects.h"
#include "host/desktop/audio.h"

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) PLAYSFX(static_cast<int16_t>(std::atoi(argv[i])));
  desk::audio_finish();
  return 0;
}
