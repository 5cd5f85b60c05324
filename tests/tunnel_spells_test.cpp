/*
 * Checks spells cast inside the tunnel: which horrors they reach, what they cost and heal, and
 * what they report. A cast pays MP, applies its damage or stun, credits kills, closes the menu and
 * uses the turn, while a refusal changes nothing but the headline. Most cases call CASTFPSPELL
 * directly, and the last goes through CASTSPELL to check the hand-over.
 */
#include "tunnels/tunnel_spells.h"

#include <vector>

#include "encounters/casting.h"
#include "encounters/grimoire.h"
#include "tunnel_fixture.h"

namespace {

// Sets up a caster for whom every outcome shows: all spells known, a full 40 MP, and the menu open
// so that its closing can be seen. NEXTXP is far off because a level-up writes its own lines over
// those of the spell.
class TunnelSpells : public TunnelTest {
 protected:
  void SetUp() override {
    TunnelTest::SetUp();
    for (int16_t id = 1; id <= spell_count; ++id) SPELLS(id).KNOWN = TRUE;
    MP = MAXMP = 40;
    OCCULT = WILL = 4;
    SPELLMENUOPEN = TRUE;
    At(3, 6);
    XP = 0;
    NEXTXP = 1000;
  }
  // Counts only the tones at 520, so other sounds made during a cast do not disturb the result.
  static int SpellTones() {
    int n = 0;
    for (const testhost::Tone& t : testhost::tones()) n += t.frequency == 520 ? 1 : 0;
    return n;
  }
  // The casts argument is a running total since the counters were last cleared, for both the cast
  // count and the tones; a second cast in the same test must pass 2.
  static void ExpectCast(float mp, int casts = 1) {
    EXPECT_EQ(MP, mp);
    EXPECT_EQ(SPELLSCASTCOUNT, casts);
    EXPECT_EQ(SPELLMENUOPEN, FALSE);
    EXPECT_EQ(TURNCONSUMED, TRUE);
    EXPECT_EQ(SpellTones(), casts);
  }
  // Needs 40 MP, cleared counters and lines set to "n" beforehand. NARR1 still reading "n" shows
  // that a refusal writes only the headline.
  static void ExpectRefused(const std::string& msg) {
    EXPECT_EQ(MSG, msg);
    EXPECT_EQ(NARR1, "n");
    EXPECT_EQ(MP, 40.0f);
    EXPECT_EQ(SPELLSCASTCOUNT, 0);
    EXPECT_EQ(SPELLMENUOPEN, TRUE);
    EXPECT_EQ(TURNCONSUMED, FALSE);
    EXPECT_TRUE(testhost::tones().empty());
  }
};

}  // namespace

TEST_F(TunnelSpells, SoulBoltTakesTheNearestVisibleInReach) {
  Horror(1, STALKER, 6, 6);       // 3 ahead
  // Steps are counted along both axes: 1 across and 2 up make 3, as far as slot 1.
  Horror(2, WHISPERER, 2, 4);     // 3 away but behind: unseen
  Horror(3, MIRRORSHADE, 6, 6);   // level with slot 1: slot 1 wins
  FPENEMIES(1).STUN = 3;
  SetLines("n");
  CASTFPSPELL(SOULBOLT);
  ExpectCast(32);
  EXPECT_EQ(FPENEMIES(1).HP, 40 - 24);
  EXPECT_EQ(FPENEMIES(1).STUN, 1) << "set, not added";
  EXPECT_EQ(FPENEMIES(3).HP, 40);
  ExpectLines("A pale Soul Bolt streaks down the tunnel!", "Arcane fire tears through the horror.",
              "The horror shudders and recoils.", "[Dealt 24 dmg | Enemy HP: 16]");
}

