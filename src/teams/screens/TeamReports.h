#pragma once
// The team reports the team pages show: each rewrites "news/report.txt" of
// the league folder for one team. Returns false, writing nothing, while the
// report is not part of the program.
class CTeam;

enum class TeamReport { Roster, Ratings, Batting, Pitching, Fielding, MinorLeague, TopProspects };

bool WriteTeamReport(TeamReport report, CTeam& team);
// The path of "news/report.txt".
#include <string>
std::string TeamReportPath();
