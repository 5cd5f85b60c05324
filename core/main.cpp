/*
 * Hands control to run_program(), whose loop has no exit of its own.
 */
#include "core/main_program.h"

int main() { run_program(); }
