#pragma once
// Where the news of an imported game goes: the record, milestone and
// highlight lines of a game another manager played. One place, so the
// lines can follow the league's news wherever it is kept.
#include <string>

class CTeam;

// The league line (when not empty) to the league news, then the team line
// (when not empty) to the team's news. The caller saves the team.
void PostImportNews(CTeam& team, const std::string& leagueLine, const std::string& teamLine);
