#pragma once
// The smallest league folder that passes the opening check: "league.dat"
// with the given name and team count (one sub-league, one division),
// "players.dat" with `players` players (ids 1..players), "Teams.dat" and
// "Teams2.dat" with a record for each team, and "schedule.dat" a year
// without games. For tests that open, refuse or damage a league.
#include <string>

void WriteMinimalLeague(const std::string& folderPath, const std::string& name = "Minimal League", int teams = 2,
                        int players = 0);