TEST_F(TunnelSpells, SingleTargetReachRankAndRefusals) {
  struct Case { int16_t id, rank, occult; int ahead; bool cast; int damage; };
  const Case cases[] = {
      {SOULBOLT, 1, 4, 6, true, 24},     {SOULBOLT, 2, 4, 6, true, 36},  {SOULBOLT, 3, 4, 2, true, 48},
      {SOULBOLT, 2, 5, 2, true, 40},     {SOULBOLT, 1, 4, 7, false, 0},  {BLOODSIPHON, 1, 4, 5, true, 18},
      {BLOODSIPHON, 2, 4, 5, true, 27},  {BLOODSIPHON, 1, 4, 6, false, 0},
  };
  // The cases share one fixture, so whatever a cast changes is put back first. Horror also renews
  // slot 1: Blood Siphon expects STUN 0 there although the Soul Bolt cases before it left 1.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.id << " rank " << c.rank << " at " << c.ahead);
    testhost::clear_tones();
    SPELLSCASTCOUNT = 0;
    SPELLMENUOPEN = TRUE;
    TURNCONSUMED = FALSE;
    MP = 40;
    HP = 50;
    At(3, 6);
    SPELLS(c.id).RANK = c.rank;
    OCCULT = c.occult;
    Horror(1, STALKER, static_cast<int16_t>(3 + c.ahead), 6, 60);
    SetLines("n");
    CASTFPSPELL(c.id);
    if (!c.cast) {
      ExpectRefused("No visible tunnel horror is within range for " + SPELLS(c.id).NAME + ".");
      continue;
    }
    ExpectCast(40.0f - static_cast<float>(SPELLS(c.id).COST));
    EXPECT_EQ(FPENEMIES(1).HP, 60 - c.damage);
    if (c.id == BLOODSIPHON) {
      // Half the damage comes back as HP in whole numbers: 18 heals 9, and 27 heals 13.
      EXPECT_EQ(HP, 50.0f + static_cast<float>(c.damage / 2));
      EXPECT_EQ(FPENEMIES(1).STUN, 0);
    }
  }
  // Behind rock or behind the player: no target.
  SPELLS(SOULBOLT).RANK = 1;
  // This block relies on the table ending with a refusal, which leaves the menu open and the turn
  // unused, as ExpectRefused demands.
  MP = 40;
  Horror(1, STALKER, 5, 6);
  FPMAP(4, 6) = FPROCK;
  Horror(2, STALKER, 2, 7);
  SetLines("n");
  testhost::clear_tones();
  SPELLSCASTCOUNT = 0;
  CASTFPSPELL(SOULBOLT);
  ExpectRefused("No visible tunnel horror is within range for Soul Bolt.");
}

TEST_F(TunnelSpells, BloodSiphonKillHealsAndCounts) {
  HP = 95;
  MP = 11;
  Horror(1, WHISPERER, 5, 6, 10);
  CASTFPSPELL(BLOODSIPHON);
  EXPECT_EQ(HP, 100.0f) << "9 healed, capped";
  EXPECT_EQ(FPENEMIES(1).ALIVE, FALSE);
  EXPECT_EQ(KILLSCOUNT, 1);
  EXPECT_EQ(MP, 3.0f) << "paid 11, then 3 back";
  EXPECT_EQ(XP, 31);
  ExpectLines("Crimson threads pull vitality from the tunnel horror!",
              "Dark ichor vaporizes into warmth along your hands.", "The creature unravels completely into silence.",
              "[Dealt 18 dmg | Banished! | +3 MP]");
}

TEST_F(TunnelSpells, AreasReachThroughRockButTheGazeNeedsSight) {
  FPMAP(4, 6) = FPROCK;
  Horror(1, STALKER, 5, 6, 30);     // 2 ahead, behind rock
  Horror(2, WHISPERER, 2, 7, 10);   // 2 behind
  Horror(3, MIRRORSHADE, 3, 10, 40);// 4 away, south
  CASTFPSPELL(VEILPULSE);
  // The cost is paid before the kill's refund: 40 - 12 + 3 = 31. A refund given first would be
  // lost to the cap of 40 and leave 28.
  ExpectCast(40 - 12 + 3);  // one kill gives 3 back
  EXPECT_EQ(FPENEMIES(1).HP, 12);
  EXPECT_EQ(FPENEMIES(1).STUN, 2);
  EXPECT_EQ(FPENEMIES(2).ALIVE, FALSE);
  EXPECT_EQ(FPENEMIES(3).HP, 40);
  EXPECT_EQ(KILLSCOUNT, 1);
  ExpectLines("You unleash a Veil Pulse in the tunnel!", "A ring of silver-violet light slams outward.",
              "2 nearby horror(s) are struck and stunned.", "[Veil Pulse: 18 dmg + 2t Stun | -12 MP]");

  // The report names the full gain of 8 although only 5 fit below the cap.
  SANITY = 95;
  WILL = 5;
  CASTFPSPELL(SALTSIGIL);
  ExpectCast(31 - 14, 2);
  // The stun of 2 left by the Veil Pulse is replaced by 3, not raised to 5.
  EXPECT_EQ(FPENEMIES(1).STUN, 3);
  EXPECT_EQ(FPENEMIES(3).STUN, 3);
  EXPECT_EQ(SANITY, 100.0f);
  ExpectLines("You carve a luminous Salt Sigil on the tunnel floor!", "White light pins nearby horrors in place.",
              "2 nearby horror(s) are stunned.", "[3t Stun | +8 Sanity | -14 MP]");

  MP = 40;
  // Clearing the rock opens the line to slot 1; unlike the two areas before, the gaze needs it.
  FPMAP(4, 6) = FPOPEN;
  Horror(4, WHISPERER, 7, 7, 20);  // in sight
  CASTFPSPELL(ABYSSALGAZE);
  EXPECT_EQ(MP, 40.0f - 16.0f + 6.0f);
  EXPECT_EQ(FPENEMIES(1).ALIVE, FALSE) << "28 against 12";
  EXPECT_EQ(FPENEMIES(3).HP, 40) << "out of the cone";
  EXPECT_EQ(FPENEMIES(4).ALIVE, FALSE);
  ExpectLines("You open the Abyssal Gaze in the tunnel!", "A hollow starless void stares back through your eyes.",
              "2 visible horror(s) convulse.", "[Abyssal Gaze: 28 dmg | -16 MP]");
}

