// The call points of SeasonCallPoints.h. Until its subsystem lands each does
// the least a season needs. The postseason, the all-star squads and the
// change of year's rookies are the ones left.
#include "season/SeasonCallPoints.h"

#include "records/League.h"
#include "season/AllStarGame.h"
#include "season/Postseason.h"
#include "season/SeasonView.h"

void CallSetUpPlayoffs() { SetUpPlayoffs(g_League); }
bool CallIsPlayoffRoundOver() { return IsPlayoffRoundOver(g_League); }
void CallAdvancePlayoffRound() { AdvancePlayoffRound(g_League); }
void CallPrepareAllStarGame() { PrepareAllStarGame(g_League); }

bool CallImportHistoricalRookies() {
    CurrentSeasonView().ShowNotice("The historical database import is not available.", "Rookies will be generated.");
    return false;
}
