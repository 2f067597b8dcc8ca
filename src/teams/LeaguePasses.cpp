#include "teams/LeaguePasses.h"

#include <array>

#include "records/League.h"
#include "records/Player.h"
#include "records/PlayerSortPredicates.h"
#include "records/Random.h"
#include "records/Sorting.h"
#include "records/Team.h"
#include "teams/ValueOrder.h"

namespace {

constexpr int kFirstRoleEntry = 2;
constexpr int kLastRoleEntry = 13;
constexpr int kStarterEntry = 11;
constexpr int kRelieverEntry = 12;
constexpr int kCloserEntry = 13;

// Players of each pitcher role (1 starter, 2 middle reliever, 3 closer)
// that count towards the scale per team.
constexpr std::array<int, 4> kCountedPerRole = {0, 5, 5, 1};
constexpr int kMaxSigningPasses = 3;

// Loads team n, runs the work on a computer-managed team and saves it.
template <typename Work>
void WorkOnComputerTeam(int n, Work work) {
    CTeam team;
    team.Load(n);
    if (team.IsHumanControlled) return;
    work(team);
    team.Save(n);
}

} // namespace

void UpdateComputerRosters(CLeague& league) {
    for (int n = 1; n <= league.ValidTeamCount(); ++n) WorkOnComputerTeam(n, [](CTeam& team) { team.AutoManage(); });
}

void ComputeRoleValueAverages(CLeague& league) {
    std::array<double, kLastRoleEntry + 1> sums{};
    std::array<int, kLastRoleEntry + 1> counts{};
    for (int n = 1; n <= league.ValidTeamCount(); ++n) {
        CTeam team;
        team.Load(n);
        team.BuildPlayerList();
        g_SortDescending = 1;
        SortInSortDirection(team.Players, ComparePlayersByValue);
        std::array<int, 4> takenPerRole{};
        std::array<bool, kLastRoleEntry + 1> positionTaken{};
        for (int i = 0; i < team.Players.GetSize(); ++i) {
            const CPlayer* p = team.Players.GetAt(i);
            if (!p) continue;
            const int role = p->PitcherRole;
            if (role >= 1 && role <= 3 && takenPerRole[role] < kCountedPerRole[role]) {
                ++takenPerRole[role];
                const int entry = role == 1 ? kStarterEntry : role == 2 ? kRelieverEntry : kCloserEntry;
                sums[entry] += p->Value;
                ++counts[entry];
            }
            const int position = p->Position;
            if (position >= POS_CATCHER && position <= POS_DESIGNATED_HITTER && !positionTaken[position]) {
                positionTaken[position] = true;
                sums[position] += p->Value;
                ++counts[position];
            }
        }
    }
    // A role no team has a player for (the designated hitter is nobody's
    // primary position in most leagues) holds 0 rather than 0 / 0.
    for (int k = kFirstRoleEntry; k <= kLastRoleEntry; ++k)
        league.RoleValueAverages[k] = counts[k] > 0 ? RoundToInt(sums[k] / counts[k]) : 0;
}

void RunWeeklySignings(CLeague& league) {
    if (!league.FinancesOn || !league.ComputerTradesOn()) return;
    const int teams = league.ValidTeamCount();
    if (teams < 1) return;
    const bool upwards = CoinFlip();
    for (int i = 1; i <= teams; ++i)
        WorkOnComputerTeam(upwards ? i : teams + 1 - i, [](CTeam& team) { team.SignFreeAgentsForNeeds(); });
    // One to three passes, each on a team drawn afresh (a team may be drawn twice).
    for (int pass = 1; pass <= RandomInt(kMaxSigningPasses); ++pass)
        WorkOnComputerTeam(RandomInt(teams), [](CTeam& team) { team.SignAvailableFreeAgents(); });
    for (int n = 1; n <= teams; ++n) WorkOnComputerTeam(n, [](CTeam& team) { team.ReleaseSurplusPlayers(); });
}
