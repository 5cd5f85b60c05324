// The main program: start-up, the passes of the main loop, the run summary
// and its loop. Each is its own routine so a test can drive them one by one.
#pragma once
#include <string>

// Start-up: the screen, the title, the seed, every shared value zeroed and set.
void STARTUP();
// One pass of the main loop. False once the main loop has ended.
bool MAINLOOPPASS();
// Ends the main loop at once from within a pass (Esc on the cellar map).
void ENDMAINLOOP();
// The run summary drawn and shown, after the main loop has ended.
void BEGINRUNSUMMARY();
// One pass of the summary loop. True when R restarted the main loop.
bool RUNSUMMARYPASS();
// The whole program; only program_quit ends it.
[[noreturn]] void RUNPROGRAM();

// The key read in the current pass of the main loop, and of the summary loop.
extern std::string K;
extern std::string RESTARTCHOICE;
