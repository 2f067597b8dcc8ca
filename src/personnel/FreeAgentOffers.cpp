/*
 * Picks, for a computer-managed team, the free agents it goes after in a round and what it offers
 * them. A walk of need slots names the first slot where the team has fewer players than the walk's
 * count and the pool holds someone whose demand fits the market's affordable cap.
 * BuildOfferCandidates then takes free agents of that slot in pool order, keeping those who would
 * beat the team's depth, fit its budget and stay under the candidate cap. MakeFreeAgentOffer
 * offers to one or more of them, depending on the round. Each need choice re-sorts the team's
 * Players by value, so callers must not hold positions in that list across it.
 */
#include "personnel/FreeAgentOffers.h"

#include <algorithm>
#include <array>
#include <functional>
#include <limits>

#include "personnel/FreeAgency.h"
#include "personnel/PoolLook.h"
#include "records/Coach.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/Player.h"
#include "records/PlayerSortPredicates.h"
#include "records/Random.h"
#include "records/Sorting.h"
#include "records/Team.h"
#include "teams/Contracts.h"
#include "teams/RosterLevels.h"

namespace {

// INT32_MAX, so no salary an int32 can hold is above it.
constexpr std::int32_t kNoLimit = std::numeric_limits<std::int32_t>::max();

// The affordable cap decides whether a slot counts as a need, the candidate cap whether a free
// agent makes the list, and the limit is the most a computer team pays anyone.
struct MarketCaps {
    std::int32_t affordable, candidate, limit;
};
// Index: market level 1..8 (8 stands for 8 and above).
constexpr std::array<MarketCaps, 9> kMarketCaps = {{
    {2'500'000, 2'500'000, 2'500'000},
    {2'500'000, 2'500'000, 2'500'000},
    {4'000'000, 4'000'000, 4'000'000},
    {5'000'000, 5'000'000, 5'000'000},
    {6'000'000, 6'000'000, 6'000'000},
    {7'000'000, 7'000'000, 7'000'000},
    {8'500'000, 8'500'000, 8'500'000},
    {9'500'000, 9'500'000, 9'500'000},
    {10'000'000, 15'000'000, kNoLimit},
}};

// Index 0 of the table is never read, because the level is clamped to 1..8 first.
const MarketCaps& CapsOf(int marketLevel) { return kMarketCaps[std::clamp(marketLevel, 1, 8)]; }

// Example: at market level 3 the affordable cap is 4,000,000, which becomes 2,400,000 for middle
// relievers (x0.6) and 2,800,000 for the closer (x0.7). The limit is never scaled.
std::int32_t ScaledCap(std::int32_t cap, int slot, double closerFactor) {
    if (slot == POS_MR) return RoundToHundred(cap * 0.6);
    if (slot == POS_CL) return RoundToHundred(cap * closerFactor);
    return cap;
}

// One slot of a walk: the slot and the count below which it is a need.
struct SlotNeed {
    // Slots 2..9 are the fielders, 11 the starters, 12 the bullpen and 13 the closer. Slot 10, the
    // designated hitter, is in no walk, so no walk ever picks it.
    int slot, below;
};
using NeedWalk = std::array<SlotNeed, 11>;
constexpr NeedWalk kFirstPassWalk = {{{POS_SP, 6}, {2, 3}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2}, {8, 2}, {9, 2},
                                      {POS_MR, 6}, {POS_CL, 1}}};
constexpr NeedWalk kStrictLateWalk = {{{POS_SP, 6}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}, {7, 3}, {8, 3}, {9, 3},
                                       {POS_MR, 8}, {POS_CL, 1}}};
constexpr NeedWalk kLooseLateWalk = {{{POS_SP, 9}, {2, 4}, {3, 4}, {4, 4}, {5, 4}, {6, 4}, {7, 4}, {8, 4}, {9, 4},
                                      {POS_MR, 16}, {POS_CL, 2}}};

