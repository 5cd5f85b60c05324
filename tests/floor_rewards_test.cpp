/*
 * Checks the boon choice from the drawing of three offers, through the screen and the keys, to the
 * effect on the player's pools. The tests share the game's global state: they write offers, pools
 * or messages directly, call one routine or run the main loop, and read the same globals back.
 * Offers must be in place before a choice, because a key names a slot and the boon is looked up
 * from that slot. A valid choice applies the boon, recomputes the light and returns to the cellar,
 * while other keys leave the choice waiting.
 */
#include "core/floor_rewards.h"

#include <set>

#include "core/character_sheet.h"
#include "core/screen_keys.h"
#include "fixture.h"
#include "floors/field_of_view.h"
#include "floors/floor_generation.h"

namespace {

std::vector<int16_t> offers() { return {FLOORREWARDOFFER(1), FLOORREWARDOFFER(2), FLOORREWARDOFFER(3)}; }
}  // namespace

using FloorRewardTest = GameTest;

// Step i swaps slot i with slot i + floor(draw * (6 - i)), so slots already settled are left
// alone. With three draws of 0.5 the pool 1 2 3 4 5 becomes 3 2 1 4 5, then 3 4 1 2 5, then 3 4 2
// 1 5, which offers 3, 4, 2.
TEST_F(FloorRewardTest, PartialShuffleFollowsItsDraws) {
  struct Case { std::vector<float> draws; std::vector<int16_t> expected; };
  // 0.99999994f is the largest float below 1. Five times that still truncates to 4, so the index
  // reaches the last slot and never passes it.
  for (const Case& c : {Case{{0.0f, 0.0f, 0.0f}, {1, 2, 3}},
                        Case{{0.5f, 0.5f, 0.5f}, {3, 4, 2}},
                        Case{{0.99f, 0.99f, 0.99f}, {5, 1, 2}},
                        Case{{0.99999994f, 0.0f, 0.99999994f}, {5, 2, 1}},
                        Case{{0.2f, 0.3f, 0.7f}, {2, 3, 5}}}) {
    testhost::set_draws(c.draws);
    // The counter is compared as a difference, so its starting value does not matter. The number
    // of draws counts as much as the result, since an extra one would shift the random numbers
    // that follow.
    const size_t before = testhost::draws_taken();
    PREPAREFLOORREWARDS();
    EXPECT_EQ(testhost::draws_taken() - before, 3u);
    EXPECT_EQ(offers(), c.expected) << "draws " << c.draws[0] << ", " << c.draws[1] << ", " << c.draws[2];
  }
}

// Every call starts again from 1..5, and every ordered triple of distinct
// boons turns up.
TEST_F(FloorRewardTest, OffersAreDistinctAndCoverEveryOrder) {
  std::set<std::vector<int16_t>> seen;
  for (int n = 0; n < 3000; ++n) {
    PREPAREFLOORREWARDS();
    const std::vector<int16_t> o = offers();
    // ASSERT ends the test at the first bad triple instead of repeating the failure for the
    // remaining calls.
    for (int16_t id : o) ASSERT_TRUE(id >= 1 && id <= 5) << id;
    ASSERT_TRUE(o[0] != o[1] && o[0] != o[2] && o[1] != o[2]);
    seen.insert(o);
  }
  // Ordered picks of three from five number 5 * 4 * 3 = 60. If all are equally likely, 3000 calls
  // give each about 50 appearances, so missing one by chance is extremely improbable.
  EXPECT_EQ(seen.size(), 60u);
}

