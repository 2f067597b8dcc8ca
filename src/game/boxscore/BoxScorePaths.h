#pragma once
// Where a game's box score and game log are kept.
#include <string>

// "box/box" + key + ".txt" and "box/log" + key + ".txt" of the league folder.
std::string BoxScorePath(int gameKey);
std::string GameLogPath(int gameKey);
