// A small tunnel to test in: the border ring of rock, an open interior, the
// way out at (2, 6), no horrors or relics, the player on a fresh sheet.
#pragma once
#include <string>
#include <vector>

#include "core/state.h"
#include "fixture.h"

class TunnelTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    for (int y = 1; y <= fp_size; ++y)
      for (int x = 1; x <= fp_size; ++x)
        FPMAP(x, y) = (x == 1 || y == 1 || x == fp_size || y == fp_size) ? FPROCK : FPOPEN;
    FPMAP(2, 6) = FPEXIT;
    for (int i = 1; i <= max_fp_enemies; ++i) FPENEMIES(i) = ENEMYTYPE{};
    for (int i = 1; i <= max_fp_items; ++i) FPITEMS(i) = PICKUPTYPE{};
    FPX = 2;
    FPY = 6;
    FPDIR = EAST;
    DEPTH = 1;
    GAMESTATE = TUNNEL;
    testhost::clear_tones();
  }

  static void At(int16_t x, int16_t y, int16_t dir = EAST) {
    FPX = x;
    FPY = y;
    FPDIR = dir;
  }
  static ENEMYTYPE& Horror(int slot, int16_t kind, int16_t x, int16_t y, int16_t hp = 40) {
    static constexpr int16_t glyph[] = {'W', 'S', 'M'};
    static constexpr int16_t fg[] = {13, 12, 9};
    FPENEMIES(slot) = ENEMYTYPE{.ALIVE = TRUE, .KIND = kind, .X = x, .Y = y, .HP = hp,
                                .GLYPH = glyph[kind - 1], .FG = fg[kind - 1]};
    return FPENEMIES(slot);
  }
  static PICKUPTYPE& Relic(int slot, int16_t kind, int16_t x, int16_t y) {
    const bool tome = kind == GREATERTOME;
    FPITEMS(slot) = PICKUPTYPE{.ACTIVE = TRUE, .KIND = kind, .X = x, .Y = y, .GLYPH = int16_t(tome ? '&' : '+'),
                               .FG = int16_t(tome ? 13 : (kind == SOULVIAL ? 11 : 12))};
    return FPITEMS(slot);
  }
  static void SetLines(const std::string& s) { MSG = NARR1 = NARR2 = NARR3 = s; }
  static void ExpectLines(const std::string& m, const std::string& n1, const std::string& n2, const std::string& n3) {
    EXPECT_EQ(MSG, m);
    EXPECT_EQ(NARR1, n1);
    EXPECT_EQ(NARR2, n2);
    EXPECT_EQ(NARR3, n3);
  }
};

// The draw that floor(r * n) turns into k (0 <= k < n).
inline float Pick(int k, int n) { return (static_cast<float>(k) + 0.5f) / static_cast<float>(n); }
