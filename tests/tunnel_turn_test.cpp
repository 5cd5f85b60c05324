/*
 * Checks what one key press does in the tunnel: stepping, turning, striking, flaring, using the
 * pack and leaving. Keys go straight to HANDLEFIRSTPERSONINPUT, which changes the shared state and
 * sets TURNCONSUMED when the action costs a turn; the horrors' reply is not run here. Kills and
 * relics are also checked through direct calls to DEFEATFPENEMY and CHECKFPPICKUPAT. Many cases
 * fill the lines with "n" first, so that untouched lines can be told from blanked ones.
 */
#include "tunnels/tunnel_turn.h"

#include "encounters/pack.h"
#include "tunnel_fixture.h"
#include "tunnels/relics.h"

namespace {

// Adds to the tunnel a cellar to return to, with the return cell at (20, 10), and 50 units of
// lantern fuel. The player begins on the way out at (2, 6), facing east.
class TunnelTurn : public TunnelTest {
 protected:
  void SetUp() override {
    TunnelTest::SetUp();
    // A cellar for the way back: open floor, the player beside a spent hole.
    for (int y = 2; y <= map_height - 1; ++y)
      for (int x = 2; x <= map_width - 1; ++x) MAPGRID(x, y) = TILETYPE{.GLYPH = '.', .FG = 7, .WALKABLE = TRUE};
    FPRETX = 20;
    FPRETY = 10;
    PX = 20;
    PY = 10;
    LANTERN = 50;
  }
  static void Key(const std::string& k) {
    // Cleared before each key, because the handler's answer would otherwise mix with that of the
    // key before.
    TURNCONSUMED = FALSE;
    HANDLEFIRSTPERSONINPUT(k);
  }
};

}  // namespace

TEST_F(TunnelTurn, StepsTurnsAndTheWayOut) {
  SetLines("n");
  Key("s");  // the border rock behind the way out
  ExpectLines("Rough stone blocks the crawlspace.", "n", "n", "n");
  EXPECT_EQ(TURNCONSUMED, FALSE);
  Key("w");
  // Beginning on the way out does not leave the tunnel; only stepping onto it does.
  EXPECT_EQ(FPX, 3);
  EXPECT_EQ(LANTERN, 49.75f);
  EXPECT_EQ(TURNCONSUMED, TRUE);
  EXPECT_EQ(MSG, "Rough stone blocks the crawlspace.") << "a step writes nothing";
  Key(keys::RIGHT);
  EXPECT_EQ(FPDIR, SOUTH);
  EXPECT_EQ(MSG, "You turn right in the tight tunnel.");
  EXPECT_EQ(TURNCONSUMED, TRUE);
  Key("d");
  Key("D");
  EXPECT_EQ(FPDIR, NORTH);
  Key("a");
  EXPECT_EQ(FPDIR, WEST);
  EXPECT_EQ(MSG, "You turn left in the tight tunnel.");
  EXPECT_EQ(NARR1, "n");
  // The turns so far went south, west, north and back to west, so stepping back means moving east,
  // from 3 to 4.
  Key(keys::DOWN);  // back, away from the way out, without turning
  EXPECT_EQ(FPX, 4);
  EXPECT_EQ(FPDIR, WEST);
  Key(keys::UP);
  Key("W");  // onto the way out
  EXPECT_EQ(TURNCONSUMED, FALSE);
  EXPECT_EQ(GAMESTATE, CELLAR);
  EXPECT_EQ(PX, 20);
  EXPECT_EQ(PY, 10);
  EXPECT_EQ(MAPGRID(20, 10).VISIBLE, TRUE) << "the cellar's light is recomputed";
  // Three steps at 0.25 each take 50 down to 49.25; the fourth step, onto the way out, is free.
  EXPECT_EQ(LANTERN, 49.25f) << "leaving burns nothing";
  ExpectLines("You crawl back through the hole into the cellar.",
              "The wider chamber feels almost merciful after the tunnel.", "", "");
}

TEST_F(TunnelTurn, EscLeavesWithItsOwnLineOnly) {
  At(6, 6);
  SetLines("n");
  testhost::screen_for_setup().locate(5, 5);
  testhost::screen_for_setup().print("x");
  Key(keys::ESC);
  EXPECT_EQ(GAMESTATE, CELLAR);
  EXPECT_EQ(TURNCONSUMED, FALSE);
  EXPECT_EQ(PX, 20);
  // Walking out rewrites all four lines, but Esc replaces only the headline.
  ExpectLines("You scramble back out into the cellar.", "n", "n", "n");
  EXPECT_TRUE(RowBlank(5)) << "the screen is cleared";
}

