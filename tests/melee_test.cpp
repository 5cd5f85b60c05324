/*
 * Checks the player's blow through PLAYERATTACKENEMY, from the crit roll to damage, message lines,
 * death and rewards. Each test sets the player's globals, places a horror, scripts the random
 * draws and reads the globals back after the blow. The order of the draws matters: the crit roll
 * comes first, a Mirror-Shade's blink roll second and the two offsets of a blink last. Globals
 * carry over between the cases of a loop, so each case sets again what the blow changes.
 */
#include "encounters/melee.h"

#include "core/character_sheet.h"
#include "floors/map_queries.h"
#include "horrors_fixture.h"

namespace {

// One blow and its expected damage; crit selects the scripted roll, and damage is the final figure
// after any critical and its rounding.
struct DamageCase {
  int16_t cls, might, wit, kind;
  bool crit;
  int damage;
};

}  // namespace

// Damage by kind and class, the Brawler's +2, and round_even on a critical
// blow (15 gives 22, 13 gives 20).
TEST_F(HorrorTest, DamageByKindAndClass) {
  const DamageCase cases[] = {
      {BRAWLER, 6, 4, WHISPERER, false, 14},   {BRAWLER, 6, 4, WHISPERER, true, 21},
      {BRAWLER, 6, 4, STALKER, false, 26},     {BRAWLER, 6, 4, STALKER, true, 39},
      {BRAWLER, 6, 4, MIRRORSHADE, false, 18}, {BRAWLER, 6, 4, MIRRORSHADE, true, 27},
      {BRAWLER, 6, 4, WARDEN, false, 24},      {BRAWLER, 6, 4, WARDEN, true, 36},
      {ARCHIVIST, 4, 6, MIRRORSHADE, false, 15}, {ARCHIVIST, 4, 6, MIRRORSHADE, true, 22},
      {ARCHIVIST, 7, 4, WHISPERER, false, 13}, {ARCHIVIST, 7, 4, WHISPERER, true, 20},
      {MEDIUM, 4, 5, MIRRORSHADE, false, 14},  {ROGUE, 5, 4, STALKER, true, 33},
      {MEDIUM, 4, 4, WARDEN, true, 27},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "class " << c.cls << " kind " << c.kind << " crit " << c.crit);
    PLAYERCLASS = c.cls;
    MIGHT = c.might;
    WIT = c.wit;
    AGILITY = 5;  // crit chance 10, or 20 for the Rogue
    // 200 HP outlasts the largest blow in the table, 39, so the blow's own lines stay in place and
    // no kill rewards mix in.
    Place(2, c.kind, 30, 10, 200);
    // The draw counter runs on from case to case, so only the difference shows what this blow
    // used. Two draws are scripted each time, but the second is taken only against a Mirror-Shade.
    const size_t before = testhost::draws_taken();
    // Crit roll, then the Mirror-Shade's blink roll (no blink at 99).
    testhost::set_draws({c.crit ? Percent(9) : Percent(c.cls == ROGUE ? 20 : 10), Percent(99)});
    testhost::clear_tones();
    PLAYERATTACKENEMY(2);
    EXPECT_EQ(testhost::draws_taken() - before, c.kind == MIRRORSHADE ? 2u : 1u);
    EXPECT_EQ(ENEMIES(2).HP, 200 - c.damage);
    EXPECT_EQ(NARR3, "[Dealt " + std::to_string(c.damage) + " dmg" + (c.crit ? " CRIT!" : "") + " | " +
                         (c.kind == WARDEN ? "Warden" : "Enemy") + " HP: " + std::to_string(200 - c.damage) + "]");
    EXPECT_EQ(testhost::tones(), (std::vector<testhost::Tone>{{110, 1}}));
    EXPECT_EQ(ENEMIES(2).ALIVE, TRUE);
    EXPECT_EQ(KILLSCOUNT, 0);
  }
}

TEST_F(HorrorTest, BlowLinesByKind) {
  struct Case { int16_t kind; const char *msg, *narr1, *narr2; };
  const Case cases[] = {
      {WHISPERER, "You swing wildly at the Whisperer!", "Your strike passes through swirling mist and cold static.",
       "The voice wavers as iron disrupts its hold for a beat."},
      {STALKER, "You slam your blackjack into the Stalker!", "Heavy weight connects with wet bone and matted hide.",
       "The Stalker staggers back, snarling in the dim light."},
      {MIRRORSHADE, "You strike at the Mirror-Shade!", "Your blow ripples across a shifting surface of dark glass.",
       "A fractured reflection wavers, losing its grip on your mind."},
      {WARDEN, "You clash with the Sublevel Warden!", "Iron rings against rusted brass and petrified bone.",
       "The Warden's lantern eye flares in fury."},
  };
  for (const Case& c : cases) {
    Place(1, c.kind, 30, 10, 200);
    // The first 0.99 rules out a critical. The second rules out a blink, which would put its own
    // text in NARR2 and hide the Mirror-Shade's blow line.
    testhost::set_draws({0.99f, 0.99f});
    PLAYERATTACKENEMY(1);
    EXPECT_EQ(MSG, c.msg);
    EXPECT_EQ(NARR1, c.narr1);
    EXPECT_EQ(NARR2, c.narr2);
  }
}

