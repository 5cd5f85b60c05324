/*
 * Checks how experience turns into levels, what a level adds, what INITPLAYERSTATS resets and how
 * the crit chance is worked out. The tests set the global player values, call GAINXP,
 * INITPLAYERSTATS or PHYSICALCRITCHANCE, and compare the globals or the returned number.
 */
#include "core/character_sheet.h"

#include "fixture.h"

TEST_F(GameTest, GainXpBelowALevelChangesOnlyXp) {
  MSG = "m";
  NARR1 = "n1";
  GAINXP(29);
  EXPECT_EQ(LVL, 1);
  EXPECT_EQ(XP, 29);
  EXPECT_EQ(MSG, "m");
  EXPECT_EQ(NARR1, "n1");
  // Reaching the threshold exactly is enough: 29 + 1 = 30 gives level 2 with no XP left over.
  GAINXP(1);
  EXPECT_EQ(LVL, 2);
  EXPECT_EQ(XP, 0);
  EXPECT_EQ(NEXTXP, 50);
  EXPECT_EQ(STATPTS, 3);
  EXPECT_EQ(MAXHP, 110.0f);
  EXPECT_EQ(MAXSANITY, 110.0f);
  EXPECT_EQ(MAXMP, 35.0f);
  EXPECT_EQ(MSG, "LEVEL UP! You reach level 2!");
  EXPECT_EQ(NARR1, "Hardship sharpens your instincts despite the gloom around you.");
  EXPECT_EQ(NARR2, "Max HP/Sanity +10, Max MP +5; you gain +2 Stat Points.");
  EXPECT_EQ(NARR3, "[Press C to open Character & Stats menu]");
}

// Each level costs 20 XP more than the last: 30, 50, 70, 90, 110. A gain of 349 pays the first
// four, 240 in all, and leaves 109, one short of level 6.
TEST_F(GameTest, GainXpOverSeveralLevels) {
  struct Case { int16_t amount; int lvl, xp, next, pts; float maxhp, maxmp; };
  for (const Case& c : {Case{80, 3, 0, 70, 5, 120, 40}, {31, 2, 1, 50, 3, 110, 35},
                        {150, 4, 0, 90, 7, 130, 45}, {349, 5, 109, 110, 9, 140, 50}}) {
    INITPLAYERSTATS();
    GAINXP(c.amount);
    EXPECT_EQ(LVL, c.lvl) << c.amount;
    EXPECT_EQ(XP, c.xp) << c.amount;
    EXPECT_EQ(NEXTXP, c.next) << c.amount;
    EXPECT_EQ(STATPTS, c.pts) << c.amount;
    EXPECT_EQ(MAXHP, c.maxhp) << c.amount;
    EXPECT_EQ(MAXMP, c.maxmp) << c.amount;
    EXPECT_EQ(MSG, "LEVEL UP! You reach level " + std::to_string(c.lvl) + "!");
  }
}

// A level adds the same amount to the current value as to the maximum, so HP 37 of 100 becomes 47
// of 110.
TEST_F(GameTest, LevelUpIsNoFullHeal) {
  HP = 37;
  MP = 30;
  SANITY = 100;
  GAINXP(30);
  EXPECT_EQ(HP, 47.0f);
  EXPECT_EQ(MAXHP, 110.0f);
  EXPECT_EQ(MP, 35.0f);
  EXPECT_EQ(SANITY, 110.0f);
}

TEST_F(GameTest, InitPlayerStatsResetsRunValuesOnly) {
  STATMENUOPEN = TRUE;
  SPELLMENUOPEN = TRUE;
  SPELLCURSOR = 4;
  SPELLSCROLL = 2;
  STEPCOUNTER = 3;
  KILLSCOUNT = 5;
  SPELLSCASTCOUNT = 6;
  TURNCONSUMED = TRUE;
  DEPTH = 7;
  LANTERN = 12;
  FOUNDLORECOUNT = 2;
  PLAYERNAME = "Ada";
  INITPLAYERSTATS();
  EXPECT_EQ(STATMENUOPEN, FALSE);
  EXPECT_EQ(SPELLMENUOPEN, FALSE);
  EXPECT_EQ(SPELLCURSOR, 1);
  EXPECT_EQ(SPELLSCROLL, 0);
  EXPECT_EQ(STEPCOUNTER, 0);
  EXPECT_EQ(KILLSCOUNT, 0);
  EXPECT_EQ(SPELLSCASTCOUNT, 0);
  EXPECT_EQ(TURNCONSUMED, FALSE);
  // Depth, lantern, lore count and name are not touched here; APPLYCLASSSETUP is what resets the
  // first three.
  EXPECT_EQ(DEPTH, 7);
  EXPECT_EQ(LANTERN, 12.0f);
  EXPECT_EQ(FOUNDLORECOUNT, 2);
  EXPECT_EQ(PLAYERNAME, "Ada");
  EXPECT_EQ(MIGHT + WIT + WILL + OCCULT + AGILITY, 20);
}

// Twice AGILITY, plus 10 for the Rogue, with no cap at 100: AGILITY 50 gives 110.
TEST_F(GameTest, CritChanceByClass) {
  struct Case { int16_t cls; int16_t agility; int want; };
  for (const Case& c : {Case{BRAWLER, 5, 10}, {ROGUE, 7, 24}, {ARCHIVIST, 4, 8}, {MEDIUM, 4, 8},
                        {ROGUE, 50, 110}}) {
    PLAYERCLASS = c.cls;
    AGILITY = c.agility;
    EXPECT_EQ(PHYSICALCRITCHANCE(), c.want);
  }
}
