/*
 * Tests the damaging spells SOULBOLT, BLOODSIPHON, VEILPULSE and ABYSSALGAZE for target choice,
 * damage, stun, kills and the report lines. The fixture starts with a lit rectangle, full MP and
 * an open spell menu. Tests place horrors around the player at (20, 10), cast through the Cast
 * helper and read the shared game globals back. One test sends Enter through cellar_turn instead,
 * to cover the horrors' answer to a cast.
 */
#include "encounters/attack_spells.h"

#include "core/cellar_turn.h"
#include "encounters/casting.h"
#include "floors/field_of_view.h"
#include "horrors_fixture.h"

namespace {

class AttackSpells : public HorrorTest {
 protected:
  void SetUp() override {
    HorrorTest::SetUp();
    GAMESTATE = CELLAR;
    MP = MAXMP = 30;
    OCCULT = WILL = 4;
    for (int16_t id = 1; id <= spell_count; ++id) SPELLS(id).KNOWN = TRUE;
    SPELLMENUOPEN = TRUE;
    Light(5, 3, 40, 17);
  }
  // Casts `id` at `rank` with OCCULT `occult` and full MP.
  static void Cast(int16_t id, int16_t rank = 1, int16_t occult = 4) {
    SPELLS(id).RANK = rank;
    OCCULT = occult;
    // Refilled before each cast, so an MP check afterwards measures that one cast, and 30 after a
    // refusal means nothing was paid.
    MP = MAXMP;
    SPELLMENUOPEN = TRUE;
    CASTSPELL(id);
  }
};

}  // namespace

TEST_F(AttackSpells, NearestLitHorrorInRangeIsTheTarget) {
  struct Case { int16_t id; int16_t dmg; std::string cast; };
  for (const Case& c : {Case{SOULBOLT, 24, "A pale Soul Bolt streaks across the dark!"},
                        Case{BLOODSIPHON, 18, "Crimson threads pull vitality from the horror!"}}) {
    Place(1, STALKER, 24, 10);  // distance 4
    Place(2, STALKER, 22, 10);  // distance 2
    Place(3, STALKER, 20, 12);  // distance 2, higher index
    Place(4, STALKER, 21, 10);  // distance 1 but dark
    MAPGRID(21, 10).VISIBLE = FALSE;
    Place(5, STALKER, 19, 10).ALIVE = FALSE;  // dead
    Cast(c.id);
    EXPECT_EQ(MSG, c.cast);
    // Slot 2 wins over slot 3 at the same distance because the lower index is kept; slot 1 is
    // farther, slot 4 unlit and slot 5 dead.
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(ENEMIES(i).HP, i == 2 ? 100 - c.dmg : 100) << i;
    MAPGRID(21, 10).VISIBLE = TRUE;
  }
}

TEST_F(AttackSpells, RangeSixForSoulBoltFiveForBloodSiphon) {
  Place(1, WHISPERER, 26, 10);  // distance 6
  SetLines("n");
  Cast(BLOODSIPHON);
  EXPECT_EQ(MSG, "No visible horror within range (5) for Blood Siphon.");
  EXPECT_EQ(NARR1, "n");
  EXPECT_EQ(MP, 30.0f);
  EXPECT_EQ(SPELLMENUOPEN, TRUE);
  EXPECT_EQ(TURNCONSUMED, FALSE);
  EXPECT_EQ(SPELLSCASTCOUNT, 0);
  Cast(SOULBOLT);
  EXPECT_EQ(ENEMIES(1).HP, 76);
  EXPECT_EQ(SPELLMENUOPEN, FALSE);
  // One step farther, distance 7, is outside Soul Bolt's 6; the horror keeps the 76 HP left by the
  // first bolt and the count stays 1.
  ENEMIES(1).X = 27;
  Cast(SOULBOLT);
  EXPECT_EQ(MSG, "No visible horror within range (6) for Soul Bolt.");
  EXPECT_EQ(ENEMIES(1).HP, 76);
  EXPECT_EQ(MP, 30.0f);
  EXPECT_EQ(SPELLMENUOPEN, TRUE);
  EXPECT_EQ(SPELLSCASTCOUNT, 1);
}

