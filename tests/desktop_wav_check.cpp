// Helper of the desktop audio test: measures the tones in a WAV file and
// compares them with the expected ones. Each tone is a run of equal periods
// between upward zero crossings; the boundary between two tones is found
// from the crossings around it (the wave's phase runs on across it).
//   desktop_wav_check [--float32] FILE [HZ:FRAMES]...   (none: silent)
// ALSA's file PCM labels every 32-bit stream integer PCM; --float32 reads
// its samples as the floats they are (garbage if the stream was not float).
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct Wave {
  int rate = 0;
  std::vector<double> left;
};

uint32_t le(const unsigned char* p, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | p[i];
  return v;
}

bool load(const char* path, bool float32, Wave& wave) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<unsigned char> d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (d.size() < 12 || std::memcmp(d.data(), "RIFF", 4) != 0 || std::memcmp(d.data() + 8, "WAVE", 4) != 0)
    return false;
  int format = 0, channels = 0, bits = 0;
  for (size_t at = 12; at + 8 <= d.size();) {
    const size_t size = le(&d[at + 4], 4);
    const unsigned char* body = &d[at + 8];
    const size_t have = std::min(size, d.size() - at - 8);
    if (std::memcmp(&d[at], "fmt ", 4) == 0) {
      format = static_cast<int>(le(body, 2));
      channels = static_cast<int>(le(body + 2, 2));
      wave.rate = static_cast<int>(le(body + 4, 4));
      bits = static_cast<int>(le(body + 14, 2));
    } else if (std::memcmp(&d[at], "data", 4) == 0 && channels > 0) {
      const size_t frame = static_cast<size_t>(channels) * bits / 8;
      for (size_t f = 0; f + frame <= have; f += frame) {
        const uint32_t raw = le(body + f, bits / 8);
        double v = 0;
        if ((format == 3 || float32) && bits == 32) {
          float x;
          std::memcpy(&x, &raw, 4);
          v = x;
        } else if (format == 1 && bits == 16) {
          v = static_cast<int16_t>(raw) / 32768.0;
        } else if (format == 1 && bits == 32) {
          v = static_cast<int32_t>(raw) / 2147483648.0;
        } else {
          std::fprintf(stderr, "unsupported WAV format %d with %d bits\n", format, bits);
          return false;
        }
        wave.left.push_back(v);
      }
    }
    at += 8 + size + (size & 1);
  }
  return wave.rate > 0;
}

struct Tone {
  double hz;
  double frames;
};

}  // namespace

int main(int argc, char** argv) {
  int arg = 1;
  const bool float32 = argc > 1 && std::strcmp(argv[1], "--float32") == 0;
  if (float32) ++arg;
  if (argc <= arg) return 2;
  Wave wave;
  if (!load(argv[arg], float32, wave)) {
    std::fprintf(stderr, "%s: no readable WAV data\n", argv[arg]);
    return 1;
  }
  std::vector<Tone> expected;
  for (int i = arg + 1; i < argc; ++i) expected.push_back({std::atof(argv[i]), std::atof(std::strchr(argv[i], ':') + 1)});

  const std::vector<double>& x = wave.left;
  const double R = wave.rate;
  constexpr double QUIET = 1e-7;
  long first = -1, last = -1;
  for (size_t n = 0; n < x.size(); ++n)
    if (std::fabs(x[n]) > QUIET) {
      if (first < 0) first = static_cast<long>(n);
      last = static_cast<long>(n);
    }
  std::printf("%zu frames at %d Hz\n", x.size(), wave.rate);
  if (first < 0) {
    std::printf("silent\n");
    return expected.empty() ? 0 : 1;
  }
  // A tone starts on a zero sample and fades out to one.
  const double start = static_cast<double>(first - 1);
  const double end = static_cast<double>(last + 2);

  // No gap or dip inside the sound: every 64 frames reach half the peak.
  double peak = 0;
  for (long n = first; n <= last; ++n) peak = std::max(peak, std::fabs(x[n]));
  for (long at = first + 128; at + 64 < last - 128; at += 64) {
    double high = 0;
    for (long n = at; n < at + 64; ++n) high = std::max(high, std::fabs(x[n]));
    if (high < peak / 2) {
      std::printf("gap near frame %ld\n", at);
      return 1;
    }
  }

  std::vector<double> crossings;
  for (long n = first; n <= last; ++n)
    if (x[n - 1] < 0 && x[n] >= 0) crossings.push_back(static_cast<double>(n - 1) + -x[n - 1] / (x[n] - x[n - 1]));

  // Runs of intervals within 1% of each other are tones.
  struct Run {
    size_t from, to;  // crossings from..to
    double hz;
  };
  std::vector<Run> runs;
  for (size_t j = 0; j + 1 < crossings.size();) {
    const double period = crossings[j + 1] - crossings[j];
    size_t k = j + 1;
    while (k + 1 < crossings.size() && std::fabs(crossings[k + 1] - crossings[k] - period) < period * 0.01) ++k;
    if (k - j >= 3) runs.push_back({j, k, R * static_cast<double>(k - j) / (crossings[k] - crossings[j])});
    j = k;
  }
  std::vector<double> bounds = {start};
  for (size_t i = 0; i + 1 < runs.size(); ++i) {
    const double before = crossings[runs[i].to], after = crossings[runs[i + 1].from];
    const double f1 = runs[i].hz / R, f2 = runs[i + 1].hz / R;
    if (runs[i + 1].from == runs[i].to) {
      bounds.push_back(before);
    } else if (runs[i + 1].from == runs[i].to + 1) {
      bounds.push_back((1 - after * f2 + before * f1) / (f1 - f2));
    } else {
      std::printf("no clean change of tone between frames %.0f and %.0f\n", before, after);
      return 1;
    }
  }
  bounds.push_back(end);

  bool ok = runs.size() == expected.size();
  for (size_t i = 0; i < runs.size(); ++i) {
    const double frames = bounds[i + 1] - bounds[i];
    std::printf("tone %zu: %.2f Hz, %.1f frames\n", i + 1, runs[i].hz, frames);
    if (i < expected.size() &&
        (std::fabs(runs[i].hz - expected[i].hz) > 0.5 || std::fabs(frames - expected[i].frames) > 2))
      ok = false;
  }
  if (!ok) std::printf("expected %zu tone(s)\n", expected.size());
  return ok ? 0 : 1;
}
