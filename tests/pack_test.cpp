/*
 * Checks the five-slot pack: what a run starts with, how add_to_pack chooses a slot and what
 * CHECKPICKUPAT does with supplies on a cell. Most tests fill the pack or lay pickups, make the
 * call and compare the whole pack or single counts. A slot whose COUNT is 0 is free even when it
 * still carries a name and kind, and most of the cases turn on that. The last test goes through
 * cellar_turn to fix the order of room narration, pickup and lore.
 */
#include "encounters/pack.h"

#include "core/cellar_turn.h"
#include "rooms_fixture.h"

namespace {

// A copy of one pack slot with memberwise equality. The name is compared too, so a slot that
// changes its kind but keeps the old name fails the test.
struct Slot {
  std::string name;
  int16_t kind;
  int16_t count;
  bool operator==(const Slot&) const = default;
};
using Pack = std::vector<Slot>;

Pack PackNow() {
  Pack p;
  // INVENTORY counts from 1 and the vector from 0, so PackNow()[3] in the tests is pack slot 4.
  for (int i = 1; i <= pack_slots; ++i) p.push_back({INVENTORY(i).NAME, INVENTORY(i).KIND, INVENTORY(i).COUNT});
  return p;
}
void SetPack(const Pack& p) {
  // Overwrites every slot, so the given pack must have pack_slots entries.
  for (int i = 1; i <= pack_slots; ++i) INVENTORY(i) = INVSLOTTYPE{p[i - 1].name, p[i - 1].kind, p[i - 1].count};
}

const Pack kRegular = {{"Bandage", BANDAGE, 2}, {"Laudanum", LAUDANUM, 2}, {"LanternOil", LANTERNOIL, 1},
                       {"SaltCharm", SALTCHARM, 1}, {"Empty", EMPTY, 0}};
// Slots 2 and 4 are used up: they keep their names but count as free, so the first new kind goes
// into slot 2.
const Pack kClassical = {{"Bandage", BANDAGE, 1}, {"Laudanum", LAUDANUM, 0}, {"LanternOil", LANTERNOIL, 1},
                         {"SaltCharm", SALTCHARM, 0}, {"Empty", EMPTY, 0}};
// Every slot holds something and none holds a SaltCharm, so a SaltCharm has nowhere to go.
const Pack kFullOfOthers = {{"Bandage", BANDAGE, 1}, {"Laudanum", LAUDANUM, 4}, {"LanternOil", LANTERNOIL, 1},
                            {"SoulVial", SOULVIAL, 2}, {"CrimElixir", CRIMSONELIXIR, 1}};

class PackTest : public RoomsTest {
 protected:
  // Returns a reference into PICKUPS, so a test can switch the supply off at once or watch its
  // ACTIVE flag after the call.
  static PICKUPTYPE& Lay(int slot, int16_t kind, int16_t x, int16_t y) {
    PICKUPS(slot) = PICKUPTYPE{.ACTIVE = TRUE, .KIND = kind, .X = x, .Y = y, .GLYPH = '!', .FG = 10};
    return PICKUPS(slot);
  }
};

}  // namespace

TEST_F(PackTest, StartingPackByDifficultyAtStartUpAndEveryRunStart) {
  EXPECT_EQ(PackNow(), kRegular);  // start-up fills it
  struct Case { int16_t classical; const Pack* pack; };
  for (const Case& c : {Case{TRUE, &kClassical}, {FALSE, &kRegular}}) {
    SetPack(kFullOfOthers);  // what a finished run might leave
    CLASSICALMODE = c.classical;
    // Starting from character creation lets a single ENTER begin the run, which must replace all
    // five slots, including the relics left in 4 and 5.
    GAMESTATE = CHARCREATION;
    ASSERT_TRUE(RunKeys({keys::ENTER}));
    ASSERT_EQ(GAMESTATE, CELLAR);
    EXPECT_EQ(PackNow(), *c.pack) << "classical " << c.classical;
  }
}

