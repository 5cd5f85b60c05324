#include "core/main_program.h"

int main() { RUNPROGRAM(); }
