// The program's end, and the debug figures printed at it when the
// environment variable GD_HOST_STATS is set (for the benchmark script).
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "host/desktop/desktop.h"

namespace desk {
namespace {

using Clock = std::chrono::steady_clock;
// The game's thread counts passes, the window thread counts frames, and either may end the program
// and read all five, so they are atomic.
std::atomic<int64_t> passes{0};
std::atomic<int64_t> frames{0};
std::atomic<int64_t> first_pass_ns{0};
std::atomic<int64_t> last_pass_ns{0};
std::atomic<double> first_frame_unix{0};

int64_t now_ns() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

}  // namespace

void note_pass() {
  const int64_t t = now_ns();
  // fetch_add returns the count before this pass, so only the first pass sets the start time.
  if (passes.fetch_add(1) == 0) first_pass_ns = t;
  last_pass_ns = t;
}

void note_frame_drawn(bool game_frame) {
  frames.fetch_add(1);
  // Zero stands for "not yet", so only the first frame with something on it is timed.
  if (game_frame && first_frame_unix.load() == 0)
    first_frame_unix = std::chrono::duration<double>(
        std::chrono::system_clock::now().time_since_epoch()).count();
}

void end_program() {
  if (std::getenv("GD_HOST_STATS") != nullptr) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                       static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    const int64_t n = passes.load();
    // n passes have n - 1 gaps between them: 31 passes over one second print 30.00.
    const double span = static_cast<double>(last_pass_ns.load() - first_pass_ns.load()) / 1e9;
    std::fprintf(stderr,
                 "passes=%lld span=%.3f passes_per_second=%.2f frames_drawn=%lld cpu_seconds=%.3f "
                 "peak_rss_kib=%ld first_frame_unix=%.6f\n",
                 static_cast<long long>(n), span, n > 1 && span > 0 ? static_cast<double>(n - 1) / span : 0.0,
                 static_cast<long long>(frames.load()), cpu, usage.ru_maxrss, first_frame_unix.load());
    std::fflush(stderr);
  }
  // Leaves without running static destructors or atexit handlers, since the other thread may still
  // be using those objects.
  _exit(0);
}

}  // namespace desk
