// The text screen and its presentation, on the game's thread. The window
// thread draws `frame`; in automatic presentation it refreshes it from the
// game's screen about 30 times a second by itself.
#include <chrono>

#include "host/desktop/desktop.h"
#include "host/host.h"

using desk::Presentation;
using desk::presentation;

void screen_mode(int16_t, int16_t) {
  desk::start();
  std::lock_guard lock(presentation().mutex);
  presentation().work.reset();
}

void screen_clear() {
  std::lock_guard lock(presentation().mutex);
  presentation().work.clear();
}

void screen_locate(int16_t row, int16_t column) {
  std::lock_guard lock(presentation().mutex);
  presentation().work.locate(row, column);
}

void screen_color(int16_t foreground, int16_t background) {
  std::lock_guard lock(presentation().mutex);
  presentation().work.color(foreground, background);
}

void screen_print(const std::string& text) {
  std::lock_guard lock(presentation().mutex);
  presentation().work.print(text);
}

void window_set_title(const std::string& title) {
  desk::start();
  {
    std::lock_guard lock(presentation().mutex);
    presentation().title = title;
    presentation().title_changed = true;
  }
  desk::wake_window();
}

void display_present() {
  desk::start();
  Presentation& p = presentation();
  std::unique_lock lock(p.mutex);
  const bool was_auto = !p.manual;
  p.manual = true;
  const bool changed = !(p.work == p.frame);
  if (changed) {
    p.frame = p.work;
    ++p.frames_posted;
  }
  const uint64_t target = p.frames_posted;
  if (changed) {
    lock.unlock();
    desk::wake_window();
    lock.lock();
  }
  // Leaving automatic presentation: the frame the window still owes is shown
  // now rather than at its next tick. A window that cannot draw (not yet
  // mapped, or iconified) is not waited for.
  if (was_auto && p.visible)
    p.shown.wait_for(lock, std::chrono::milliseconds(250),
                     [&] { return p.frames_drawn >= target || !p.visible; });
}

void display_auto() {
  {
    std::lock_guard lock(presentation().mutex);
    presentation().manual = false;
  }
  desk::wake_window();
}

std::string key_read() { return desk::key_queue().pop(); }

void program_quit() { desk::end_program(); }
