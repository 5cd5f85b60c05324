/*
 * Checks what a horror's strike through TRIGGERMENTALATTACK does to HP, Sanity, the message lines
 * and the danger tone. A strike takes one draw, the dodge roll, and either leaves both pools alone
 * or subtracts a loss that depends on the kind of horror, the depth and the player's stats. The
 * tests place a horror, script that draw and compare the globals afterwards. Since a strike
 * changes the pools, the loops set HP and Sanity again wherever they measure a loss.
 */
#include "encounters/mental_attacks.h"

#include "horrors_fixture.h"

namespace {

struct LossCase {
  // The stats and depth that go into one strike, the whole-number losses they should give and the
  // word that ends the summary line.
  int16_t cls, might, wit, will, depth, kind;
  int hpLoss, sanLoss;
  const char* tag;
};

}  // namespace

// Losses by kind, depth and stats, with the Medium's reduction and the minimums.
TEST_F(HorrorTest, LossesByKindDepthAndStats) {
  const LossCase cases[] = {
      // A Brawler at the start of a run.
      {BRAWLER, 6, 4, 4, 1, WHISPERER, 1, 6, "Paranoia"},
      {BRAWLER, 6, 4, 4, 1, STALKER, 4, 3, "Terror"},
      {BRAWLER, 6, 4, 4, 1, MIRRORSHADE, 2, 7, "Hallucination"},
      {BRAWLER, 6, 4, 4, 3, WARDEN, 11, 9, "Warden"},
      // A Medium: 2 less Sanity, never below the minimum.
      {MEDIUM, 4, 4, 6, 1, STALKER, 5, 1, "Terror"},
      {MEDIUM, 4, 4, 6, 1, WHISPERER, 2, 2, "Paranoia"},
      {MEDIUM, 4, 4, 6, 1, MIRRORSHADE, 3, 4, "Hallucination"},
      {MEDIUM, 4, 4, 20, 1, WARDEN, 8, 2, "Warden"},
      // Formulas below the minimums.
      {BRAWLER, 30, 4, 4, 3, WARDEN, 3, 9, "Warden"},
      {BRAWLER, 30, 4, 30, 1, WHISPERER, 1, 2, "Paranoia"},
      {BRAWLER, 30, 4, 30, 1, STALKER, 2, 1, "Terror"},
      {ARCHIVIST, 30, 30, 30, 1, MIRRORSHADE, 1, 2, "Hallucination"},
      // Depth raises both losses.
      {ARCHIVIST, 4, 6, 4, 5, MIRRORSHADE, 7, 14, "Hallucination"},
      {ROGUE, 5, 4, 5, 4, STALKER, 11, 6, "Terror"},
  };
  for (const LossCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "class " << c.cls << " kind " << c.kind << " depth " << c.depth);
    PLAYERCLASS = c.cls;
    MIGHT = c.might;
    WIT = c.wit;
    WILL = c.will;
    DEPTH = c.depth;
    // Starting both pools at 100 in each case keeps the losses from adding up and leaves even the
    // largest, 14, far from 0.
    HP = 100;
    SANITY = 100;
    Place(3, c.kind, 5, 5);
    const size_t before = testhost::draws_taken();
    // This relies on AGILITY being 0 here. With any dodge chance above 0, the lowest roll would be
    // a dodge and no loss would follow.
    testhost::set_draws({0.0f});
    TRIGGERMENTALATTACK(3);
    EXPECT_EQ(testhost::draws_taken() - before, 1u);
    EXPECT_EQ(HP, 100.0f - static_cast<float>(c.hpLoss));
    EXPECT_EQ(SANITY, 100.0f - static_cast<float>(c.sanLoss));
    EXPECT_EQ(NARR3, "[" + std::to_string(c.hpLoss) + " HP lost | " + std::to_string(c.sanLoss) +
                         " Sanity lost - " + c.tag + "]");
    EXPECT_EQ(ENEMIES(3).ALIVE, TRUE);  // the strike leaves the horror alone
  }
}

TEST_F(HorrorTest, StrikeLinesByKind) {
  struct Case { int16_t kind; const char *msg, *narr1, *narr2; };
  const Case cases[] = {
      {WHISPERER, "The Whisperer invades your thoughts!",
       "A voice like dry paper speaks your own doubts directly behind your eyes.",
       "Your WILL holds back the worst of the panic as shadows circle."},
      {STALKER, "The Stalker lunges out of your blind spot!",
       "It mirrors your breathing before striking, making you feel hunted from within.",
       "Claws tear at your coat while your guard blunts the worst of the blow."},
      {MIRRORSHADE, "A Mirror-Shade warps your perception!",
       "The dark shows your own pale face staring back with hollow eyes.",
       "Your WIT and WILL anchor you before the hallucination takes hold."},
      {WARDEN, "The Sublevel Warden brings down its iron key!",
       "A heavy blow shakes the flagstones beneath your boots.",
       "Its brass lantern sears your mind with forgotten verdicts."},
  };
  for (const Case& c : cases) {
    Place(1, c.kind, 5, 5);
    // A roll of 50 is above the dodge cap of 35, so the strike lands whatever AGILITY is.
    testhost::set_draws({0.5f});
    TRIGGERMENTALATTACK(1);
    EXPECT_EQ(MSG, c.msg);
    EXPECT_EQ(NARR1, c.narr1);
    EXPECT_EQ(NARR2, c.narr2);
  }
}

