// The class screen, class set-up and the start of a run.
#pragma once
#include <string>

// Clears the screen and draws the class screen.
void RENDERCHARCREATION();
// Digits pick a class, printable keys type the name, Enter starts the run.
void HANDLECHARCREATIONINPUT(const std::string& key);
// The base sheet with the chosen class's bonuses, title and passive.
void APPLYCLASSSETUP();