TEST_F(AttackSpells, DamageByRankAndOccult) {
  struct Case { int16_t id, rank, occult, dmg; };
  // Rank multiplies the rank 1 damage by 1, 1.5 or 2 and the result is rounded half to even. Soul
  // Bolt with OCCULT 5 starts from 27, so rank 2 gives 27 x 1.5 = 40.5, which becomes 40; Abyssal
  // Gaze at rank 3 gives 31 x 2 = 62.
  const Case cases[] = {
      {SOULBOLT, 1, 4, 24},    {SOULBOLT, 2, 4, 36},    {SOULBOLT, 3, 4, 48},
      {SOULBOLT, 2, 5, 40},    // 40.5 to even
      {ABYSSALGAZE, 1, 4, 28}, {ABYSSALGAZE, 3, 5, 62}, {VEILPULSE, 1, 4, 18},
      {VEILPULSE, 2, 5, 30},   {BLOODSIPHON, 1, 4, 18}, {BLOODSIPHON, 2, 4, 27},
  };
  for (const Case& c : cases) {
    // 200 HP outlasts the largest blow in the table, 62, so no case ends in a kill that could
    // change XP or level.
    Place(1, WARDEN, 22, 10, 200);
    Cast(c.id, c.rank, c.occult);
    EXPECT_EQ(ENEMIES(1).HP, 200 - c.dmg) << c.id << " rank " << c.rank << " OCCULT " << c.occult;
    EXPECT_EQ(MP, MAXMP - static_cast<float>(SPELLS(c.id).COST));
  }
}

TEST_F(AttackSpells, SoulBoltReportsAndKills) {
  Place(1, MIRRORSHADE, 23, 10, 30).STUN = 3;
  Cast(SOULBOLT);
  // The bolt sets the stun to 1 even where 3 turns were left; it neither adds to the longer stun
  // nor keeps it.
  EXPECT_EQ(ENEMIES(1).STUN, 1);
  EXPECT_EQ(NARR1, "Arcane fire tears through the horror, scattering cold ash.");
  EXPECT_EQ(NARR2, "It shrieks and recoils, momentarily staggered.");
  EXPECT_EQ(NARR3, "[Dealt 24 dmg | Enemy HP: 6 | -8 MP]");
  EXPECT_EQ(TURNCONSUMED, TRUE);

  // The kill's Sanity is the same at every rank.
  for (int16_t rank : {int16_t{1}, int16_t{3}}) {
    Place(1, MIRRORSHADE, 23, 10, 20);
    SANITY = 50;
    WILL = 5;
    // A kill here gives 20 XP and level 1 completes at 30, so starting from 0 keeps a level-up
    // from rewriting the lines checked below.
    XP = 0;
    MP = 30;
    Cast(SOULBOLT, rank);
    EXPECT_EQ(ENEMIES(1).ALIVE, FALSE);
    EXPECT_LT(ENEMIES(1).HP, 1);
    EXPECT_EQ(SANITY, 58.0f) << rank;
    EXPECT_EQ(XP, 20);
    EXPECT_EQ(MP, 22.0f);
    // A spell kill pays XP and Sanity but leaves KILLSCOUNT alone.
    EXPECT_EQ(KILLSCOUNT, 0);
    EXPECT_EQ(MSG, "A pale Soul Bolt streaks across the dark!");
    EXPECT_EQ(NARR2, "The creature unravels completely into silence.");
  }
  EXPECT_EQ(NARR3, "[Dealt 48 dmg | Enemy banished! | -8 MP]");
  SANITY = MAXSANITY;
  Place(1, MIRRORSHADE, 23, 10, 20);
  Cast(SOULBOLT);
  EXPECT_EQ(SANITY, MAXSANITY);
  // With no level-up to cap it again, the kill's own gain stops at the maximum.
  const int16_t level = LVL;
  XP = 0;
  SANITY = MAXSANITY - 1;
  Place(1, MIRRORSHADE, 23, 10, 20);
  Cast(SOULBOLT);
  EXPECT_EQ(LVL, level);
  EXPECT_EQ(ENEMIES(1).ALIVE, FALSE);
  EXPECT_EQ(SANITY, MAXSANITY);
}