TEST_F(PackTest, PackRule) {
  struct Case { const char* what; Pack before; std::vector<int16_t> items; Pack after; std::vector<int16_t> slots; };
  // A slot that holds at least one of the kind wins, then the first slot with a count of 0, and
  // otherwise the answer is 0 and the pack is unchanged. In the classical salt case the empty
  // SaltCharm slot 4 does not count as held, so slot 2 is renamed and takes the first charm, and
  // the second stacks there.
  const Case cases[] = {
      {"regular bandage stacks", kRegular, {BANDAGE},
       {{"Bandage", BANDAGE, 3}, kRegular[1], kRegular[2], kRegular[3], kRegular[4]}, {1}},
      {"relic into the never-used slot", kRegular, {CRIMSONELIXIR},
       {kRegular[0], kRegular[1], kRegular[2], kRegular[3], {"CrimElixir", CRIMSONELIXIR, 1}}, {5}},
      {"classical salt takes used-up laudanum slot, then stacks", kClassical, {SALTCHARM, SALTCHARM},
       {kClassical[0], {"SaltCharm", SALTCHARM, 2}, kClassical[2], {"SaltCharm", SALTCHARM, 0}, kClassical[4]},
       {2, 2}},
      {"classical laudanum", kClassical, {LAUDANUM},
       {kClassical[0], {"Laudanum", LAUDANUM, 1}, kClassical[2], kClassical[3], kClassical[4]}, {2}},
      {"used-up slot of the same kind reused only when first free",
       {{"Bandage", BANDAGE, 0}, {"Laudanum", LAUDANUM, 0}, kRegular[2], kRegular[3], kRegular[4]},
       {LAUDANUM, LAUDANUM},
       {{"Laudanum", LAUDANUM, 2}, {"Laudanum", LAUDANUM, 0}, kRegular[2], kRegular[3], kRegular[4]}, {1, 1}},
      {"full pack refuses a new kind but stacks a held one", kFullOfOthers, {SALTCHARM, SOULVIAL},
       {kFullOfOthers[0], kFullOfOthers[1], kFullOfOthers[2], {"SoulVial", SOULVIAL, 3}, kFullOfOthers[4]},
       {0, 4}},
  };
  for (const Case& c : cases) {
    SetPack(c.before);
    std::vector<int16_t> slots;
    // The items go in one after another without a reset, so each choice sees the pack as the
    // previous item left it.
    for (int16_t kind : c.items) slots.push_back(add_to_pack(kind));
    EXPECT_EQ(slots, c.slots) << c.what;
    EXPECT_EQ(PackNow(), c.after) << c.what;
  }
}

TEST_F(PackTest, PickupTakesSupplyAndWritesLines) {
  SetLines("old");
  PICKUPTYPE& p = Lay(3, BANDAGE, 7, 6);
  Lay(4, LANTERNOIL, 8, 6);                               // another cell
  Lay(5, SALTCHARM, 7, 6).ACTIVE = FALSE;                  // already taken
  CHECKPICKUPAT(7, 6);
  EXPECT_EQ(MessageLines(), (std::vector<std::string>{
                                "Picked up: Bandage.",
                                "You tuck the supply into your coat pocket before moving on.", "", ""}));
  EXPECT_EQ(p.ACTIVE, FALSE);
  EXPECT_EQ(PICKUPS(4).ACTIVE, TRUE);
  EXPECT_EQ(PackNow()[0].count, 3);
  EXPECT_EQ(PackNow()[3].count, 1);
}

TEST_F(PackTest, PickupNamesTheReceivingSlot) {
  SetPack(kClassical);
  Lay(1, SALTCHARM, 7, 6);
  CHECKPICKUPAT(7, 6);
  // Slot 2 was named Laudanum until now, so the message is right only if the slot is renamed
  // before its name is read.
  EXPECT_EQ(MSG, "Picked up: SaltCharm.");
  EXPECT_EQ(PackNow()[1], (Slot{"SaltCharm", SALTCHARM, 1}));
}

