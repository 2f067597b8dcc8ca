// The day's other games behind the "Elsewhere:" scoreboard of a shown league
// game: each is a hidden game of its own, stepped one plate appearance with
// every plate appearance of the shown game, completed (or reset) by the shown
// game's post-game work.
#include "game/Game.h"
#include "game/GameView.h"
#include "records/League.h"
#include "records/ScheduleDay.h"
#include "records/Team.h"

namespace {

bool IsOtherUnplayedGame(const CGameSlot& slot, int gameKey) {
    return slot.GameId != gameKey && slot.GameId != 0 && slot.HomeTeam > 0 && slot.Played == 0;
}

} // namespace

void CGame::CreateOutOfTownGames() {
    if (!IsDisplayed() || IsExhibition || g_League.InternetLeague || !ShowScoreboard) return;
    const int today = g_League.CurrentDay;
    if (today < 1 || today > kDaysPerYear) return;
    CScheduleDay day;
    day.Load(today);
    int others = 0;
    for (const CGameSlot& slot : day.Games)
        if (IsOtherUnplayedGame(slot, GameKey)) ++others;
    int created = 0;
    for (int i = 0; i < kGameSlotsPerDay; ++i) {
        const CGameSlot& slot = day.Games[i];
        if (!IsOtherUnplayedGame(slot, GameKey)) continue;
        if (IsTeamHumanControlled(slot.HomeTeam) || IsTeamHumanControlled(slot.AwayTeam)) continue;
        View->ShowProgressBox("Initializing other games...", created * 100 / others);
        // Quitting this game resets the other games too: their players and
        // logs are kept with this game's, before their set-up changes them.
        if (PlayersBefore)
            for (int number : {slot.HomeTeam, slot.AwayTeam}) {
                CTeam team;
                team.Load(number);
                team.BuildActiveList();
                KeepBeforePlay(team);
            }
        if (TracesBefore) TracesBefore->KeepOtherPlayLog(slot.GameId);
        auto game = std::make_unique<CGame>(slot.HomeTeam, slot.AwayTeam, NullGameView(), false, slot.GameId);
        game->IsOutOfTownGame = true;
        // A game whose rosters fail the checks is left out; its slot stays unplayed.
        if (game->CanBePlayed) OutOfTownGames[i] = std::move(game);
        ++created;
    }
    if (others > 0) View->ShowProgressBox("Initializing other games...", 100);
}
