// What the desktop host's parts share: the presentation state between the
// game thread and the window thread, the key queue, and the program's end.
#pragma once
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>

#include "host/desktop/keys.h"
#include "host/text_screen.h"

namespace desk {

struct Presentation {
  std::mutex mutex;
  std::condition_variable shown;  // signalled each time a frame is drawn
  TextScreen work;                // the game's screen, written under `mutex`
  TextScreen frame;               // the screen the window shows next
  bool manual = false;
  bool visible = false;           // the window is mapped and can be drawn
  uint64_t frames_posted = 0;     // frames handed to the window
  uint64_t frames_drawn = 0;      // of those, the last one drawn
  std::string title;
  bool title_changed = false;
};

Presentation& presentation();
KeyQueue& key_queue();

// Opens the window (on its own thread) and starts the audio device, once.
void start();
// Wakes the window thread to look at the presentation state.
void wake_window();
// Ends the program at once with exit code 0, from any thread.
[[noreturn]] void end_program();

// Debug figures printed on exit when GD_HOST_STATS is set.
void note_pass();
void note_frame_drawn(bool game_frame);

}  // namespace desk
