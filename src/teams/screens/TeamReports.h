#pragma once
// The team reports the team pages show: each rewrites "news/report.txt" of
// the league folder for one team (reports/TeamReportWriters.h). Returns
// false, the file unchanged, when it cannot be written.
#include <string>

class CTeam;

enum class TeamReport { Roster, Ratings, Batting, Pitching, Fielding, MinorLeague, TopProspects, Salaries, Financials };

bool WriteTeamReport(TeamReport report, CTeam& team);
// The path of "news/report.txt".
std::string TeamReportPath();
// Writes the report and shows it in the text viewer under the title (an
// empty page when it could not be written).
void ShowTeamReport(TeamReport report, CTeam& team, const std::string& title);
