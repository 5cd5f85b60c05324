/*
 * Checks waiting and listening, first by calling WAITANDLISTEN directly, then through the keys of
 * the cellar turn. The fixture puts the player on open floor at (27, 10), the tests place horrors
 * around that cell, and the message lines are compared with texts built by two helpers. Player,
 * horrors, MP and game state are shared globals, so a test clears or overwrites horror slots
 * before it reuses them.
 */
#include "floors/wait_listen.h"

#include "core/cellar_turn.h"
#include "rooms_fixture.h"

namespace {

using Lines = std::vector<std::string>;

class WaitListen : public RoomsTest {
 protected:
  void SetUp() override {
    RoomsTest::SetUp();
    MAXMP = 30;
    MP = 10;
    // The player in the open, clear of every wall, so any offset fits the map.
    PX = 27;
    PY = 10;
    for (int y = 2; y < map_height; ++y)
      for (int x = 2; x < map_width; ++x) SetCell(x, y, true);
  }
  // Offsets are taken from PX and PY at the time of the call, so the player must be placed first.
  static void Horror(int16_t i, int dx, int dy, int16_t alive = TRUE) {
    ENEMIES(i) = ENEMYTYPE{.ALIVE = alive, .KIND = WHISPERER, .X = int16_t(PX + dx), .Y = int16_t(PY + dy),
                           .HP = 10, .GLYPH = 'W', .FG = 13};
  }
  static void ClearHorrors() {
    for (int16_t i = 1; i <= max_enemies; ++i) ENEMIES(i) = ENEMYTYPE{};
  }
  static Lines Heard(const std::string& direction, int distance) {
    return {"You hold your breath and listen...", "Faint scraping echoes from the " + direction + ".",
            "You gather your focus while something shifts in the dark.",
            "[+1 MP | Closest threat: ~" + std::to_string(distance) + " tiles " + direction + "]"};
  }
  static Lines Quiet() {
    return {"You pause in the oppressive quiet.", "Only dripping water answers your breathing.", "", "[+1 MP]"};
  }
};

}  // namespace

TEST_F(WaitListen, DirectionByTheSignsOfTheOffset) {
  struct Case { int dx, dy; std::string direction; };
  // Rows grow downwards, so a negative dy is north. The expected distance is the sum of both
  // offsets, not the straight line: (9, -1) is 10 tiles away.
  for (const Case& c : {Case{0, -3, "NORTH"}, {0, 4, "SOUTH"}, {0, 1, "SOUTH"}, {5, 0, "EAST"}, {-1, 0, "WEST"},
                        {9, -1, "NORTH-EAST"}, {-1, -9, "NORTH-WEST"}, {2, 2, "SOUTH-EAST"},
                        {-7, 3, "SOUTH-WEST"}}) {
    ClearHorrors();
    Horror(4, c.dx, c.dy);
    WAITANDLISTEN();
    EXPECT_EQ(MessageLines(), Heard(c.direction, std::abs(c.dx) + std::abs(c.dy))) << c.dx << "," << c.dy;
    EXPECT_EQ(TURNCONSUMED, TRUE);
  }
}

TEST_F(WaitListen, TenCellsIsHeardElevenIsNot) {
  Horror(1, 6, 4);
  WAITANDLISTEN();
  EXPECT_EQ(MessageLines(), Heard("SOUTH-EAST", 10));
  Horror(1, -6, -5);
  SetLines("old");
  WAITANDLISTEN();
  EXPECT_EQ(MessageLines(), Quiet());
  EXPECT_EQ(TURNCONSUMED, TRUE);
}

TEST_F(WaitListen, NearestLiveHorrorLowestSlotOnATie) {
  Horror(2, 0, -3, FALSE);  // killed: its slot keeps the cell
  Horror(3, 8, 0);
  Horror(5, -4, 0);
  // Slots 5 and 6 tie at 4 tiles, so slot 5 in the west wins; the dead ones at 3 and 1 are nearer
  // but must not count.
  Horror(6, 0, 4);
  Horror(9, 1, 0, FALSE);
  WAITANDLISTEN();
  EXPECT_EQ(MessageLines(), Heard("WEST", 4));
  ClearHorrors();
  Horror(11, -3, 0, FALSE);
  WAITANDLISTEN();
  EXPECT_EQ(MessageLines(), Quiet());
}

TEST_F(WaitListen, RegainsOneMpUpToTheMaximum) {
  struct Case { float mp, after; };
  // A gain is cut at MAXMP, 29.5 to 30, while a value already above it, 31, is not pulled down.
  // The line says +1 even when nothing was gained.
  for (const Case& c : {Case{10, 11}, {29.5f, 30}, {30, 30}, {31, 31}}) {
    MP = c.mp;
    WAITANDLISTEN();
    EXPECT_EQ(MP, c.after) << c.mp;
    EXPECT_EQ(NARR3, "[+1 MP]");
  }
}

// In a tunnel only its own horrors count, from the tunnel cell; in the
// cellar the last tunnel's horrors are not heard.
TEST_F(WaitListen, TunnelListensForTunnelHorrors) {
  // One tile away in the cellar, so hearing it from the tunnel would change the answer. From (6,
  // 6) the live tunnel horror at (4, 9) is 2 + 3 = 5 away.
  Horror(1, 1, 0);
  FPX = 6;
  FPY = 6;
  FPENEMIES(1) = ENEMYTYPE{.ALIVE = FALSE, .X = 6, .Y = 5};
  FPENEMIES(3) = ENEMYTYPE{.ALIVE = TRUE, .KIND = STALKER, .X = 4, .Y = 9};
  GAMESTATE = TUNNEL;
  WAITANDLISTEN();
  EXPECT_EQ(MessageLines(), Heard("SOUTH-WEST", 5));
  FPENEMIES(3).ALIVE = FALSE;
  WAITANDLISTEN();
  EXPECT_EQ(MessageLines(), Quiet());
  GAMESTATE = CELLAR;
  ClearHorrors();
  FPENEMIES(3).ALIVE = TRUE;
  FPX = PX;
  FPY = PY;
  WAITANDLISTEN();
  EXPECT_EQ(MessageLines(), Quiet());
}

// "." and space wait through the cellar turn, and the horrors answer.
TEST_F(WaitListen, KeysWaitAndHorrorsAct) {
  testhost::set_draws({});
  ENEMIES(1) = ENEMYTYPE{.ALIVE = TRUE, .KIND = STALKER, .X = int16_t(PX + 6), .Y = PY, .HP = 22, .GLYPH = 'S', .FG = 12};
  cellar_turn(".");
  EXPECT_EQ(PX, 27);
  EXPECT_EQ(MP, 11);
  // Direct calls leave this flag TRUE; by the time cellar_turn returns it has been reset.
  EXPECT_EQ(TURNCONSUMED, FALSE);
  EXPECT_EQ(MSG, "You hold your breath and listen...");
  EXPECT_NE(ENEMIES(1).X, PX + 6);  // the Stalker closed in
  EXPECT_EQ(MAPGRID(PX, PY).VISIBLE, TRUE);
  cellar_turn(" ");
  EXPECT_EQ(MP, 12);
  // With the stats overlay open the key is the overlay's.
  STATMENUOPEN = TRUE;
  cellar_turn(".");
  EXPECT_EQ(MP, 12);
}
