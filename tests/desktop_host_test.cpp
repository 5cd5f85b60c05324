// The desktop host's parts that need no window or device: key texts and the
// key queue, the rate limiter's grid, tone synthesis, and the letterbox.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "host/desktop/keys.h"
#include "host/desktop/pacing_grid.h"
#include "host/desktop/tone_synth.h"
#include "host/desktop/viewport.h"
#include "host/test_host.h"

namespace {

TEST(DesktopKeys, OrdinaryAndExtendedKeysGiveTheirTexts) {
  EXPECT_EQ(desk::key_text_for_char(13), keys::ENTER);
  EXPECT_EQ(desk::key_text_for_char(27), keys::ESC);
  EXPECT_EQ(desk::key_text_for_char(8), keys::BACKSPACE);
  EXPECT_EQ(desk::key_text_for_char(9), keys::TAB);
  EXPECT_EQ(desk::key_text_for_char('w'), "w");
  EXPECT_EQ(desk::key_text_for_special(desk::KEY_UP), keys::UP);
  EXPECT_EQ(desk::key_text_for_special(desk::KEY_DOWN), keys::DOWN);
  EXPECT_EQ(desk::key_text_for_special(desk::KEY_LEFT), keys::LEFT);
  EXPECT_EQ(desk::key_text_for_special(desk::KEY_RIGHT), keys::RIGHT);
  EXPECT_EQ(desk::key_text_for_special(desk::KEY_F1), std::string("\0;", 2));
  EXPECT_EQ(desk::key_text_for_special(desk::KEY_F12), std::string("\0\x86", 2));
  // freeglut's Shift, Ctrl and Alt (left and right) and Num Lock give nothing.
  for (int modifier : {112, 113, 114, 115, 116, 117, 109})
    EXPECT_EQ(desk::key_text_for_special(modifier), "") << modifier;
}

TEST(DesktopKeys, QueueKeepsFifteenKeysInOrderAndDropsTheRest) {
  desk::KeyQueue queue;
  EXPECT_EQ(queue.pop(), "");
  for (int i = 0; i < 20; ++i) queue.push(std::string(1, static_cast<char>('a' + i)));
  for (int i = 0; i < 15; ++i) EXPECT_EQ(queue.pop(), std::string(1, static_cast<char>('a' + i)));
  EXPECT_EQ(queue.pop(), "");
  queue.push(keys::UP);
  EXPECT_EQ(queue.pop(), keys::UP);
}

TEST(DesktopPacing, SlotsFollowAFixedGridAndRestartAfterAStall) {
  using namespace std::chrono;
  using Clock = desk::SlotGrid::Clock;
  const auto period = duration_cast<Clock::duration>(nanoseconds(1'000'000'000 / 30));
  const Clock::time_point t0{seconds(100)};
  desk::SlotGrid grid;
  EXPECT_EQ(grid.next(t0, period), t0);  // the first pass does not wait
  // Quick passes wait for the grid; a pass a little late keeps it and so
  // does not wait at all.
  EXPECT_EQ(grid.next(t0 + milliseconds(1), period), t0 + period);
  EXPECT_EQ(grid.next(t0 + period + milliseconds(40), period), t0 + 2 * period);
  EXPECT_EQ(grid.next(t0 + 2 * period + milliseconds(45), period), t0 + 3 * period);
  // A stall of many slots: a new grid from the late call, no rush of passes.
  const auto late = t0 + seconds(2);
  EXPECT_EQ(grid.next(late, period), late);
  EXPECT_EQ(grid.next(late + milliseconds(1), period), late + period);
}

std::vector<float> render(desk::ToneSynth& synth, size_t frames, size_t chunk) {
  std::vector<float> out(frames * 2);
  for (size_t at = 0; at < frames; at += chunk)
    synth.render(out.data() + at * 2, std::min(chunk, frames - at));
  return out;
}

TEST(DesktopTones, QueuedTonesPlayBackToBackWithoutClicks) {
  desk::ToneSynth synth;
  ASSERT_TRUE(synth.push(180, 2423));
  ASSERT_TRUE(synth.push(140, 2423));
  EXPECT_EQ(synth.queued_frames(), 4846);
  const std::vector<float> out = render(synth, 6000, 37);  // chunks of any size
  EXPECT_EQ(synth.queued_frames(), 0);
  size_t first = out.size(), last = 0;
  double largest_step = 0;
  for (size_t n = 0; n < 6000; ++n) {
    ASSERT_EQ(out[2 * n], out[2 * n + 1]) << "left and right differ at " << n;
    if (out[2 * n] != 0) {
      first = std::min(first, n);
      last = n;
    }
    if (n > 0) largest_step = std::max(largest_step, std::fabs(double(out[2 * n]) - out[2 * n - 2]));
  }
  // Frame 0 starts on zero and frame 4845 fades out to it.
  EXPECT_EQ(first, 1u);
  EXPECT_EQ(last, 4844u);
  // No step larger than the steepest slope of the higher tone: no click.
  const double slope = 2 * std::numbers::pi * 180 / desk::ToneSynth::RATE * desk::ToneSynth::AMPLITUDE;
  EXPECT_LE(largest_step, slope * 1.01);
  // Full loudness in the middle of each tone.
  double peak = 0;
  for (size_t n = 1000; n < 3800; ++n) peak = std::max(peak, std::fabs(double(out[2 * n])));
  EXPECT_NEAR(peak, desk::ToneSynth::AMPLITUDE, 1e-3);
}

TEST(DesktopTones, ATonePushedDuringSilenceStartsFromZero) {
  desk::ToneSynth synth;
  render(synth, 100, 100);  // silence while nothing is queued
  ASSERT_TRUE(synth.push(520, 100));
  const std::vector<float> out = render(synth, 300, 64);
  EXPECT_EQ(out[0], 0.0f);
  EXPECT_NE(out[2], 0.0f);
  for (size_t n = 100; n < 300; ++n) EXPECT_EQ(out[2 * n], 0.0f);
}

TEST(DesktopTones, QueueRefusesTonesWhenFull) {
  desk::ToneSynth synth;
  int taken = 0;
  while (synth.push(440, 10) && taken < 1000) ++taken;
  EXPECT_EQ(taken, 64);
  render(synth, 10, 10);
  EXPECT_TRUE(synth.push(440, 10));
}

TEST(DesktopViewport, PictureScalesEvenlyAndStaysCentred) {
  struct Case {
    int w, h;
    desk::Viewport want;
  };
  for (const Case& c : std::vector<Case>{{640, 480, {0, 0, 640, 480}},
                                         {1280, 960, {0, 0, 1280, 960}},
                                         {1000, 480, {180, 0, 640, 480}},
                                         {640, 960, {0, 240, 640, 480}},
                                         {320, 480, {0, 120, 320, 240}}}) {
    const desk::Viewport v = desk::letterbox(c.w, c.h);
    EXPECT_EQ(v.x, c.want.x) << c.w << "x" << c.h;
    EXPECT_EQ(v.y, c.want.y) << c.w << "x" << c.h;
    EXPECT_EQ(v.width, c.want.width) << c.w << "x" << c.h;
    EXPECT_EQ(v.height, c.want.height) << c.w << "x" << c.h;
  }
}

}  // namespace
