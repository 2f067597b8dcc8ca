#pragma once
// What one trade search reads of the teams' player lists, kept for the
// search. The searches sort the same few lists by value thousands of times
// and scan them for a position; within one search no player's value,
// position, role or health changes and no organisation changes (a search
// ends when it files a proposal), so a sort of a list in an order seen
// before ends in the order it ended in then, and the players' facts in that
// order are those read then. Every list is still left in the order, and
// every global sort direction set, that the sorts themselves would leave.
// Make one per search; never keep one across a filed proposal.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "teams/TradeProposal.h"

class CObject;
class CPlayer;
class CTeam;

// The facts the searches read of one listed player.
struct STradeListedPlayer {
    CPlayer* Player = nullptr;  // a hole in the list: the searches skip it
    std::uint16_t Value = 0;
    std::int16_t InjuryDays = 0;
    std::int16_t Position = 0;
    std::int16_t RosterPosition = 0;  // GetRosterPosition
    std::uint8_t PitcherRole = 0;
};

class CTradeSearchLists {
public:
    CTradeSearchLists() = default;
    CTradeSearchLists(const CTradeSearchLists&) = delete;
    CTradeSearchLists& operator=(const CTradeSearchLists&) = delete;

    // Sorts the team's list by value, larger first, as SortLargestFirst
    // does, and gives its players' facts in the new order.
    std::span<const STradeListedPlayer> SortedByValue(CTeam& team);
    // Sorts the team's list by value, smaller first (g_SortDescending 0 for
    // the sort, 1 after it).
    void SortSmallestFirst(CTeam& team);
    // The facts of the team's list in its present order.
    std::span<const STradeListedPlayer> AsListed(CTeam& team);
    // An answer drawn from the facts of the list in value order (larger
    // first; the list is sorted so) or in its present order, kept with that
    // order: compute(facts) runs once per order, kind of question and roster
    // position.
    enum EQuestion : int { kSlotFigure, kSlotFigureWithOutForSeason, kBestHealthy, kCountAvailable, kQuestionKinds };
    template <typename Compute>
    int SortedAnswer(CTeam& team, EQuestion kind, int rosterPosition, Compute compute) {
        return Answer(Sorted(team, true), team, kind, rosterPosition, compute);
    }
    template <typename Compute>
    int ListedAnswer(CTeam& team, EQuestion kind, int rosterPosition, Compute compute) {
        return Answer(Current(team), team, kind, rosterPosition, compute);
    }

    // HasDepthAtPosition, then the list rebuilt as BuildRoster leaves it.
    // The answer is asked once per team and position, and the roster built
    // with its views once per team; otherwise the list alone is rebuilt,
    // since the views BuildRoster would apply again are the ones the team's
    // players show since then.
    bool HasFullDepthAt(CTeam& team, int rosterPosition);

private:
    static constexpr int kPositions = 16;
    static constexpr int kQuestions = kQuestionKinds * kPositions;
    struct SListOrder {
        std::vector<CObject*> Items;
        std::vector<STradeListedPlayer> Facts;
        int SortedDescending = -1;  // the order a sort leaves, once seen
        int SortedAscending = -1;
        std::array<int, kQuestions> Answers{};
        std::array<bool, kQuestions> Answered{};
    };
    struct STeamLists {
        const CTeam* Team = nullptr;
        std::vector<SListOrder> Orders;
        int Last = 0;
        std::array<std::int8_t, 16> Depth{};  // 0 unknown, 1 no, 2 yes
        bool Viewed = false;  // the search built the team's roster with its views
    };
    STeamLists& ListsOf(const CTeam& team);
    int CurrentOrder(STeamLists& lists, const CTeam& team);
    int Current(CTeam& team);
    int Sorted(CTeam& team, bool descending);
    template <typename Compute>
    int Answer(int order, const CTeam& team, EQuestion kind, int rosterPosition, Compute compute) {
        SListOrder& o = ListsOf(team).Orders[static_cast<std::size_t>(order)];
        const std::span<const STradeListedPlayer> facts(o.Facts);
        if (rosterPosition < 0 || rosterPosition >= kPositions) return compute(facts);
        const auto q = static_cast<std::size_t>(kind * kPositions + rosterPosition);
        if (!o.Answered[q]) {
            o.Answers[q] = compute(facts);
            o.Answered[q] = true;
        }
        return o.Answers[q];
    }

    std::vector<STeamLists> teams_;
    std::size_t lastTeam_ = 0;  // the team asked about last
    CTradeProposalReadScope proposals_;  // the proposal walks read "Trade.dat" once
};