TEST_F(HorrorTest, CritRollAgainstPhysicalCritChance) {
  struct Case { int16_t cls, agility; int roll; bool crit; };
  // A critical needs a roll strictly below the chance. AGILITY 5 gives a Brawler 10, so 9 hits and
  // 10 misses, while a Rogue gets 20. At AGILITY 0 the Archivist's chance is 0 and even a roll of
  // 0 fails, but the Rogue's bonus still lets a 9 through.
  const Case cases[] = {{BRAWLER, 5, 9, true},  {BRAWLER, 5, 10, false}, {ROGUE, 5, 19, true},
                        {ROGUE, 5, 20, false},  {ARCHIVIST, 0, 0, false}, {ROGUE, 0, 9, true}};
  for (const Case& c : cases) {
    PLAYERCLASS = c.cls;
    AGILITY = c.agility;
    MIGHT = 4;
    Place(1, STALKER, 30, 10, 200);
    testhost::set_draws({Percent(c.roll)});
    PLAYERATTACKENEMY(1);
    EXPECT_EQ(NARR3.find("CRIT!") != std::string::npos, c.crit) << c.cls << " roll " << c.roll;
  }
}

// A killing blow leaves the horror's HP below 0 (the summary shows it through
// MAX, below) and the kill's lines replace the blow's.
TEST_F(HorrorTest, KillingBlowOverkill) {
  PLAYERCLASS = BRAWLER;
  MIGHT = 6;
  AGILITY = 5;
  Place(1, WHISPERER, 30, 10, 16);
  // The lowest roll forces a critical: 14 becomes 21, and 16 - 21 leaves the -5 checked below.
  testhost::set_draws({0.0f});
  PLAYERATTACKENEMY(1);
  EXPECT_EQ(ENEMIES(1).HP, -5);
  EXPECT_EQ(ENEMIES(1).ALIVE, FALSE);
  // The lookup goes by ALIVE, so the cell counts as empty once the horror is dead, although its
  // slot still holds the position.
  EXPECT_EQ(FINDENEMYAT(30, 10), 0);
  EXPECT_EQ(MSG, "The horror dissolves into ash and quiet.");
  // One HP short of a kill the summary reads the remaining 1.
  Place(2, WARDEN, 31, 10, 25);
  // Without a critical this blow does 24, so a Warden with 25 HP survives with 1.
  testhost::set_draws({0.99f});
  PLAYERATTACKENEMY(2);
  EXPECT_EQ(ENEMIES(2).ALIVE, TRUE);
  EXPECT_EQ(NARR3, "[Dealt 24 dmg | Warden HP: 1]");
}

TEST_F(HorrorTest, MaxOfTwoIntegers) {
  struct Case { int16_t a, b; float want; };
  // The pair 0 and -5 is how an overkill's HP turns into 0 for display. The pair -2 and -7 shows
  // that the result is the larger value and not a floor at 0.
  for (const Case& c : {Case{3, 5, 5}, {5, 3, 5}, {0, -5, 0}, {-5, 0, 0}, {-2, -7, -2}, {4, 4, 4}})
    EXPECT_EQ(MAX(c.a, c.b), c.want) << c.a << "," << c.b;
}

// The kill: count, Sanity, MP and experience, Warden or not, and its lines
// over any level-up lines.
TEST_F(HorrorTest, KillRewards) {
  struct Case { int16_t kind, depth; int xp, mp; };
  const Case cases[] = {{WARDEN, 3, 64, 10}, {STALKER, 1, 20, 2}, {WHISPERER, 4, 35, 2},
                        {MIRRORSHADE, 2, 25, 2}, {WARDEN, 1, 48, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " depth " << c.depth);
    // The reset comes before the other assignments so that it cannot overwrite them, and it undoes
    // the level and experience gained in the case before.
    INITPLAYERSTATS();  // LVL 1, XP 0 of 30, MP 30 of 30
    PLAYERCLASS = BRAWLER;
    MIGHT = 6;
    WILL = 5;
    DEPTH = c.depth;
    SANITY = 50;
    MP = 10;
    // Kills are compared with the count just before the blow, so the check holds whatever earlier
    // cases added.
    const int16_t kills = KILLSCOUNT;
    Place(4, c.kind, 30, 10, 1);
    testhost::set_draws({0.99f, 0.0f});  // no crit; a Mirror-Shade's blink roll is still taken
    testhost::clear_tones();
    PLAYERATTACKENEMY(4);
    // The blink roll is taken even when the blow has killed the Mirror-Shade, so its case uses
    // both draws and the others leave one. Skipping that roll for a dead horror would shift every
    // later draw.
    EXPECT_EQ(testhost::scripted_draws_left(), c.kind == MIRRORSHADE ? 0u : 1u);
    EXPECT_EQ(ENEMIES(4).ALIVE, FALSE);
    EXPECT_EQ(ENEMIES(4).X, 30);  // a dead Mirror-Shade never blinks
    EXPECT_EQ(KILLSCOUNT, kills + 1);
    // Level-ups from GAINXP add their own Sanity and MP; measure against them.
    const int levels = LVL - 1;
    EXPECT_EQ(SANITY, 50.0f + 8 + 10.0f * static_cast<float>(levels));
    EXPECT_EQ(MP, 10.0f + static_cast<float>(c.mp) + 5.0f * static_cast<float>(levels));
    // The expected level is worked out separately by paying off each threshold, which grows by 20
    // a level. For 64 XP, 30 goes to reach level 2 and the remaining 34 is short of the next 50.
    int xp = c.xp, lvl = 1, next = 30;
    while (xp >= next) xp -= next, next += 20, ++lvl;
    EXPECT_EQ(LVL, lvl);
    EXPECT_EQ(XP, xp);
    EXPECT_EQ(testhost::tones(), (std::vector<testhost::Tone>{{110, 1}}));
    EXPECT_EQ(MSG, "The horror dissolves into ash and quiet.");
    EXPECT_EQ(NARR1, "The oppressive weight on your mind lifts for a brief moment.");
    EXPECT_EQ(NARR2, "Only silence and dripping water remain on the stone.");
    EXPECT_EQ(NARR3, "[Enemy banished | +" + std::to_string(c.xp) + " XP | +" + std::to_string(c.mp) +
                         " MP | Sanity steadied]");
  }
}

