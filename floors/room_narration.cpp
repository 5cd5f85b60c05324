#include "floors/room_narration.h"

#include "core/state.h"
#include "floors/map_queries.h"

namespace {

struct ROOMTEXTS {
  const char* FIRSTMSG;
  const char* FIRSTNARR1;
  const char* FIRSTNARR2;
  const char* RETURNMSG;
};

// By room kind, CHAPEL to FLOODEDVAULT.
constexpr ROOMTEXTS TEXTS[] = {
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
  CURRENTROOMIDX = r;
  // Stepping out into a doorway or corridor says nothing.
  if (r == 0) return;
  ROOMTYPE& room = ROOMS(r);
  const ROOMTEXTS& t = TEXTS[room.KIND];
  if (room.VISITED != 0) {
    MSG = t.RETURNMSG;
    NARR1 = "You recoil into the familiar space.";
    NARR2 = "";
    NARR3 = "";
  } else {
    MSG = t.FIRSTMSG;
    NARR1 = t.FIRSTNARR1;
    NARR2 = t.FIRSTNARR2;
    NARR3 = "";
    room.VISITED = TRUE;
  }
}
