// After the decisions of a league game are credited, every pitcher who
// pitched is checked against the records of games, games started, wins,
// losses and saves.
#include "game/Game.h"
#include "game/stats/RecordRowFactories.h"
#include "records/Player.h"
#include "records/Team.h"

namespace {

using namespace record_rows;

// X fills the two RecordFlag arguments of every row here. Rookie is the test only the rookie rows
// use, while the games-started row passes RookieTest::None.
constexpr auto X = RecordFlag::Never;
constexpr auto Rookie = RookieTest::Pitcher;

// The games, games-started and losses rows pass kNoLeagueNews where the wins and saves rows pass a
// number. The losses text ends in a plain period rather than exclamation marks.
const SRecordRow kGamesRow = SeasonRow(REC_GAMES, 11, kNoLeagueNews, "-Record for Games with ",
                                       " sets a new season Team-Record for Games with ", "!!!", X, X);
const SRecordRow kGamesStartedRow =
    SubLeagueSeasonRow(REC_GAMES_STARTED, 11, kNoLeagueNews, "-Record for Games Started with ", "!!!", X,
                       RookieTest::None);
const SRecordRow kWinsRow =
    SeasonRow(REC_WINS, 21, 21, "-Record for Wins with ", " sets a new season Team-Record for Wins with ", "!!!", X, X);
const SRecordRow kRookieWinsRow =
    SubLeagueSeasonRow(REC_ROOKIE_WINS, 16, 16, "Rookie-Record for Wins with ", "!!!", X, Rookie);
const SRecordRow kLossesRow = SeasonRow(REC_LOSSES, 11, kNoLeagueNews, "-Record for Losses with ",
                                        " sets a new season Team-Record for Losses with ", ".", X, X);
const SRecordRow kSavesRow =
    SeasonRow(REC_SAVES, 31, 31, "-Record for Saves with ", " sets a new season Team-Record for Saves with ", "!!!", X, X);
const SRecordRow kRookieSavesRow =
    SubLeagueSeasonRow(REC_ROOKIE_SAVES, 31, 31, " Rookie-Record for Saves with ", "!!!", X, Rookie);

} // namespace

// Runs last in RecordGameEnd, after the win, loss and save are credited, so the season counts
// handed to each row already include this game. Every pitcher who pitched is tested for games and
// games started. Wins, losses and saves are tested only for the pitcher holding that decision, and
// exhibitions are skipped.
void CGame::RecordDecisionRecords() {
    if (IsExhibition) return;
    for (int side : {SIDE_AWAY, SIDE_HOME}) {
        CTeam* team = TeamOfSide(side);
        if (!team) continue;
        for (CPlayer* p : PitchersUsed[side]) {
            const PitchingLine& season = p->SeasonPitching;
            RunRecordRow(*this, kGamesRow, *p, *team, season.Games);
            RunRecordRow(*this, kGamesStartedRow, *p, *team, season.GamesStarted);
            if (p == WinningPitcher) {
                RunRecordRow(*this, kWinsRow, *p, *team, season.Wins);
                RunRecordRow(*this, kRookieWinsRow, *p, *team, season.Wins);
            }
            if (p == LosingPitcher) RunRecordRow(*this, kLossesRow, *p, *team, season.Losses);
            if (p == SavePitcher) {
                RunRecordRow(*this, kSavesRow, *p, *team, season.Saves);
                RunRecordRow(*this, kRookieSavesRow, *p, *team, season.Saves);
            }
        }
    }
}
