/*
 * Tests the cost check, the spells that heal, refuel, stun or move the player, and the form spells
 * take in a tunnel. A cast that acts pays MP, plays two tones, closes the grimoire and uses the
 * turn; a refused one writes MSG and changes nothing else. ExpectCast and ExpectRefused check
 * those two outcomes. Shadow Step picks its cell by random draws, so Cell and set_draws script
 * them where the landing cell matters. Distances add columns and rows: (18, 8) is 4 from the
 * player at (20, 10).
 */
#include "encounters/casting.h"

#include <vector>

#include "core/cellar_turn.h"
#include "horrors_fixture.h"

namespace {

const std::vector<testhost::Tone> kSpellTone = {{520, 1}, {680, 1}};

class Casting : public HorrorTest {
 protected:
  void SetUp() override {
    HorrorTest::SetUp();
    GAMESTATE = CELLAR;
    MP = MAXMP = 30;
    OCCULT = WILL = WIT = 4;
    for (int16_t id = 1; id <= spell_count; ++id) SPELLS(id).KNOWN = TRUE;
    SPELLMENUOPEN = TRUE;
    testhost::clear_tones();
  }
  // Expects the epilogue of a cast that acted, `casts` casts in all.
  static void ExpectCast(int casts = 1) {
    EXPECT_EQ(SPELLSCASTCOUNT, casts);
    EXPECT_EQ(SPELLMENUOPEN, FALSE);
    EXPECT_EQ(TURNCONSUMED, TRUE);
    EXPECT_EQ(CountTone(520), casts);
    EXPECT_EQ(CountTone(680), casts);
  }
  // Expects a refusal: MSG alone, nothing paid, the grimoire still open.
  static void ExpectRefused(float mp, const std::string& msg) {
    EXPECT_EQ(MSG, msg);
    EXPECT_EQ(NARR1, "n");
    EXPECT_EQ(MP, mp);
    EXPECT_EQ(SPELLSCASTCOUNT, 0);
    EXPECT_EQ(SPELLMENUOPEN, TRUE);
    EXPECT_EQ(TURNCONSUMED, FALSE);
    EXPECT_TRUE(testhost::tones().empty());
  }
  // Draws that Shadow Step turns into the cell (tx, ty).
  static std::vector<float> Cell(int tx, int ty) {
    // The search covers columns 2 to 53 and rows 2 to 18. The added half aims at the middle of a
    // cell's share, so rounding cannot land next door: for column 21, 19.5 / 52 = 0.375, and 0.375
    // x 52 is 19.5, whole part 19, plus 2.
    return {(static_cast<float>(tx - 2) + 0.5f) / 52.0f, (static_cast<float>(ty - 2) + 0.5f) / 17.0f};
  }
};

}  // namespace

TEST_F(Casting, CostTestNeedsTheFullCost) {
  struct Row { int16_t id; const char* msg; };
  const Row rows[] = {
      {CANDLEWARD, "Not enough MP for Candle Ward (need 6)."},   {SOULBOLT, "Not enough MP for Soul Bolt (need 8)."},
      {VEILPULSE, "Not enough MP for Veil Pulse (need 12)."},    {LANTERNRITE, "Not enough MP for Lantern Rite (need 10)."},
      {SHADOWSTEP, "Not enough MP for Shadow Step (need 9)."},   {BLOODSIPHON, "Not enough MP for Blood Siphon (need 11)."},
      {SALTSIGIL, "Not enough MP for Salt Sigil (need 14)."},    {ABYSSALGAZE, "Not enough MP for Abyssal Gaze (need 16)."},
  };
  for (const Row& r : rows) {
    // Half a point short must be refused: 7.5 MP does not round up to Soul Bolt's 8.
    MP = static_cast<float>(SPELLS(r.id).COST) - 0.5f;
    SetLines("n");
    // Unchanged draws show that the cost is tested before Shadow Step starts looking for a cell.
    const size_t draws = testhost::draws_taken();
    CASTSPELL(r.id);
    ExpectRefused(MP, r.msg);
    EXPECT_EQ(testhost::draws_taken(), draws);
  }
  // These five need neither a target nor a landing cell, so exactly the cost is enough to act and
  // leaves 0 MP.
  for (int16_t id : {CANDLEWARD, VEILPULSE, LANTERNRITE, SALTSIGIL, ABYSSALGAZE}) {
    MP = SPELLS(id).COST;
    SPELLMENUOPEN = TRUE;
    CASTSPELL(id);
    EXPECT_EQ(MP, 0.0f) << id;
    EXPECT_EQ(SPELLMENUOPEN, FALSE) << id;
  }
  EXPECT_EQ(SPELLSCASTCOUNT, 5);
}

