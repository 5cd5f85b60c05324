// The boons offered after each descent: three of five, one chosen.
#pragma once
#include <cstdint>
#include <string>

// Draws three distinct offers into FLOORREWARDOFFER (three random draws).
void PREPAREFLOORREWARDS();
// Clears the screen and draws the boon screen.
void RENDERFLOORREWARD();
// 1-3 applies that offer and returns to the cellar; other keys do nothing.
void HANDLEFLOORREWARDINPUT(const std::string& key);
// Applies one boon and writes the four message lines; unknown ids do nothing.
void APPLYFLOORREWARD(int16_t id);
