/*
 * Sends one news line to the league's or the team's news or injury news, as its kind says; the two
 * league kinds leave the team untouched.
 */
#include "season/gameimport/ImportNews.h"

#include "records/League.h"
#include "records/Team.h"

void PostImportNews(CTeam& team, ImportNews where, const std::string& line) {
    switch (where) {
        case ImportNews::League: g_League.AppendNews(line); return;
        case ImportNews::Team: team.AppendNews(line); return;
        case ImportNews::LeagueInjuries: g_League.AppendInjuryNews(line); return;
        case ImportNews::TeamInjuries: team.AppendInjuryNews(line); return;
    }
}