TEST_F(FloorRewardTest, BoonScreenFields) {
  GAMESTATE = FLOORREWARD;
  DEPTH = 12;
  FLOORREWARDOFFER(1) = HARDEARNEDINSIGHT;
  FLOORREWARDOFFER(2) = IRONRESOLVE;
  FLOORREWARDOFFER(3) = DEEPOIL;
  // The boon screen writes nothing on row 25, so finding that row blank later proves that old text
  // was cleared and not just painted around.
  PRINTAT(25, 1, 7, 0, "left from the cellar", 20);
  main_loop_pass();
  ExpectFields({{3, 22, 14, Pad("THE CELLAR OFFERS A MOMENT OF QUIET", 40)},
                {5, 25, 7, Pad("Depth 12 - choose one boon", 35)},
                {8, 18, 11, Pad("[1] Hard-Earned Insight", 48)},
                {9, 22, 7, Pad("Gain 1 unspent stat point", 48)},
                {12, 18, 11, Pad("[2] Iron Resolve", 48)},
                {13, 22, 7, Pad("+10 maximum HP and restore 10 HP", 48)},
                {16, 18, 11, Pad("[3] Deep Oil", 48)},
                {17, 22, 7, Pad("Restore up to 35 Lantern fuel", 48)},
                {21, 24, 14, Pad("Press 1, 2, or 3 to choose", 30)}});
  for (int row : {1, 2, 4, 6, 7, 10, 11, 14, 15, 18, 19, 20, 22, 25, 30}) EXPECT_TRUE(RowBlank(row)) << row;

  // Slot 3 keeps Deep Oil, so the two passes together show all five boons. The depth line is one
  // character shorter now, and checking its padded width would catch a leftover from the first
  // pass.
  FLOORREWARDOFFER(1) = STEADYMIND;
  FLOORREWARDOFFER(2) = ARCANERESERVOIR;
  DEPTH = 2;
  main_loop_pass();
  ExpectFields({{5, 25, 7, Pad("Depth 2 - choose one boon", 35)},
                {8, 18, 11, Pad("[1] Steady Mind", 48)},
                {9, 22, 7, Pad("+10 maximum Sanity and restore 10 Sanity", 48)},
                {12, 18, 11, Pad("[2] Arcane Reservoir", 48)},
                {13, 22, 7, Pad("+8 maximum MP and restore 8 MP", 48)}});
}

