/*
 * Moves every contract a year on at the change of year and opens free agency.
 * ReleaseExpiringContracts advances each player's contract first, so the team pass that follows
 * releases only major contracts still at zero years after extensions and renewals. Each team then
 * counts down its staff contracts and is saved before the computer rosters are rebuilt.
 */
#include "season/ExpiringContracts.h"

#include <vector>

#include "records/Coach.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/Player.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "teams/LeaguePasses.h"

namespace {

constexpr int kMinimumSalary = 100'000;
constexpr int kYoungPlayerSeasons = 4;  // at most this many seasons: no free agency without playing

// Makes the agreed extension the current contract, then clears it and the best offer so it cannot
// be applied a second time. A minor-league deal (majorContract false) clears the major-contract
// flag.
void PutExtensionInForce(CPlayer& p, bool majorContract) {
    p.HasMajorContract() = majorContract ? p.Extension.IsMajorContract : 0;
    p.YearsLeft() = p.ExtensionYears();
    p.Salary() = p.ExtensionSalary();
    p.Extension = CContractDemand{};
    p.BestOffer = CContractDemand{};
}

void ReleaseTeamsExpiringPlayers(CTeam& team) {
    team.BuildRoster();
    std::vector<CPlayer*> expiring;
    for (int i = 0; i < team.Players.GetSize(); ++i)
        if (CPlayer* p = team.Players.GetAt(i); p && p->HasMajorContract() && p->YearsLeft() == 0)
            expiring.push_back(p);
    for (CPlayer* p : expiring) {
        team.ReleasePlayer(p->PlayerId, true);
        p->IsFreeAgent = 1;
        team.AppendNews("1    " + ReadFixedBuffer(p->FirstName) + " " + ReadFixedBuffer(p->LastName) +
                        " becomes a free agent.");
    }
}

void AdvanceStaffContracts(CTeam& team) {
    team.LoadStaff();
    for (int role = 1; role <= kStaffRoleCount; ++role) {
        CCoach* coach = team.FindStaff(role);
        if (!coach) continue;
        --coach->ContractYears;
        if (coach->ContractYears <= 0)
            team.FireStaff(role);  // saves the coach, now without a team
        else
            coach->Save(coach->CoachId);
    }
}

} // namespace

// Example: a major contract with one year left and an extension salary set falls to 0 years, and
// the extension's years and salary take over. Minor-league contracts are not counted down.
void AdvancePlayerContract(CPlayer& p) {
    if (p.HasMajorContract() && --p.YearsLeft() < 0) p.YearsLeft() = 0;
    if (p.YearsLeft() == 0 && p.ExtensionSalary() != 0)
        PutExtensionInForce(p, true);
    else if (p.YearsLeft() == 0 && p.Extension.IsMinorLeagueDeal)
        PutExtensionInForce(p, false);
    const bool didNotPlay = p.LastYearBatting.PlateAppearances == 0 && p.LastYearPitching.BattersFaced == 0;
    // Runs before the renewal below, so a young player who neither batted nor pitched last year
    // loses his major contract and salary instead of being renewed.
    if (p.HasMajorContract() && p.YearsLeft() == 0 && p.YearsOfService <= kYoungPlayerSeasons && didNotPlay) {
        p.HasMajorContract() = 0;
        p.Salary() = 0;
    }
    // A player on the minimum salary with four or fewer seasons of service gets one more year
    // instead of expiring.
    if (p.HasMajorContract() && p.YearsLeft() == 0 && p.Salary() == kMinimumSalary &&
        p.YearsOfService < kYoungPlayerSeasons + 1)
        p.YearsLeft() = 1;
    p.BestOffer = CContractDemand{};
}

void ReleaseExpiringContracts(CLeague& league) {
    league.InFreeAgency = 1;
    league.InCoachHiring = league.CoachSystemOn ? 1 : 0;
    league.CoachHiringRound = 1;
    league.ComputerOffersMade = 0;
    league.FreeAgentRound = 1;

    for (int i = 0; i < g_Players.GetSize(); ++i)
        if (CPlayer* p = g_Players[i]; p && !p->IsEmptySlot) AdvancePlayerContract(*p);

    for (int n = 1; n <= league.ValidTeamCount(); ++n) {
        CTeam team;
        team.Load(n);
        ReleaseTeamsExpiringPlayers(team);
        AdvanceStaffContracts(team);
        team.Save(n);
    }

    league.OffseasonRosterRun = 1;
    UpdateComputerRosters(league);
    league.OffseasonRosterRun = 0;
}