// SANITY + 6 + WILL \ 2 adds its terms one at a time in single precision.
TEST_F(HorrorTest, KillAddsSanityTermByTerm) {
  PLAYERCLASS = BRAWLER;
  MIGHT = 6;
  WILL = 4;
  // The sum passes 8, where the gap between neighbouring floats doubles. Adding 6 and then 2
  // rounds twice and lands one step higher than adding 8 once.
  SANITY = 0.0123f;
  Place(4, STALKER, 30, 10, 1);
  testhost::set_draws({0.99f});
  PLAYERATTACKENEMY(4);
  EXPECT_EQ(SANITY, 8.01230049f);  // adding 8 at once would give 8.01229954
}

TEST_F(HorrorTest, KillCapsSanityAndMpButReportsTheFullGain) {
  PLAYERCLASS = BRAWLER;
  MIGHT = 6;
  WILL = 5;
  DEPTH = 3;
  SANITY = 95;
  MAXSANITY = 100;
  MP = 25;
  MAXMP = 30;
  XP = 0;
  // A far threshold keeps 64 XP from raising the level, so only the kill moves the pools: 95 + 8
  // is cut to 100 and 25 + 10 to 30, while the summary still says +10 MP.
  NEXTXP = 1000;
  Place(1, WARDEN, 30, 10, 5);
  testhost::set_draws({0.99f});
  PLAYERATTACKENEMY(1);
  EXPECT_EQ(SANITY, 100.0f);
  EXPECT_EQ(MP, 30.0f);
  EXPECT_EQ(XP, 64);
  EXPECT_EQ(NARR3, "[Enemy banished | +64 XP | +10 MP | Sanity steadied]");
}

// A surviving Mirror-Shade blinks on a roll below 50 and keeps its wind-up.
TEST_F(HorrorTest, MirrorShadeBlinkRoll) {
  Floor(2, 2, 53, 18);
  PLAYERCLASS = BRAWLER;
  MIGHT = 6;
  WIT = 4;
  PX = 20;
  PY = 10;
  struct Case { int roll; bool blinks; };
  for (const Case& c : {Case{49, true}, {50, false}, {0, true}, {99, false}}) {
    SCOPED_TRACE(c.roll);
    ENEMYTYPE& e = Place(1, MIRRORSHADE, 21, 10, 40);
    e.WINDUP = TRUE;
    e.TARGETX = 20;
    e.TARGETY = 10;
    // In order: no critical, the blink roll, then the x and y offsets, which take (21, 10) to (23,
    // 9). When the roll fails, the two offsets stay unused.
    testhost::set_draws({0.99f, Percent(c.roll), Offset(2), Offset(-1)});
    PLAYERATTACKENEMY(1);
    EXPECT_EQ(e.HP, 22);
    EXPECT_EQ(testhost::scripted_draws_left(), c.blinks ? 0u : 2u);
    if (c.blinks) {
      EXPECT_EQ(e.X, 23);
      EXPECT_EQ(e.Y, 9);
      EXPECT_EQ(NARR2, "The Mirror-Shade shatters and reforms a few paces away!");
    } else {
      EXPECT_EQ(e.X, 21);
      EXPECT_EQ(NARR2, "A fractured reflection wavers, losing its grip on your mind.");
    }
    // The wind-up and its target must survive the blink, so the horror's prepared strike still
    // points at (20, 10) after it has moved.
    EXPECT_EQ(e.WINDUP, TRUE);
    EXPECT_EQ(e.TARGETX, 20);
    EXPECT_EQ(e.TARGETY, 10);
    EXPECT_EQ(MSG, "You strike at the Mirror-Shade!");
  }
}
