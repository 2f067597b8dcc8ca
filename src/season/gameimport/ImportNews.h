#pragma once
// Where the news of an imported game goes: the record, milestone, highlight
// and injury lines of a game another manager played. One place, so the lines
// can follow the league's news wherever it is kept.
#include <string>

class CTeam;

enum class ImportNews { League, Team, LeagueInjuries, TeamInjuries };

// Appends the line to the news file of its kind (the team's, for the team
// kinds). The caller saves the team.
void PostImportNews(CTeam& team, ImportNews where, const std::string& line);
