/*
 * Tests how spells are set up, learned from scrolls, ranked up by tomes and scaled by rank. Random
 * choices are scripted: a test queues draws with set_draws, calls LEARNSCROLLSPELL or
 * UPGRADERANDOMSPELL, then reads the SPELLS table, the message lines, MP, XP and the tones. The
 * expected picks depend on the number of candidates, so a change to either pool shifts which spell
 * a draw selects. When no candidate is left, both routines pay out MP and XP instead and take no
 * draw.
 */
#include "encounters/spell_book.h"

#include <vector>

#include "core/character_sheet.h"
#include "fixture.h"

namespace {

struct Row {
  int16_t id;
  const char* name;
  int16_t cost;
  const char* desc;
};
// The expected names, costs and descriptions, written out here so that a change to the game's own
// table shows up as a failure. Learning a scroll prints the description and cost, so message tests
// depend on them as well.
const Row kTable[] = {
    {CANDLEWARD, "Candle Ward", 6, "Restore HP & Sanity"},
    {SOULBOLT, "Soul Bolt", 8, "Ranged arcane bolt (r=6)"},
    {VEILPULSE, "Veil Pulse", 12, "AoE dmg + 2t Stun (r=3)"},
    {LANTERNRITE, "Lantern Rite", 10, "Restore Lantern Fuel"},
    {SHADOWSTEP, "Shadow Step", 9, "Blink to safe visible tile"},
    {BLOODSIPHON, "Blood Siphon", 11, "Drain foe HP to heal self"},
    {SALTSIGIL, "Salt Sigil", 14, "Stun nearby foes 3t + Sanity"},
    {ABYSSALGAZE, "Abyssal Gaze", 16, "Heavy dmg to all visible foes"},
};

// Ids come back in ascending order, which lets the tests compare against plain lists.
std::vector<int16_t> Known() {
  std::vector<int16_t> ids;
  for (int16_t id = 1; id <= spell_count; ++id)
    if (SPELLS(id).KNOWN != 0) ids.push_back(id);
  return ids;
}

// A draw that picks position p (from 1) of n candidates.
float Pick(int p, int n) { return (static_cast<float>(p - 1) + 0.5f) / static_cast<float>(n); }

const std::vector<testhost::Tone> kSpellTone = {{520, 1}, {680, 1}};

class SpellBook : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    GAMESTATE = CELLAR;
    // Removes whatever start-up played, so a test that expects silence or one exact sequence
    // starts from nothing.
    testhost::clear_tones();
  }
};

}  // namespace

TEST_F(SpellBook, StartUpFillsTheRegularTable) {
  for (const Row& r : kTable) {
    const SPELLTYPE& s = SPELLS(r.id);
    EXPECT_EQ(s.NAME, r.name);
    EXPECT_EQ(s.COST, r.cost) << r.name;
    EXPECT_EQ(s.DESC, r.desc);
    EXPECT_EQ(s.RANK, 1) << r.name;
  }
  // Rank says nothing about ownership: all eight spells start at rank 1, but only the first four
  // are known.
  EXPECT_EQ(Known(), (std::vector<int16_t>{1, 2, 3, 4}));
}

TEST_F(SpellBook, RunStartResetsForTheChosenDifficulty) {
  struct Case { std::string difficulty; std::vector<int16_t> known; };
  for (const Case& c : {Case{"2", {CANDLEWARD}}, Case{"1", {1, 2, 3, 4}}}) {
    // Leftovers of an earlier run: a learned spell and raised ranks.
    SPELLS(SHADOWSTEP).KNOWN = TRUE;
    // Raised ranks must not leak into the next run. Both difficulties have to bring every rank
    // back to 1, and difficulty "2" must also forget all but Candle Ward.
    SPELLS(CANDLEWARD).RANK = 3;
    SPELLS(SOULBOLT).RANK = 2;
    GAMESTATE = STARTMENU;
    ASSERT_TRUE(RunKeys({"1", c.difficulty, "x", keys::ENTER}));
    ASSERT_EQ(GAMESTATE, CELLAR);
    EXPECT_EQ(Known(), c.known) << "difficulty " << c.difficulty;
    for (int16_t id = 1; id <= spell_count; ++id) EXPECT_EQ(SPELLS(id).RANK, 1) << id;
  }
}

// Each rank above the first adds half the base power: 1.0, 1.5, 2.0. Scaled amounts round halves
// to the even neighbour, so 40.5 drops to 40 while 13.5 rises to 14.
TEST_F(SpellBook, PowerByRank) {
  for (int16_t rank = 1; rank <= 3; ++rank) {
    SPELLS(SOULBOLT).RANK = rank;
    EXPECT_EQ(spell_power(SOULBOLT), 1.0f + 0.5f * static_cast<float>(rank - 1));
  }
  EXPECT_EQ(scaled_amount(1.5f, 27), 40);  // 40.5 to even
  EXPECT_EQ(scaled_amount(1.5f, 9), 14);   // 13.5 to even
  EXPECT_EQ(scaled_amount(2.0f, 24), 48);
}

