/*
 * Tests the reading of lore tiles: the lines and Sanity cost of each entry, and how a reading
 * mixes with whatever else the same step sets off. Some tests call CHECKLOREAT directly on a
 * placed tile; others send a key through the cellar turn or the run loop, where order matters. The
 * four message lines are shared, so the last writer wins: room entry and pickup write before the
 * reading, a level-up after it. The final test needs no fixture, as it checks how the bank itself
 * gets filled.
 */
#include "floors/lore.h"

#include "core/cellar_turn.h"
#include "core/character_sheet.h"
#include "rooms_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// Sanity is set after INITPLAYERSTATS so that the stat set-up cannot overwrite it. Starting at 50
// of 100 leaves room for an entry to raise or lower it without meeting either limit.
class Lore : public RoomsTest {
 protected:
  void SetUp() override {
    RoomsTest::SetUp();
    INITPLAYERSTATS();
    MAXSANITY = 100;
    SANITY = 50;
  }
  // A lore tile of entry id at (x, y), seen and lit.
  static void PlaceLore(int16_t x, int16_t y, int16_t id) {
    TILETYPE& t = MAPGRID(x, y);
    t.LOREID = id;
    // Glyph and colour differ from the plain floor's '.' and 7, so a test can see the reading put
    // them back.
    t.GLYPH = 92;
    t.FG = 15;
    t.SEEN = TRUE;
    t.VISIBLE = TRUE;
  }
};

// The cost is subtracted from Sanity, so a negative one restores it: entry 1 costs -3 and takes 50
// to 53. The lines stand in the order MSG, NARR1, NARR2, NARR3.
struct Entry {
  int16_t id;
  float cost;
  Lines lines;
};

// The expected texts are written out in full instead of being read from the bank, so a changed
// letter there fails the test. The first line is the entry's title set inside "Found [...]!", the
// next two are its body, and the last reports the effect.
const Entry kBank[] = {
    {1, -3,
     {"Found [Metallic-Smelling Letter]!",
      "Entry 14: The cellar does not repeat its floorplan; it remembers footsteps.",
      "Whoever built the lower stairs left no mortar between the stones.",
      "[+3 Sanity from piecing together the layout | +10 XP]"}},
    {2, -2,
     {"Found [Scorched Note]!", "Do not answer when the dark uses your own voice from behind a closed door.",
      "Salt is temporary, make sure you stay out of it's sight.", "[+2 Sanity | Warning noted | +10 XP]"}},
    {3, 4,
     {"Found [Chiseled Wall]!", "CARVED INTO THE DAMP STONE: 'WE KEPT WALKING DOWN TO OUTRUN THE NOISE.'",
      "Fingernail grooves score the rock beside the final word.", "[Sanity strained by creeping dread | +10 XP]"}},
    {4, 5,
     {"Found [Shattered Mirror Frame]!", "No glass remains, yet the dark inside the frame holds a faint, wet outline.",
      "When you tilt your head, the outline tilts the opposite way.", "[Sanity strained by optical dread | +10 XP]"}},
    {5, 4,
     {"Found [Wax-Stained Prayer]!",
      "Half the ink has melted away under tallow drips, leaving only names crossed out.",
      "Your own name is written over and over. The space beside it looks fresh.",
      "[Sanity strained by uncanny unease | +10 XP]"}},
    {6, -2,
     {"Found [Brass Oil Can]!", "Stamped with an anchor and a number: 'SUBLEVEL WARDEN'.",
      "The oil smells faintly of charred herbs and copper.", "[+2 Sanity from a practical clue | +10 XP]"}},
    {7, 4,
     {"Found [Flooded Inscription]!", "Black water ripples even when you stand completely still.",
      "Something beneath the surface seems to breathe in time with your lantern.",
      "[Sanity strained by rising dread | +10 XP]"}},
    {8, 3,
     {"Found [Last Chalk Mark]!", "A tally of days scratched onto the floor: thirty-one strokes, then a spiral.",
      "The chalk dust is still warm where a thumb must have pressed it.",
      "[Sanity strained by cold realization | +10 XP]"}},
};

}  // namespace

