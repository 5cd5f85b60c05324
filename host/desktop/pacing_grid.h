// The rate limiter's slot grid, apart from the clock so it can be tested.
#pragma once
#include <chrono>

namespace desk {

class SlotGrid {
 public:
  using Clock = std::chrono::steady_clock;
  // The moment the pass called at `now` may go on: the next slot on the
  // grid of `period`. A call more than a whole slot late starts a new grid
  // at `now` rather than rushing the missed passes.
  Clock::time_point next(Clock::time_point now, Clock::duration period) {
    if (!started_ || now > slot_ + 2 * period) {
      started_ = true;
      slot_ = now;
      return now;
    }
    slot_ += period;
    return slot_;
  }

 private:
  bool started_ = false;
  Clock::time_point slot_{};
};

}  // namespace desk
