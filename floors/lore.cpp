/*
 * Keeps the lore texts in one bank and puts only an entry's number on a map tile.
 * DECORATEROOMWITHLORE writes that number into LOREID while a floor is built, and CHECKLOREAT
 * later looks it up, applies its sanity change and shows its lines. The bank must therefore be
 * filled before any tile is read. A LOREID of 0 means no lore.
 */
#include "floors/lore.h"

#include <cmath>

#include "core/character_sheet.h"
#include "core/checks.h"
#include "core/state.h"
#include "host/host.h"

namespace {

// A positive cost drains sanity and a negative one restores it. The summary is plain text, not
// derived from the cost, so a change to one needs the other changed by hand.
void set_entry(int16_t id, const char* title, const char* text1, const char* text2, const char* summary,
              float cost) {
  LOREENTRYTYPE& e = LOREBANK(id);
  e.TITLE = title;
  e.TEXT1 = text1;
  e.TEXT2 = text2;
  e.SUMMARY = summary;
  e.SANITYCOST = cost;
}

}  // namespace

// The ids must cover 1 to 8 without a gap, since tiles are given any number in that range.
void INITLOREBANK() {
  set_entry(1, "Metallic-Smelling Letter",
           "Entry 14: The cellar does not repeat its floorplan; it remembers footsteps.",
           "Whoever built the lower stairs left no mortar between the stones.",
           "[+3 Sanity from piecing together the layout | +10 XP]", -3);
  set_entry(2, "Scorched Note", "Do not answer when the dark uses your own voice from behind a closed door.",
           "Salt is temporary, make sure you stay out of it's sight.", "[+2 Sanity | Warning noted | +10 XP]", -2);
  set_entry(3, "Chiseled Wall", "CARVED INTO THE DAMP STONE: 'WE KEPT WALKING DOWN TO OUTRUN THE NOISE.'",
           "Fingernail grooves score the rock beside the final word.",
           "[Sanity strained by creeping dread | +10 XP]", 4);
  set_entry(4, "Shattered Mirror Frame", "No glass remains, yet the dark inside the frame holds a faint, wet outline.",
           "When you tilt your head, the outline tilts the opposite way.",
           "[Sanity strained by optical dread | +10 XP]", 5);
  set_entry(5, "Wax-Stained Prayer",
           "Half the ink has melted away under tallow drips, leaving only names crossed out.",
           "Your own name is written over and over. The space beside it looks fresh.",
           "[Sanity strained by uncanny unease | +10 XP]", 4);
  set_entry(6, "Brass Oil Can", "Stamped with an anchor and a number: 'SUBLEVEL WARDEN'.",
           "The oil smells faintly of charred herbs and copper.", "[+2 Sanity from a practical clue | +10 XP]", -2);
  set_entry(7, "Flooded Inscription", "Black water ripples even when you stand completely still.",
           "Something beneath the surface seems to breathe in time with your lantern.",
           "[Sanity strained by rising dread | +10 XP]", 4);
  set_entry(8, "Last Chalk Mark", "A tally of days scratched onto the floor: thirty-one strokes, then a spiral.",
           "The chalk dust is still warm where a thumb must have pressed it.",
           "[Sanity strained by cold realization | +10 XP]", 3);
}

void DECORATEROOMWITHLORE(int16_t r) {
  // The look of a lore tile by the kind of its room.
  static constexpr int16_t glyph[] = {0, 92, 63, 126, 126};
  static constexpr int16_t fg[] = {0, 15, 14, 13, 9};
  const ROOMTYPE& room = ROOMS(r);
  const int16_t k = room.KIND;
  GD_CHECK_KNOWN("room kind", k, k >= CHAPEL && k <= FLOODEDVAULT);
  // Both draws are taken even when the candidate is refused.
  const float r1 = random_next();
  // Keeps one cell away from the room's edge: with W 6 and r1 0.9 the offset is floor(3.6) = 3, so
  // x is X + 4, the last column but one.
  const int x = room.X + 1 + static_cast<int>(std::floor(r1 * static_cast<float>(room.W - 2)));
  const float r2 = random_next();
  const int y = room.Y + 1 + static_cast<int>(std::floor(r2 * static_cast<float>(room.H - 2)));
  if (x < 2 || x > 53 || y < 2 || y > 18) return;
  TILETYPE& t = MAPGRID(x, y);
  // The stairs are refused because the lore glyph would overwrite theirs.
  if (t.WALKABLE == 0 || t.ISSTAIRS != 0 || (x == PX && y == PY)) return;
  // Room 1 at depth 1 gets entry 4, room 2 gets 5, and room 6 wraps round to 1. Each further depth
  // shifts the numbers by three, so up to eight rooms on a floor have different entries.
  t.LOREID = static_cast<int16_t>((r + 3 * DEPTH - 1) % 8 + 1);
  t.GLYPH = glyph[k];
  t.FG = fg[k];
}

void CHECKLOREAT(int16_t x, int16_t y) {
  TILETYPE& t = MAPGRID(x, y);
  const int16_t id = t.LOREID;
  if (id <= 0) return;
  const LOREENTRYTYPE& e = LOREBANK(id);
  // Subtracting a negative cost adds: entry 1 takes 50 to 53, entry 4 takes it to 45. Both limits
  // are then enforced.
  SANITY -= e.SANITYCOST;
  if (SANITY > MAXSANITY) SANITY = MAXSANITY;
  if (SANITY < 0) SANITY = 0;
  MSG = "Found [" + e.TITLE + "]!";
  NARR1 = e.TEXT1;
  NARR2 = e.TEXT2;
  NARR3 = e.SUMMARY;
  // Clearing the number makes the entry pay once; glyph and colour go back to what SETFLOOR gives
  // plain floor.
  t.LOREID = 0;
  t.GLYPH = 46;
  t.FG = 7;
  FOUNDLORECOUNT = static_cast<int16_t>(FOUNDLORECOUNT + 1);
  // Last, so a level-up's lines replace the entry's.
  GAINXP(10);
}
