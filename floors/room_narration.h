// Narration when the player moves into a room.
#pragma once

// Describes the room under the player when it differs from the last one.
void CHECKROOMENTRY();