TEST_F(Casting, CandleWardScalesHealAndCalmByRank) {
  struct Case { int16_t rank, occult, will; float heal, calm; };
  const Case cases[] = {
      {1, 4, 4, 16, 6}, {2, 5, 5, 27, 9}, {3, 5, 5, 36, 12},
      {2, 4, 6, 24, 10},   // 1.5 x 7 = 10.5 to even
      {2, 4, 10, 24, 14},  // 1.5 x 9 = 13.5 to even
      {1, 4, 5, 16, 6},    // WILL \ 2 truncates
  };
  for (const Case& c : cases) {
    SPELLS(CANDLEWARD).RANK = c.rank;
    OCCULT = c.occult;
    WILL = c.will;
    HP = 10;
    SANITY = 10;
    MP = 30;
    CASTSPELL(CANDLEWARD);
    EXPECT_EQ(HP, 10 + c.heal) << "rank " << c.rank << " OCCULT " << c.occult;
    EXPECT_EQ(SANITY, 10 + c.calm) << "rank " << c.rank << " WILL " << c.will;
    EXPECT_EQ(MP, 24.0f);
  }
  // Full pools still report the full amounts.
  SPELLS(CANDLEWARD).RANK = 1;
  OCCULT = WILL = 4;
  HP = MAXHP;
  SANITY = MAXSANITY - 1;
  // The loop above already cast six times; count and tones restart so that ExpectCast sees one
  // cast.
  SPELLSCASTCOUNT = 0;
  testhost::clear_tones();
  CASTSPELL(CANDLEWARD);
  EXPECT_EQ(HP, MAXHP);
  EXPECT_EQ(SANITY, MAXSANITY);
  EXPECT_EQ(MSG, "You trace a Candle Ward in the air!");
  EXPECT_EQ(NARR1, "Warm amber sigils steady your pulse and mend shallow cuts.");
  EXPECT_EQ(NARR2, "The whispers outside the circle sound distant for a moment.");
  EXPECT_EQ(NARR3, "[+16 HP | +6 Sanity | -6 MP]");
  ExpectCast();
}

TEST_F(Casting, LanternRiteFillsToTheBrimAndReportsTheFullAmount) {
  // 90 + 33 would pass 100, so the fuel stops there while the report keeps 33.
  LANTERN = 90;
  CASTSPELL(LANTERNRITE);
  EXPECT_EQ(LANTERN, 100.0f);
  EXPECT_EQ(MP, 20.0f);
  EXPECT_EQ(MSG, "You perform the Lantern Rite!");
  EXPECT_EQ(NARR1, "Arcane sparks feed the wick, burning bright without oil.");
  EXPECT_EQ(NARR2, "Shadows peel back from the damp walls.");
  EXPECT_EQ(NARR3, "[+33 Lantern Fuel | -10 MP]");
  ExpectCast();
  SPELLS(LANTERNRITE).RANK = 3;
  LANTERN = 10;
  CASTSPELL(LANTERNRITE);
  EXPECT_EQ(LANTERN, 76.0f);
  EXPECT_EQ(NARR3, "[+66 Lantern Fuel | -10 MP]");
}

TEST_F(Casting, CandleWardAndLanternRiteWorkInATunnel) {
  GAMESTATE = TUNNEL;
  HP = 50;
  LANTERN = 10;
  CASTSPELL(CANDLEWARD);
  CASTSPELL(LANTERNRITE);
  EXPECT_EQ(HP, 66.0f);
  EXPECT_EQ(LANTERN, 43.0f);
  EXPECT_EQ(MP, 14.0f);
  ExpectCast(2);
}

