/*
 * Measures a team's strength at each need slot from its value-sorted players and compares it with
 * the league's averages to name weak slots. Both global tables are filled by the same routine,
 * which keeps the last result for whichever team was computed.
 */
#include "personnel/TeamNeeds.h"

#include "records/League.h"
#include "records/NameTables.h"
#include "records/Player.h"
#include "records/PlayerSortPredicates.h"
#include "records/Random.h"
#include "records/Sorting.h"
#include "records/Team.h"
#include "teams/RosterLevels.h"

TeamNeedTable g_FreeAgencyTeamNeeds{};
TeamNeedTable g_TeamNeeds{};

namespace {

constexpr int kPitchersCounted = 5;
constexpr int kBullpenDeduction = 20;

} // namespace

void ComputeTeamStrengths(CTeam& team, TeamNeedTable& table) {
    team.BuildPlayerList();
    std::array<std::int64_t, kNeedSlots> sum{};
    std::array<int, kNeedSlots> count{};
    table.fill(0);
    // The players must be sorted highest first: the loop takes the first players it meets in each
    // role or position as the best.
    g_SortDescending = 1;
    ShellSortArray<CPlayer>(team.Players, ComparePlayersByValue);

    for (int i = 0; i < team.Players.GetSize(); ++i) {
        const CPlayer* p = team.Players.GetAt(i);
        if (!p) continue;
        if (p->PitcherRole == 1 && count[POS_SP] < kPitchersCounted) {
            sum[POS_SP] += p->Value;
            ++count[POS_SP];
        } else if (p->PitcherRole == 2 && count[POS_MR] < kPitchersCounted) {
            sum[POS_MR] += p->Value;
            // The deduction is applied once, when the fifth reliever arrives. Example: relievers
            // valued 400, 380, 360, 350 and 340 sum to 1830, less 20 gives 1810, and over five
            // that is 362.
            if (++count[POS_MR] == kPitchersCounted) sum[POS_MR] -= kBullpenDeduction;
        } else if (p->PitcherRole == 3 && count[POS_CL] == 0) {
            sum[POS_CL] = p->Value;
            count[POS_CL] = 1;
        }
        // This check is separate from the pitcher branches, so a player can count both in his
        // pitcher role and at his position.
        if (p->Position >= POS_CATCHER && p->Position <= POS_DESIGNATED_HITTER && count[p->Position] == 0) {
            sum[p->Position] = p->Value;
            count[p->Position] = 1;
        }
    }
    // Fewer than five starters make no rotation at all; the bullpen's sum
    // stands as it is, over five.
    if (count[POS_SP] < kPitchersCounted) sum[POS_SP] = 0;
    // The starter and bullpen counts are forced to five, so three relievers valued 300 each give
    // 900 / 5 = 180, with no deduction.
    count[POS_SP] = count[POS_MR] = kPitchersCounted;
    for (int slot = 1; slot < kNeedSlots; ++slot)
        if (count[slot] > 0) table[slot] = RoundToInt(static_cast<double>(sum[slot]) / count[slot]);
}

void ComputeFreeAgencyTeamNeeds(CTeam& team) { ComputeTeamStrengths(team, g_FreeAgencyTeamNeeds); }
void ComputeTeamNeeds(CTeam& team) { ComputeTeamStrengths(team, g_TeamNeeds); }

bool IsWeakAtSlot(int slot, std::int32_t strength, std::int32_t leagueAverage) {
    // Widened to 64 bits so that adding the margin cannot overflow. Example: a catcher at 380
    // against an average of 401 is weak, because 400 < 401.
    if (slot >= POS_CATCHER && slot <= POS_RIGHT_FIELD) return std::int64_t{strength} + 20 < leagueAverage;
    if (slot >= POS_SP && slot <= POS_CL) return std::int64_t{strength} + 10 < leagueAverage;
    return false;
}

std::vector<std::string> TeamWeaknessLines(const TeamNeedTable& table) {
    std::vector<std::string> lines;
    for (int slot = POS_CATCHER; slot <= POS_CL; ++slot)
        if (IsWeakAtSlot(slot, table[slot], g_League.RoleValueAverages[slot]))
            lines.push_back(GetDepthChartPositionName(slot));
    if (lines.empty()) lines.emplace_back("NONE!");
    return lines;
}
