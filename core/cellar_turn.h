// The cellar map's keys: one key in state CELLAR, then the world's answer.
#pragma once
#include <string>

void cellar_turn(const std::string& key);
