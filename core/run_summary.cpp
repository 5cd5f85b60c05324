/*
 * Turns the finished run's shared counters into the closing screen, reading state without writing
 * it. The frame goes down before the text because drawing it blanks everything inside its border.
 */
#include "core/run_summary.h"

#include <cstdint>

#include "core/screen_keys.h"
#include "core/state.h"
#include "host/host.h"

void SHOWRUNSUMMARY() {
  // Known spells are counted afresh from each spell's KNOWN flag; comparing with 0 matters because
  // a set flag is -1, not 1.
  int16_t known = 0;
  for (int16_t id = 1; id <= spell_count; ++id)
    if (SPELLS(id).KNOWN != 0) known = static_cast<int16_t>(known + 1);

  screen_clear();
  draw_frame(4, 18, 16, 48, 4);

  // HP alone picks the headline: a run given up or lost to Sanity reads as the mind.
  PRINTAT(5, 22, 12, 0, HP <= 0 ? "YOUR BODY GAVE OUT IN THE DARK" : "YOUR MIND SHATTERED IN THE DARK", 36);
  PRINTAT(7, 20, 15, 0, PLAYERNAME + " (" + CLASSTITLE + ") - Level " + format_number(LVL), 40);
  PRINTAT(9, 20, 7, 0, "Depth Reached:    " + format_number(DEPTH), 40);
  PRINTAT(10, 20, 7, 0, "Horrors Banished: " + format_number(KILLSCOUNT), 40);
  PRINTAT(11, 20, 7, 0, "Lore Discovered:  " + format_number(FOUNDLORECOUNT), 40);
  // With three spells learned this row reads "3/8"; the total is written here as a literal.
  PRINTAT(12, 20, 7, 0, "Spells Mastered:  " + format_number(known) + "/" + format_number(8), 40);
  PRINTAT(13, 20, 7, 0, "Spells Cast:      " + format_number(SPELLSCASTCOUNT), 40);
  PRINTAT(16, 20, 14, 0, "[R] Descend Again     [ESC] Leave Cellar", 40);
}