// Walks the slots in their listed order and returns the first need, so starters always come before
// catchers. Returns 0 when nothing qualifies. The pool is searched only for slots already short of
// players, and the search gives the open look's view to each free agent it reads.
int FirstNeedOfWalk(const CTeam& team, const NeedWalk& walk) {
    for (const SlotNeed& need : walk)
        if (CountTeamSlot(team, need.slot) < need.below && HasAffordableFreeAgent(need.slot, team)) return need.slot;
    return 0;
}

// g_SortDescending is set before every sort because the flag is global and other sorts may have
// changed it.
void SortTeamByValue(CTeam& team) {
    g_SortDescending = 1;
    ShellSortArray<CPlayer>(team.Players, ComparePlayersByValue);
}

// Clamps to 0..INT32_MAX, so a large raise or cut saturates instead of wrapping.
std::int32_t ToSalary(std::int64_t amount) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(amount, 0, kNoLimit));
}

// Raises the salary by RoundToHundred(salary x percent / 100).
void RaiseBy(CContractDemand& terms, int percent) {
    // Example: 1,000,000 raised by 7 percent adds RoundToHundred(70,000), giving 1,070,000. A
    // percent of 0 leaves it unchanged.
    terms.Salary = ToSalary(std::int64_t{terms.Salary} + RoundToHundred(terms.Salary * (percent / 100.0)));
}

// The terms arrive by value, so a refused offer changes nothing. An accepted one replaces whatever
// best offer the player held before.
void OfferIfAccepted(CPlayer& player, CTeam& team, CContractDemand terms) {
    if (EvaluateContractOffer(player, team, terms, 0) != CONTRACT_ACCEPT) return;
    terms.Team = team.TeamNumber;
    player.BestOffer = terms;
}

// The raises stack in order: random, need, market. The star case below throws all of them away by
// reassigning terms. Example of the cut: r = 5 takes 15 percent, so an asking salary of 2,000,000
// becomes 1,700,000. ChooseFirstPassNeed re-sorts the team as a side effect.
void MakeStandardOffer(CPlayer& player, CTeam& team, int slot, bool priceCutChance) {
    CContractDemand terms = ComputeSalaryDemand(player, 0);
    RaiseBy(terms, RandomInt(8));
    if (player.Value > 350 && ChooseFirstPassNeed(team) == slot) RaiseBy(terms, 10);
    if (team.Market >= 7 && CoinFlip()) RaiseBy(terms, RandomInt(10));
    // A rich team after a star may start from his asking contract and shave
    // it instead.
    if (player.Value > 380 && team.GetSpendingRoom(false) > 20'000'000 && priceCutChance) {
        terms = ComputeAskingContract(player, 0);
        const int r = RandomInt(10);
        terms.Salary = ToSalary(std::int64_t{terms.Salary} - RoundToInt(terms.Salary * ((r + 10) / 100.0)));
    }
    if (RandomInt(3) == 1) ++terms.Years;
    OfferIfAccepted(player, team, terms);
}

// Compared with the standard offer, this one has no value threshold for the need raise, no market
// bonus and no price cut.
void MakeLateOffer(CPlayer& player, CTeam& team, int slot) {
    CContractDemand terms = ComputeSalaryDemand(player, 0);
    RaiseBy(terms, RandomInt(10));
    if (ChooseFirstPassNeed(team) == slot) RaiseBy(terms, 10);
    if (RandomInt(3) == 1) ++terms.Years;
    OfferIfAccepted(player, team, terms);
}

// The clamp keeps the index inside the list whatever RandomInt returns; the list must not be
// empty.
CPlayer* RandomCandidate(const std::vector<CPlayer*>& list) {
    return list[static_cast<std::size_t>(std::clamp(RandomInt(static_cast<int>(list.size())), 1,
                                                    static_cast<int>(list.size())) - 1)];
}

} // namespace

int FreeAgentSlot(const CPlayer& player) { return GetRosterPosition(player); }

