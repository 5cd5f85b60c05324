#include "floors/room_search.h"

#include "core/cellar_turn.h"
#include "core/character_sheet.h"
#include "rooms_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// Room k of the fixture is of kind k: Chapel, Archive, Ossuary, Flooded Vault.
class RoomSearch : public RoomsTest {
 protected:
  void SetUp() override {
    RoomsTest::SetUp();
    INITPLAYERSTATS();
    MAXHP = HP = 100;
    MAXSANITY = 100;
    SANITY = 50;
    MAXMP = 30;
    MP = 10;
    LANTERN = 50;
    WILL = 4;
  }
  static void StandIn(int k) {
    PX = static_cast<int16_t>(RoomX(k) + 2);
    PY = 6;
    CURRENTROOMIDX = static_cast<int16_t>(k);
  }
  // Runs one search with the given draws; checks that exactly those were taken.
  static void Search(std::vector<float> draws) {
    const size_t n = draws.size();
    testhost::set_draws(std::move(draws));
    const size_t before = testhost::draws_taken();
    INTERACTROOM();
    EXPECT_EQ(testhost::draws_taken() - before, n);
  }
};

const Lines kKept = {"kept", "kept", "kept", "kept"};

}  // namespace

TEST_F(RoomSearch, RefusalsWriteMsgAloneAndUseNoTurn) {
  struct Case { int16_t x; bool searched; std::string msg; };
  for (const Case& c : {Case{10, false, "Nothing to examine in this narrow corridor."},  // doorway
                        {12, false, "Nothing to examine in this narrow corridor."},
                        {RoomX(4), true, "You have already searched this chamber."}}) {
    ROOMS(4).SEARCHED = flag(c.searched);
    PX = c.x;
    SetLines("kept");
    Search({});
    EXPECT_EQ(MessageLines(), Lines({c.msg, "kept", "kept", "kept"}));
    EXPECT_EQ(TURNCONSUMED, FALSE);
    EXPECT_EQ(LANTERN, 50);
    EXPECT_EQ(ROOMS(4).SEARCHED, flag(c.searched));
  }
}

TEST_F(RoomSearch, ChapelAltarTradesBloodForSanity) {
  struct Case { float hp; int16_t will; float sanity; float hp_after; float sanity_after; std::string summary; };
  for (const Case& c : {Case{100, 4, 50, 92, 68, "[-8 HP | +18 Sanity]"}, {10.5f, 6, 50, 2.5f, 70, "[-8 HP | +20 Sanity]"},
                        {40, 6, 95, 32, 100, "[-8 HP | +20 Sanity]"}, {40, 6, 100, 32, 100, "[-8 HP | +20 Sanity]"}}) {
    ROOMS(1).SEARCHED = FALSE;
    TURNCONSUMED = FALSE;
    StandIn(1);
    HP = c.hp;
    WILL = c.will;
    SANITY = c.sanity;
    Search({});
    EXPECT_EQ(HP, c.hp_after);
    EXPECT_EQ(SANITY, c.sanity_after);
    EXPECT_EQ(MessageLines(), Lines({"You kneel at the cracked stone altar.",
                                     "Cold tallow bites your knees, yet the silence feels sacred.",
                                     "The voices in your skull recede behind a quiet hymn.", c.summary}));
    EXPECT_EQ(ROOMS(1).SEARCHED, TRUE);
    EXPECT_EQ(TURNCONSUMED, TRUE);
  }
}

// The altar's gain is added to Sanity a term at a time in single precision:
// first the 14, then WILL. Where the sum crosses a power of two the two
// roundings differ from adding 18 at once (18.0049992).
TEST_F(RoomSearch, ChapelAddsItsTermsOneAtATime) {
  StandIn(1);
  WILL = 4;
  SANITY = 0.005f;
  Search({});
  EXPECT_EQ(SANITY, 18.0050011f);
}

TEST_F(RoomSearch, ChapelRefusesTheBadlyWoundedAndStaysOpen) {
  StandIn(1);
  HP = 10;
  SetLines("kept");
  Search({});
  EXPECT_EQ(MessageLines(), Lines({"You are too wounded to offer blood at the altar.", "kept", "kept", "kept"}));
  EXPECT_EQ(HP, 10);
  EXPECT_EQ(SANITY, 50);
  EXPECT_EQ(ROOMS(1).SEARCHED, FALSE);
  EXPECT_EQ(TURNCONSUMED, FALSE);
  // Healed, the altar can be tried again.
  HP = 20;
  Search({});
  EXPECT_EQ(HP, 12);
  EXPECT_EQ(ROOMS(1).SEARCHED, TRUE);
}

