#pragma once
// The team reports the team pages show: each rewrites "news/report.txt" of
// the league folder for one team. Returns false, writing nothing, while the
// report is not part of the program.
#include <string>

class CTeam;

enum class TeamReport { Roster, Ratings, Batting, Pitching, Fielding, MinorLeague, TopProspects, Salaries, Financials };

bool WriteTeamReport(TeamReport report, CTeam& team);
// The path of "news/report.txt".
std::string TeamReportPath();
// Writes the report and shows it in the text viewer under the title (an
// empty page while the report is not written by the program).
void ShowTeamReport(TeamReport report, CTeam& team, const std::string& title);
