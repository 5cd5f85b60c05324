/*
 * Compares the room under the player with CURRENTROOMIDX and writes the message lines only when
 * the player has come into a room. The room's VISITED flag then chooses between the full
 * description and a short return text. Floor generation sets both for the start room, so that room
 * is not announced at the start.
 */
#include "floors/room_narration.h"

#include "core/checks.h"
#include "core/state.h"
#include "floors/map_queries.h"

namespace {

struct room_texts {
  const char* first_msg;
  const char* first_narr1;
  const char* first_narr2;
  const char* return_msg;
};

// By room kind, CHAPEL to FLOODEDVAULT.
constexpr room_texts texts_by_kind[] = {
    {"", "", "", ""},
    {"You step into a soot-stained Chapel.", "Crooked pews face a cracked stone altar slick with cold tallow.",
     "The air tastes of stale incense and old ash.", "You step back into the soot-stained Chapel."},
    {"You enter a collapsed Archive.", "Rotting shelves lean inward, spilling damp ledgers across the floor.",
     "Loose paper rustles even though there is no wind.", "You return to the collapsed Archive."},
    {"You cross into a narrow Ossuary.", "Recessed niches line the stone, stacked with yellowed bone and dust.",
     "Every footstep echoes twice before fading into the dark.", "You step back into the narrow Ossuary."},
    {"You wade into a Flooded Vault.", "Black water laps against your boots, hiding the uneven flagstones.",
     "Your lantern reflects off the ripples like watching eyes.", "You wade back into the Flooded Vault."},
};

}  // namespace

void CHECKROOMENTRY() {
  const int16_t r = GETROOMAT(PX, PY);
  if (r == CURRENTROOMIDX) return;
  // Stored even when r is 0, so leaving room 2 for a corridor and coming back counts as a new
  // entry and brings the return text.
  CURRENTROOMIDX = r;
  // Stepping out into a doorway or corridor says nothing.
  if (r == 0) return;
  ROOMTYPE& room = ROOMS(r);
  GD_CHECK_KNOWN("room kind", room.KIND, room.KIND >= CHAPEL && room.KIND <= FLOODEDVAULT);
  // The table's blank first row lets the kind serve directly as index.
  const room_texts& t = texts_by_kind[room.KIND];
  if (room.VISITED != 0) {
    MSG = t.return_msg;
    NARR1 = "You recoil into the familiar space.";
    NARR2 = "";
    NARR3 = "";
  } else {
    MSG = t.first_msg;
    NARR1 = t.first_narr1;
    NARR2 = t.first_narr2;
    // Emptied so that no third line from an earlier event stays under this text.
    NARR3 = "";
    room.VISITED = TRUE;
  }
}
