// The desktop host's tone output through PortAudio.
#pragma once

namespace desk {

// Starts opening the default output device in the background, once; the
// program does not wait for it to start.
void audio_begin();
// Waits until every queued tone has been played, then closes the device
// (for a program that wants its tones heard before it ends).
void audio_finish();

}  // namespace desk