TEST_F(FloorRewardTest, EachBoonGainsThenCaps) {
  struct Pools { float hp, maxhp, sanity, maxsanity, mp, maxmp, lantern; int16_t pts; };
  // Both snapshots hold every pool, so a boon that also touched a neighbouring pool would fail its
  // case.
  struct Case { int16_t id; Pools before, after; std::string msg, narr1, narr3; };
  // Full pools reveal the order of the steps: the maximum has to rise before the restore is
  // capped. Iron Resolve takes 100/100 to 110/110, whereas capping against the old maximum would
  // end at 100/110.
  const Pools base{100, 100, 100, 100, 30, 30, 60, 1};
  const std::vector<Case> cases = {
      {IRONRESOLVE, base, {110, 110, 100, 100, 30, 30, 60, 1}, "Iron Resolve hardens your body.",
       "Your pulse steadies as new strength settles into your bones.", "[+10 Max HP | +10 HP]"},
      {IRONRESOLVE, {37, 100, 100, 100, 30, 30, 60, 1}, {47, 110, 100, 100, 30, 30, 60, 1},
       "Iron Resolve hardens your body.", "Your pulse steadies as new strength settles into your bones.",
       "[+10 Max HP | +10 HP]"},
      // A pool already above its maximum is brought down to the new one.
      {IRONRESOLVE, {125, 100, 100, 100, 30, 30, 60, 1}, {110, 110, 100, 100, 30, 30, 60, 1},
       "Iron Resolve hardens your body.", "Your pulse steadies as new strength settles into your bones.",
       "[+10 Max HP | +10 HP]"},
      {STEADYMIND, base, {100, 100, 110, 110, 30, 30, 60, 1}, "Steady Mind quiets the noise.",
       "The cellar's whispers recede behind a wall of hard-won focus.", "[+10 Max Sanity | +10 Sanity]"},
      {STEADYMIND, {100, 100, 12.5f, 100, 30, 30, 60, 1}, {100, 100, 22.5f, 110, 30, 30, 60, 1},
       "Steady Mind quiets the noise.", "The cellar's whispers recede behind a wall of hard-won focus.",
       "[+10 Max Sanity | +10 Sanity]"},
      {ARCANERESERVOIR, base, {100, 100, 100, 100, 38, 38, 60, 1}, "Arcane Reservoir deepens your power.",
       "A fresh current of occult energy coils beneath your skin.", "[+8 Max MP | +8 MP]"},
      {ARCANERESERVOIR, {100, 100, 100, 100, 3, 30, 60, 1}, {100, 100, 100, 100, 11, 38, 60, 1},
       "Arcane Reservoir deepens your power.", "A fresh current of occult energy coils beneath your skin.",
       "[+8 Max MP | +8 MP]"},
      {DEEPOIL, {100, 100, 100, 100, 30, 30, 80, 1}, {100, 100, 100, 100, 30, 30, 100, 1},
       "Deep Oil feeds a fierce flame.", "The wick burns bright, pushing the cellar's shadows back.",
       "[Up to +35 Lantern Fuel]"},
      {DEEPOIL, {100, 100, 100, 100, 30, 30, 40.5f, 1}, {100, 100, 100, 100, 30, 30, 75.5f, 1},
       "Deep Oil feeds a fierce flame.", "The wick burns bright, pushing the cellar's shadows back.",
       "[Up to +35 Lantern Fuel]"},
      // 65.5 + 35 would end at 100.5: it stops at 100.
      {DEEPOIL, {100, 100, 100, 100, 30, 30, 65.5f, 1}, {100, 100, 100, 100, 30, 30, 100, 1},
       "Deep Oil feeds a fierce flame.", "The wick burns bright, pushing the cellar's shadows back.",
       "[Up to +35 Lantern Fuel]"},
      {HARDEARNEDINSIGHT, {100, 100, 100, 100, 30, 30, 60, 40}, {100, 100, 100, 100, 30, 30, 60, 41},
       "Hard-Earned Insight sharpens your instincts.",
       "You understand a little more of how to survive what waits below.",
       "[+1 unspent stat point | Press C to allocate]"},
  };
  for (const Case& c : cases) {
    HP = c.before.hp; MAXHP = c.before.maxhp; SANITY = c.before.sanity; MAXSANITY = c.before.maxsanity;
    MP = c.before.mp; MAXMP = c.before.maxmp; LANTERN = c.before.lantern; STATPTS = c.before.pts;
    // A boon writes the first and third narration lines and empties the second. Text planted here
    // would show up if it survived the call.
    NARR2 = "descent line";
    APPLYFLOORREWARD(c.id);
    const Pools got{HP, MAXHP, SANITY, MAXSANITY, MP, MAXMP, LANTERN, STATPTS};
    // The pool values are whole numbers or halves, which a float holds exactly, so plain equality
    // is enough.
    EXPECT_EQ(got.hp, c.after.hp) << "boon " << c.id;
    EXPECT_EQ(got.maxhp, c.after.maxhp) << "boon " << c.id;
    EXPECT_EQ(got.sanity, c.after.sanity) << "boon " << c.id;
    EXPECT_EQ(got.maxsanity, c.after.maxsanity) << "boon " << c.id;
    EXPECT_EQ(got.mp, c.after.mp) << "boon " << c.id;
    EXPECT_EQ(got.maxmp, c.after.maxmp) << "boon " << c.id;
    EXPECT_EQ(got.lantern, c.after.lantern) << "boon " << c.id;
    EXPECT_EQ(got.pts, c.after.pts) << "boon " << c.id;
    EXPECT_EQ(MSG, c.msg);
    EXPECT_EQ(NARR1, c.narr1);
    EXPECT_EQ(NARR2, "");
    EXPECT_EQ(NARR3, c.narr3);
  }
}

