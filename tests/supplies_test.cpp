/*
 * Checks what USEINVENTORYSLOT does with each supply, in the cellar and in a tunnel. A test fills
 * a slot, sets the player or the horrors around it, uses the slot and reads the globals. A used
 * supply lowers the slot's count, writes the message lines and sets TURNCONSUMED; an empty or
 * invalid slot leaves the turn unspent. The last test goes through cellar_turn instead, where a
 * spent turn lets the horrors act.
 */
#include "encounters/supplies.h"

#include "core/cellar_turn.h"
#include "horrors_fixture.h"

namespace {

using Lines = std::vector<std::string>;
Lines MessageLines() { return {MSG, NARR1, NARR2, NARR3}; }

class Supplies : public HorrorTest {
 protected:
  void SetUp() override {
    HorrorTest::SetUp();
    WIT = 4;
    OCCULT = 6;
    // One assignment fills the pool and sets its ceiling, which the second Soul Vial case relies
    // on: 30 + 32 stops at 50.
    MP = MAXMP = 50;
    XP = 0;
    // The kills in these tests give 14, 18 or 31 experience, so a threshold of 100 keeps level-ups
    // out unless a test lowers it.
    NEXTXP = 100;
    GAMESTATE = CELLAR;
  }
  static void Fill(int slot, const char* name, int16_t kind, int16_t count) {
    INVENTORY(slot) = INVSLOTTYPE{name, kind, count};
  }
};

}  // namespace

TEST_F(Supplies, EachSupplyOnThePlayerInCellarAndTunnel) {
  struct Case {
    const char* name;
    int16_t kind;
    float hp, sanity, mp, lantern;             // before
    float hpAfter, sanityAfter, mpAfter, lanternAfter;
    Lines lines;
  };
  // Each gain stops at the stat's maximum, yet the last line reports the full amount: a Bandage at
  // 90 HP ends at 100 and still says +37. The second case of a supply starts lower, so the whole
  // gain shows, as in 20 + 37 = 57. Cases with empty lines skip the text check.
  const Case cases[] = {
      {"Bandage", BANDAGE, 90, 50, 10, 50, 100, 50, 10, 50,
       {"You bind your wounds with a Bandage.", "Clean cloth tightens around bleeding cuts despite shaking hands.",
        "Your breathing slows as steady warmth returns.", "[+37 HP recovered]"}},
      {"Bandage", BANDAGE, 20, 50, 10, 50, 57, 50, 10, 50, {}},
      {"Laudanum", LAUDANUM, 50, 40, 10, 50, 50, 77, 10, 50,
       {"You swallow a measure of Laudanum.", "The bitter tincture dulls the ringing voices in your skull.",
        "Shadows stop stretching into faces at the edge of your sight.", "[+37 Sanity recovered]"}},
      {"LanternOil", LANTERNOIL, 50, 50, 10, 60.5f, 50, 50, 10, 100,
       {"You top off the lantern with fresh oil.", "The wick catches cleanly, pushing back the encroaching dark.",
        "Light cuts sharp edges across the damp stone.", "[+66 Lantern Fuel restored]"}},
      {"LanternOil", LANTERNOIL, 50, 50, 10, 0, 50, 50, 10, 66, {}},
      {"SoulVial", SOULVIAL, 50, 95, 10, 50, 50, 100, 42, 50,
       {"You uncap a glowing Soul Vial.", "Pale mist coils into your lungs, sharp as winter ozone.",
        "Your thoughts clear and arcane resonance surges back.", "[+32 MP | +10 Sanity]"}},
      {"SoulVial", SOULVIAL, 50, 40, 30, 50, 50, 50, 50, 50, {}},
      {"CrimElixir", CRIMSONELIXIR, 30, 90, 10, 50, 87, 100, 10, 50,
       {"You drink the thick Crimson Elixir.", "Metallic heat knits torn muscle and steadies your pulse.",
        "A rare relic from the deeper wall-tunnels.", "[+57 HP | +15 Sanity]"}},
  };
  for (int16_t state : {CELLAR, TUNNEL}) {
    for (const Case& c : cases) {
      GAMESTATE = state;
      HP = c.hp;
      SANITY = c.sanity;
      MP = c.mp;
      LANTERN = c.lantern;
      // Cleared for each case, because the use before it has left the flag TRUE.
      TURNCONSUMED = FALSE;
      Fill(2, c.name, c.kind, 1);
      USEINVENTORYSLOT(2);
      const std::string what = std::string(c.name) + (state == TUNNEL ? " in a tunnel" : " in the cellar");
      EXPECT_EQ(HP, c.hpAfter) << what;
      EXPECT_EQ(SANITY, c.sanityAfter) << what;
      EXPECT_EQ(MP, c.mpAfter) << what;
      EXPECT_EQ(LANTERN, c.lanternAfter) << what;
      EXPECT_EQ(TURNCONSUMED, TRUE) << what;
      if (!c.lines.empty()) {
        EXPECT_EQ(MessageLines(), c.lines) << what;
      }
      // The used-up slot keeps its name and kind.
      EXPECT_EQ(INVENTORY(2).NAME, c.name);
      EXPECT_EQ(INVENTORY(2).KIND, c.kind);
      EXPECT_EQ(INVENTORY(2).COUNT, 0);
    }
  }
}