TEST_F(Lore, EveryEntryReadsItsLinesAndCost) {
  for (const Entry& e : kBank) {
    EXPECT_EQ(LOREBANK(e.id).SANITYCOST, e.cost) << "entry " << e.id;
    PlaceLore(7, 5, e.id);
    // Sanity and XP start afresh for each entry, so costs do not pile up and the 10 XP gains
    // cannot add up toward a level-up, whose lines would replace the entry's.
    SANITY = 50;
    XP = 0;
    const int16_t count = FOUNDLORECOUNT;
    CHECKLOREAT(7, 5);
    EXPECT_EQ(Lines({MSG, NARR1, NARR2, NARR3}), e.lines) << "entry " << e.id;
    EXPECT_EQ(SANITY, 50 - e.cost) << "entry " << e.id;
    EXPECT_EQ(XP, 10);
    EXPECT_EQ(FOUNDLORECOUNT, count + 1);
    // The tile is plain floor now; what it was otherwise stays.
    const TILETYPE& t = MAPGRID(7, 5);
    // LOREID 0 marks a cell without lore, so stepping here again reads nothing and pays no second
    // 10 XP.
    EXPECT_EQ(t.LOREID, 0);
    EXPECT_EQ(t.GLYPH, '.');
    EXPECT_EQ(t.FG, 7);
    EXPECT_EQ(t.SEEN, TRUE);
    EXPECT_EQ(t.VISIBLE, TRUE);
    EXPECT_EQ(t.WALKABLE, TRUE);
  }
  // Readings are counted, not distinct entries.
  PlaceLore(8, 5, 3);
  CHECKLOREAT(8, 5);
  // Eight readings in the loop and this one make 9, though entry 3 was read twice.
  EXPECT_EQ(FOUNDLORECOUNT, 9);
}

TEST_F(Lore, CellWithoutLoreChangesNothing) {
  // Marker text in all four lines, so that even blanking them would be noticed.
  SetLines("kept");
  const TILETYPE before = MAPGRID(7, 5);
  CHECKLOREAT(7, 5);
  EXPECT_EQ(Lines({MSG, NARR1, NARR2, NARR3}), Lines({"kept", "kept", "kept", "kept"}));
  EXPECT_EQ(SANITY, 50);
  EXPECT_EQ(XP, 0);
  EXPECT_EQ(FOUNDLORECOUNT, 0);
  EXPECT_EQ(MAPGRID(7, 5).GLYPH, before.GLYPH);
}

TEST_F(Lore, SanityIsClampedBothWays) {
  // At full Sanity the 3 points of entry 1 have nowhere to go, yet the line still announces them.
  SANITY = MAXSANITY;
  PlaceLore(7, 5, 1);
  CHECKLOREAT(7, 5);
  EXPECT_EQ(SANITY, MAXSANITY);
  EXPECT_EQ(NARR3, "[+3 Sanity from piecing together the layout | +10 XP]");
  // Entry 3 costs 4, so 3 - 4 = -1 has to be held at 0.
  SANITY = 3;
  PlaceLore(7, 5, 3);
  CHECKLOREAT(7, 5);
  EXPECT_EQ(SANITY, 0.0f);
  EXPECT_EQ(MSG, "Found [Chiseled Wall]!");
  EXPECT_EQ(FOUNDLORECOUNT, 2);
  // Clamping Sanity does not touch the XP: both readings pay their full 10.
  EXPECT_EQ(XP, 20);
}

TEST_F(Lore, LevelUpLinesReplaceTheEntry) {
  // Five short of the threshold, so the 10 XP of one reading crosses it.
  XP = static_cast<int16_t>(NEXTXP - 5);
  const int16_t level = LVL;
  PlaceLore(7, 5, 4);
  CHECKLOREAT(7, 5);
  EXPECT_EQ(LVL, level + 1);
  EXPECT_EQ(MSG, "LEVEL UP! You reach level " + std::to_string(level + 1) + "!");
  EXPECT_EQ(NARR3, "[Press C to open Character & Stats menu]");
  // The level-up's +10 Sanity comes after the entry's cost of 5.
  EXPECT_EQ(SANITY, 55);
  // The reading still counts and uses up its tile, although its lines are never seen.
  EXPECT_EQ(FOUNDLORECOUNT, 1);
  EXPECT_EQ(MAPGRID(7, 5).LOREID, 0);
}