// The pool holds unknown spells allowed at the depth, in id order. On the regular setting depth 1
// offers Shadow Step and Blood Siphon, depth 2 adds Salt Sigil and depth 3 adds Abyssal Gaze. The
// classical start knows one spell, so three more stand in front and the pool at depth 1 has five.
TEST_F(SpellBook, ScrollPoolByDepthAndDifficulty) {
  struct Case { int16_t classical; int16_t depth; int p; int n; int16_t learned; };
  const Case cases[] = {
      {FALSE, 1, 1, 2, SHADOWSTEP}, {FALSE, 1, 2, 2, BLOODSIPHON},
      {TRUE, 1, 1, 5, SOULBOLT},    {TRUE, 1, 3, 5, LANTERNRITE}, {TRUE, 1, 5, 5, BLOODSIPHON},
      {FALSE, 2, 3, 3, SALTSIGIL},  {FALSE, 3, 4, 4, ABYSSALGAZE}, {FALSE, 9, 4, 4, ABYSSALGAZE},
      {TRUE, 2, 6, 6, SALTSIGIL},
  };
  for (const Case& c : cases) {
    CLASSICALMODE = c.classical;
    // The mode has to be set before this call, which decides from it whether one or four spells
    // start known.
    INITSPELLBOOK();
    DEPTH = c.depth;
    // The draw lies in the middle of the wanted slot, away from rounding at the edges. Position 3
    // of 5 gives 2.5 / 5 = 0.5, the third candidate.
    testhost::set_draws({Pick(c.p, c.n)});
    LEARNSCROLLSPELL();
    EXPECT_EQ(testhost::scripted_draws_left(), 0u);
    EXPECT_EQ(SPELLS(c.learned).KNOWN, TRUE) << "classical " << c.classical << " depth " << c.depth;
    EXPECT_EQ(static_cast<int>(Known().size()), (c.classical != 0 ? 1 : 4) + 1);
    EXPECT_EQ(SPELLS(c.learned).RANK, 1);
  }
}

TEST_F(SpellBook, RegularDepthOneTeachesTwoThenFallsBack) {
  // With two candidates 0.49 falls in the first half and takes Shadow Step. Only Blood Siphon is
  // left for the second scroll, so 0.99 can pick nothing else.
  testhost::set_draws({0.49f, 0.99f});
  LEARNSCROLLSPELL();
  EXPECT_EQ(SPELLS(SHADOWSTEP).KNOWN, TRUE);
  EXPECT_EQ(MSG, "Scroll found! Learned [Shadow Step]!");
  EXPECT_EQ(NARR1, "Brittle parchment crumbles to dust as the sigils burn into memory.");
  EXPECT_EQ(NARR2, "Blink to safe visible tile (9 MP)");
  EXPECT_EQ(NARR3, "[New spell added to Grimoire | Press M to cast]");
  EXPECT_EQ(testhost::tones(), kSpellTone);
  LEARNSCROLLSPELL();
  EXPECT_EQ(SPELLS(BLOODSIPHON).KNOWN, TRUE);
  EXPECT_EQ(MSG, "Scroll found! Learned [Blood Siphon]!");

  // Nothing left in the depth-1 pool although Salt Sigil and Abyssal Gaze are unknown.
  const size_t taken = testhost::draws_taken();
  // Starts low enough for the full 8 MP to show: 20 becomes 28.
  MP = 20;
  testhost::clear_tones();
  LEARNSCROLLSPELL();
  EXPECT_EQ(testhost::draws_taken(), taken);
  EXPECT_EQ(SPELLS(SALTSIGIL).KNOWN, FALSE);
  EXPECT_EQ(SPELLS(ABYSSALGAZE).KNOWN, FALSE);
  EXPECT_EQ(MP, 28.0f);
  EXPECT_EQ(XP, 15);
  EXPECT_EQ(MSG, "You read a familiar Arcane Scroll.");
  EXPECT_EQ(NARR1, "You already mastered every ritual inked on this parchment.");
  EXPECT_EQ(NARR2, "Residual power still lingers along the margins.");
  EXPECT_EQ(NARR3, "[+8 MP | +15 XP]");
  EXPECT_TRUE(testhost::tones().empty());
}

TEST_F(SpellBook, LearnedSaltSigilNamesItsCost) {
  DEPTH = 2;
  SPELLS(SHADOWSTEP).KNOWN = TRUE;
  SPELLS(BLOODSIPHON).KNOWN = TRUE;
  // With Shadow Step and Blood Siphon known, Salt Sigil is the sole candidate at depth 2, so the
  // lowest draw must find it.
  testhost::set_draws({0.0f});
  LEARNSCROLLSPELL();
  EXPECT_EQ(MSG, "Scroll found! Learned [Salt Sigil]!");
  EXPECT_EQ(NARR2, "Stun nearby foes 3t + Sanity (14 MP)");
}

