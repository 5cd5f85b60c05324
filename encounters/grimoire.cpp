/*
 * Shows the known spells four at a time and lets the player pick one to cast. Drawing and key
 * handling each rebuild the list of known ids, so a cursor position means the same spell in both.
 * The cursor counts places in that list, not spell ids. Keys move only the cursor; drawing then
 * shifts the scroll to keep it in view.
 */
#include "encounters/grimoire.h"

#include <cstdint>

#include "core/screen_keys.h"
#include "core/state.h"
#include "encounters/casting.h"
#include "host/host.h"

namespace {

constexpr int16_t window_entries = 4;  // entries shown at once

// The known spell ids in ascending order; returns their number.
int16_t known_list(int16_t (&list)[spell_count + 1]) {
  // Places are filled from 1, with slot 0 unused, which is why the array holds spell_count + 1.
  // Knowing spells 1, 4 and 6 gives places 1 to 3.
  int16_t n = 0;
  for (int16_t id = 1; id <= spell_count; ++id)
    if (SPELLS(id).KNOWN != 0) list[++n] = id;
  return n;
}

}  // namespace

void open_grimoire() {
  SPELLMENUOPEN = TRUE;
  SPELLCURSOR = 1;
  SPELLSCROLL = 0;
}

void RENDERSPELLMENU() {
  int16_t list[spell_count + 1];
  const int16_t n = known_list(list);

  // The order of these limits matters. With no known spell the cursor ends at 0 and the scroll
  // first drops to -1, which the last test brings back to 0.
  if (SPELLCURSOR < 1) SPELLCURSOR = 1;
  if (SPELLCURSOR > n) SPELLCURSOR = n;
  if (SPELLSCROLL >= SPELLCURSOR) SPELLSCROLL = static_cast<int16_t>(SPELLCURSOR - 1);
  // The window shows places SPELLSCROLL + 1 to SPELLSCROLL + 4: a cursor at 6 with scroll 0 moves
  // the scroll to 2, showing 3 to 6.
  if (SPELLCURSOR > SPELLSCROLL + window_entries) SPELLSCROLL = static_cast<int16_t>(SPELLCURSOR - window_entries);
  if (SPELLSCROLL < 0) SPELLSCROLL = 0;

  draw_frame(3, 19, 6, 48, 13);

  PRINTAT(4, 9, 15, 0,
          "GRIMOIRE (MP: " + format_whole(MP) + "/" + format_whole(MAXMP) +
              ") Known: " + format_number(n) + "/" + "8",
          40);

  if (SPELLSCROLL > 0)
    PRINTAT(6, 9, 14, 0, "^ More spells above", 40);
  else
    PRINTAT(6, 9, 8, 0, "", 40);

  for (int16_t k = 1; k <= window_entries; ++k) {
    const int16_t p = static_cast<int16_t>(SPELLSCROLL + k);
    // Each entry takes two rows, names on 7, 9, 11 and 13 with the description below, ending just
    // above the hint on row 15.
    const int16_t row = static_cast<int16_t>(2 * k + 5);
    if (p <= n) {
      const SPELLTYPE& s = SPELLS(list[p]);
      const bool cursor = p == SPELLCURSOR;
      std::string text = (cursor ? "> " : "  ") + s.NAME;
      // Rank 1 is shown bare and the suffix counts ranks above it, so rank 3 reads "+2".
      if (s.RANK > 1) text += " +" + format_number(s.RANK - 1);
      text += " (" + format_number(s.COST) + " MP)";
      PRINTAT(row, 9, cursor ? 15 : 11, cursor ? 1 : 0, text, 40);
      PRINTAT(static_cast<int16_t>(row + 1), 11, 7, 0, s.DESC, 38);
    } else {
      PRINTAT(row, 9, 0, 0, "", 40);
      PRINTAT(static_cast<int16_t>(row + 1), 11, 0, 0, "", 38);
    }
  }

  if (SPELLSCROLL + window_entries < n)
    PRINTAT(15, 9, 14, 0, "v More spells below", 40);
  else
    PRINTAT(15, 9, 8, 0, "", 40);
  PRINTAT(17, 9, 14, 0, "[W/S or Arrows] Scroll   [ENTER] Cast", 40);
  PRINTAT(18, 9, 14, 0, "[M / ESC] Close", 40);
}

void HANDLESPELLMENUINPUT(const std::string& key) {
  int16_t list[spell_count + 1];
  const int16_t n = known_list(list);
  const int16_t d = GETDIRECTIONKEY(key);
  if (d == UP) {
    if (SPELLCURSOR > 1) SPELLCURSOR = static_cast<int16_t>(SPELLCURSOR - 1);
  } else if (d == DOWN) {
    if (SPELLCURSOR < n) SPELLCURSOR = static_cast<int16_t>(SPELLCURSOR + 1);
  } else if (key == "\r" || key == " ") {
    // The lower bound guards against the 0 left by an empty list. Whether the menu closes is up to
    // CASTSPELL, since a refused spell leaves it open.
    if (SPELLCURSOR >= 1 && SPELLCURSOR <= n) CASTSPELL(list[SPELLCURSOR]);
  } else if (key == "M" || key == "m" || key == "\x1b") {
    SPELLMENUOPEN = FALSE;
    MSG = "You close your grimoire.";
  }
}
