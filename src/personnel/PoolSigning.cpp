#include "personnel/PoolSigning.h"

#include "records/LeagueCommit.h"
#include "records/Player.h"
#include "records/Team.h"

PoolSigning SignFromPool(CTeam& team, int teamNumber, CPlayer& player) {
    CLeagueStep step(StepPlayers::AsRecords);
    const bool placed = team.AddPlayer(player.PlayerId);
    if (placed) team.Save(teamNumber);
    if (!step.Commit()) return PoolSigning::NotSaved;
    return placed ? PoolSigning::Signed : PoolSigning::OrganisationFull;
}

bool OfferContractAsOneStep(CPlayer& player, const std::function<void()>& talks) {
    CLeagueStep step(StepPlayers::AsRecords);
    talks();
    player.Save(player.PlayerId);  // his best offer in the period, the terms he signed
    return step.Commit();
}
