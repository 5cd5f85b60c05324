/*
 * Turns key events into strings and queues them under a mutex. An ordinary key is one character, a
 * special key a zero character followed by its scan code, and an empty string stands for no key in
 * both directions.
 */
#include "host/desktop/keys.h"

namespace desk {

std::string key_text_for_char(unsigned char c) { return std::string(1, static_cast<char>(c)); }

std::string key_text_for_special(int glut_key) {
  int scan = 0;
  if (glut_key >= KEY_F1 && glut_key <= 10) {
    scan = 59 + (glut_key - KEY_F1);  // F1..F10 are 59..68
  } else {
    switch (glut_key) {
      case 11: scan = 133; break;  // F11
      case KEY_F12: scan = 134; break;
      case KEY_UP: scan = 72; break;
      case KEY_DOWN: scan = 80; break;
      case KEY_LEFT: scan = 75; break;
      case KEY_RIGHT: scan = 77; break;
      case KEY_HOME: scan = 71; break;
      case KEY_END: scan = 79; break;
      case KEY_PAGE_UP: scan = 73; break;
      case KEY_PAGE_DOWN: scan = 81; break;
      case KEY_INSERT: scan = 82; break;
      default: return "";  // Shift, Ctrl, Alt, Num Lock and the like
    }
  }
  // Built by length, as a literal would end at the zero character.
  return std::string(1, '\0') + static_cast<char>(scan);
}

void KeyQueue::push(const std::string& key) {
  // An empty entry would look to pop's caller like an empty queue.
  if (key.empty()) return;
  std::lock_guard lock(mutex_);
  // When full, the newest key is dropped and the waiting ones keep their order.
  if (keys_.size() < CAPACITY) keys_.push_back(key);
}

std::string KeyQueue::pop() {
  std::lock_guard lock(mutex_);
  if (keys_.empty()) return "";
  std::string key = std::move(keys_.front());
  keys_.pop_front();
  return key;
}

}  // namespace desk