TEST_F(RoomSearch, ArchiveLedgersAboveTheChance) {
  StandIn(2);
  // Regular: a roll of 35 misses the scroll; Classical: 15 does.
  for (int16_t classical : {FALSE, TRUE}) {
    CLASSICALMODE = classical;
    ROOMS(2).SEARCHED = FALSE;
    XP = 0;
    SANITY = 98;
    Search({classical != 0 ? 0.155f : 0.355f});
    EXPECT_EQ(XP, 15);
    EXPECT_EQ(SANITY, 100);
    EXPECT_EQ(MessageLines(), Lines({"You sift through damp Archive ledgers.",
                                     "Margin notes sketch out the sublevel's forgotten stairs.", "",
                                     "[+15 XP | +4 Sanity]"}));
    EXPECT_EQ(TURNCONSUMED, TRUE);
  }
}

// Below the chance the Archive gives a scroll: a spell the depth allows, or the
// scroll's MP and experience when every such spell is known.
TEST_F(RoomSearch, ArchiveScrollBelowTheChance) {
  StandIn(2);
  DEPTH = 1;
  for (int16_t id = 1; id <= spell_count; ++id) SPELLS(id).KNOWN = flag(id <= 4);
  struct Case { int16_t classical; float roll; };
  // Spells 5 and 6 are left to learn; the second draw picks among them.
  for (const Case& c : {Case{FALSE, 0.345f}, {TRUE, 0.145f}}) {
    CLASSICALMODE = c.classical;
    ROOMS(2).SEARCHED = FALSE;
    XP = 0;
    Search({c.roll, 0.99f});
    EXPECT_EQ(XP, 0);
    EXPECT_EQ(SANITY, 50);
    EXPECT_EQ(TURNCONSUMED, TRUE);
    EXPECT_EQ(ROOMS(2).SEARCHED, TRUE);
    EXPECT_EQ(NARR1, "Brittle parchment crumbles to dust as the sigils burn into memory.");
    EXPECT_EQ(NARR3, "[New spell added to Grimoire | Press M to cast]");
  }
  EXPECT_EQ(SPELLS(6).KNOWN, TRUE);
  EXPECT_EQ(SPELLS(5).KNOWN, TRUE);
  EXPECT_EQ(MSG, "Scroll found! Learned [Shadow Step]!");
  // Nothing left to teach at depth 1: one draw only, and the scroll's reward.
  CLASSICALMODE = FALSE;
  ROOMS(2).SEARCHED = FALSE;
  MP = 10;
  Search({0.0f});
  EXPECT_EQ(MP, 18);
  EXPECT_EQ(XP, 15);
  EXPECT_EQ(MSG, "You read a familiar Arcane Scroll.");
  EXPECT_EQ(NARR3, "[+8 MP | +15 XP]");
}

TEST_F(RoomSearch, ArchiveLinesReplaceALevelUp) {
  StandIn(2);
  XP = static_cast<int16_t>(NEXTXP - 1);
  const int16_t level = LVL;
  Search({0.99f});
  EXPECT_EQ(LVL, level + 1);
  EXPECT_EQ(MSG, "You sift through damp Archive ledgers.");
  EXPECT_EQ(NARR3, "[+15 XP | +4 Sanity]");
  // The level's +10 Sanity, then the ledgers' +4.
  EXPECT_EQ(SANITY, 64);
}

TEST_F(RoomSearch, OssuaryGraspAboveTheChance) {
  StandIn(3);
  struct Case { int16_t classical; float draw; float sanity; float after; };
  for (const Case& c : {Case{FALSE, 0.605f, 50, 44}, {TRUE, 0.305f, 50, 44}, {FALSE, 0.99f, 5, 0}}) {
    CLASSICALMODE = c.classical;
    ROOMS(3).SEARCHED = FALSE;
    SANITY = c.sanity;
    Search({c.draw});
    EXPECT_EQ(SANITY, c.after);
    EXPECT_EQ(MessageLines(), Lines({"Something cold grabs your wrist inside the niche!",
                                     "You yank your hand free as dry laughter echoes from the skulls.", "",
                                     "[-6 Sanity]"}));
  }
}

