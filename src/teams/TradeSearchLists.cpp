/*
 * Caches, per team, the player orders a trade search sees, so repeated sorts and fact reads on an
 * unchanged list are skipped. Each team's entry holds every item vector seen, the players' facts
 * read when that vector first appeared, and the index of its sorted-by-value result. A sort whose
 * result is known just copies that vector back. Any change to the item vector counts as a new
 * order. Depth answers are cached per roster position.
 */
#include "teams/TradeSearchLists.h"

#include <algorithm>
#include <cstddef>

#include "records/Player.h"
#include "records/PlayerSortPredicates.h"
#include "records/Sorting.h"
#include "records/Team.h"
#include "teams/ComputerContracts.h"
#include "teams/RosterLevels.h"
#include "teams/ValueOrder.h"

namespace {

// A search sees a handful of orders per list; more means lists the search
// rebuilds in ways not foreseen, and the orders kept start again.
constexpr std::size_t kMaxOrders = 12;

// Indexed like the list; a null slot keeps a default-built entry so the indexes still line up.
std::vector<STradeListedPlayer> ReadFacts(const CTeam& team) {
    std::vector<STradeListedPlayer> facts(static_cast<std::size_t>(team.Players.GetSize()));
    for (int i = 0; i < team.Players.GetSize(); ++i) {
        CPlayer* p = team.Players[i];
        if (!p) continue;
        facts[static_cast<std::size_t>(i)] = {p, p->Value, p->InjuryDays, p->Position,
                                              static_cast<std::int16_t>(GetRosterPosition(*p)), p->PitcherRole};
    }
    return facts;
}

} // namespace

// Tries the team used last, then scans by address. For an unknown team the scan ends at the old
// size, so lastTeam_ already points at the entry appended.
CTradeSearchLists::STeamLists& CTradeSearchLists::ListsOf(const CTeam& team) {
    if (lastTeam_ < teams_.size() && teams_[lastTeam_].Team == &team) return teams_[lastTeam_];
    for (lastTeam_ = 0; lastTeam_ < teams_.size(); ++lastTeam_)
        if (teams_[lastTeam_].Team == &team) return teams_[lastTeam_];
    teams_.push_back({});
    teams_.back().Team = &team;
    return teams_.back();
}

int CTradeSearchLists::CurrentOrder(STeamLists& lists, const CTeam& team) {
    const std::vector<CObject*>& items = team.Players.Items();
    const int known = static_cast<int>(lists.Orders.size());
    for (int k = 0; k < known; ++k) {
        // With three orders known and Last at 2, the tests run 2, 0, 1.
        const int i = (lists.Last + k) % known;  // the last one matched first
        if (lists.Orders[static_cast<std::size_t>(i)].Items == items) return lists.Last = i;
    }
    lists.Orders.push_back({items, ReadFacts(team)});
    return lists.Last = known;
}

int CTradeSearchLists::Sorted(CTeam& team, bool descending) {
    STeamLists& lists = ListsOf(team);
    // Room for the order found and the order sorted.
    if (lists.Orders.size() + 2 > kMaxOrders) lists.Orders.clear(), lists.Last = 0;
    const int from = CurrentOrder(lists, team);
    const auto next = [&]() -> int& {
        SListOrder& order = lists.Orders[static_cast<std::size_t>(from)];
        return descending ? order.SortedDescending : order.SortedAscending;
    };
    g_SortDescending = descending ? 1 : 0;
    // A sort already done from this order is replayed by copying its result items back, skipping
    // the sort.
    if (const int to = next(); to >= 0) {
        if (to != from) team.Players.Items() = lists.Orders[static_cast<std::size_t>(to)].Items;
        return lists.Last = to;
    }
    SortInSortDirection(team.Players, ComparePlayersByValue);
    const int to = CurrentOrder(lists, team);
    next() = to;
    return to;
}

std::span<const STradeListedPlayer> CTradeSearchLists::SortedByValue(CTeam& team) {
    const int order = Sorted(team, true);
    return ListsOf(team).Orders[static_cast<std::size_t>(order)].Facts;
}

// Sorts ascending through the same cache, then leaves g_SortDescending at 1.
void CTradeSearchLists::SortSmallestFirst(CTeam& team) {
    Sorted(team, false);
    g_SortDescending = 1;
}

int CTradeSearchLists::Current(CTeam& team) {
    STeamLists& lists = ListsOf(team);
    if (lists.Orders.size() + 1 > kMaxOrders) lists.Orders.clear(), lists.Last = 0;
    return CurrentOrder(lists, team);
}

std::span<const STradeListedPlayer> CTradeSearchLists::AsListed(CTeam& team) {
    return ListsOf(team).Orders[static_cast<std::size_t>(Current(team))].Facts;
}

bool CTradeSearchLists::HasFullDepthAt(CTeam& team, int rosterPosition) {
    STeamLists& lists = ListsOf(team);
    // Positions outside the cache are tested again on every call, with the roster rebuilt each
    // time.
    if (rosterPosition < 0 || rosterPosition >= static_cast<int>(lists.Depth.size())) {
        const bool full = HasDepthAtPosition(team, rosterPosition);
        team.BuildRoster();
        return full;
    }
    std::int8_t& known = lists.Depth[static_cast<std::size_t>(rosterPosition)];
    // 0 means not yet tested, 1 not full, 2 full. The roster is rebuilt only for the first
    // position tested on this team.
    if (known == 0) {
        // The depth test builds the roster (its views included) and leaves
        // the list empty.
        known = HasDepthAtPosition(team, rosterPosition) ? 2 : 1;
        if (!lists.Viewed) team.BuildRoster();
        lists.Viewed = true;
    }
    // Runs on every call, cached or not, so the list comes back after an earlier depth test
    // emptied it.
    team.BuildPlayerList();
    return known == 2;
}