TEST_F(AttackSpells, SoulBoltKillThatLevelsUpKeepsTheHeadline) {
  // 10 + 20 XP makes the 30 needed. The level-up takes MSG and NARR1 from the spell, while NARR2
  // and NARR3 still report the kill.
  XP = 10;
  Place(1, WHISPERER, 22, 10, 5);
  Cast(SOULBOLT);
  EXPECT_EQ(LVL, 2);
  EXPECT_EQ(MSG, "LEVEL UP! You reach level 2!");
  EXPECT_EQ(NARR1, "Hardship sharpens your instincts despite the gloom around you.");
  EXPECT_EQ(NARR2, "The creature unravels completely into silence.");
  EXPECT_EQ(NARR3, "[Dealt 24 dmg | Enemy banished! | -8 MP]");
}

TEST_F(AttackSpells, BloodSiphonHealsHalfTheDamage) {
  Place(1, STALKER, 22, 10, 40).STUN = 2;
  HP = 50;
  Cast(BLOODSIPHON, 2);
  EXPECT_EQ(ENEMIES(1).HP, 13);
  EXPECT_EQ(ENEMIES(1).STUN, 2);  // no stun of its own
  // Half of 27 is 13.5 and the fraction is dropped, so HP goes from 50 to 63.
  EXPECT_EQ(HP, 63.0f);
  EXPECT_EQ(NARR1, "Dark ichor vaporizes into warmth along your hands.");
  EXPECT_EQ(NARR2, "The horror shudders as its strength ebbs into you.");
  EXPECT_EQ(NARR3, "[Dealt 27 dmg | Healed +13 HP | -11 MP]");

  // A kill heals in full whatever life was left; the heal stops at MAXHP.
  HP = MAXHP - 3;
  // The horror has 13 HP left, yet the 18 damage counts in full: 9 HP are offered and 3 are taken
  // up to MAXHP.
  Cast(BLOODSIPHON, 1);
  EXPECT_EQ(ENEMIES(1).ALIVE, FALSE);
  EXPECT_EQ(HP, MAXHP);
  EXPECT_EQ(XP, 20);
  EXPECT_EQ(NARR2, "The creature collapses into dry husks.");
  EXPECT_EQ(NARR3, "[Drained 18 HP | Healed +9 | Enemy banished!]");
}

TEST_F(AttackSpells, VeilPulseStrikesEverythingWithinThree) {
  Place(1, STALKER, 23, 10, 10);  // distance 3, killed
  Place(2, WHISPERER, 20, 8, 10); // distance 2, dark, killed
  MAPGRID(20, 8).VISIBLE = FALSE;
  Place(3, STALKER, 21, 11, 50).STUN = 3;
  Place(4, STALKER, 24, 10);      // distance 4
  XP = 0;                         // two kills at 20 complete level 1
  Cast(VEILPULSE);
  EXPECT_EQ(ENEMIES(1).ALIVE, FALSE);
  EXPECT_EQ(ENEMIES(2).ALIVE, FALSE);
  EXPECT_EQ(ENEMIES(3).HP, 32);
  EXPECT_EQ(ENEMIES(3).STUN, 2);
  EXPECT_EQ(ENEMIES(4).HP, 100);
  EXPECT_EQ(ENEMIES(4).STUN, 0);
  EXPECT_EQ(LVL, 2);
  // 40 XP minus the 30 for level 1 leaves 10. Unlike with Soul Bolt, the spell's own headline and
  // narration stand after the level-up.
  EXPECT_EQ(XP, 10);
  EXPECT_EQ(KILLSCOUNT, 0);
  EXPECT_EQ(MSG, "You unleash a Veil Pulse!");
  EXPECT_EQ(NARR1, "A ring of silver-violet light slams outward from your chest.");
  EXPECT_EQ(NARR2, "3 nearby horror(s) shriek and stagger back!");
  EXPECT_EQ(NARR3, "[Veil Pulse: 18 dmg + 2t Stun to 3 foe(s) | -12 MP]");

  // With nobody in reach the pulse still acts: it costs 12 MP and closes the menu, where a Soul
  // Bolt without a target is refused.
  for (int i = 1; i <= max_enemies; ++i) ENEMIES(i).ALIVE = FALSE;
  Cast(VEILPULSE);
  EXPECT_EQ(MP, MAXMP - 12);
  EXPECT_EQ(SPELLMENUOPEN, FALSE);
  EXPECT_EQ(NARR2, "The shockwave echoes off damp stone, finding no foes nearby.");
  EXPECT_EQ(NARR3, "[Veil Pulse cast | -12 MP]");
}

