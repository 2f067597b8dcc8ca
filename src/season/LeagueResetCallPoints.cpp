// The call points of LeagueResetCallPoints.h; none of their subsystems has
// landed yet.
#include "season/LeagueResetCallPoints.h"

bool CallResetSeason(bool /*newSeason*/, bool /*rosterUpkeep*/) { return false; }
bool CallStartOffseason() { return false; }
bool CallResetSpringPlans() { return false; }
