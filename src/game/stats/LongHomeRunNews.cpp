// The news of a very long home run, composed by the home-run play.
#include "game/Game.h"
#include "records/League.h"
#include "records/Team.h"

void CGame::PostLongHomeRunNews(const std::string& line, bool leagueNews) {
    if (!KeepsItsCounts()) return;
    if (leagueNews) {
        g_League.AppendNews(line);
    } else if (CTeam* team = BattingTeam()) {
        team->AppendNews(line);
    }
}
