/*
 * Loads each league team, skips human-managed ones, rebuilds the roster, auto-manages it and saves
 * it back.
 */
#include "season/ComputerRosters.h"

#include "records/League.h"
#include "records/Team.h"

void UpdateComputerRosters(const CLeague& league) {
    for (int n = 1; n <= league.ValidTeamCount(); ++n) {
        CTeam team;
        team.Load(n);
        if (team.IsHumanControlled) continue;
        team.BuildRoster();
        team.AutoManage();
        team.Save(n);
    }
}
