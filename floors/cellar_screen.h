// The cellar screen: the map window round the player, the side panel and the
// four message lines, with an open overlay drawn last.
#pragma once

void RENDERSCREEN();

// Shared with the tunnel view: the four message lines on rows 20 to 23, and
// the open overlay (the Character & Stats overlay wins when both are set).
void draw_message_lines();
void draw_open_overlay();
