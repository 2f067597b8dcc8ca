/*
 * Sends an imported game's league and team news lines, skipping empty ones, where each belongs.
 */
#include "season/ImportNews.h"

#include "records/League.h"
#include "records/Team.h"

void PostImportNews(CTeam& team, const std::string& leagueLine, const std::string& teamLine) {
    if (!leagueLine.empty()) g_League.AppendNews(leagueLine);
    if (!teamLine.empty()) team.AppendNews(teamLine);
}
