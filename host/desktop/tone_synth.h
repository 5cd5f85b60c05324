// The tone queue and its synthesis: the game thread queues tones, the audio
// callback renders them one after another as a stereo float stream. One
// producer and one consumer, without locks, so the callback never waits.
#pragma once
#include <array>
#include <atomic>
#include <cstdint>

namespace desk {

class ToneSynth {
 public:
  static constexpr int RATE = 44100;
  static constexpr float AMPLITUDE = 0.25f;
  // Frames of the fade at the start of a tone after silence and at the end
  // of a tone that nothing follows, so tones neither click in nor out.
  static constexpr int64_t FADE = 64;

  // Producer: false when the queue has no room left.
  bool push(double frequency, int64_t frames);
  // Frames queued and not yet rendered.
  int64_t queued_frames() const { return queued_.load(std::memory_order_acquire); }
  // Consumer: `frames` stereo frames, interleaved left and right.
  void render(float* out, unsigned long frames);

 private:
  struct Tone {
    double frequency;
    int64_t frames;
  };
  static constexpr size_t SLOTS = 64;
  std::array<Tone, SLOTS> ring_{};
  std::atomic<size_t> head_{0};  // next to render (consumer)
  std::atomic<size_t> tail_{0};  // next free (producer)
  std::atomic<int64_t> queued_{0};
  // Consumer state: the tone playing, its frames left, phase and gain.
  bool playing_ = false;
  Tone current_{};
  int64_t left_ = 0;
  double phase_ = 0;
  double gain_ = 0;
};

}  // namespace desk
