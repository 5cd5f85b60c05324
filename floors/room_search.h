// Searching the room the player stands in (key E on the cellar map).
#pragma once

// Once per room and floor; the effect goes by the room's kind. A search that
// acts uses the turn, a refusal writes MSG alone.
void INTERACTROOM();
