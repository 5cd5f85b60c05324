/*
 * Shows the character sheet over the current view and spends stat points from it. A digit key is
 * looked up in a small table of rows, and the chosen row supplies both the stat to raise and the
 * wording for the message lines. The handler changes shared state only, so new figures appear when
 * the sheet is next drawn. Closing just clears STATMENUOPEN.
 */
#include "core/stat_overlay.h"

#include <cstdint>

#include "core/character_sheet.h"
#include "core/checks.h"
#include "core/screen_keys.h"
#include "core/state.h"
#include "host/host.h"

namespace {

// One spendable stat: its row's texts and the stat itself.
struct stat_row {
  // Points into the shared record rather than holding a copy, so raising it through the row
  // changes the character itself.
  int16_t* stat;
  const char* msg;
  const char* narration;
  const char* tag;
};

stat_row stat_row_of(int16_t d) {
  switch (d) {
    case 1:
      return {&MIGHT, "MIGHT increased to ",
              "Your strikes are stronger against the physical dangers of the Dark.", "[MIGHT : "};
    case 2:
      return {&WIT, "WIT increased to ", "Your remedies work more cleanly and your awareness sharpens.",
              "[WIT: "};
    case 3:
      return {&WILL, "WILL increased to ", "Your mind holds firmer against whispers and shifting shadows.",
              "[WILL: "};
    case 4:
      return {&OCCULT, "OCCULT increased to ",
              "Forbidden patterns in the cellar's geometry make sharper sense.", "[OCCULT: "};
    default:  // 5
      // The handler lets only 1 to 5 through, so 5 is the one value that should arrive here; a new
      // stat needs its own case above.
      GD_CHECK_KNOWN("stat", d, d == 5);
      return {&AGILITY, "AGILITY increased to ", "Your reflexes quicken in the narrow dark.", "[AGILITY: "};
  }
}
}  // namespace

void RENDERSTATMENU() {
  // Three percent per point up to 35: AGILITY 11 shows 33, while 12 would make 36 and shows 35.
  // The cap here affects the display only.
  int16_t dodge = static_cast<int16_t>(3 * AGILITY);
  if (dodge > 35) dodge = 35;

  draw_frame(3, 19, 8, 44, 14);

  PRINTAT(4, 11, 15, 0, PLAYERNAME + " (" + CLASSTITLE + ") Lv." + format_number(LVL), 38);
  // Left fields cover columns 11 to 28 and right ones start at 31, so a long value is cut instead
  // of running into its neighbour.
  PRINTAT(6, 11, 7, 0, "HP:     " + format_whole(HP) + "/" + format_whole(MAXHP), 18);
  PRINTAT(7, 11, 7, 0, "SANITY: " + format_whole(SANITY) + "/" + format_whole(MAXSANITY), 18);
  PRINTAT(8, 11, 7, 0, "MP:     " + format_whole(MP) + "/" + format_whole(MAXMP), 18);
  PRINTAT(9, 11, 7, 0, "XP:     " + format_number(XP) + "/" + format_number(NEXTXP), 18);
  PRINTAT(6, 31, 11, 0, "STAT PTS: " + format_number(STATPTS), 17);
  PRINTAT(7, 31, 11, 0, "DODGE:    " + format_number(dodge) + "%", 17);
  PRINTAT(8, 31, 11, 0, "CRIT:     " + format_number(PHYSICALCRITCHANCE()) + "%", 17);
  PRINTAT(11, 11, 10, 0, "[1] MIGHT:  " + format_number(MIGHT) + " (+Physical Atk)", 38);
  PRINTAT(12, 11, 10, 0, "[2] WIT:    " + format_number(WIT) + " (+Healing & Insight)", 38);
  PRINTAT(13, 11, 10, 0, "[3] WILL:   " + format_number(WILL) + " (+Mental Defense)", 38);
  PRINTAT(14, 11, 10, 0, "[4] OCCULT: " + format_number(OCCULT) + " (+Magic & Max MP)", 38);
  PRINTAT(15, 11, 10, 0, "[5] AGILITY:" + format_number(AGILITY) + " (+Dodge & Crit)", 38);
  PRINTAT(17, 11, 14, 0, PASSIVEDESC, 38);
  PRINTAT(18, 11, 14, 0, "[1-5] Spend Pt  [C / ESC / ENTER] Close", 38);
}

void HANDLESTATMENUINPUT(const std::string& key) {
  const int16_t d = GETNUMBERKEY(key);
  if (d >= 1 && d <= 5) {
    // With no points left only MSG changes; returning here keeps the stat and the narration lines
    // untouched.
    if (STATPTS <= 0) {
      MSG = "No unspent stat points remaining.";
      return;
    }
    const stat_row row = stat_row_of(d);
    *row.stat = static_cast<int16_t>(*row.stat + 1);
    // OCCULT raises current and maximum MP together, so 10/20 becomes 15/25 and the point is
    // useful at once without refilling what was spent.
    if (d == 4) {
      MAXMP += 5;
      MP += 5;
    }
    // Taken before the text is built, so "Pts left" shows what remains after this purchase.
    STATPTS = static_cast<int16_t>(STATPTS - 1);
    // Read after the increase, so MSG and NARR3 both quote the new value: MIGHT going from 3 to 4
    // reads "MIGHT increased to 4."
    const std::string value = format_number(*row.stat);
    MSG = row.msg + value + ".";
    NARR1 = row.narration;
    NARR2 = "";
    NARR3 = row.tag + value + (d == 4 ? " | +5 Max MP | Pts left: " : " | Pts left: ") +
            format_number(STATPTS) + "]";
  } else if (key == "C" || key == "c" || key == "\x1b" || key == "\r") {
    STATMENUOPEN = FALSE;
    MSG = "Closed Character & Stats.";
  }
}
