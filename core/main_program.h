// The main program: start-up, the passes of the main loop, the run summary
// and its loop. Each is its own routine so a test can drive them one by one.
#pragma once
#include <string>

// Start-up: the screen, the title, the seed, every shared value zeroed and set.
void start_up();
// One pass of the main loop. False once the main loop has ended.
bool main_loop_pass();
// Ends the main loop at once from within a pass (Esc on the cellar map).
void end_main_loop();
// The run summary drawn and shown, after the main loop has ended.
void begin_run_summary();
// One pass of the summary loop. True when R restarted the main loop.
bool run_summary_pass();
// The whole program; only program_quit ends it.
[[noreturn]] void run_program();

// The key read in the current pass of the main loop, and of the summary loop.
extern std::string K;
extern std::string RESTARTCHOICE;
