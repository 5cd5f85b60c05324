// Tones: a float32 stereo PortAudio stream on the default output device,
// fed from the tone queue. Without a device the game runs on in silence.
#include "host/desktop/audio.h"

#include <dlfcn.h>
#include <portaudio.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "host/desktop/tone_synth.h"
#include "host/host.h"

namespace desk {
namespace {

enum class State { NONE, OPENING, PLAYING, SILENT };

std::mutex mutex;
std::condition_variable opened;
std::atomic<State> state{State::NONE};
PaStream* stream = nullptr;
ToneSynth synth;

int render(const void*, void* output, unsigned long frames, const PaStreamCallbackTimeInfo*,
           PaStreamCallbackFlags, void*) {
  synth.render(static_cast<float*>(output), frames);
  return paContinue;
}

// ALSA and JACK report every device they fail to open on stderr; a game
// without sound has nothing to say about it. Both libraries come in with
// PortAudio, so their handlers are looked up rather than linked.
void quiet_alsa(const char*, int, const char*, int, const char*, ...) {}
void quiet_jack(const char*) {}

void silence_audio_libraries() {
  using AlsaHandler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetAlsa = int (*)(AlsaHandler);
  using JackHandler = void (*)(const char*);
  using SetJack = void (*)(JackHandler);
  if (auto set = reinterpret_cast<SetAlsa>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))) set(quiet_alsa);
  if (auto set = reinterpret_cast<SetJack>(dlsym(RTLD_DEFAULT, "jack_set_error_function"))) set(quiet_jack);
  if (auto set = reinterpret_cast<SetJack>(dlsym(RTLD_DEFAULT, "jack_set_info_function"))) set(quiet_jack);
}

bool open_device() {
  silence_audio_libraries();
  if (Pa_Initialize() != paNoError) return false;
  if (Pa_OpenDefaultStream(&stream, 0, 2, paFloat32, ToneSynth::RATE, paFramesPerBufferUnspecified,
                           render, nullptr) != paNoError) {
    stream = nullptr;
    return false;
  }
  if (Pa_StartStream(stream) != paNoError) {
    Pa_CloseStream(stream);
    stream = nullptr;
    return false;
  }
  return true;
}

// True once the device plays; false when there is none.
bool wait_for_device() {
  audio_begin();
  std::unique_lock lock(mutex);
  opened.wait(lock, [] { return state != State::OPENING; });
  return state == State::PLAYING;
}

}  // namespace

void audio_begin() {
  std::lock_guard lock(mutex);
  if (state != State::NONE) return;
  state = State::OPENING;
  std::thread([] {
    const bool ok = open_device();
    {
      std::lock_guard done(mutex);
      state = ok ? State::PLAYING : State::SILENT;
    }
    opened.notify_all();
  }).detach();
}

void audio_finish() {
  if (!wait_for_device()) return;
  while (synth.queued_frames() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  // What the device still buffers plays out before the stream stops.
  Pa_StopStream(stream);
  Pa_CloseStream(stream);
  Pa_Terminate();
  std::lock_guard lock(mutex);
  stream = nullptr;
  state = State::SILENT;
}

}  // namespace desk

void sound_tone(double frequency, double ticks) {
  using desk::ToneSynth;
  const double frames = std::round(ticks * ToneSynth::RATE / 18.2);
  if (!(frequency > 0) || !(frames >= 1) || frequency >= ToneSynth::RATE / 2) return;
  // Tones queue while the device is still opening, so the first ones are
  // not lost or delayed; without a device they are simply not played.
  desk::audio_begin();
  using desk::State;
  if (desk::state == State::SILENT) return;
  while (!desk::synth.push(frequency, static_cast<int64_t>(frames))) {
    if (!desk::wait_for_device()) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // Block only while more than a quarter of a second waits to be played.
  constexpr int64_t QUARTER = ToneSynth::RATE / 4;
  for (int64_t queued; (queued = desk::synth.queued_frames()) > QUARTER;) {
    if (!desk::wait_for_device()) return;
    std::this_thread::sleep_for(std::chrono::microseconds((queued - QUARTER) * 1'000'000 / ToneSynth::RATE + 1000));
  }
}
