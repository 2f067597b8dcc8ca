// The call points of SeasonCallPoints.h. Until its subsystem lands each does
// the least a season needs. The postseason and the all-star squads are the
// ones left; the real rookies go through the view to the historical import.
#include "season/SeasonCallPoints.h"

#include "records/League.h"
#include "season/AllStarGame.h"
#include "season/Postseason.h"
#include "season/SeasonView.h"

void CallSetUpPlayoffs() { SetUpPlayoffs(g_League); }
bool CallIsPlayoffRoundOver() { return IsPlayoffRoundOver(g_League); }
void CallAdvancePlayoffRound() { AdvancePlayoffRound(g_League); }
void CallPrepareAllStarGame() { PrepareAllStarGame(g_League); }

bool CallImportHistoricalRookies() { return CurrentSeasonView().ImportRealRookies(); }