TEST_F(AttackSpells, AbyssalGazeStrikesEveryLitHorror) {
  Place(1, WARDEN, 32, 10, 20);    // distance 12, lit, killed
  Place(2, STALKER, 21, 10);       // distance 1, dark
  MAPGRID(21, 10).VISIBLE = FALSE;
  Place(3, STALKER, 20, 16).STUN = 3;
  DEPTH = 3;
  XP = 0;
  Cast(ABYSSALGAZE);
  EXPECT_EQ(ENEMIES(1).ALIVE, FALSE);
  EXPECT_EQ(XP, 0);  // 3 x 5 + 15 = 30, exactly one level
  EXPECT_EQ(LVL, 2);
  EXPECT_EQ(KILLSCOUNT, 0);
  EXPECT_EQ(ENEMIES(2).HP, 100);
  EXPECT_EQ(ENEMIES(3).HP, 72);
  EXPECT_EQ(ENEMIES(3).STUN, 1);
  EXPECT_EQ(MSG, "You open the Abyssal Gaze!");
  EXPECT_EQ(NARR1, "A hollow starless void stares back through your eyes.");
  EXPECT_EQ(NARR2, "2 visible horror(s) convulse under the crushing dread.");
  EXPECT_EQ(NARR3, "[Abyssal Gaze: 28 dmg to 2 foe(s) | -16 MP]");

  // Darkening the whole rectangle hides slot 3 while it is alive, so the gaze finds no one but
  // still costs its MP and counts as a cast.
  Light(5, 3, 40, 17, FALSE);
  Cast(ABYSSALGAZE);
  EXPECT_EQ(ENEMIES(3).HP, 72);
  EXPECT_EQ(NARR2, "Only empty flagstones reflect the dark pressure.");
  EXPECT_EQ(NARR3, "[Abyssal Gaze cast | -16 MP]");
  EXPECT_EQ(SPELLSCASTCOUNT, 2);
}

TEST_F(AttackSpells, StunnedSurvivorLosesItsTurnAfterTheCast) {
  // Through the cellar turn: the grimoire's Enter casts, the world answers.
  Floor(5, 3, 40, 17);
  Place(1, STALKER, 21, 10).WINDUP = TRUE;
  // The blow is already aimed at the player's cell, so unchanged HP shows that the stunned horror
  // lost its strike.
  ENEMIES(1).TARGETX = 20;
  ENEMIES(1).TARGETY = 10;
  SPELLCURSOR = 2;  // Soul Bolt
  UPDATEFOV();
  const float hp = HP;
  cellar_turn(keys::ENTER);
  EXPECT_EQ(ENEMIES(1).HP, 76);
  EXPECT_EQ(ENEMIES(1).STUN, 0);
  EXPECT_EQ(ENEMIES(1).WINDUP, FALSE);
  EXPECT_EQ(HP, hp);
  EXPECT_EQ(TURNCONSUMED, FALSE);
  EXPECT_EQ(SPELLMENUOPEN, FALSE);
}

TEST_F(AttackSpells, OneHpLeftSurvivesNoneLeftDies) {
  struct Case { int16_t id, dmg; };
  for (const Case& c : {Case{SOULBOLT, 24}, {BLOODSIPHON, 18}, {VEILPULSE, 18}, {ABYSSALGAZE, 28}}) {
    Place(1, STALKER, 22, 10, static_cast<int16_t>(c.dmg + 1));
    // Cast puts OCCULT back to 4, so the listed damage holds even after kills bring level-ups.
    Cast(c.id);
    EXPECT_EQ(ENEMIES(1).ALIVE, TRUE) << c.id;
    EXPECT_EQ(ENEMIES(1).HP, 1);
    Place(1, STALKER, 22, 10, c.dmg);
    Cast(c.id);
    EXPECT_EQ(ENEMIES(1).ALIVE, FALSE) << c.id;
    EXPECT_EQ(ENEMIES(1).HP, 0);
  }
}