int CountTeamSlot(const CTeam& team, int slot) {
    int count = 0;
    for (int i = 0; i < team.Players.GetSize(); ++i) {
        const CPlayer* p = team.Players.GetAt(i);
        if (!p) continue;
        // Pitcher slots 11..13 are matched to PitcherRole 1..3; every other slot is matched to
        // Position.
        if (slot >= POS_SP && slot <= POS_CL) count += p->PitcherRole == slot - POS_SP + 1;
        else count += p->Position == slot;
    }
    return count;
}

std::int32_t AffordableDemandCap(int marketLevel, int slot) { return ScaledCap(CapsOf(marketLevel).affordable, slot, 0.7); }
std::int32_t CandidateDemandCap(int marketLevel, int slot) { return ScaledCap(CapsOf(marketLevel).candidate, slot, 0.75); }
std::int32_t ComputerSalaryLimit(int marketLevel) { return CapsOf(marketLevel).limit; }

int ChooseFirstPassNeed(CTeam& team) {
    SortTeamByValue(team);
    return FirstNeedOfWalk(team, kFirstPassWalk);
}

int ChooseLateRoundNeed(CTeam& team, bool strict) {
    SortTeamByValue(team);
    if (const int slot = FirstNeedOfWalk(team, strict ? kStrictLateWalk : kLooseLateWalk)) return slot;
    // The last round leaves nobody idle: a team without a need tries anywhere
    // from the catcher to the bullpen.
    if (g_League.FreeAgentRound == 5) return RandomInt(11) + 1;
    return 0;
}

// For starters, only those valued above 300 count toward the crowd. The designated hitter and any
// slot outside the listed ones are never crowded.
bool IsSlotCrowded(const CTeam& team, int slot) {
    if (slot == POS_SP) {
        int good = 0;
        for (int i = 0; i < team.Players.GetSize(); ++i)
            if (const CPlayer* p = team.Players.GetAt(i); p && p->PitcherRole == 1 && p->Value > 300) ++good;
        return good >= 11;
    }
    const int count = CountTeamSlot(team, slot);
    if (slot == POS_MR) return count >= 16;
    if (slot == POS_CL) return count >= 4;
    if (slot == POS_CATCHER) return count >= 6;
    if (slot >= POS_FIRST_BASE && slot <= POS_RIGHT_FIELD) return count >= 5;
    return false;
}

// Stops at the first free agent of the slot whose demand fits. Each one read before that gets the
// open look's view before his demand is computed.
bool HasAffordableFreeAgent(int slot, const CTeam& team) {
    const std::int32_t cap = AffordableDemandCap(team.Market, slot);
    for (int i = 0; i < g_FreeAgentPool.GetSize(); ++i) {
        CPlayer* p = g_FreeAgentPool.GetAt(i);
        if (!p || FreeAgentSlot(*p) != slot) continue;
        SeeFreeAgent(*p);
        if (ComputeSalaryDemand(*p, 0).Salary <= cap) return true;
    }
    return false;
}

// Example: a team's second basemen are valued 400, 350 and 300, and the depth is 2, so the bar is
// 350. A 27-year-old valued 340 is not useful; a 24-year-old valued 340 is. A team with fewer
// players than the depth takes anyone, and slots 10..13 are always useful.
bool IsFreeAgentUseful(const CPlayer& player, const CTeam& team) {
    const int slot = FreeAgentSlot(player);
    if (slot >= POS_DESIGNATED_HITTER) return true;
    const std::size_t depth = slot == POS_CATCHER ? 3 : 2;
    // The values of the team's players at the slot; the depth-th best is the
    // one the free agent would have to beat.
    std::vector<int> values;
    for (int i = 0; i < team.Players.GetSize(); ++i)
        if (const CPlayer* p = team.Players.GetAt(i); p && GetRosterPosition(*p) == slot) values.push_back(p->Value);
    if (values.size() < depth) return true;
    // The descending nth_element puts the depth-th best value at index depth-1 without sorting the
    // rest.
    std::nth_element(values.begin(), values.begin() + static_cast<long>(depth - 1), values.end(), std::greater<>());
    return !(player.Age > 24 && player.Value < values[depth - 1]);
}

