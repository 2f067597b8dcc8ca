#include "records/Team.h"

// Roster first, so the staff, depth charts and lineups are made from the
// players who are now on the active roster.
void CTeam::AutoManage() {
    if (IsHumanControlled) return;
    AutoManageRoster();
    GenerateAutoStaff(true);
    GenerateAutoDepthChart(true);
    GenerateAutoLineups(true);
}
