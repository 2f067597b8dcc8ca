// The computer's batting orders: the starters of a depth chart put in order
// by batting value, slugging, baserunning and average against the starting
// pitcher's hand.
#include <array>

#include "records/MatchupRates.h"
#include "records/Player.h"
#include "records/PlayerSortPredicates.h"
#include "records/Sorting.h"
#include "records/Team.h"
#include "teams/ValueOrder.h"

namespace {

constexpr int kSpots = 9;

int LineupVariant(bool facingLeft, bool withDh) {
    if (facingLeft) return withDh ? DEPTH_VS_LHP_DH : DEPTH_VS_LHP;
    return withDh ? DEPTH_VS_RHP_DH : DEPTH_VS_RHP;
}

class BattingOrder {
public:
    explicit BattingOrder(CPlayerArray& players) : players_(players) {}

    // Sorts the players and puts the first one not yet batting into spot
    // (1-based); false when everybody bats already.
    bool Pick(PlayerPredicate order, int spot) {
        SortLargestFirst(players_, order);
        return PickFromCurrentOrder(spot);
    }
    bool PickFromCurrentOrder(int spot) {
        for (int i = 0; i < players_.GetSize(); ++i) {
            CPlayer* p = players_.GetAt(i);
            if (!IsBatting(p)) {
                spots_[spot - 1] = p;
                return true;
            }
        }
        return false;
    }
    std::array<CPlayer*, kSpots>& Spots() { return spots_; }

private:
    bool IsBatting(const CPlayer* p) const {
        for (const CPlayer* s : spots_)
            if (s == p) return true;
        return false;
    }

    CPlayerArray& players_;
    std::array<CPlayer*, kSpots> spots_{};
};

} // namespace

bool CTeam::GenerateAutoLineup(bool facingLeft, bool withDh, bool rebuildActiveList) {
    g_SortDescending = 1;
    if (rebuildActiveList) BuildActiveList();
    WorkList.SetSize(0);
    const int variant = LineupVariant(facingLeft, withDh);
    const int lastRow = withDh ? POS_DESIGNATED_HITTER : POS_RIGHT_FIELD;
    const auto fail = [&] {
        WorkList.SetSize(0);
        if (rebuildActiveList) Players.SetSize(0);
        return false;
    };

    // The depth chart's starters. A starter missing from the list, or one
    // named at two positions, leaves too few batters: the stored lineup stays.
    for (int row = POS_CATCHER; row <= lastRow; ++row) {
        CPlayer* starter = FindPlayer(DepthCharts[variant].Positions[row][0].PlayerId);
        if (!starter) return fail();
        for (int i = 0; i < WorkList.GetSize(); ++i)
            if (WorkList.GetAt(i) == starter) return fail();
        ComputeMatchupRates(*starter, facingLeft ? 1 : 0, 0, nullptr);
        starter->GamePosition = static_cast<std::uint8_t>(row);
        WorkList.Add(starter);
    }

    const PlayerPredicate battingValue =
        facingLeft ? ComparePlayersByBattingValueVsLeft : ComparePlayersByBattingValueVsRight;
    BattingOrder order(WorkList);
    order.Pick(battingValue, 3);
    order.Pick(ComparePlayersBySplitSluggingPct, 4);
    order.PickFromCurrentOrder(5);
    order.Pick(ComparePlayersByBaserunningValue, 1);
    order.Pick(ComparePlayersBySplitSluggingPct, 6);
    order.Pick(ComparePlayersBySplitBattingAverage, 2);
    auto& spots = order.Spots();
    // The second hitter leads off when he runs nearly as well and gets on base more.
    if (spots[0] && spots[1] && spots[1]->BaserunningValue + 2 >= spots[0]->BaserunningValue &&
        spots[1]->SplitBatting.OnBasePct > spots[0]->SplitBatting.OnBasePct)
        std::swap(spots[0], spots[1]);
    order.Pick(battingValue, 7);
    order.PickFromCurrentOrder(8);
    if (withDh) order.PickFromCurrentOrder(9);

    for (int s = 0; s < kSpots; ++s) {
        CLineupSpot& spot = Lineups[variant].Spots[s];
        spot.PlayerId = spots[s] ? static_cast<std::uint16_t>(spots[s]->PlayerId) : 0;
        spot.Position = spots[s] ? spots[s]->GamePosition : 0;
    }
    WorkList.SetSize(0);
    if (rebuildActiveList) Players.SetSize(0);
    return true;
}

void CTeam::GenerateAutoLineups(bool rebuildActiveList) {
    GenerateAutoLineup(true, true, rebuildActiveList);
    GenerateAutoLineup(true, false, rebuildActiveList);
    GenerateAutoLineup(false, true, rebuildActiveList);
    GenerateAutoLineup(false, false, rebuildActiveList);
}