TEST_F(Casting, SaltSigilStunsWithinFourInSightOrNot) {
  Light(15, 5, 25, 15);
  Place(1, STALKER, 24, 10).STUN = 1;     // distance 4, lit
  Place(2, WHISPERER, 20, 14).STUN = 5;   // distance 4, longer stun becomes 3
  Place(3, MIRRORSHADE, 18, 8);           // distance 4, dark
  MAPGRID(18, 8).VISIBLE = FALSE;
  Place(4, STALKER, 25, 10);              // distance 5
  Place(5, STALKER, 21, 10).ALIVE = FALSE;
  SANITY = 50;
  WILL = 5;
  SPELLS(SALTSIGIL).RANK = 3;  // the Sanity does not scale
  CASTSPELL(SALTSIGIL);
  // Stun is set, not added: 1, 5 and 0 turns all become 3. Standing in the dark does not spare
  // slot 3.
  for (int i : {1, 2, 3}) EXPECT_EQ(ENEMIES(i).STUN, 3) << i;
  EXPECT_EQ(ENEMIES(4).STUN, 0);
  EXPECT_EQ(ENEMIES(5).STUN, 0);
  EXPECT_EQ(SANITY, 58.0f);
  EXPECT_EQ(MP, 16.0f);
  EXPECT_EQ(MSG, "You carve a luminous Salt Sigil on the floor!");
  EXPECT_EQ(NARR1, "White light pins nearby horrors in place for 3 turns.");
  EXPECT_EQ(NARR2, "Your mind steadies behind the consecrated barrier.");
  EXPECT_EQ(NARR3, "[Stunned 3 foe(s) 3t | +8 Sanity | -14 MP]");
  ExpectCast();

  for (int i = 1; i <= max_enemies; ++i) ENEMIES(i).ALIVE = FALSE;
  SANITY = MAXSANITY;
  MP = 14;
  CASTSPELL(SALTSIGIL);
  EXPECT_EQ(MP, 0.0f);
  EXPECT_EQ(SANITY, MAXSANITY);
  EXPECT_EQ(NARR3, "[Stunned 0 foe(s) 3t | +8 Sanity | -14 MP]");
  ExpectCast(2);
}

TEST_F(Casting, ShadowStepTakesTheFirstAcceptableCell) {
  Floor(2, 2, 53, 18);
  Light(10, 5, 30, 15);
  MAPGRID(25, 12).ISSTAIRS = TRUE;
  MAPGRID(26, 12).WALKABLE = FALSE;  // a closed door
  MAPGRID(26, 12).ISDOOR = TRUE;
  Place(1, STALKER, 27, 12);
  std::vector<float> draws;
  // Each refused candidate uses up one pair of draws, so the order here is the order of the tries,
  // and the script runs out exactly when the eighth cell is accepted.
  for (auto [x, y] : std::vector<std::pair<int, int>>{
           {40, 10},  // dark
           {25, 12},  // the stairs
           {26, 12},  // a closed door
           {27, 12},  // a horror
           {20, 10},  // the player's cell
           {21, 10},  // beside the player
           {20, 9},   // beside the player
       }) {
    const std::vector<float> c = Cell(x, y);
    draws.insert(draws.end(), c.begin(), c.end());
  }
  // One column and one row away counts as distance 2, which is far enough; the straight neighbours
  // count 1 and are refused.
  const std::vector<float> diagonal = Cell(21, 11);
  draws.insert(draws.end(), diagonal.begin(), diagonal.end());
  testhost::set_draws(draws);
  LANTERN = 40;
  // A walked step would burn fuel and turn a counter of 3 into 0 with a point of MP; the jump
  // leaves both fuel and counter alone.
  STEPCOUNTER = 3;
  SetLines("n");
  CASTSPELL(SHADOWSTEP);
  EXPECT_EQ(testhost::scripted_draws_left(), 0u);
  EXPECT_EQ(PX, 21);
  EXPECT_EQ(PY, 11);
  EXPECT_EQ(MP, 21.0f);
  EXPECT_EQ(LANTERN, 40.0f);
  EXPECT_EQ(STEPCOUNTER, 3);
  EXPECT_EQ(GAMESTATE, CELLAR);
  EXPECT_EQ(MSG, "You dissolve into shadow and step across the room!");
  EXPECT_EQ(NARR1, "The air turns ice-cold as your silhouette reforms elsewhere.");
  EXPECT_EQ(NARR2, "Distant footsteps echo behind where you used to stand.");
  EXPECT_EQ(NARR3, "[Shadow Step cast | -9 MP]");
  ExpectCast();
}

TEST_F(Casting, ShadowStepGivesUpAfterSixtyTries) {
  // Lit and walkable only around the player: nothing more than one step away.
  Floor(19, 9, 21, 11);
  Light(19, 9, 21, 11);
  // The corners are at distance 2 and would be accepted, so they are closed; the cells left are
  // the player's own and the four beside it.
  for (int x : {19, 21})
    for (int y : {9, 11}) MAPGRID(x, y).WALKABLE = FALSE;
  LANTERN = 0;
  SetLines("n");
  const size_t before = testhost::draws_taken();
  CASTSPELL(SHADOWSTEP);
  EXPECT_EQ(testhost::draws_taken(), before + 120);
  EXPECT_EQ(PX, 20);
  EXPECT_EQ(PY, 10);
  EXPECT_EQ(SANITY, 100.0f);
  ExpectRefused(30, "No clear visible shadow to step into.");
}