TEST_F(Supplies, StackShrinksByOne) {
  Fill(1, "Bandage", BANDAGE, 3);
  HP = 10;
  USEINVENTORYSLOT(1);
  EXPECT_EQ(INVENTORY(1).COUNT, 2);
  EXPECT_EQ(HP, 47);
}

TEST_F(Supplies, EmptySlotsAndSlotsOutOfRange) {
  Fill(3, "LanternOil", LANTERNOIL, 0);
  // Slot 3 has a kind but no count, slot 5 a count but no kind. Either lack is enough for a
  // refusal, and the count stays as it was.
  Fill(5, "Empty", EMPTY, 2);  // the kind alone makes it empty
  for (int16_t slot : {int16_t{3}, int16_t{5}}) {
    SetLines("old");
    LANTERN = 40;
    USEINVENTORYSLOT(slot);
    EXPECT_EQ(MessageLines(), (Lines{"Slot " + std::to_string(slot) + " is empty.", "old", "old", "old"}));
    EXPECT_EQ(TURNCONSUMED, FALSE);
    EXPECT_EQ(LANTERN, 40);
  }
  EXPECT_EQ(INVENTORY(3).COUNT, 0);
  EXPECT_EQ(INVENTORY(5).COUNT, 2);
  // Slots run from 1 to 5. Outside that range the call returns without even a message, unlike an
  // empty slot.
  for (int16_t slot : {int16_t{0}, int16_t{6}, int16_t{-1}}) {
    SetLines("old");
    USEINVENTORYSLOT(slot);
    EXPECT_EQ(MessageLines(), (Lines{"old", "old", "old", "old"})) << slot;
    EXPECT_EQ(TURNCONSUMED, FALSE);
  }
}