TEST_F(TunnelSpells, AnAreaWithNothingInReachIsStillCast) {
  // A single-target spell would refuse here, but an area spell spends its 12 MP and the turn even
  // when it strikes nobody.
  CASTFPSPELL(VEILPULSE);
  ExpectCast(28);
  EXPECT_EQ(NARR2, "0 nearby horror(s) are struck and stunned.");
}

TEST_F(TunnelSpells, ShadowStepChoosesAmongVisibleFreeCells) {
  // Facing a rock face: nothing qualifies, and nothing is drawn.
  At(3, 6, WEST);
  FPMAP(2, 6) = FPOPEN;
  // The fill includes the way out at (2, 6), so the player looking west from (3, 6) faces rock at
  // once.
  for (int y = 2; y <= 10; ++y) FPMAP(2, y) = FPROCK;
  SetLines("n");
  CASTFPSPELL(SHADOWSTEP);
  ExpectRefused("No clear visible shadow to step into.");
  EXPECT_EQ(testhost::draws_taken(), 0u);

  // A corridor of three cells ahead: (5, 6) and (6, 6) qualify, (4, 6) is
  // too close and (7, 6) holds a horror; the relic lies on (6, 6).
  for (int y = 2; y <= 10; ++y)
    for (int x = 2; x <= 10; ++x) FPMAP(x, y) = (y == 6 && x <= 7) ? FPOPEN : FPROCK;
  At(3, 6, EAST);
  Horror(1, STALKER, 7, 6);
  Relic(1, CRIMSONELIXIR, 6, 6);
  // An emptied slot gives the relic picked up on arrival a known place.
  INVENTORY(1) = INVSLOTTYPE{"Empty", EMPTY, 0};
  // Each candidate takes one draw, and the n-th replaces the choice when its draw picks 0 out of
  // n. So 0.9 out of 1 still picks 0 and takes (5, 6), then 0.0 out of 2 picks 0 and moves the
  // choice to (6, 6).
  testhost::set_draws({0.9f, 0.0f});  // first taken, second replaces it
  CASTFPSPELL(SHADOWSTEP);
  EXPECT_EQ(testhost::scripted_draws_left(), 0u);
  EXPECT_EQ(FPX, 6);
  EXPECT_EQ(FPY, 6);
  EXPECT_EQ(FPDIR, EAST);
  ExpectCast(31);
  EXPECT_EQ(INVENTORY(1).KIND, CRIMSONELIXIR);
  ExpectLines("You step through shadow into the tunnel.", "The air turns ice-cold as your silhouette reforms.",
              "Found rare relic: CrimElixir!", "[Shadow Step cast | -9 MP]");

  // Back at (3, 6), a draw that is not 0 keeps the first cell; no relic there.
  At(3, 6, EAST);
  testhost::set_draws({0.0f, 0.9f});
  CASTFPSPELL(SHADOWSTEP);
  EXPECT_EQ(FPX, 5);
  EXPECT_EQ(NARR2, "");
}

TEST_F(TunnelSpells, TheGrimoireHandsTunnelSpellsOver) {
  // Through the cast routine: the tunnel form, then no second epilogue.
  Horror(1, STALKER, 5, 6);
  CASTSPELL(SOULBOLT);
  // One cast and one tone are expected; a second epilogue in the calling routine would count the
  // spell twice.
  ExpectCast(32);
  EXPECT_EQ(FPENEMIES(1).HP, 16);
  // Too little MP is refused before the hand-off.
  MP = 7;
  SPELLMENUOPEN = TRUE;
  CASTSPELL(SOULBOLT);
  EXPECT_EQ(MSG, "Not enough MP for Soul Bolt (need 8).");
  EXPECT_EQ(FPENEMIES(1).HP, 16);
}
