#pragma once
// The players a season or rookie import brings in, each with the league team
// he joins: a database row's team and league abbreviations matched against
// the league's teams and sub-leagues.
#include <string>
#include <vector>

#include "import/DatabaseRows.h"

class CLeague;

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

// The refusal of a database that holds nobody the season import of the year
// would bring in (no batting or pitching row of the year with a master row,
// as a database of headers only or of "master.csv" alone):
// "The database holds" / "no players of <year>."; nothing failed when it
// holds one.
SDatabaseError CheckSeasonPlayers(int year, const SDatabaseRows& rows);
// The rookie import's refusal of an empty list: "no rookies of <year>.".
SDatabaseError CheckRookiePlayers(int year, const std::vector<SImportId>& rookies);
// The one-player import's refusal of a player without a batting or pitching
// row of the year, whose ratings would come from nothing:
// "no season of <ID> in <year>.".
SDatabaseError CheckPlayerSeason(int year, const std::string& id, const SDatabaseRows& rows);