// Distance is the sum of the column and row steps from the player at (20, 10). The horror at (22,
// 12) is 2 + 2 = 4 away and is struck; the one at (23, 12) is 5 away and is not.
TEST_F(Supplies, SaltWardStrikesAndStunsWithinFourThroughWalls) {
  DEPTH = 2;
  Fill(4, "SaltCharm", SALTCHARM, 2);
  // Every cell of this fixture is wall, so nothing here has a line of sight.
  ENEMYTYPE& near = Place(1, STALKER, 22, 12, 40);          // distance 4
  near.STUN = 3;
  ENEMYTYPE& killed = Place(2, WHISPERER, 20, 7, 26);       // distance 3, dies
  ENEMYTYPE& far = Place(3, MIRRORSHADE, 23, 12, 40);       // distance 5
  ENEMYTYPE& dead = Place(4, STALKER, 20, 11, 5);
  dead.ALIVE = FALSE;
  ENEMYTYPE& warden = Place(5, WARDEN, 16, 10, 90);         // distance 4
  const int16_t kills = KILLSCOUNT;
  // Sets the globals and keeps their values in one go, to show later that a kill by the ward in
  // the cellar changes neither.
  const float sanity = SANITY = 60, mp = MP = 20;
  USEINVENTORYSLOT(4);
  EXPECT_EQ(near.HP, 14);
  EXPECT_EQ(near.STUN, 1);  // set, not added
  EXPECT_EQ(near.ALIVE, TRUE);
  EXPECT_EQ(killed.ALIVE, FALSE);
  EXPECT_EQ(warden.HP, 64);
  EXPECT_EQ(warden.STUN, 1);
  EXPECT_EQ(far.HP, 40);
  EXPECT_EQ(far.STUN, 0);
  EXPECT_EQ(dead.HP, 5);
  EXPECT_EQ(dead.STUN, 0);
  EXPECT_EQ(XP, 18);
  // A ward kill in the cellar gives experience but does not count as a kill, whereas the tunnel
  // test below expects it to be counted.
  EXPECT_EQ(KILLSCOUNT, kills);
  EXPECT_EQ(SANITY, sanity);
  EXPECT_EQ(MP, mp);
  EXPECT_EQ(INVENTORY(4).COUNT, 1);
  EXPECT_EQ(TURNCONSUMED, TRUE);
  // The count of 3 includes the horror that died; the dead one beside the player and the one at
  // distance 5 are left out.
  EXPECT_EQ(MessageLines(), (Lines{"You scatter consecrated salt in a ring!",
                                   "Crystalline grains hiss against unseen things pressing close.",
                                   "Shrieks echo through the dark as 3 nearby threat(s) recoil.",
                                   "[Salt ward struck nearby foes for 26]"}));
}

TEST_F(Supplies, SaltWardKillsOnlyBelowOneHp) {
  struct Case { int16_t hp; int16_t left, alive; };
  // The strike of 26 leaves 1 HP out of 27 and the Stalker lives; out of 26 it leaves 0 and the
  // Stalker dies for 14 experience.
  for (const Case& c : {Case{27, 1, TRUE}, Case{26, 0, FALSE}}) {  // the ward strikes for 26
    Fill(1, "SaltCharm", SALTCHARM, 1);
    Place(1, STALKER, 21, 10, c.hp);
    XP = 0;
    USEINVENTORYSLOT(1);
    EXPECT_EQ(ENEMIES(1).HP, c.left) << c.hp;
    EXPECT_EQ(ENEMIES(1).ALIVE, c.alive) << c.hp;
    EXPECT_EQ(XP, c.alive != 0 ? 0 : 14) << c.hp;
  }
}

TEST_F(Supplies, SaltWardLinesReplaceALevelUp) {
  // The Stalker's 14 experience reaches this threshold exactly, so the kill raises the level in
  // the middle of the ward. The ward's own lines must still be the ones left standing.
  NEXTXP = 14;
  Fill(1, "SaltCharm", SALTCHARM, 1);
  Place(1, STALKER, 21, 10, 3);
  USEINVENTORYSLOT(1);
  EXPECT_EQ(LVL, 2);
  EXPECT_EQ(MSG, "You scatter consecrated salt in a ring!");
  EXPECT_EQ(NARR2, "Shrieks echo through the dark as 1 nearby threat(s) recoil.");
}

