#include "personnel/PoolSigning.h"

#include "records/LeagueCommit.h"
#include "records/Player.h"
#include "records/Team.h"

PoolSigning SignFromPool(CTeam& team, int teamNumber, CPlayer& player) {
    CLeagueStep step;  // TODO(patch): StepPlayers::AsRecords
    const bool placed = team.AddPlayer(player.PlayerId);
    if (placed) team.Save(teamNumber);
    if (!step.Commit()) return PoolSigning::NotSaved;
    return placed ? PoolSigning::Signed : PoolSigning::OrganisationFull;
}
