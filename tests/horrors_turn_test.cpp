#include "encounters/horrors_turn.h"

#include "encounters/melee.h"
#include "horrors_fixture.h"

namespace {

constexpr const char* kStalkerWarning = "The Stalker crouches, ready to spring!";
constexpr const char* kWarnNarr2 = "Move to dodge or stun it before the attack.";
constexpr const char* kWarnNarr3 = "[!] The enemy is preparing an attack.";

}  // namespace

// A room from (5,3) to (40,17), the player at (20,10), all of it lit.
class TurnTest : public HorrorTest {
 protected:
  void SetUp() override {
    HorrorTest::SetUp();
    PLAYERCLASS = BRAWLER;
    MIGHT = 6;
    WIT = 4;
    WILL = 4;
    Floor(5, 3, 40, 17);
    Light(5, 3, 40, 17);
    SetLines("player");
  }
  // Runs one turn and returns how many draws it took.
  static size_t Turn() {
    const size_t before = testhost::draws_taken();
    UPDATEENEMIES();
    return testhost::draws_taken() - before;
  }
};

TEST_F(TurnTest, WarningLinesByKind) {
  struct Case { int16_t kind; int dx; const char *msg, *narr1; };
  const Case cases[] = {
      {WHISPERER, 4, "The Whisperer gathers your thoughts into a single scream...",
       "A pressure builds behind your eyes. Break sight or stop its channel."},
      {STALKER, 2, kStalkerWarning, "Its claws dig into the stone as it measures your next step."},
      {MIRRORSHADE, 1, "The Mirror-Shade raises its fractured hand...",
       "Your reflection moves first, drawing back for a strike."},
      {WARDEN, 1, "The Sublevel Warden winds back its iron key!",
       "The lantern eye fixes on you as the heavy blow gathers."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    SetLines("player");
    // At its reach it winds up; one cell farther it steps closer.
    ENEMYTYPE& e = Place(1, c.kind, static_cast<int16_t>(PX + c.dx), PY);
    EXPECT_EQ(Turn(), 0u);
    EXPECT_EQ(e.WINDUP, TRUE);
    EXPECT_EQ(e.TARGETX, PX);
    EXPECT_EQ(e.TARGETY, PY);
    EXPECT_EQ(e.X, PX + c.dx);
    EXPECT_EQ(MSG, c.msg);
    EXPECT_EQ(NARR1, c.narr1);
    EXPECT_EQ(NARR2, kWarnNarr2);
    EXPECT_EQ(NARR3, kWarnNarr3);

    SetLines("player");
    ENEMYTYPE& f = Place(1, c.kind, static_cast<int16_t>(PX + c.dx + 1), PY);
    Turn();
    EXPECT_EQ(f.WINDUP, FALSE);
    EXPECT_EQ(f.X, PX + c.dx);
    EXPECT_EQ(MSG, "player");
  }
}

// The player steps off the target cell: the attack fizzles in silence and
// the Stalker acts again only the turn after.
TEST_F(TurnTest, StalkerFizzlesWhenThePlayerLeftTheTarget) {
  ENEMYTYPE& e = Place(1, STALKER, 22, 10);
  Turn();
  ASSERT_EQ(e.WINDUP, TRUE);
  PX = 19;  // one step away
  SetLines("stepped");
  EXPECT_EQ(Turn(), 0u);
  EXPECT_EQ(e.WINDUP, FALSE);
  EXPECT_EQ(e.X, 22);  // the fizzle is its whole turn
  EXPECT_EQ(HP, 100.0f);
  EXPECT_EQ(MSG, "stepped");
  EXPECT_EQ(NARR3, "stepped");
  EXPECT_TRUE(testhost::tones().empty());
  // Even a target-cell miss within reach fizzles.
  PX = 21;
  PY = 9;
  e.WINDUP = TRUE;
  e.TARGETX = 20;
  e.TARGETY = 10;
  EXPECT_EQ(Turn(), 0u);
  EXPECT_EQ(e.WINDUP, FALSE);
  EXPECT_EQ(MSG, "stepped");
  // Ready again: it winds up anew.
  Turn();
  EXPECT_EQ(e.WINDUP, TRUE);
  EXPECT_EQ(MSG, kStalkerWarning);
}

TEST_F(TurnTest, WoundUpHorrorStrikesWhenThePlayerStayed) {
  ENEMYTYPE& e = Place(1, MIRRORSHADE, 21, 10);
  Turn();
  ASSERT_EQ(e.WINDUP, TRUE);
  testhost::set_draws({0.9f});
  EXPECT_EQ(Turn(), 1u);
  EXPECT_EQ(e.WINDUP, FALSE);
  EXPECT_EQ(HP, 98.0f);
  EXPECT_EQ(SANITY, 93.0f);
  EXPECT_EQ(MSG, "A Mirror-Shade warps your perception!");
  // The player strikes it without moving: a blow that leaves it adjacent
  // lets the strike land, a blink two cells away makes it fizzle.
  Turn();
  ASSERT_EQ(e.WINDUP, TRUE);
  testhost::set_draws({0.99f, 0.99f, 0.9f});  // no crit, no blink, then the strike
  PLAYERATTACKENEMY(1);
  EXPECT_EQ(Turn(), 1u);
  EXPECT_EQ(HP, 96.0f);
  Turn();
  ASSERT_EQ(e.WINDUP, TRUE);
  testhost::set_draws({0.99f, 0.0f, Offset(1), Offset(0)});  // blinks to (22,10)
  PLAYERATTACKENEMY(1);
  ASSERT_EQ(e.X, 22);
  EXPECT_EQ(e.WINDUP, TRUE);
  EXPECT_EQ(Turn(), 0u);
  EXPECT_EQ(e.WINDUP, FALSE);
  EXPECT_EQ(HP, 96.0f);
}

// A Whisperer's strike follows the player anywhere within 4 while its cell is lit.
TEST_F(TurnTest, WhispererNeedsItsCellLit) {
  struct Case { int16_t px, py; bool lit, strikes; };
  const Case cases[] = {{18, 10, true, true},  {20, 6, true, true},   {17, 9, true, true},   {16, 9, true, false},
                        {20, 10, false, false}, {19, 11, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.px << "," << c.py << " lit " << c.lit);
    PX = 20;
    PY = 10;
    HP = 100;
    ENEMYTYPE& e = Place(1, WHISPERER, 20, 8);
    Light(20, 8, 20, 8);
    Turn();
    ASSERT_EQ(e.WINDUP, TRUE);
    PX = c.px;
    PY = c.py;
    Light(20, 8, 20, 8, c.lit ? TRUE : FALSE);
    testhost::set_draws({0.9f});
    EXPECT_EQ(Turn(), c.strikes ? 1u : 0u);
    EXPECT_EQ(e.WINDUP, FALSE);
    EXPECT_EQ(HP < 100.0f, c.strikes);
    testhost::set_draws({});
  }
  // Within 4 but unlit: no wind-up, it steps toward the player instead.
  PX = 20;
  PY = 10;
  ENEMYTYPE& e = Place(1, WHISPERER, 20, 7);
  Light(20, 7, 20, 7, FALSE);
  SetLines("player");
  Turn();
  EXPECT_EQ(e.WINDUP, FALSE);
  EXPECT_EQ(e.Y, 8);
  EXPECT_EQ(MSG, "player");
}

// A Stalker needs no light: it winds up and strikes through a wall.
TEST_F(TurnTest, StalkerStrikesThroughAWallFromTheDark) {
  Floor(21, 10, 21, 10, FALSE);  // a wall between it and the player
  Light(5, 3, 40, 17, FALSE);
  ENEMYTYPE& e = Place(1, STALKER, 22, 10);
  Turn();
  ASSERT_EQ(e.WINDUP, TRUE);
  testhost::set_draws({0.9f});
  EXPECT_EQ(Turn(), 1u);
  EXPECT_EQ(HP, 96.0f);
  EXPECT_EQ(SANITY, 97.0f);
  EXPECT_EQ(NARR3, "[4 HP lost | 3 Sanity lost - Terror]");
}

// One strike per turn; the second wound-up horror keeps its wind-up, also
// when the first strike is dodged.
TEST_F(TurnTest, OneStrikePerTurn) {
  for (int16_t agility : {int16_t{0}, int16_t{20}}) {
    SCOPED_TRACE(agility);
    AGILITY = agility;
    HP = SANITY = 100;
    ENEMYTYPE& a = Place(2, STALKER, 22, 10);
    ENEMYTYPE& b = Place(5, MIRRORSHADE, 20, 11);
    Turn();
    ASSERT_EQ(a.WINDUP & b.WINDUP, TRUE);
    testhost::set_draws({0.0f, 0.9f});  // a dodge only when AGILITY allows it
    EXPECT_EQ(Turn(), 1u);
    EXPECT_EQ(a.WINDUP, FALSE);
    EXPECT_EQ(b.WINDUP, TRUE);
    EXPECT_EQ(b.TARGETX, 20);
    EXPECT_EQ(b.TARGETY, 10);
    EXPECT_EQ(MSG, agility != 0 ? "You sidestep the horror's lunge!" : "The Stalker lunges out of your blind spot!");
    // Next turn the second one lands; the first winds up again.
    EXPECT_EQ(Turn(), 1u);
    EXPECT_EQ(b.WINDUP, FALSE);
    EXPECT_EQ(a.WINDUP, TRUE);
    EXPECT_EQ(SANITY, agility != 0 ? 93.0f : 90.0f);
    // The warning came first, the strike after it replaced it.
    EXPECT_EQ(MSG, "A Mirror-Shade warps your perception!");
  }
}

// The later report of a turn replaces the earlier one.
TEST_F(TurnTest, MessagePrecedenceFollowsIndexOrder) {
  // Lower-numbered strike, then a higher-numbered first wind-up: the warning stays.
  ENEMYTYPE& a = Place(1, MIRRORSHADE, 21, 10);
  a.WINDUP = TRUE;
  a.TARGETX = 20;
  a.TARGETY = 10;
  Place(2, STALKER, 20, 12);
  testhost::set_draws({0.9f});
  EXPECT_EQ(Turn(), 1u);
  EXPECT_EQ(HP, 98.0f);
  EXPECT_EQ(MSG, kStalkerWarning);
  EXPECT_EQ(NARR3, kWarnNarr3);

  // A wind-up, then a higher-numbered strike: the strike's lines stay.
  HP = 100;
  Place(1, STALKER, 20, 12);
  ENEMYTYPE& c = Place(2, MIRRORSHADE, 21, 10);
  c.WINDUP = TRUE;
  c.TARGETX = 20;
  c.TARGETY = 10;
  testhost::set_draws({0.9f});
  Turn();
  EXPECT_EQ(MSG, "A Mirror-Shade warps your perception!");
  EXPECT_EQ(NARR3, "[2 HP lost | 7 Sanity lost - Hallucination]");

  // Three wind-ups: only the first writes.
  Place(1, WARDEN, 19, 10);
  Place(2, STALKER, 20, 12);
  Place(3, WHISPERER, 24, 10);
  Turn();
  EXPECT_EQ(ENEMIES(1).WINDUP & ENEMIES(2).WINDUP & ENEMIES(3).WINDUP, TRUE);
  EXPECT_EQ(MSG, "The Sublevel Warden winds back its iron key!");
}

TEST_F(TurnTest, StunCountsDownAndClearsTheWindUp) {
  ENEMYTYPE& e = Place(1, MIRRORSHADE, 21, 10);
  e.WINDUP = TRUE;
  e.TARGETX = 20;
  e.TARGETY = 10;
  e.STUN = 2;
  EXPECT_EQ(Turn(), 0u);
  EXPECT_EQ(e.STUN, 1);
  EXPECT_EQ(e.WINDUP, FALSE);
  EXPECT_EQ(Turn(), 0u);
  EXPECT_EQ(e.STUN, 0);
  EXPECT_EQ(e.WINDUP, FALSE);
  EXPECT_EQ(MSG, "player");
  Turn();
  EXPECT_EQ(e.WINDUP, TRUE);
  // A stunned horror does not move either; a dead one keeps its stun.
  ENEMYTYPE& far = Place(2, STALKER, 26, 10);
  far.STUN = 1;
  ENEMYTYPE& dead = Place(3, STALKER, 30, 10);
  dead.ALIVE = FALSE;
  dead.STUN = 3;
  Turn();
  EXPECT_EQ(far.X, 26);
  EXPECT_EQ(far.STUN, 0);
  EXPECT_EQ(dead.STUN, 3);
  EXPECT_EQ(dead.X, 30);
}

// One step on the longer axis (horizontal on a tie); a blocked step is not
// replaced by the other direction.
TEST_F(TurnTest, ChaseStep) {
  Floor(30, 3, 30, 3, FALSE);  // a wall cell
  struct Case { int16_t x, y; int wantX, wantY; };
  const Case cases[] = {
      {25, 15, 24, 15}, {15, 5, 16, 5},   {25, 12, 24, 12}, {23, 16, 23, 15},
      {20, 4, 20, 5},   {18, 13, 18, 12},
      {31, 3, 31, 3},  // the wall at (30,3) stops it; (31,4) below is free
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    DEPTH = 20;
    ENEMYTYPE& e = Place(1, STALKER, c.x, c.y);
    Turn();
    EXPECT_EQ(e.X, c.wantX);
    EXPECT_EQ(e.Y, c.wantY);
  }
}

TEST_F(TurnTest, ChaseIsBlockedByHorrorsPlayerAndClosedDoors) {
  // Another horror in the way: it stays even though the vertical step is free.
  ENEMYTYPE& blocker = Place(1, STALKER, 30, 10);
  blocker.STUN = 5;
  ENEMYTYPE& e = Place(2, STALKER, 31, 10);
  DEPTH = 20;
  Turn();
  EXPECT_EQ(e.X, 31);
  EXPECT_EQ(e.Y, 10);
  // The player's own cell: an unlit Whisperer next to the player stays.
  Light(21, 10, 21, 10, FALSE);
  ENEMYTYPE& w = Place(3, WHISPERER, 21, 10);
  Turn();
  EXPECT_EQ(w.X, 21);
  EXPECT_EQ(w.WINDUP, FALSE);
  // A closed door is not walkable.
  MAPGRID(33, 11).ISDOOR = TRUE;
  Floor(33, 11, 33, 11, FALSE);
  ENEMYTYPE& d = Place(4, STALKER, 34, 11);
  Turn();
  EXPECT_EQ(d.X, 34);
}

// Each horror sees the moves of those before it.
TEST_F(TurnTest, HorrorsMoveInIndexOrder) {
  DEPTH = 20;
  ENEMYTYPE& a = Place(1, STALKER, 30, 10);
  ENEMYTYPE& b = Place(2, STALKER, 31, 10);
  Turn();
  EXPECT_EQ(a.X, 29);
  EXPECT_EQ(b.X, 30);  // stepped into the cell just left
  ENEMYTYPE& c = Place(1, STALKER, 31, 12);
  ENEMYTYPE& d = Place(2, STALKER, 30, 12);
  Turn();
  EXPECT_EQ(c.X, 31);  // blocked before the other moved
  EXPECT_EQ(d.X, 29);
}

TEST_F(TurnTest, ChaseRangeIsDepthPlusSeven) {
  struct Case { int16_t depth; int dist; bool moves; };
  for (const Case& c : {Case{1, 9, false}, {1, 8, true}, {3, 10, true}, {3, 11, false}, {5, 12, true}}) {
    SCOPED_TRACE(testing::Message() << "depth " << c.depth << " dist " << c.dist);
    DEPTH = c.depth;
    ENEMYTYPE& e = Place(1, STALKER, static_cast<int16_t>(PX + c.dist), PY);
    Turn();
    EXPECT_EQ(e.X, PX + c.dist - (c.moves ? 1 : 0));
  }
}

// Each failed try takes its two draws; the ring, the player's cell, another
// horror, a wall and the horror's own cell all fail.
TEST_F(HorrorTest, BlinkTriesAndBounds) {
  Floor(1, 1, map_width, map_height);  // even the outer ring is floor here
  Floor(4, 4, 4, 4, FALSE);
  PX = 3;
  PY = 3;
  ENEMYTYPE& e = Place(1, MIRRORSHADE, 3, 2, 10);
  e.WINDUP = TRUE;
  e.TARGETX = 3;
  e.TARGETY = 3;
  Place(2, STALKER, 5, 2);
  NARR2 = "melee";
  testhost::set_draws({
      Offset(-2), Offset(0),   // column 1: the ring
      Offset(0), Offset(-1),   // row 1: the ring
      Offset(0), Offset(1),    // the player's cell
      Offset(2), Offset(0),    // the other horror
      Offset(1), Offset(2),    // (4,4) is a wall
      Offset(0), Offset(0),    // its own cell
      Offset(-1), Offset(2),   // (2,4): free
      0.5f,
  });
  BLINKENEMY(1);
  EXPECT_EQ(testhost::scripted_draws_left(), 1u);
  EXPECT_EQ(e.X, 2);
  EXPECT_EQ(e.Y, 4);
  EXPECT_EQ(e.HP, 10);
  EXPECT_EQ(e.WINDUP, TRUE);
  EXPECT_EQ(e.TARGETX, 3);
  EXPECT_EQ(NARR2, "The Mirror-Shade shatters and reforms a few paces away!");

  // The far corner: rows and columns 53/18 are allowed, 54/19 are not.
  ENEMYTYPE& f = Place(1, MIRRORSHADE, 52, 17, 10);
  testhost::set_draws({Offset(2), Offset(0), Offset(0), Offset(2), Offset(1), Offset(1)});
  BLINKENEMY(1);
  EXPECT_EQ(f.X, 53);
  EXPECT_EQ(f.Y, 18);
  EXPECT_EQ(testhost::scripted_draws_left(), 0u);
}

TEST_F(HorrorTest, BlinkGivesUpAfter25Tries) {
  Floor(2, 2, 53, 18);
  ENEMYTYPE& e = Place(1, MIRRORSHADE, 30, 10, 10);
  NARR2 = "melee";
  testhost::set_draws([] {
    std::vector<float> d(50, Offset(0));
    d.push_back(Offset(1));  // a 26th try would succeed
    d.push_back(Offset(1));
    return d;
  }());
  BLINKENEMY(1);
  EXPECT_EQ(testhost::scripted_draws_left(), 2u);
  EXPECT_EQ(e.X, 30);
  EXPECT_EQ(e.Y, 10);
  EXPECT_EQ(NARR2, "melee");
}