// Dodge chance 3 x AGILITY capped at 35; a draw equal to the chance is no dodge.
TEST_F(HorrorTest, DodgeAtThreeTimesAgilityCappedAt35) {
  struct Case { int16_t agility; int roll; bool dodged; };
  // AGILITY 11 gives 33, so 32 dodges and 33 does not. AGILITY 12 would give 36 but is held to 35,
  // the same limit as for 40. At 0 even a roll of 0 is hit.
  const Case cases[] = {{11, 32, true}, {11, 33, false}, {12, 34, true}, {12, 35, false},
                        {40, 34, true}, {40, 35, false}, {0, 0, false},  {1, 2, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "AGILITY " << c.agility << " roll " << c.roll);
    AGILITY = c.agility;
    HP = 10;  // low enough for the danger tone on any real strike
    SANITY = 100;
    SetLines("before");
    testhost::clear_tones();
    Place(1, STALKER, 5, 5);
    testhost::set_draws({Percent(c.roll)});
    TRIGGERMENTALATTACK(1);
    EXPECT_EQ(testhost::scripted_draws_left(), 0u);
    if (c.dodged) {
      EXPECT_EQ(HP, 10.0f);
      EXPECT_EQ(SANITY, 100.0f);
      EXPECT_TRUE(testhost::tones().empty());
      EXPECT_EQ(MSG, "You sidestep the horror's lunge!");
      EXPECT_EQ(NARR1, "Your quick footing carries you clear of grasping shadows.");
      EXPECT_EQ(NARR2, "Cold air snaps shut where you stood a moment ago.");
      EXPECT_EQ(NARR3, "[Dodged! | AGILITY saved you from harm]");
    } else {
      // The exact loss is covered by the table test; here it is enough that HP fell, which tells a
      // hit from a dodge.
      EXPECT_LT(HP, 10.0f);
      EXPECT_EQ(MSG, "The Stalker lunges out of your blind spot!");
      EXPECT_EQ(testhost::tones(), (std::vector<testhost::Tone>{{65, 1}}));
    }
  }
}

// Pools are not clamped; the tone sounds strictly below 35% of either maximum.
TEST_F(HorrorTest, DangerToneAndNoClamping) {
  // A Brawler at depth 1 against a Stalker: 4 HP, 3 Sanity.
  PLAYERCLASS = BRAWLER;
  MIGHT = 6;
  WILL = 4;
  struct Case { float hp, sanity, maxhp, maxsan; bool tone; };
  // The pools are compared after the loss: 39 - 4 = 35 is not below 35 and stays silent, while 38
  // - 4 = 34 sounds. With a maximum of 110 the limit is 38.5, so 43 ends at 39 without the tone
  // and 42 ends at 38 with it. The cases with 2 Sanity and 3 HP end at -1.
  const Case cases[] = {
      {39, 100, 100, 100, false}, {38, 100, 100, 100, true},  {100, 38, 100, 100, false},
      {100, 37, 100, 100, true},  {100, 2, 100, 100, true},   {43, 100, 110, 100, false},
      {42, 100, 110, 100, true},  {3, 100, 100, 100, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "HP " << c.hp << " Sanity " << c.sanity << " of " << c.maxhp);
    HP = c.hp;
    SANITY = c.sanity;
    MAXHP = c.maxhp;
    MAXSANITY = c.maxsan;
    testhost::clear_tones();
    Place(1, STALKER, 5, 5);
    testhost::set_draws({0.9f});
    TRIGGERMENTALATTACK(1);
    EXPECT_EQ(HP, c.hp - 4);
    EXPECT_EQ(SANITY, c.sanity - 3);
    // Counting the tone shows that it sounds once for a strike and is not repeated for each pool.
    EXPECT_EQ(CountTone(65), c.tone ? 1 : 0);
  }
  // A Medium hit for 5 at 3 HP goes to -2 and the line reports the full 5.
  PLAYERCLASS = MEDIUM;
  MIGHT = 4;
  WILL = 6;
  HP = 3;
  SANITY = 100;
  MAXHP = 100;
  testhost::clear_tones();
  testhost::set_draws({0.9f});
  // The Stalker placed by the last case is still alive in slot 1, so it can strike again without
  // being placed anew.
  TRIGGERMENTALATTACK(1);
  EXPECT_EQ(HP, -2.0f);
  EXPECT_EQ(NARR3, "[5 HP lost | 1 Sanity lost - Terror]");
  EXPECT_EQ(CountTone(65), 1);
}