TEST_F(Supplies, SaltWardWithNobodyNear) {
  Fill(1, "SaltCharm", SALTCHARM, 1);
  // Ten cells away, well out of reach. The charm and the turn are spent all the same, and only the
  // last two lines differ.
  Place(1, STALKER, 30, 10, 30);
  USEINVENTORYSLOT(1);
  EXPECT_EQ(INVENTORY(1).COUNT, 0);
  EXPECT_EQ(TURNCONSUMED, TRUE);
  EXPECT_EQ(ENEMIES(1).HP, 30);
  EXPECT_EQ(MessageLines(), (Lines{"You scatter consecrated salt in a ring!",
                                   "Crystalline grains hiss against unseen things pressing close.",
                                   "No shadow crosses the salt line, though something hisses far off.",
                                   "[Salt ward laid around you]"}));
}

TEST_F(Supplies, SaltWardInATunnelStrikesOnlyTunnelHorrors) {
  GAMESTATE = TUNNEL;
  FPX = 6;
  FPY = 6;
  Fill(1, "SaltCharm", SALTCHARM, 1);
  Place(1, STALKER, 21, 10, 40);  // next to the cellar cell, yet untouched
  // In a tunnel distance is measured from FPX and FPY: (8, 8) is 4 from (6, 6) and is struck, (9,
  // 8) is 5 away and is spared. The stun of 2 drops to 1 because the ward sets it.
  FPENEMIES(1) = ENEMYTYPE{.ALIVE = TRUE, .KIND = WHISPERER, .X = 8, .Y = 8, .HP = 40, .STUN = 2};
  FPENEMIES(2) = ENEMYTYPE{.ALIVE = TRUE, .KIND = STALKER, .X = 9, .Y = 8, .HP = 40};
  FPENEMIES(3) = ENEMYTYPE{.ALIVE = TRUE, .KIND = MIRRORSHADE, .X = 6, .Y = 5, .HP = 20};
  const int16_t kills = KILLSCOUNT;
  MP = 10;
  USEINVENTORYSLOT(1);
  EXPECT_EQ(ENEMIES(1).HP, 40);
  EXPECT_EQ(ENEMIES(1).STUN, 0);
  EXPECT_EQ(FPENEMIES(1).HP, 14);
  EXPECT_EQ(FPENEMIES(1).STUN, 1);
  EXPECT_EQ(FPENEMIES(2).HP, 40);
  // A tunnel kill is banished like any other there: counted, 3 MP, experience.
  EXPECT_EQ(FPENEMIES(3).ALIVE, FALSE);
  EXPECT_EQ(KILLSCOUNT, kills + 1);
  EXPECT_EQ(MP, 13);
  EXPECT_EQ(XP, 31);
  EXPECT_EQ(NARR2, "Shrieks echo through the dark as 2 nearby threat(s) recoil.");
}

TEST_F(Supplies, DigitKeysOnTheCellarMap) {
  // Open floor gives the Stalker room to walk, so a change in its column shows that the horrors
  // had their turn.
  Floor(2, 2, 40, 17);
  Fill(1, "Bandage", BANDAGE, 1);
  Fill(3, "LanternOil", LANTERNOIL, 0);
  ENEMYTYPE& chaser = Place(1, STALKER, 26, 10, 22);
  HP = 50;
  // An empty slot: no turn, so the Stalker stays put.
  cellar_turn("3");
  EXPECT_EQ(MSG, "Slot 3 is empty.");
  EXPECT_EQ(chaser.X, 26);
  // Keys without a slot do nothing at all.
  for (const char* key : {"0", "6", "9"}) {
    SetLines("old");
    cellar_turn(key);
    EXPECT_EQ(MSG, "old") << key;
    EXPECT_EQ(chaser.X, 26);
  }
  // A used slot takes the turn and the horrors answer.
  cellar_turn("1");
  // The Stalker starts six cells away, so its answer is a step and not a blow: HP is exactly 50 +
  // 37.
  EXPECT_EQ(HP, 87);
  EXPECT_EQ(INVENTORY(1).COUNT, 0);
  EXPECT_NE(chaser.X, 26);
  // cellar_turn clears the flag once the horrors have acted, so the next key starts with an
  // unspent turn.
  EXPECT_EQ(TURNCONSUMED, FALSE);
}
