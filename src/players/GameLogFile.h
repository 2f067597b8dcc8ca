#pragma once
// "glog.txt" of the league folder: the player's game-by-game batting or
// pitching log of the current season as the report page's line-coded text
// (a leading digit picks the font), rewritten whole for the player on show.
#include <functional>
#include <string>

class CPlayer;

// The abbreviation of team number n.
using TeamAbbreviationLookup = std::function<std::string(int team)>;

// The file's text; every line shows the year given (the entries keep none).
std::string BattingGameLogText(const CPlayer& player, int year, const TeamAbbreviationLookup& abbreviation);
std::string PitchingGameLogText(const CPlayer& player, int year, const TeamAbbreviationLookup& abbreviation);

// Write the file for the league's year, with the opponents read from
// "Teams.dat" (each team once); false (reported) when the save failed, the
// old file then stays.
bool WriteBattingGameLog(const CPlayer& player);
bool WritePitchingGameLog(const CPlayer& player);
