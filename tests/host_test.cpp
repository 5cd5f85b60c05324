/*
 * Exercises the layer between the game and the machine: two number helpers, the TextScreen grid on
 * its own, and the test host that stands behind the screen, key, random, sound and quit calls. The
 * test host keeps its state outside the tests, so its cases begin with testhost::reset(). The last
 * test turns the checks on themselves: EXPECT_NONFATAL_FAILURE, from gtest-spi.h, passes only when
 * the call inside it reports a failure containing the given text.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "host/host.h"
#include "host/test_host.h"
#include "host/text_screen.h"

TEST(RoundEven, TiesGoToEven) {
  struct Case { double x; int want; };
  // Halves are exact in binary, so these are true ties: 10.5 goes down to 10 and 11.5 up to 12.
  // 2.4999 and 2.5001 lie just off a tie and go to the nearest integer.
  for (Case c : {Case{10.5, 10}, {11.5, 12}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {1.5, 2},
                 {2.4999, 2}, {2.5001, 3}, {-0.4, 0}, {99.5, 100}, {98.5, 98}, {40.5, 40}, {7.0, 7}})
    EXPECT_EQ(round_even(c.x), c.want) << c.x;
}

TEST(FormatNumber, DecimalWithoutLeadingBlank) {
  EXPECT_EQ(format_number(0), "0");
  EXPECT_EQ(format_number(42), "42");
  EXPECT_EQ(format_number(-7), "-7");
  // Negative zero must lose its sign, or a value that rounds to nothing could show as -0.
  EXPECT_EQ(format_number(-0.0), "0");
  EXPECT_EQ(format_number(32767), "32767");
}

// The screen the desktop host draws from.
TEST(TextScreen, PrintStaysOnTheScreenAndMovesTheCursor) {
  TextScreen s;
  s.reset();
  const TextScreen blank = s;
  s.color(14, 1);
  for (int row : {0, 31, -5}) {
    s.locate(row, 1);
    s.print("off the screen");
    // Compares all 30 * 80 cells as one flat run, so a stray write in another row is caught too.
    EXPECT_TRUE(std::equal(&s.cells[0][0], &s.cells[0][0] + 30 * 80, &blank.cells[0][0])) << "row " << row;
  }
  s.locate(3, 10);
  s.print("abc");
  EXPECT_EQ(s.text(3, 9, 5), " abc ");
  EXPECT_EQ(s.at(3, 10), (TextCell{'a', 14, 1}));
  EXPECT_EQ(s.row, 3);
  EXPECT_EQ(s.column, 13);
  s.print("d");  // goes on from the cursor
  EXPECT_EQ(s.text(3, 10, 4), "abcd");
  // Cut at column 80, the cursor left just past it.
  s.locate(30, 77);
  s.print("123456");
  // Columns 77 to 80 take 1234, and 5 and 6 are dropped. Reading from column 76 also shows that
  // the text did not shift left to fit.
  EXPECT_EQ(s.text(30, 76, 5), " 1234");
  EXPECT_EQ(s.column, 81);
  EXPECT_EQ(s.at(29, 1), blank.at(29, 1)) << "nothing wraps onto another row";
  EXPECT_EQ(s.at(1, 1), blank.at(1, 1));
}

TEST(TestHost, ScreenStartsBlankAndClearUsesLastBackground) {
  testhost::reset();
  screen_mode(80, 30);
  EXPECT_EQ(testhost::screen().at(1, 1), (TextCell{' ', 7, 0}));
  screen_color(14, 4);
  screen_locate(5, 6);
  screen_print("ab");
  EXPECT_EQ(testhost::screen().at(5, 7), (TextCell{'b', 14, 4}));
  EXPECT_EQ(testhost::screen().column, 8);
  screen_clear();
  EXPECT_EQ(testhost::screen().at(5, 6), (TextCell{' ', 14, 4}));
  EXPECT_EQ(testhost::screen().row, 1);
  EXPECT_EQ(testhost::screen().column, 1);
}

TEST(TestHost, KeysComeOldestFirstThenEmpty) {
  testhost::reset();
  testhost::push_keys({"a", keys::UP, keys::ESC});
  EXPECT_EQ(key_read(), "a");
  EXPECT_EQ(key_read(), keys::UP);
  EXPECT_EQ(key_read(), "\x1b");
  // An empty string means no key is waiting; the read does not block.
  EXPECT_EQ(key_read(), "");
}

TEST(TestHost, ScriptedDrawsThenSeededGenerator) {
  testhost::reset(7);
  testhost::set_draws({0.25f, 0.5f});
  EXPECT_EQ(random_next(), 0.25f);
  EXPECT_EQ(random_next(), 0.5f);
  for (int i = 0; i < 10000; ++i) {
    float r = random_next();
    ASSERT_GE(r, 0.0f);
    ASSERT_LT(r, 1.0f);
    // Draws are scaled as floor(r * n), so a draw of exactly 1 would give 52, one past the last of
    // the values 0 to 51.
    ASSERT_LT(std::floor(static_cast<double>(r) * 52), 52);
  }
  EXPECT_EQ(testhost::draws_taken(), 10002u);
}

TEST(TestHost, RecordsTonesAndQuits) {
  testhost::reset();
  sound_tone(180, 1);
  EXPECT_EQ(testhost::tones(), (std::vector<testhost::Tone>{{180, 1}}));
  EXPECT_THROW(program_quit(), testhost::ProgramQuit);
  EXPECT_TRUE(testhost::quit_called());
}

// The range checks must themselves fail a test that breaks them.
TEST(TestHost, RangeChecksFailTheTest) {
  testhost::reset();
  screen_mode(80, 30);
  EXPECT_NONFATAL_FAILURE(screen_locate(31, 1), "screen_locate(31, 1)");
  EXPECT_NONFATAL_FAILURE(screen_locate(1, 81), "screen_locate(1, 81)");
  EXPECT_NONFATAL_FAILURE(screen_locate(0, 5), "screen_locate(0, 5)");
  EXPECT_NONFATAL_FAILURE(screen_color(16, 0), "screen_color(16, 0)");
  EXPECT_NONFATAL_FAILURE(screen_color(7, 8), "screen_color(7, 8)");
  EXPECT_NONFATAL_FAILURE(screen_mode(80, 25), "screen_mode");
  screen_locate(1, 79);
  // The a fits in column 79 but the b would land in 80, which is refused although the mode is 80
  // columns wide.
  EXPECT_NONFATAL_FAILURE(screen_print("ab"), "past column 79");
  screen_locate(2, 1);
  EXPECT_NONFATAL_FAILURE(screen_print("a\nb"), "control character");
  EXPECT_NONFATAL_FAILURE(rate_limit(60), "rate_limit(60)");
  EXPECT_NONFATAL_FAILURE(sound_tone(20, 1), "sound_tone");
  // One violation for each of the ten bad calls; the valid locates between them add none.
  EXPECT_EQ(testhost::violations(), 10);
  screen_locate(3, 79);
  screen_print("x");  // column 79 is the last the game writes
  EXPECT_EQ(testhost::violations(), 10);
}
