#pragma once
// The major leagues of a past season as a historic league is built: the
// structure of the two leagues, the playing era, and each team's city and
// abbreviation, by year.
#include <string>

// Sub-leagues, divisions and teams per division of the year (1900 on); all
// zero before 1900.
struct SHistoricStructure {
    int LeagueCount = 0;
    int DivisionsPerLeague = 0;
    int TeamsPerDivision[2][3] = {};
};
SHistoricStructure HistoricStructure(int year);
int HistoricTeamCount(int year);
// Era 1 (before 1921) to 5 (1980 on).
int HistoricEra(int year);
// The city of team n (1-based, "League 1" first) in the year; empty past the last.
std::string HistoricTeamName(int teamNumber, int year);
// "BOS" for "Boston", "Boston (A)" and "Boston (N)"; empty for any other text.
std::string TeamAbbreviation(const std::string& name);
