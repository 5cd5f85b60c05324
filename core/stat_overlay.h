// The Character & Stats overlay: the sheet in a frame over the cellar or the
// tunnel view, and the spending of stat points. Nothing here uses a turn.
#pragma once
#include <string>

// Draws the frame and the sheet; does not clear the screen.
void RENDERSTATMENU();
// Every key while the overlay is open: 1-5 spend a point, C/c/Esc/Enter close.
void HANDLESTATMENUINPUT(const std::string& key);
