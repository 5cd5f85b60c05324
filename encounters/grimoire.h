// The grimoire overlay: the known spells with a cursor, drawn over the cellar
// screen or the tunnel view while SPELLMENUOPEN is set.
#pragma once
#include <string>

// Opens the grimoire on its first known spell, scrolled to the top.
void open_grimoire();
// Draws the overlay and stores the clamped cursor and scroll back.
void RENDERSPELLMENU();
// One key while the overlay is open: move the cursor, cast, or close.
void HANDLESPELLMENUINPUT(const std::string& key);
