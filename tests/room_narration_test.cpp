#include "floors/room_narration.h"

#include "core/cellar_turn.h"
#include "rooms_fixture.h"

namespace {
using RoomNarration = RoomsTest;
using Lines = std::vector<std::string>;
}  // namespace

TEST_F(RoomNarration, FirstEntryThenReturnByKind) {
  struct Case { int16_t kind; Lines first; std::string back; };
  const Case cases[] = {
      {CHAPEL,
       {"You step into a soot-stained Chapel.", "Crooked pews face a cracked stone altar slick with cold tallow.",
        "The air tastes of stale incense and old ash.", ""},
       "You step back into the soot-stained Chapel."},
      {ARCHIVE,
       {"You enter a collapsed Archive.", "Rotting shelves lean inward, spilling damp ledgers across the floor.",
        "Loose paper rustles even though there is no wind.", ""},
       "You return to the collapsed Archive."},
      {OSSUARY,
       {"You cross into a narrow Ossuary.", "Recessed niches line the stone, stacked with yellowed bone and dust.",
        "Every footstep echoes twice before fading into the dark.", ""},
       "You step back into the narrow Ossuary."},
      {FLOODEDVAULT,
       {"You wade into a Flooded Vault.", "Black water laps against your boots, hiding the uneven flagstones.",
        "Your lantern reflects off the ripples like watching eyes.", ""},
       "You wade back into the Flooded Vault."},
  };
  for (const Case& c : cases) {
    // Room 3 takes each kind in turn; it has not been entered yet.
    ROOMS(3).KIND = c.kind;
    ROOMS(3).VISITED = FALSE;
    CURRENTROOMIDX = 0;
    PX = RoomX(3);
    PY = 6;
    SetLines("old");
    CHECKROOMENTRY();
    EXPECT_EQ(MessageLines(), c.first) << "kind " << c.kind;
    EXPECT_EQ(CURRENTROOMIDX, 3);
    EXPECT_EQ(ROOMS(3).VISITED, TRUE);
    // Out into the corridor and back.
    PX = static_cast<int16_t>(RoomX(3) - 1);
    SetLines("kept");
    CHECKROOMENTRY();
    EXPECT_EQ(CURRENTROOMIDX, 0);
    EXPECT_EQ(MessageLines(), Lines({"kept", "kept", "kept", "kept"}));
    PX = RoomX(3);
    CHECKROOMENTRY();
    EXPECT_EQ(MessageLines(), Lines({c.back, "You recoil into the familiar space.", "", ""})) << "kind " << c.kind;
  }
}

TEST_F(RoomNarration, SameRoomSaysNothingAndDrawsNothing) {
  SetLines("kept");
  testhost::set_draws({});
  const auto taken = testhost::draws_taken();
  for (int16_t x = 4; x <= 9; ++x) {
    PX = x;
    CHECKROOMENTRY();
  }
  EXPECT_EQ(MessageLines(), Lines({"kept", "kept", "kept", "kept"}));
  EXPECT_EQ(CURRENTROOMIDX, 1);
  EXPECT_EQ(testhost::draws_taken(), taken);
  EXPECT_EQ(ROOMS(2).VISITED, FALSE);
}

// A corridor that runs straight from one room into the next changes the room
// with no corridor check in between.
TEST_F(RoomNarration, RoomToRoomDirectly) {
  ROOMS(2).VISITED = FALSE;
  ROOMS(2).X = 10;  // now touches room 1
  PX = 10;
  CHECKROOMENTRY();
  EXPECT_EQ(CURRENTROOMIDX, 2);
  EXPECT_EQ(MSG, "You enter a collapsed Archive.");
  PX = 9;
  CHECKROOMENTRY();
  EXPECT_EQ(MSG, "You step back into the soot-stained Chapel.");
  EXPECT_EQ(CURRENTROOMIDX, 1);
}

// Through the cellar turn: the start room is silent, the doorway is silent,
// the way back in gives the return lines, a new room its first lines.
TEST_F(RoomNarration, StepsThroughTheCellarTurn) {
  SetLines("start");
  cellar_turn("d");  // (7, 6), still room 1
  cellar_turn("d");
  cellar_turn("d");  // (9, 6)
  EXPECT_EQ(MessageLines(), Lines({"start", "start", "start", "start"}));
  cellar_turn("d");  // (10, 6): corridor
  EXPECT_EQ(CURRENTROOMIDX, 0);
  EXPECT_EQ(MSG, "start");
  cellar_turn("a");
  EXPECT_EQ(MessageLines(), Lines({"You step back into the soot-stained Chapel.", "You recoil into the familiar space.", "", ""}));
  for (int i = 0; i < 7; ++i) cellar_turn("d");  // (16, 6): room 2
  EXPECT_EQ(PX, 16);
  EXPECT_EQ(MSG, "You enter a collapsed Archive.");
  EXPECT_EQ(ROOMS(2).VISITED, TRUE);
  EXPECT_EQ(CURRENTROOMIDX, 2);
}
