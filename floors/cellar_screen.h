// The cellar screen: the map window round the player, the side panel and the
// four message lines, with an open overlay drawn last.
#pragma once

void RENDERSCREEN();

// Shared with the tunnel view: the side panel's pools and pack on rows 2 to
// 11, the four message lines on rows 20 to 23, and the open overlay (the
// Character & Stats overlay wins when both are set).
void draw_pools_and_pack();
void draw_message_lines();
void draw_open_overlay();
