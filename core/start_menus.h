// The start screen and the difficulty screen.
#pragma once
#include <string>

void RENDERSTARTMENU();
void HANDLESTARTMENUINPUT(const std::string& key);
void RENDERDIFFICULTYMENU();
void HANDLEDIFFICULTYINPUT(const std::string& key);