// A step onto lore in a room not yet entered: the entry's lines come first,
// the lore's replace them, and the room counts as visited.
TEST_F(Lore, StepReadsLoreAfterRoomEntry) {
  PX = 15;
  // Index 0 stands for no room, so arriving in room 2 is treated as an entry.
  CURRENTROOMIDX = 0;
  PlaceLore(16, 6, 6);
  cellar_turn("d");
  EXPECT_EQ(MSG, "Found [Brass Oil Can]!");
  EXPECT_EQ(NARR3, "[+2 Sanity from a practical clue | +10 XP]");
  EXPECT_EQ(ROOMS(2).VISITED, TRUE);
  EXPECT_EQ(CURRENTROOMIDX, 2);
  // 50 + 2 from the oil can; entering the room changes no Sanity here.
  EXPECT_EQ(SANITY, 52);
  EXPECT_EQ(FOUNDLORECOUNT, 1);
}

// Lore and a supply on one cell: the supply is taken, then the lore's lines
// replace the pickup's.
TEST_F(Lore, PickupComesBeforeTheReading) {
  PICKUPS(1) = PICKUPTYPE{.ACTIVE = TRUE, .KIND = LAUDANUM, .X = 7, .Y = 6, .GLYPH = '!', .FG = 13};
  // The slot already holds 2, so the pickup shows as a count of 3. That count and the inactive
  // pickup are the evidence that it was taken, since its message is overwritten.
  INVENTORY(2) = INVSLOTTYPE{.NAME = "Laudanum", .KIND = LAUDANUM, .COUNT = 2};
  PlaceLore(7, 6, 8);
  cellar_turn("d");
  EXPECT_EQ(PICKUPS(1).ACTIVE, FALSE);
  EXPECT_EQ(INVENTORY(2).COUNT, 3);
  EXPECT_EQ(MSG, "Found [Last Chalk Mark]!");
  EXPECT_EQ(NARR1, "A tally of days scratched onto the floor: thirty-one strokes, then a spiral.");
}

// The last Sanity lost to a reading ends the run after that key, with the
// reading applied.
TEST_F(Lore, ReadingThatEmptiesSanityEndsTheRun) {
  // Entry 3 costs 4, enough to bring 3 down to the limit of 0.
  SANITY = 3;
  PlaceLore(7, 6, 3);
  // RunKeys returns false because the end test in that same pass sees Sanity at 0.
  EXPECT_FALSE(RunKeys({"d"}));
  EXPECT_EQ(SANITY, 0.0f);
  EXPECT_EQ(MSG, "Found [Chiseled Wall]!");
  EXPECT_EQ(FOUNDLORECOUNT, 1);
}

TEST(LoreBank, FilledAtStartUpAndAgainAtRunStart) {
  testhost::reset();
  start_up();
  EXPECT_EQ(LOREBANK(1).TITLE, "Metallic-Smelling Letter");
  EXPECT_EQ(LOREBANK(8).SANITYCOST, 3.0f);
  // Emptying the bank after start-up proves that the run start fills it by itself; otherwise the
  // entries left from start_up() would hide a missing refill.
  for (int16_t i = 1; i <= lore_entries; ++i) LOREBANK(i) = LOREENTRYTYPE{};
  // Difficulty, class, name, then Enter starts the run.
  testhost::push_keys({"1", "1", "1"});
  testhost::type_text("Ada");
  testhost::push_key(keys::ENTER);
  while (testhost::keys_waiting() > 0) ASSERT_TRUE(main_loop_pass());
  // Each pass uses up one key, so an empty queue means that Enter has been handled and the run
  // should be under way.
  ASSERT_EQ(GAMESTATE, CELLAR);
  for (const Entry& e : kBank) {
    EXPECT_EQ("Found [" + LOREBANK(e.id).TITLE + "]!", e.lines[0]);
    EXPECT_EQ(LOREBANK(e.id).TEXT1, e.lines[1]);
    EXPECT_EQ(LOREBANK(e.id).SANITYCOST, e.cost);
  }
}