TEST_F(Casting, ShadowStepArrivesLikeAStep) {
  Floor(2, 2, 53, 18);
  Light(2, 2, 53, 18);
  ROOMCOUNT = 1;
  ROOMS(1) = ROOMTYPE{.X = 30, .Y = 5, .W = 6, .H = 4, .CX = 33, .CY = 7, .KIND = ARCHIVE};
  MAPGRID(31, 6).LOREID = 2;
  CURRENTROOMIDX = 0;
  SANITY = 50;
  // The lore on the landing cell is read on arrival, and its price comes from the bank, so no
  // number is fixed here.
  const float sanity = SANITY - LOREBANK(2).SANITYCOST;
  testhost::set_draws(Cell(31, 6));
  CASTSPELL(SHADOWSTEP);
  EXPECT_EQ(CURRENTROOMIDX, 1);
  EXPECT_EQ(ROOMS(1).VISITED, TRUE);
  EXPECT_EQ(MAPGRID(31, 6).LOREID, 0);
  EXPECT_EQ(FOUNDLORECOUNT, 1);
  EXPECT_EQ(XP, 10);
  EXPECT_EQ(SANITY, sanity);
  // Only the jump's lines are shown.
  EXPECT_EQ(MSG, "You dissolve into shadow and step across the room!");
  EXPECT_EQ(NARR3, "[Shadow Step cast | -9 MP]");

  // Back into the room after leaving it gives the return text.
  PX = 29;
  PY = 6;
  CURRENTROOMIDX = 0;
  cellar_turn("d");
  EXPECT_EQ(MSG, "You return to the collapsed Archive.");
}

TEST_F(Casting, ShadowStepCollectsWhatLiesOnTheLandingCell) {
  Floor(2, 2, 53, 18);
  Light(2, 2, 53, 18);
  PICKUPS(1) = PICKUPTYPE{.ACTIVE = TRUE, .KIND = BANDAGE, .X = 30, .Y = 12, .GLYPH = '+', .FG = 12};
  PICKUPS(2) = PICKUPTYPE{.ACTIVE = TRUE, .KIND = ARCANESCROLL, .X = 40, .Y = 4, .GLYPH = '?', .FG = 13};
  SPELLS(BLOODSIPHON).KNOWN = FALSE;  // the only spell a depth-1 scroll can still teach

  testhost::set_draws(Cell(30, 12));
  CASTSPELL(SHADOWSTEP);
  EXPECT_EQ(INVENTORY(1).COUNT, 3);
  EXPECT_EQ(PICKUPS(1).ACTIVE, FALSE);
  EXPECT_EQ(MSG, "You dissolve into shadow and step across the room!");
  EXPECT_EQ(NARR1, "The air turns ice-cold as your silhouette reforms elsewhere.");

  // Two draws choose the cell and a third is taken by the scroll after landing, so they must stand
  // in this order.
  std::vector<float> draws = Cell(40, 4);
  draws.push_back(0.0f);  // the scroll's pick
  testhost::set_draws(draws);
  SPELLMENUOPEN = TRUE;
  CASTSPELL(SHADOWSTEP);
  EXPECT_EQ(testhost::scripted_draws_left(), 0u);
  EXPECT_EQ(SPELLS(BLOODSIPHON).KNOWN, TRUE);
  EXPECT_EQ(PICKUPS(2).ACTIVE, FALSE);
  EXPECT_EQ(MSG, "You dissolve into shadow and step across the room!");
  EXPECT_EQ(NARR3, "[Shadow Step cast | -9 MP]");
  // Learning and the cast each play the spell tone.
  EXPECT_EQ(CountTone(520), 3);
  EXPECT_EQ(SPELLSCASTCOUNT, 2);
}

TEST_F(Casting, InATunnelTheOtherSpellsTakeTheirTunnelForm) {
  GAMESTATE = TUNNEL;
  FPX = FPY = 6;
  Light(15, 5, 25, 15);
  Place(1, STALKER, 21, 10);  // a cellar horror the cellar forms would strike
  MP = 5;
  SetLines("n");
  CASTSPELL(SOULBOLT);
  // Both reasons to refuse hold here, too little MP and no tunnel horror; the cost is reported, so
  // it is tested first.
  ExpectRefused(5, "Not enough MP for Soul Bolt (need 8).");
  MP = 30;
  CASTSPELL(SOULBOLT);
  EXPECT_EQ(MSG, "No visible tunnel horror is within range for Soul Bolt.");
  EXPECT_EQ(MP, 30.0f);
  CASTSPELL(VEILPULSE);
  EXPECT_EQ(MSG, "You unleash a Veil Pulse in the tunnel!");
  EXPECT_EQ(MP, 18.0f);
  // The pulse paid its 12 MP with nobody to strike, and the horror beside the cellar position
  // stays untouched.
  EXPECT_EQ(ENEMIES(1).HP, 100);
  EXPECT_EQ(ENEMIES(1).STUN, 0);
}
