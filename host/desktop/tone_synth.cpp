/*
 * Tones travel from push to render through a ring whose head and tail counters only grow, their
 * remainder by SLOTS giving the slot. render makes a sine wave one frame at a time and keeps
 * phase, gain and frames left between calls, so a tone may span many calls.
 */
#include "host/desktop/tone_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace desk {

bool ToneSynth::push(double frequency, int64_t frames) {
  const size_t tail = tail_.load(std::memory_order_relaxed);
  if (tail - head_.load(std::memory_order_acquire) >= SLOTS) return false;
  ring_[tail % SLOTS] = Tone{frequency, frames};
  queued_.fetch_add(frames, std::memory_order_release);
  // Publishes the slot, so it must follow the write to the ring. The count is raised earlier so
  // that render cannot lower it first.
  tail_.store(tail + 1, std::memory_order_release);
  return true;
}

void ToneSynth::render(float* out, unsigned long frames) {
  for (unsigned long i = 0; i < frames; ++i) {
    if (!playing_) {
      const size_t head = head_.load(std::memory_order_relaxed);
      if (head != tail_.load(std::memory_order_acquire)) {
        current_ = ring_[head % SLOTS];
        head_.store(head + 1, std::memory_order_release);
        left_ = current_.frames;
        playing_ = true;
        // After silence the wave starts from zero; between tones the phase
        // runs on, so the change of pitch makes no step.
        if (gain_ == 0) phase_ = 0;
      }
    }
    float sample = 0;
    if (playing_) {
      const bool follows = head_.load(std::memory_order_relaxed) != tail_.load(std::memory_order_acquire);
      gain_ = std::min(1.0, gain_ + 1.0 / FADE);
      // Fades out when nothing follows: 64 frames left give at most 63/64, the last frame 0.
      if (!follows && left_ <= FADE) gain_ = std::min(gain_, static_cast<double>(left_ - 1) / FADE);
      sample = static_cast<float>(AMPLITUDE * gain_ * std::sin(phase_));
      phase_ += 2 * std::numbers::pi * current_.frequency / RATE;
      if (phase_ >= 2 * std::numbers::pi) phase_ -= 2 * std::numbers::pi;
      --left_;
      queued_.fetch_sub(1, std::memory_order_release);
      if (left_ <= 0) {
        playing_ = false;
        if (head_.load(std::memory_order_relaxed) == tail_.load(std::memory_order_acquire)) gain_ = 0;
      }
    }
    out[2 * i] = sample;
    out[2 * i + 1] = sample;
  }
}

}  // namespace desk
