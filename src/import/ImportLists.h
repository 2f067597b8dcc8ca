#pragma once
// The players a season or rookie import brings in, each with the league team
// he joins: a database row's team and league abbreviations matched against
// the league's teams and sub-leagues.
#include <string>
#include <vector>

class CLeague;
struct SCsvRow;
struct SDatabaseRows;

struct SImportId {
    std::string Id;
    int TeamNumber = 0;  // 0: no team of the league matched
};

// A league team as the matching sees it.
struct SImportTeam {
    int TeamNumber = 0;
    std::string Abbreviation;
    std::string SubLeagueAbbreviation;
};

// The league's teams, sub-league by sub-league, read from "Teams.dat".
std::vector<SImportTeam> LoadImportTeams(const CLeague& league);
// The number of the last team whose abbreviation and sub-league abbreviation
// equal the row's columns 3 and 4; current when none does.
int MatchImportTeam(const std::vector<SImportTeam>& teams, const SCsvRow& row, int current);

// Every player with a batting or pitching row of the year, once (IDs
// compared without regard to case), with the team of his first row.
std::vector<SImportId> BuildSeasonImportIds(int year, const SDatabaseRows& rows,
                                            const std::vector<SImportTeam>& teams);
// Every player whose first season (master column 8) is the year, with the
// team of his last matching batting row of the year, else pitching row.
std::vector<SImportId> BuildRookieImportIds(int year, const SDatabaseRows& rows,
                                            const std::vector<SImportTeam>& teams);