TEST_F(PackTest, FullPackLeavesSupplyEveryVisit) {
  SetPack(kFullOfOthers);
  Lay(2, SALTCHARM, 7, 6);
  // The refusal leaves the supply active, so a second visit must write the same line again and
  // still leave the other three alone.
  for (int visit = 0; visit < 2; ++visit) {
    SetLines("old");
    CHECKPICKUPAT(7, 6);
    EXPECT_EQ(MessageLines(), (std::vector<std::string>{"Your pack is full; you leave the supply behind.", "old",
                                                        "old", "old"}));
    EXPECT_EQ(PICKUPS(2).ACTIVE, TRUE);
    EXPECT_EQ(PackNow(), kFullOfOthers);
  }
}

TEST_F(PackTest, SeveralSuppliesOnOneCellAllCollected) {
  Lay(1, LAUDANUM, 7, 6);
  Lay(2, SALTCHARM, 7, 6);
  CHECKPICKUPAT(7, 6);
  // Both are taken in slot order, and the later one overwrites the message of the first.
  EXPECT_EQ(MSG, "Picked up: SaltCharm.");
  EXPECT_EQ(PICKUPS(1).ACTIVE, FALSE);
  EXPECT_EQ(PICKUPS(2).ACTIVE, FALSE);
  EXPECT_EQ(PackNow()[1].count, 3);
  EXPECT_EQ(PackNow()[3].count, 2);
}

TEST_F(PackTest, ScrollIsReadAndEndsTheRound) {
  Lay(1, BANDAGE, 7, 6);
  Lay(2, ARCANESCROLL, 7, 6);
  Lay(3, LAUDANUM, 7, 6);
  int known = 0;
  // Spells are counted before and after, so the test does not depend on which one the draw picks.
  for (int id = 1; id <= spell_count; ++id) known += SPELLS(id).KNOWN != 0;
  testhost::set_draws({0.0f});
  CHECKPICKUPAT(7, 6);
  // Only the start of the line is compared, since the spell's name follows it. It also shows that
  // the scroll's text replaced the Bandage's.
  EXPECT_EQ(MSG.rfind("Scroll found! Learned [", 0), 0u) << MSG;
  EXPECT_EQ(NARR3, "[New spell added to Grimoire | Press M to cast]");
  int knownAfter = 0;
  for (int id = 1; id <= spell_count; ++id) knownAfter += SPELLS(id).KNOWN != 0;
  EXPECT_EQ(knownAfter, known + 1);
  EXPECT_EQ(PICKUPS(1).ACTIVE, FALSE);  // taken before the scroll
  EXPECT_EQ(PICKUPS(2).ACTIVE, FALSE);  // the scroll never enters the pack
  EXPECT_EQ(PICKUPS(3).ACTIVE, TRUE);   // not looked at
  EXPECT_EQ(PackNow()[0].count, 3);
  EXPECT_EQ(PackNow()[1].count, 2);
  EXPECT_EQ(PackNow()[4], kRegular[4]);
}

TEST_F(PackTest, StepPicksUpAfterRoomNarrationAndBeforeLore) {
  // Corridor into the second room: its first-visit narration comes first.
  PX = 15;
  // Marks the player as standing in the corridor, so the step to x 16 counts as entering room 2.
  CURRENTROOMIDX = 0;
  Lay(1, LANTERNOIL, 16, 6);
  cellar_turn("d");
  EXPECT_EQ(PX, 16);
  EXPECT_EQ(ROOMS(2).VISITED, TRUE);
  EXPECT_EQ(MSG, "Picked up: LanternOil.");
  // The first-visit narration fills NARR2, so an empty line here shows that the pickup wrote its
  // lines afterwards.
  EXPECT_EQ(NARR2, "");
  EXPECT_EQ(PackNow()[2].count, 2);

  // A lore tile on the next cell is read after the pickup and has the last word.
  Lay(2, BANDAGE, 17, 6);
  MAPGRID(17, 6).LOREID = 1;
  cellar_turn("d");
  EXPECT_EQ(MSG, "Found [" + LOREBANK(1).TITLE + "]!");
  EXPECT_EQ(PICKUPS(2).ACTIVE, FALSE);
  // The lore title hides the pickup message, so the count is what proves that the Bandage reached
  // the pack.
  EXPECT_EQ(PackNow()[0].count, 3);
}