// Below the chance the niche holds a Bandage, which joins the pack by its
// rule; with the pack full it gives 6 MP instead.
TEST_F(RoomSearch, OssuaryFindBelowTheChance) {
  StandIn(3);
  struct Slot { int16_t kind; int16_t count; };
  struct Case {
    int16_t classical;
    float roll;
    std::vector<Slot> pack;
    int slot;  // the slot that takes the Bandage, 0 when none does
    int16_t count;
  };
  const Case cases[] = {
      // Stacks on the Bandages held.
      {FALSE, 0.595f, {{LANTERNOIL, 1}, {BANDAGE, 2}, {LAUDANUM, 1}, {SALTCHARM, 1}, {EMPTY, 0}}, 2, 3},
      // A used-up Bandage slot comes after a used-up slot of another kind.
      {TRUE, 0.295f, {{LAUDANUM, 1}, {SALTCHARM, 0}, {BANDAGE, 0}, {LANTERNOIL, 1}, {EMPTY, 0}}, 2, 1},
      {FALSE, 0.0f, {{LAUDANUM, 1}, {SALTCHARM, 2}, {BANDAGE, 0}, {LANTERNOIL, 1}, {EMPTY, 0}}, 3, 1},
      {FALSE, 0.0f, {{LAUDANUM, 1}, {SALTCHARM, 2}, {SOULVIAL, 1}, {LANTERNOIL, 1}, {EMPTY, 0}}, 5, 1},
      // Full of other supplies.
      {FALSE, 0.0f, {{LAUDANUM, 1}, {SALTCHARM, 2}, {SOULVIAL, 1}, {LANTERNOIL, 1}, {CRIMSONELIXIR, 3}}, 0, 0},
  };
  for (const Case& c : cases) {
    CLASSICALMODE = c.classical;
    ROOMS(3).SEARCHED = FALSE;
    MAXMP = 30;
    MP = 26;
    for (int16_t i = 1; i <= pack_slots; ++i)
      INVENTORY(i) = INVSLOTTYPE{.NAME = "x", .KIND = c.pack[i - 1].kind, .COUNT = c.pack[i - 1].count};
    Search({c.roll});
    EXPECT_EQ(MSG, "You reach into a dusty bone niche.");
    EXPECT_EQ(SANITY, 50);
    EXPECT_EQ(TURNCONSUMED, TRUE);
    for (int16_t i = 1; i <= pack_slots; ++i) {
      const INVSLOTTYPE& slot = INVENTORY(i);
      if (i == c.slot) {
        EXPECT_EQ(slot.KIND, BANDAGE) << "slot " << i;
        EXPECT_EQ(slot.COUNT, c.count) << "slot " << i;
        EXPECT_EQ(slot.NAME, c.count == 1 ? "Bandage" : "x") << "slot " << i;
      } else {
        EXPECT_EQ(slot.KIND, c.pack[i - 1].kind) << "slot " << i;
        EXPECT_EQ(slot.COUNT, c.pack[i - 1].count) << "slot " << i;
      }
    }
    if (c.slot > 0) {
      EXPECT_EQ(MessageLines(), Lines({MSG, "Your fingers close around a clean linen Bandage.", "", "[+1 Bandage]"}));
      EXPECT_EQ(MP, 26);
    } else {
      EXPECT_EQ(MessageLines(), Lines({MSG, "A carved bone talisman crumbles into warm sparks.", "", "[+6 MP]"}));
      EXPECT_EQ(MP, 30);
    }
  }
}

TEST_F(RoomSearch, FloodedVaultFuelAndMpCapped) {
  StandIn(4);
  LANTERN = 95;
  MP = 28;
  Search({});
  EXPECT_EQ(LANTERN, 100);
  EXPECT_EQ(MP, 30);
  EXPECT_EQ(MessageLines(), Lines({"You skim a floating brass canister from the black water.",
                                   "Oil-slicked water ripples quietly around your boots.", "",
                                   "[+12 Fuel | +4 MP]"}));
  EXPECT_EQ(ROOMS(4).SEARCHED, TRUE);
  EXPECT_EQ(TURNCONSUMED, TRUE);
}

// E through the cellar turn: a search that acts lets the horrors answer, a
// second one is refused and they stay put.
TEST_F(RoomSearch, KeyESearchesAndTheHorrorsAnswer) {
  StandIn(4);
  PY = 4;
  ENEMIES(1) = ENEMYTYPE{.ALIVE = TRUE, .KIND = STALKER, .X = int16_t(PX), .Y = 10, .HP = 22, .GLYPH = 'S', .FG = 12};
  for (int y = 5; y <= 12; ++y) SetCell(PX, y, true);
  cellar_turn("e");
  EXPECT_EQ(MP, 14);
  EXPECT_EQ(TURNCONSUMED, FALSE);
  const int16_t y = ENEMIES(1).Y;
  EXPECT_LT(y, 10);
  cellar_turn("E");
  EXPECT_EQ(MSG, "You have already searched this chamber.");
  EXPECT_EQ(ENEMIES(1).Y, y);
  EXPECT_EQ(MP, 14);
}

// A grasp that takes the last Sanity ends the run after this key. No cell is
// lit yet, so drawing the screen takes no draws before the search's roll.
TEST_F(RoomSearch, GraspThatEmptiesSanityEndsTheRun) {
  StandIn(3);
  SANITY = 5;
  testhost::set_draws({0.99f});
  EXPECT_FALSE(RunKeys({"e"}));
  EXPECT_EQ(testhost::scripted_draws_left(), 0u);
  EXPECT_EQ(SANITY, 0.0f);
  EXPECT_EQ(MSG, "Something cold grabs your wrist inside the niche!");
}
