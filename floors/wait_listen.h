// Standing still to listen, in the cellar and in a tunnel.
#pragma once

// Regains 1 MP and reports the nearest live horror within ten cells; uses the turn.
void WAITANDLISTEN();
