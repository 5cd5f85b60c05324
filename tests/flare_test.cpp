/*
 * Checks the lantern flare, first by calling FLARESTALKERS directly and then through the F key in
 * cellar_turn. The direct tests place horrors round the player and check who is stunned, the
 * sanity gained and the four message lines. The key test adds what the caller is responsible for:
 * the price in fuel and the horrors' turn that follows.
 */
#include "encounters/flare.h"

#include "core/cellar_turn.h"
#include "horrors_fixture.h"

namespace {

using Lines = std::vector<std::string>;
// Gathers the four lines in one value, so a single comparison also catches a stray or missing
// line.
Lines MessageLines() { return {MSG, NARR1, NARR2, NARR3}; }

class Flare : public HorrorTest {};

}  // namespace

TEST_F(Flare, StunsLitStalkersWithinFive) {
  Light(10, 5, 30, 15);
  // Darkens one cell inside the block just lit, so it must come second.
  Light(20, 7, 20, 7, FALSE);
  // Distance is the sum of both axes from the player at (20, 10): 3 + 2 = 5 is reached, and 3 + 3
  // = 6 for the next one is not.
  ENEMYTYPE& five = Place(1, STALKER, 23, 12);       // lit, distance 5
  ENEMYTYPE& six = Place(2, STALKER, 23, 13);        // lit, distance 6
  ENEMYTYPE& dark = Place(3, STALKER, 20, 7);        // distance 3, unlit
  ENEMYTYPE& spell = Place(4, STALKER, 19, 10);      // under a longer stun
  spell.STUN = 3;
  ENEMYTYPE& gone = Place(5, STALKER, 21, 10);
  gone.ALIVE = FALSE;
  ENEMYTYPE& whisperer = Place(6, WHISPERER, 20, 11);
  ENEMYTYPE& shade = Place(7, MIRRORSHADE, 22, 10);
  ENEMYTYPE& warden = Place(8, WARDEN, 20, 9);
  SANITY = 50;
  FLARESTALKERS();
  EXPECT_EQ(five.STUN, 2);
  EXPECT_EQ(six.STUN, 0);
  EXPECT_EQ(dark.STUN, 0);
  EXPECT_EQ(spell.STUN, 2);  // set, not added
  EXPECT_EQ(gone.STUN, 0);
  for (const ENEMYTYPE* e : {&whisperer, &shade, &warden}) EXPECT_EQ(e->STUN, 0) << e->KIND;
  // The message below counts 2 Stalkers, the one at distance 5 and the one already stunned.
  EXPECT_EQ(SANITY, 52);
  EXPECT_EQ(LANTERN, 100);  // the caller pays the fuel
  EXPECT_EQ(MessageLines(), (Lines{"You flare the lantern briefly.",
                                   "A sudden burst of light scorches the shadows around you.",
                                   "2 Stalker(s) shriek and recoil from the blinding flame!",
                                   "[+2 Sanity | -3 Fuel | Stalkers stunned 2t]"}));
}

TEST_F(Flare, NoStalkerReachedAtFullSanity) {
  Light(10, 5, 30, 15);
  Place(1, WHISPERER, 21, 10);
  // At the maximum the gain is lost, yet the message still names it.
  SANITY = MAXSANITY = 100;
  HP = 40;
  MP = 7;
  FLARESTALKERS();
  EXPECT_EQ(SANITY, 100);
  EXPECT_EQ(HP, 40);
  EXPECT_EQ(MP, 7);
  EXPECT_EQ(MessageLines(), (Lines{"You flare the lantern briefly.",
                                   "A sudden burst of light scorches the shadows around you.",
                                   "Dread recoils at the edges of your vision as your mind steadies.",
                                   "[+2 Sanity | -3 Fuel]"}));
  // 99.5 + 2 would be 101.5, so this checks the cap when only part of the gain fits.
  SANITY = 99.5f;
  FLARESTALKERS();
  EXPECT_EQ(SANITY, 100);
}

TEST_F(Flare, KeyPaysThreeFuelAndTakesATurn) {
  GAMESTATE = CELLAR;
  Floor(2, 2, 40, 17);
  ENEMYTYPE& stalker = Place(1, STALKER, 22, 10, 40);
  // The Stalker is about to strike the player's cell, so an unstunned turn could cost HP.
  stalker.WINDUP = TRUE;
  stalker.TARGETX = 20;
  stalker.TARGETY = 10;
  Light(2, 2, 40, 17);
  SANITY = 50;

  // Too little oil: refused, nothing moves.
  LANTERN = 2.9f;
  SetLines("old");
  cellar_turn("f");
  EXPECT_EQ(MessageLines(), (Lines{"Not enough oil left to flare the lantern.", "old", "old", "old"}));
  EXPECT_EQ(LANTERN, 2.9f);
  EXPECT_EQ(SANITY, 50);
  EXPECT_EQ(stalker.WINDUP, TRUE);
  EXPECT_EQ(stalker.STUN, 0);

  // Exactly 3: the flare, then the horrors' turn spends the first stunned turn
  // and drops the wind-up, so no blow lands.
  LANTERN = 3;
  cellar_turn("F");
  EXPECT_EQ(LANTERN, 0);
  EXPECT_EQ(SANITY, 52);
  EXPECT_EQ(HP, 100);
  // The flare sets 2 and the horrors' turn uses up 1.
  EXPECT_EQ(stalker.STUN, 1);
  EXPECT_EQ(stalker.WINDUP, FALSE);
  EXPECT_EQ(stalker.X, 22);
  EXPECT_EQ(TURNCONSUMED, FALSE);
  EXPECT_EQ(NARR2, "1 Stalker(s) shriek and recoil from the blinding flame!");
}
