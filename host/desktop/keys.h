// The desktop host's keyboard: GLUT key codes turned into key_read texts,
// and the first-in first-out queue between the window thread and the game.
#pragma once
#include <deque>
#include <mutex>
#include <string>

namespace desk {

// GLUT's special-key codes (the window checks them against freeglut's).
enum SpecialKey : int {
  KEY_F1 = 1, KEY_F12 = 12,
  KEY_LEFT = 100, KEY_UP = 101, KEY_RIGHT = 102, KEY_DOWN = 103,
  KEY_PAGE_UP = 104, KEY_PAGE_DOWN = 105, KEY_HOME = 106, KEY_END = 107, KEY_INSERT = 108,
};

// An ordinary key: its one character.
std::string key_text_for_char(unsigned char c);
// An extended key: a zero byte and its PC scan code; empty for the keys
// that give nothing (modifiers pressed alone, keys without a scan code).
std::string key_text_for_special(int glut_key);

// Holds at most CAPACITY keys; further keys are dropped. Thread-safe.
class KeyQueue {
 public:
  static constexpr size_t CAPACITY = 15;
  void push(const std::string& key);
  // The oldest key, or an empty text when none waits.
  std::string pop();

 private:
  std::mutex mutex_;
  std::deque<std::string> keys_;
};

}  // namespace desk