TEST_F(TunnelTurn, FuelOfAStepAndTheFlare) {
  struct Case { float before, after; };
  // A step costs 0.25, so 0.1 stops at 0 instead of going negative, and an empty lantern does not
  // prevent the step.
  for (const Case& c : {Case{0.1f, 0.0f}, Case{0.0f, 0.0f}}) {
    At(3, 6);
    LANTERN = c.before;
    const float sanity = SANITY;
    Key("w");
    EXPECT_EQ(LANTERN, c.after);
    EXPECT_EQ(SANITY, sanity) << "an empty lantern costs no Sanity here";
    EXPECT_EQ(FPX, 4);
  }
  SetLines("n");
  // A flare costs 3, and exactly 3 is enough. It restores 2 Sanity, of which only 1 fits below 100
  // here.
  LANTERN = 3;
  SANITY = 99;
  Key("f");
  EXPECT_EQ(LANTERN, 0.0f);
  EXPECT_EQ(SANITY, 100.0f);
  ExpectLines("You flare the lantern in the cramped tunnel.", "n", "n", "n");
  EXPECT_EQ(TURNCONSUMED, TRUE);
  LANTERN = 10;
  SANITY = 40;
  Key("f");
  EXPECT_EQ(SANITY, 42.0f) << "the whole gain, far from the cap";
  EXPECT_EQ(LANTERN, 7.0f);
  LANTERN = 2.9f;
  Key("F");
  EXPECT_EQ(MSG, "Not enough oil left to flare the lantern.");
  EXPECT_EQ(LANTERN, 2.9f);
  EXPECT_EQ(TURNCONSUMED, FALSE);
}

TEST_F(TunnelTurn, StrikesAndKills) {
  struct Case { int16_t cls, might; int16_t hp; std::vector<float> draws; int damage; const char* crit; };
  // The crit rows fit one and a half times the plain strike, with halves going to the even number:
  // 15 gives 22.5 and then 22, while 13 gives 19.5 and then 20. Keep hp at 40 in every row, since
  // the checks below subtract from a literal 40.
  const Case cases[] = {
      {BRAWLER, 6, 40, {}, 16, ""},
      {ROGUE, 7, 40, {Pick(0, 100)}, 22, " CRIT!"},
      {ROGUE, 5, 40, {Pick(0, 100)}, 20, " CRIT!"},
      {ROGUE, 7, 40, {Pick(99, 100)}, 15, ""},
      {MEDIUM, 4, 40, {}, 12, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.damage);
    PLAYERCLASS = c.cls;
    MIGHT = c.might;
    AGILITY = 4;
    // The wind-up is set to show that a strike does not interrupt it; only the horror's HP
    // changes.
    Horror(1, STALKER, 3, 6, c.hp).WINDUP = TRUE;
    testhost::set_draws(c.draws);
    const size_t before = testhost::draws_taken();
    Key("e");
    EXPECT_EQ(testhost::draws_taken() - before, c.draws.size()) << "only the Rogue rolls";
    EXPECT_EQ(FPENEMIES(1).HP, 40 - c.damage);
    EXPECT_EQ(FPENEMIES(1).WINDUP, TRUE);
    EXPECT_EQ(TURNCONSUMED, TRUE);
    ExpectLines("You strike the tunnel horror!", "The narrow stone echoes with a wet impact.", "It recoils in the dark!",
                "[Dealt " + std::to_string(c.damage) + " dmg" + c.crit + " | Enemy HP: " +
                    std::to_string(40 - c.damage) + "]");
  }
  EXPECT_TRUE(testhost::tones().empty()) << "a tunnel strike is silent";

  // A kill from behind with S; the facing stays.
  PLAYERCLASS = ROGUE;
  MIGHT = 7;
  At(5, 6);
  Horror(2, WHISPERER, 4, 6, 5);
  MP = 29;
  XP = 0;
  // A pick of 0 out of 100 is a crit for the Rogue, and 99 is not.
  testhost::set_draws({Pick(0, 100)});
  // With a horror on the cell behind, S strikes it instead of stepping back, and the player stays
  // at 5 even after the kill.
  Key("s");
  EXPECT_EQ(FPDIR, EAST);
  EXPECT_EQ(FPENEMIES(2).ALIVE, FALSE);
  EXPECT_EQ(KILLSCOUNT, 1);
  EXPECT_EQ(LVL, 2);
  // The level-up keeps its headline and first line; the kill takes the rest.
  ExpectLines("LEVEL UP! You reach level 2!", "Hardship sharpens your instincts despite the gloom around you.",
              "The creature collapses into dust.", "[Dealt 22 dmg CRIT! | Banished! | +3 MP]");
  EXPECT_EQ(FPX, 5);
  // The dead no longer hold their cell.
  Relic(1, SOULVIAL, 4, 6);
  // The same key now steps back, and arriving on the cell also picks up its relic.
  Key("s");
  EXPECT_EQ(FPX, 4);
  EXPECT_EQ(FPITEMS(1).ACTIVE, FALSE);
}

