// The computer's batting orders: the starters of a depth chart put in order
// by batting value, slugging, baserunning and average against the starting
// pitcher's hand.
#include "teams/AutoLineups.h"

#include <algorithm>
#include <array>
#include <vector>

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

namespace {

// The starters whose matchup line against one hand a run of the four lineups
// has computed already. The computation is a fixed point of the player's own
// fields (see records/MatchupRatesMemo.h) and draws nothing; between two
// lineups only the lineup's own picks happen, which write none of what it
// reads. So a second computation for the same hand would write the bytes the
// first left, and is skipped.
class MatchupsComputed {
public:
    bool Has(const CPlayer* p, bool facingLeft) const {
        return facingLeft == facingLeft_ && std::find(players_.begin(), players_.end(), p) != players_.end();
    }
    void Note(const CPlayer* p, bool facingLeft) {
        if (facingLeft != facingLeft_) players_.clear();
        facingLeft_ = facingLeft;
        players_.push_back(p);
    }

private:
    bool facingLeft_ = false;
    std::vector<const CPlayer*> players_;
};

// How a lineup run gets its starters' matchup lines: computed (once per
// starter and hand with a MatchupsComputed) or from the caller's source.
struct MatchupSource {
    MatchupsComputed* computed = nullptr;
    const MatchupFunction* function = nullptr;

    void Compute(CPlayer& starter, bool facingLeft) const {
        if (function) {
            (*function)(starter, facingLeft);
            return;
        }
        if (computed && computed->Has(&starter, facingLeft)) return;
        ComputeMatchupRates(starter, facingLeft ? 1 : 0, 0, nullptr);
        if (computed) computed->Note(&starter, facingLeft);
    }
};

// startersOnly: the starters are placed and their matchup lines computed,
// but the batting order is left as it was.
bool BuildLineup(CTeam& team, bool facingLeft, bool withDh, bool rebuildActiveList, const MatchupSource& matchups,
                 bool startersOnly = false) {
    g_SortDescending = 1;
    if (rebuildActiveList) team.BuildActiveList();
    team.WorkList.SetSize(0);
    const int variant = LineupVariant(facingLeft, withDh);
    const int lastRow = withDh ? POS_DESIGNATED_HITTER : POS_RIGHT_FIELD;
    const auto fail = [&] {
        team.WorkList.SetSize(0);
        if (rebuildActiveList) team.Players.SetSize(0);
        return false;
    };

    // The depth chart's starters. A starter missing from the list, or one
    // named at two positions, leaves too few batters: the stored lineup stays.
    for (int row = POS_CATCHER; row <= lastRow; ++row) {
        CPlayer* starter = team.FindPlayer(team.DepthCharts[variant].Positions[row][0].PlayerId);
        if (!starter) return fail();
        for (int i = 0; i < team.WorkList.GetSize(); ++i)
            if (team.WorkList.GetAt(i) == starter) return fail();
        matchups.Compute(*starter, facingLeft);
        starter->GamePosition = static_cast<std::uint8_t>(row);
        team.WorkList.Add(starter);
    }
    if (startersOnly) {
        team.WorkList.SetSize(0);
        if (rebuildActiveList) team.Players.SetSize(0);
        return true;
    }

    const PlayerPredicate battingValue =
        facingLeft ? ComparePlayersByBattingValueVsLeft : ComparePlayersByBattingValueVsRight;
    BattingOrder order(team.WorkList);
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
        CLineupSpot& spot = team.Lineups[variant].Spots[s];
        spot.PlayerId = spots[s] ? static_cast<std::uint16_t>(spots[s]->PlayerId) : 0;
        spot.Position = spots[s] ? spots[s]->GamePosition : 0;
    }
    team.WorkList.SetSize(0);
    if (rebuildActiveList) team.Players.SetSize(0);
    return true;
}

} // namespace

bool CTeam::GenerateAutoLineup(bool facingLeft, bool withDh, bool rebuildActiveList) {
    return BuildLineup(*this, facingLeft, withDh, rebuildActiveList, MatchupSource{});
}

void CTeam::GenerateAutoLineups(bool rebuildActiveList) {
    MatchupsComputed computed;
    const MatchupSource matchups{&computed, nullptr};
    BuildLineup(*this, true, true, rebuildActiveList, matchups);
    BuildLineup(*this, true, false, rebuildActiveList, matchups);
    BuildLineup(*this, false, true, rebuildActiveList, matchups);
    BuildLineup(*this, false, false, rebuildActiveList, matchups);
}

void GenerateAutoDhLineups(CTeam& team, const MatchupFunction& computeMatchup) {
    const MatchupSource matchups{nullptr, &computeMatchup};
    BuildLineup(team, true, true, false, matchups);
    BuildLineup(team, true, false, false, matchups, true);
    BuildLineup(team, false, true, false, matchups);
    BuildLineup(team, false, false, false, matchups, true);
}