TEST_F(FloorRewardTest, UnknownBoonChangesNothing) {
  // 0 and 6 lie just outside the valid ids 1 to 5, and -1 covers the negative side.
  for (int16_t id : {int16_t{0}, int16_t{6}, int16_t{-1}}) {
    MSG = "m"; NARR1 = "a"; NARR2 = "b"; NARR3 = "c";
    // HP and fuel start below their limits so that a stray restore would be seen; at full, the cap
    // could hide it.
    HP = 50; STATPTS = 2; LANTERN = 10;
    APPLYFLOORREWARD(id);
    EXPECT_EQ(MSG + NARR1 + NARR2 + NARR3, "mabc");
    EXPECT_EQ(HP, 50.0f);
    EXPECT_EQ(MAXHP, 100.0f);
    EXPECT_EQ(STATPTS, 2);
    EXPECT_EQ(LANTERN, 10.0f);
  }
}

TEST_F(FloorRewardTest, BoonKeysInTheMainLoop) {
  GAMESTATE = FLOORREWARD;
  FLOORREWARDOFFER(1) = DEEPOIL;
  FLOORREWARDOFFER(2) = HARDEARNEDINSIGHT;
  FLOORREWARDOFFER(3) = IRONRESOLVE;
  MSG = "descent";
  // None of these choose, and Esc does not end the run here.
  EXPECT_TRUE(RunKeys({keys::ESC, "0", "4", "9", "x", keys::ENTER, keys::UP, " "}));
  EXPECT_EQ(GAMESTATE, FLOORREWARD);
  EXPECT_EQ(MSG, "descent");
  EXPECT_EQ(STATPTS, 1);
  // A key that chooses nothing must not redraw the offers either.
  EXPECT_EQ(offers(), (std::vector<int16_t>{DEEPOIL, HARDEARNEDINSIGHT, IRONRESOLVE}));

  struct Case { std::string key; int16_t pts; float maxhp; };
  for (const Case& c : {Case{"2", 2, 100}, Case{"3", 1, 110}}) {
    // Without this reset the point gained by key 2 would carry over, and the second case would
    // read 2 instead of 1. The offers outlive the reset, as key 3 still finds Iron Resolve in its
    // slot.
    INITPLAYERSTATS();
    GAMESTATE = FLOORREWARD;
    EXPECT_TRUE(RunKeys({c.key}));
    EXPECT_EQ(GAMESTATE, CELLAR);
    EXPECT_EQ(STATPTS, c.pts);
    EXPECT_EQ(MAXHP, c.maxhp);
    EXPECT_EQ(TURNCONSUMED, FALSE);
  }
  GAMESTATE = FLOORREWARD;
  LANTERN = 20;
  // Called without the main loop, the handler still does the whole job: 20 + 35 = 55 fuel, and the
  // state goes back to the cellar.
  HANDLEFLOORREWARDINPUT("1");
  EXPECT_EQ(LANTERN, 55.0f);
  EXPECT_EQ(GAMESTATE, CELLAR);
}

namespace {
// Counts lit cells over the whole 1-based map, so two light radii can be compared without knowing
// the generated layout.
int VisibleCells() {
  int n = 0;
  for (int y = 1; y <= map_height; ++y)
    for (int x = 1; x <= map_width; ++x) n += MAPGRID(x, y).VISIBLE != 0;
  return n;
}
}  // namespace

// The chosen boon is applied before the light is recomputed, so Deep Oil's
// wider reach shows at once.
TEST_F(FloorRewardTest, ChoiceRecomputesTheLight) {
  GENERATEFLOOR(1);
  LANTERN = 10;
  // The baseline needs its own recompute, because lowering the fuel does not by itself change
  // which cells are marked visible.
  UPDATEFOV();
  const int dim = VisibleCells();
  GAMESTATE = FLOORREWARD;
  FLOORREWARDOFFER(2) = DEEPOIL;
  HANDLEFLOORREWARDINPUT("2");
  EXPECT_EQ(LANTERN, 45.0f);
  const int lit = VisibleCells();
  EXPECT_GT(lit, dim);
  // Recomputing with the same fuel and position must give the same count. A difference would mean
  // the handler had left the map lit for some other fuel value.
  UPDATEFOV();
  EXPECT_EQ(VisibleCells(), lit);
}