TEST_F(TunnelTurn, StrikingTheAirAndKeysWithoutMeaning) {
  SetLines("n");
  Key("E");
  // A strike at nothing blanks the three lower lines, unlike a refused step, which leaves them
  // alone.
  ExpectLines("There is no horror in reach.", "", "", "");
  EXPECT_EQ(TURNCONSUMED, FALSE);
  At(10, 6);  // facing the border rock: still no horror in reach
  Key("e");
  EXPECT_EQ(MSG, "There is no horror in reach.");
  SetLines("n");
  // Plain auto makes a copy, so the later keys cannot change the values compared against.
  const auto before = shared;
  for (const char* k : {"0", "6", "9", "x", "q", "\t", "\r"}) {
    Key(k);
    EXPECT_EQ(TURNCONSUMED, FALSE) << k;
  }
  EXPECT_EQ(MSG, "n");
  EXPECT_EQ(FPX, before.FPX);
  EXPECT_EQ(LANTERN, before.LANTERN);
}

TEST_F(TunnelTurn, OverlayKeysAndThePack) {
  MSG = "n";
  Key("c");
  EXPECT_EQ(STATMENUOPEN, TRUE);
  EXPECT_EQ(TURNCONSUMED, FALSE);
  EXPECT_EQ(MSG, "n");
  STATMENUOPEN = FALSE;
  // Stale values show that opening the menu puts the cursor on the first entry and the scroll back
  // to the top.
  SPELLCURSOR = 3;
  SPELLSCROLL = 2;
  Key("M");
  EXPECT_EQ(SPELLMENUOPEN, TRUE);
  EXPECT_EQ(SPELLCURSOR, 1);
  EXPECT_EQ(SPELLSCROLL, 0);
  EXPECT_EQ(TURNCONSUMED, FALSE);
  SPELLMENUOPEN = FALSE;
  INITINVENTORY();
  HP = 50;
  Key("1");
  // One of two bandages is used up, and using an item costs a turn; pressing the key of an empty
  // slot does not.
  EXPECT_EQ(INVENTORY(1).COUNT, 1);
  EXPECT_GT(HP, 50.0f);
  EXPECT_EQ(TURNCONSUMED, TRUE);
  Key("5");  // the empty slot
  EXPECT_EQ(TURNCONSUMED, FALSE);
  Key(".");
  EXPECT_EQ(TURNCONSUMED, TRUE);
}

TEST_F(TunnelTurn, SaltWardKillsGoThroughTheTunnelsBookkeeping) {
  INVENTORY(1) = INVSLOTTYPE{"SaltCharm", SALTCHARM, 1};
  WIT = 4;  // 26 damage
  MP = 10;
  XP = 0;
  NEXTXP = 1000;
  // The ring reaches 2 and 3 steps but not 5. Slot 3 has exactly the 26 HP that the charm deals,
  // so reaching 0 counts as a kill.
  Horror(1, STALKER, 4, 6, 20);
  Horror(2, WHISPERER, 7, 6, 40);   // 5 away: out of the ring
  Horror(3, MIRRORSHADE, 2, 9, 26); // behind the player, 3 away
  Key("1");
  EXPECT_EQ(FPENEMIES(1).ALIVE, FALSE);
  EXPECT_EQ(FPENEMIES(2).HP, 40);
  EXPECT_EQ(FPENEMIES(3).ALIVE, FALSE);
  EXPECT_EQ(KILLSCOUNT, 2);
  // Each kill pays 3 MP and 31 experience, so two give 10 + 6 = 16 and 62.
  EXPECT_EQ(MP, 16.0f);
  EXPECT_EQ(XP, 62);
  EXPECT_EQ(NARR2, "Shrieks echo through the dark as 2 nearby threat(s) recoil.");
}