TEST_F(SpellBook, FallbacksCapMpAndHideALevelUp) {
  struct Case { void (*routine)(); int16_t xp; const char* msg; const char* narr3; };
  const Case cases[] = {
      {LEARNSCROLLSPELL, 15, "You read a familiar Arcane Scroll.", "[+8 MP | +15 XP]"},
      {UPGRADERANDOMSPELL, 25, "You read a Greater Tome.", "[+15 MP | +25 XP]"},
  };
  for (const Case& c : cases) {
    // Puts level and XP back, so the second case also starts at level 1 after the first one
    // levelled up.
    INITPLAYERSTATS();
    for (int16_t id = 1; id <= spell_count; ++id) {
      SPELLS(id).KNOWN = TRUE;
      SPELLS(id).RANK = 3;
    }
    // One point short of the level, so a gain of 15 leaves 14 and a gain of 25 leaves 24. The
    // message lines must still be the fallback's own after the level-up.
    XP = static_cast<int16_t>(NEXTXP - 1);  // this fallback completes a level
    MP = MAXMP - 1;
    c.routine();
    EXPECT_EQ(LVL, 2);
    EXPECT_EQ(MAXMP, 35.0f);
    EXPECT_EQ(MP, MAXMP);
    EXPECT_EQ(XP, c.xp - 1);
    EXPECT_EQ(MSG, c.msg);
    EXPECT_EQ(NARR3, c.narr3);
    // A second call at full MP must not go over the maximum, although the message still names the
    // full bonus.
    MP = MAXMP;
    c.routine();
    EXPECT_EQ(MP, MAXMP);
    EXPECT_EQ(NARR3, c.narr3);
  }
}

TEST_F(SpellBook, TomeRaisesCandleWardTwiceThenFallsBack) {
  CLASSICALMODE = TRUE;
  INITSPELLBOOK();
  const size_t taken = testhost::draws_taken();
  // Candle Ward is the only known spell here, so a draw at either end of the range must land on
  // it.
  testhost::set_draws({0.99f, 0.0f});
  UPGRADERANDOMSPELL();
  EXPECT_EQ(SPELLS(CANDLEWARD).RANK, 2);
  EXPECT_EQ(MSG, "Greater Tome! [Candle Ward] upgraded!");
  EXPECT_EQ(NARR1, "Dense silver ink rewrites your grimoire into a deadlier form.");
  EXPECT_EQ(NARR2, "Spell power increased by +50%.");
  EXPECT_EQ(NARR3, "[Candle Ward is now Rank +1]");
  UPGRADERANDOMSPELL();
  EXPECT_EQ(SPELLS(CANDLEWARD).RANK, 3);
  EXPECT_EQ(NARR3, "[Candle Ward is now Rank +2]");
  EXPECT_EQ(testhost::draws_taken(), taken + 2);
  MP = 0;
  UPGRADERANDOMSPELL();
  // At rank 3 the spell is no longer a candidate. No draw is taken, and the tome pays 15 MP and 25
  // XP.
  EXPECT_EQ(testhost::draws_taken(), taken + 2);
  EXPECT_EQ(SPELLS(CANDLEWARD).RANK, 3);
  for (int16_t id = 2; id <= spell_count; ++id) EXPECT_EQ(SPELLS(id).RANK, 1) << id;
  EXPECT_EQ(MP, 15.0f);
  EXPECT_EQ(XP, 25);
  EXPECT_EQ(MSG, "You read a Greater Tome.");
  EXPECT_EQ(NARR1, "All your known rituals are already at peak mastery.");
  EXPECT_EQ(NARR2, "Arcane energy floods your veins instead.");
  // No tones were cleared since SetUp, so this covers both upgrades as well as the fallback.
  EXPECT_TRUE(testhost::tones().empty());
}

TEST_F(SpellBook, TomeDrawsAmongKnownSpellsBelowRankThree) {
  // Known: 1 (rank 3), 2, 3, 4, 6; unknown 5 and 7 at rank 1 never count.
  SPELLS(CANDLEWARD).RANK = 3;
  SPELLS(BLOODSIPHON).KNOWN = TRUE;
  struct Case { int p; int16_t id; };
  // A spell raised to rank 2 is still below 3 and stays a candidate, so there are four of them in
  // each round and the positions do not shift.
  for (const Case& c : {Case{1, SOULBOLT}, {2, VEILPULSE}, {3, LANTERNRITE}, {4, BLOODSIPHON}}) {
    testhost::set_draws({Pick(c.p, 4)});
    UPGRADERANDOMSPELL();
    EXPECT_EQ(SPELLS(c.id).RANK, 2) << c.p;
  }
  EXPECT_EQ(SPELLS(SHADOWSTEP).RANK, 1);
  EXPECT_EQ(SPELLS(SALTSIGIL).RANK, 1);
  EXPECT_EQ(SPELLS(CANDLEWARD).RANK, 3);
}
