/*
 * Wraps a pool signing, and separately the contract talks with the player's save, each in one
 * committed team step. A failed commit is reported as NotSaved whether or not AddPlayer found him
 * a place.
 */
#include "personnel/PoolSigning.h"

#include "records/Player.h"
#include "records/Team.h"
#include "teams/TeamSteps.h"

PoolSigning SignFromPool(CTeam& team, CPlayer& player) {
    bool placed = false;
    if (!CommitTeamChange(&team, [&] { placed = team.AddPlayer(player.PlayerId); })) return PoolSigning::NotSaved;
    return placed ? PoolSigning::Signed : PoolSigning::OrganisationFull;
}

bool OfferContractAsOneStep(CTeam& team, CPlayer& player, const std::function<bool()>& talks) {
    return CommitTeamChangeUnlessDropped(&team, [&] {
        if (!talks()) return false;
        player.Save(player.PlayerId);  // his best offer in the period, the terms he signed
        return true;
    });
}
