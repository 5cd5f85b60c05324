/*
 * Tests the low-level helpers for printing fields, reading keys and playing sounds against the
 * test host. The print tests need the 80 by 30 mode set after the host reset, while the key tests
 * are plain calls from text to number. The sound test reads back the tones the host recorded.
 */
#include <gtest/gtest.h>

#include "core/screen_keys.h"
#include "core/sound_effects.h"
#include "core/state.h"
#include "host/host.h"
#include "host/test_host.h"

class ScreenKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    testhost::reset();
    screen_mode(80, 30);
  }
};

TEST_F(ScreenKeys, PrintAtPadsAndCuts) {
  screen_locate(5, 9);
  screen_print("XXXXXX");
  // An empty text still paints its full width. Four blanks cover columns 10 to 13 and leave the X
  // at 9 and at 14.
  PRINTAT(5, 10, 12, 3, "", 4);
  EXPECT_EQ(testhost::screen().text(5, 9, 6), "X    X");
  EXPECT_EQ(testhost::screen().at(5, 10), (TextCell{' ', 12, 3}));
  PRINTAT(6, 1, 7, 0, "abcdef", 4);
  EXPECT_EQ(testhost::screen().text(6, 1, 6), "abcd  ");
  PRINTAT(7, 1, 7, 0, "abcd", 4);
  EXPECT_EQ(testhost::screen().text(7, 1, 5), "abcd ");
  // The cursor stays after the field and the colours stay set.
  EXPECT_EQ(testhost::screen().column, 5);
  EXPECT_EQ(testhost::screen().fg, 7);
  // The field starts at column 58 and is 22 wide, so it ends at 79 and column 80 stays blank
  // although 30 characters were passed.
  PRINTAT(1, 58, 15, 0, std::string(30, 'z'), 22);
  EXPECT_EQ(testhost::violations(), 0);
  EXPECT_EQ(testhost::screen().text(1, 58, 23), std::string(22, 'z') + " ");
}

// Zero is the answer both for the key "0" and for anything that is no single digit, so callers
// cannot tell the two apart. The last case splits its literal because "\05" would be read as one
// octal escape.
TEST(Keys, NumberKey) {
  struct Case { std::string key; int want; };
  for (const Case& c : {Case{"7", 7}, {"0", 0}, {"9", 9}, {"1", 1}, {"12", 0}, {"x", 0}, {"", 0},
                        {keys::UP, 0}, {std::string("\0" "5", 2), 0}})
    EXPECT_EQ(GETNUMBERKEY(c.key), c.want) << "key of " << c.key.size() << " characters";
}

TEST(Keys, DirectionKey) {
  struct Case { std::string key; int want; };
  for (const Case& c : {Case{"w", UP}, {"W", UP}, {keys::UP, UP}, {"s", DOWN}, {"S", DOWN},
                        {keys::DOWN, DOWN}, {"a", LEFT}, {"A", LEFT}, {keys::LEFT, LEFT},
                        {"d", RIGHT}, {"D", RIGHT}, {keys::RIGHT, RIGHT}, {"M", NODIRECTION},
                        {"H", NODIRECTION}, {"P", NODIRECTION}, {"K", NODIRECTION},
                        {"E", NODIRECTION}, {"", NODIRECTION}, {"ww", NODIRECTION},
                        {std::string("\0G", 2), NODIRECTION}})
    EXPECT_EQ(GETDIRECTIONKEY(c.key), c.want) << "key " << c.key;
}

TEST(SoundEffects, ToneSequences) {
  using T = std::vector<testhost::Tone>;
  struct Case { int16_t id; T tones; };
  for (const Case& c : {Case{SFXDOOR, T{{180, 1}, {140, 1}}}, {SFXSTRIKE, T{{110, 1}}},
                        {SFXSPELL, T{{520, 1}, {680, 1}}}, {SFXDANGER, T{{65, 1}}},
                        {SFXDESCEND, T{{260, 1}, {210, 1}}}, {0, T{}}, {6, T{}}, {-1, T{}}}) {
    // Drops the tones of the previous case, so the exact comparison sees one effect. Ids 0, 6 and
    // -1 must stay silent.
    testhost::reset();
    PLAYSFX(c.id);
    EXPECT_EQ(testhost::tones(), c.tones) << "effect " << c.id;
  }
}
