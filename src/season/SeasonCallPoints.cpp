// The call points of SeasonCallPoints.h. Until its subsystem lands each does
// the least a season needs: no trades. The postseason and the all-star
// squads are wired.
#include "season/SeasonCallPoints.h"

#include "records/League.h"
#include "season/AllStarGame.h"
#include "season/Postseason.h"

void CallSetUpPlayoffs() { SetUpPlayoffs(g_League); }
bool CallIsPlayoffRoundOver() { return IsPlayoffRoundOver(g_League); }
void CallAdvancePlayoffRound() { AdvancePlayoffRound(g_League); }
void CallPrepareAllStarGame() { PrepareAllStarGame(g_League); }