bool CanTeamAffordFreeAgent(std::int64_t salary, const CTeam& team) {
    if (salary <= 300'000) return true;
    std::int64_t commitments = 0;
    for (int slot = kOrganisationSlots.First; slot < kOrganisationSlots.End; ++slot) {
        const int id = team.PlayerSlots[slot];
        // Slot values are 1-based ids into g_Players, and 0 means the slot is empty.
        const CPlayer* p = id > 0 ? g_Players.GetAt(id - 1) : nullptr;
        if (p && p->HasMajorContract()) commitments += p->Salary();
    }
    for (int i = 0; i < g_FreeAgentPool.GetSize(); ++i)
        if (const CPlayer* p = g_FreeAgentPool.GetAt(i); p && p->BestOffer.Team == team.TeamNumber && team.TeamNumber != 0)
            commitments += p->BestOffer.Salary;
    // The staff is paid every game like the players: left out, a team would
    // spend its revenue on players alone and lose the staff's pay every year.
    if (g_League.CoachSystemOn)
        for (int i = 0; i < team.Staff.GetSize(); ++i)
            if (const CCoach* coach = team.Staff.GetAt(i)) commitments += coach->Salary;
    if (!team.IsHumanControlled && salary > ComputerSalaryLimit(team.Market)) return false;
    const std::int64_t money = std::int64_t{team.MerchandisingRevenueLastYear} + team.AttendanceRevenueLastYear +
                               team.BroadcastingRevenueLastYear + team.PlayoffRevenueLastYear + team.Cash / 2;
    return money >= salary + commitments;
}

std::vector<CPlayer*> BuildOfferCandidates(int slot, const CTeam& team) {
    std::vector<CPlayer*> list;
    const std::int32_t cap = CandidateDemandCap(team.Market, slot);
    // The slot rules below override the market rule: starters get 8 places and relievers 6,
    // whatever the market or round.
    std::size_t room = team.Market > 5 && g_League.FreeAgentRound > 1 ? 7 : 5;
    if (slot == POS_MR) room = 6;
    if (slot == POS_SP) room = 8;
    // The pool is in value order, so the list holds the best qualifying free agents. Every free
    // agent of the slot read before the list fills is scouted, even the rejected ones.
    for (int i = 0; i < g_FreeAgentPool.GetSize() && list.size() < room; ++i) {
        CPlayer* p = g_FreeAgentPool.GetAt(i);
        if (!p || FreeAgentSlot(*p) != slot) continue;
        SeeFreeAgent(*p);
        const std::int32_t demand = ComputeSalaryDemand(*p, 0).Salary;
        if (IsFreeAgentUseful(*p, team) && CanTeamAffordFreeAgent(demand, team) && demand <= cap) list.push_back(p);
    }
    return list;
}

void MakeFreeAgentOffer(int slot, CTeam& team) {
    const std::vector<CPlayer*> candidates = BuildOfferCandidates(slot, team);
    if (candidates.empty()) return;
    const int round = g_League.FreeAgentRound;
    // A lone candidate gets a standard offer in every round, and in round 5 he also gets the late
    // offer below. If the player accepts it, the late offer replaces the first.
    if (candidates.size() == 1) {
        MakeStandardOffer(*candidates.front(), team, slot, RandomInt(4) == 1);
    } else if (round <= 4) {
        const int offers = slot == POS_SP || slot == POS_MR ? 4 : 1;
        for (int n = 0; n < offers; ++n) {
            // In round 1, half the time the offer goes to the top candidate. Several offers may
            // land on the same player, and the last accepted one stands.
            CPlayer* target = round == 1 && CoinFlip() ? candidates.front() : RandomCandidate(candidates);
            MakeStandardOffer(*target, team, slot, CoinFlip() != 0);
        }
    }
    if (round >= 5) MakeLateOffer(*RandomCandidate(candidates), team, slot);
}
