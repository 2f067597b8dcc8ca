/*
 * Builds the file paths of a game's box score and game log in the league's box folder from the
 * game key.
 */
#include "game/boxscore/BoxScorePaths.h"

#include "records/FileNames.h"
#include "records/LeaguePaths.h"

std::string BoxScorePath(int gameKey) {
    return LeagueSubPath(fname::kBoxFolder, "box" + std::to_string(gameKey) + ".txt");
}

std::string GameLogPath(int gameKey) {
    return LeagueSubPath(fname::kBoxFolder, "log" + std::to_string(gameKey) + ".txt");
}
