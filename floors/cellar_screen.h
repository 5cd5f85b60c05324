// The cellar screen: the map window round the player, the side panel and the
// four message lines, with an open overlay drawn last.
#pragma once

void RENDERSCREEN();
