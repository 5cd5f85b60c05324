// One key in a tunnel with no overlay open: moves, turns, strikes, the pack,
// listening, the flare, and the way back to the cellar. Also the bookkeeping
// of every tunnel kill, whatever made it.
#pragma once
#include <cstdint>
#include <string>

// Sets TURNCONSUMED when the key used a turn; leaving the tunnel never does.
void HANDLEFIRSTPERSONINPUT(const std::string& key);
// Tunnel horror `index` (1-4), whose HP has just fallen below 1, is banished:
// counted, 3 MP back and experience. Writes no message lines.
void DEFEATFPENEMY(int16_t index);
