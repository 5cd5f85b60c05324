// The closing screen of a run: headline, character and the run's counts.
#pragma once

// Clears the screen and draws the summary; changes no game state.
void SHOWRUNSUMMARY();