TEST_F(TunnelTurn, DefeatCountsPaysAndGrantsExperience) {
  DEPTH = 3;
  XP = 0;
  NEXTXP = 100;
  MP = 29;
  Horror(2, STALKER, 5, 5, -4).WINDUP = TRUE;
  SetLines("n");
  // Called directly, the routine marks the horror dead and pays the rewards but writes no lines;
  // the attack that killed it does the reporting. MP would be 29 + 3 = 32 and stops at 30.
  DEFEATFPENEMY(2);
  EXPECT_EQ(FPENEMIES(2).ALIVE, FALSE);
  EXPECT_EQ(FPENEMIES(2).X, 5) << "other fields stay";
  EXPECT_EQ(KILLSCOUNT, 1);
  EXPECT_EQ(MP, 30.0f) << "capped";
  EXPECT_EQ(XP, 43);
  EXPECT_EQ(SANITY, MAXSANITY);
  ExpectLines("n", "n", "n", "n");
}

TEST_F(TunnelTurn, RelicsIntoThePackOrReadAtOnce) {
  for (int16_t id = 1; id <= spell_count; ++id) SPELLS(id).KNOWN = FALSE;
  INITINVENTORY();
  // With one known spell left, the tome has a single spell to improve and the test can name it.
  SPELLS(SOULBOLT).KNOWN = TRUE;
  SPELLS(SOULBOLT).RANK = 1;
  SPELLS(SOULBOLT).NAME = "Soul Bolt";
  Relic(1, GREATERTOME, 4, 6);
  Relic(2, CRIMSONELIXIR, 4, 6);
  Relic(3, SOULVIAL, 5, 6);
  testhost::set_draws({0.0f});
  SetLines("n");
  CHECKFPPICKUPAT(3, 6);
  ExpectLines("n", "n", "n", "n");
  // Both relics on the cell are taken in one call, in slot order, so the elixir's lines end up
  // over those of the tome.
  CHECKFPPICKUPAT(4, 6);
  EXPECT_EQ(SPELLS(SOULBOLT).RANK, 2);
  EXPECT_EQ(FPITEMS(1).ACTIVE | FPITEMS(2).ACTIVE, FALSE);
  EXPECT_EQ(INVENTORY(5).KIND, CRIMSONELIXIR);
  EXPECT_EQ(INVENTORY(5).NAME, "CrimElixir");
  ExpectLines("Found rare relic: CrimElixir!", "You tuck the hidden supply into your coat.", "", "");
  // Taken relics keep their cell but are never taken again.
  SetLines("n");
  const size_t draws = testhost::draws_taken();
  CHECKFPPICKUPAT(4, 6);
  ExpectLines("n", "n", "n", "n");
  EXPECT_EQ(SPELLS(SOULBOLT).RANK, 2);
  EXPECT_EQ(INVENTORY(5).COUNT, 1);
  EXPECT_EQ(testhost::draws_taken(), draws);
  // A full pack leaves the vial, then takes it once a slot is used up.
  SetLines("n");
  CHECKFPPICKUPAT(5, 6);
  ExpectLines("Your pack is full; you leave the supply behind.", "n", "n", "n");
  EXPECT_EQ(FPITEMS(3).ACTIVE, TRUE);
  // A count of 0 is enough to free a slot, whatever kind it still holds.
  INVENTORY(3).COUNT = 0;
  CHECKFPPICKUPAT(5, 6);
  EXPECT_EQ(INVENTORY(3).KIND, SOULVIAL);
  EXPECT_EQ(INVENTORY(3).NAME, "SoulVial");
  EXPECT_EQ(MSG, "Found rare relic: SoulVial!");
  // A second vial stacks even on a full pack.
  Relic(3, SOULVIAL, 6, 6);
  CHECKFPPICKUPAT(6, 6);
  EXPECT_EQ(INVENTORY(3).COUNT, 2);
  // A tome is read whatever the pack holds; a full pack under it keeps its lines.
  Relic(1, GREATERTOME, 7, 6);
  Relic(2, CRIMSONELIXIR, 7, 6);
  // Turning slot 5 into bandages removes the elixir stack, so the new elixir can neither stack nor
  // find a free slot.
  INVENTORY(5).COUNT = 1;
  INVENTORY(5).KIND = BANDAGE;
  testhost::set_draws({0.0f});
  CHECKFPPICKUPAT(7, 6);
  EXPECT_EQ(SPELLS(SOULBOLT).RANK, 3);
  EXPECT_EQ(MSG, "Your pack is full; you leave the supply behind.");
  // The full-pack notice replaces only the headline, so the tome's second line survives below it.
  EXPECT_EQ(NARR1, "Dense silver ink rewrites your grimoire into a deadlier form.");
}
