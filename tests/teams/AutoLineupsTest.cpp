/*
 * Tests the automatic lineups built from the depth charts. The checks cover which starters fill
 * each lineup, the batting order by sort keys and that a failed lineup keeps the stored one. They
 * also check that making all four lineups together, or only the two DH ones through
 * GenerateAutoDhLineups, gives byte-for-byte what separate calls give. As these tests use
 * GenerateAutoLineup, its first flag picks the left-handed pitcher's lineups and its second the DH
 * ones.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <utility>
#include <vector>

#include "TeamFixture.h"
#include "records/MatchupRates.h"
#include "teams/AutoLineups.h"

namespace {

using AutoLineupsTest = TeamFixture;

// Each lineup must hold the starters of its own chart. Spot index 8 is empty without a DH.
TEST_F(AutoLineupsTest, LineupsHoldEveryStarterOnceAndTheDhOnlyWhereUsed) {
    AddStandardActiveRoster();
    team_.GenerateAutoDepthChart(true);
    team_.GenerateAutoLineups(true);

    for (int variant = 0; variant < kDepthChartCount; ++variant) {
        const bool dh = variant == DEPTH_VS_RHP_DH || variant == DEPTH_VS_LHP_DH;
        std::set<int> ids;
        std::set<int> positions;
        for (int s = 0; s < 9; ++s) {
            const CLineupSpot& spot = team_.Lineups[variant].Spots[s];
            if (s == 8 && !dh) {
                EXPECT_EQ(spot.PlayerId, 0) << "the pitcher bats ninth";
                continue;
            }
            ids.insert(spot.PlayerId);
            positions.insert(spot.Position);
            EXPECT_EQ(team_.DepthCharts[variant].Positions[spot.Position][0].PlayerId, spot.PlayerId);
        }
        // Distinct ids and positions of size 8 or 9, running from catcher up to right field or DH,
        // mean each field position is filled exactly once.
        EXPECT_EQ(ids.size(), dh ? 9u : 8u) << "variant " << variant;
        EXPECT_EQ(positions.size(), dh ? 9u : 8u);
        EXPECT_EQ(*positions.begin(), POS_CATCHER);
        EXPECT_EQ(*positions.rbegin(), dh ? POS_DESIGNATED_HITTER : POS_RIGHT_FIELD);
        EXPECT_EQ(ids.count(0), 0u);
    }
    EXPECT_TRUE(team_.Players.IsEmpty());
    EXPECT_TRUE(team_.WorkList.IsEmpty());
}

// secondHitterBaserunning is the baserunning value of the high-average batter. swapped means he,
// not the best runner (20), leads off.
struct LeadoffCase {
    int secondHitterBaserunning;
    bool swapped;
};

class BattingOrderTest : public TeamFixture, public ::testing::WithParamInterface<LeadoffCase> {};

// Nine starters whose batting value, slugging, speed and average each point
// at one spot of the order.
TEST_P(BattingOrderTest, SpotsFollowTheirSortKeys) {
    struct Batter {
        double average;
        int homeRuns;
        int walks;
        int baserunning;
        int battingValue;
    };
    const Batter batters[9] = {
        {.250, 10, 50, 10, 900},  // best batting value: third
        {.250, 45, 50, 10, 800},  // best slugging: fourth
        {.250, 40, 50, 10, 790},  // fifth
        {.200, 0, 20, 20, 700},   // best runner: leadoff
        {.250, 30, 50, 10, 690},  // sixth
        {.330, 0, 80, GetParam().secondHitterBaserunning, 680},  // best average left: second
        {.260, 5, 50, 10, 600},
        {.255, 5, 50, 10, 590},
        {.250, 5, 50, 10, 580},
    };
    std::vector<int> ids;
    for (int i = 0; i < 9; ++i) {
        // Each batter has a different primary position, from catcher through DH, so all nine
        // start. The falling value 400 - i does not decide the order.
        CPlayer& p = NewBatter(POS_CATCHER + i, 400 - i);
        // The same line against both hands keeps the order the same whichever line is read.
        for (SplitBattingLine* line : {&p.BattingRatesVsLeft, &p.BattingRatesVsRight}) {
            line->Average = batters[i].average;
            line->HomeRuns = static_cast<std::uint8_t>(batters[i].homeRuns);
            line->Walks = static_cast<std::uint8_t>(batters[i].walks);
        }
        p.BaserunningValue = static_cast<std::uint16_t>(batters[i].baserunning);
        p.BattingValueVsRight = p.BattingValueVsLeft = static_cast<std::uint16_t>(batters[i].battingValue);
        PutOnActive(p);
        ids.push_back(p.PlayerId);
    }
    team_.GenerateAutoDepthChart(true);
    // ASSERT keeps the order checks from reading a lineup that was not made.
    ASSERT_TRUE(team_.GenerateAutoLineup(false, true, true));

    const int leadoff = GetParam().swapped ? ids[5] : ids[3];
    const int second = GetParam().swapped ? ids[3] : ids[5];
    // Leadoff and second come first. Next are the best batting value, the best slugger, the next
    // home-run hitters (40, then 30), and then the last three.
    const int expected[9] = {leadoff, second, ids[0], ids[1], ids[2], ids[4], ids[6], ids[7], ids[8]};
    for (int s = 0; s < 9; ++s)
        EXPECT_EQ(team_.Lineups[DEPTH_VS_RHP_DH].Spots[s].PlayerId, expected[s]) << "spot " << s + 1;
}

// The second hitter leads off when he runs at most 2 below the leadoff man
// and gets on base more.
INSTANTIATE_TEST_SUITE_P(Leadoff, BattingOrderTest, ::testing::Values(LeadoffCase{18, true}, LeadoffCase{17, false}));

// A catcher named again at first base makes the LHP non-DH lineup fail, and so does an empty first
// base. The stored spot 88 survives both times and the work lists end empty.
TEST_F(AutoLineupsTest, AStarterMissingFromTheListOrNamedTwiceKeepsTheStoredLineup) {
    AddStandardActiveRoster();
    team_.GenerateAutoDepthChart(true);
    team_.Lineups[DEPTH_VS_LHP].Spots[3].PlayerId = 88;
    CDepthChart& chart = team_.DepthCharts[DEPTH_VS_LHP];

    const int catcher = chart.Positions[POS_CATCHER][0].PlayerId;
    chart.Positions[POS_FIRST_BASE][0].PlayerId = static_cast<std::uint16_t>(catcher);
    EXPECT_FALSE(team_.GenerateAutoLineup(true, false, true));
    EXPECT_EQ(team_.Lineups[DEPTH_VS_LHP].Spots[3].PlayerId, 88);

    chart.Positions[POS_FIRST_BASE][0].PlayerId = 0;
    EXPECT_FALSE(team_.GenerateAutoLineup(true, false, true));
    EXPECT_EQ(team_.Lineups[DEPTH_VS_LHP].Spots[3].PlayerId, 88);
    EXPECT_TRUE(team_.Players.IsEmpty());
    EXPECT_TRUE(team_.WorkList.IsEmpty());
}

// The four lineups made together compute each starter's matchup line once
// per pitcher's hand; they must come out as four lineups made one by one,
// also when the first lineup of a hand fails part-way.
// The standard active roster, whose batters hit differently against each hand.
class DistinctBattersFixture : public TeamFixture {
protected:
    // Ids are 1-based, so id - 1 indexes g_Players.
    std::vector<CPlayer*> Active() const {
        std::vector<CPlayer*> players;
        for (int id : IdsIn(kActiveSlots)) players.push_back(g_Players.GetAt(id - 1));
        return players;
    }
    void AddDistinctBatters() {
        AddStandardActiveRoster();
        int n = 0;
        for (CPlayer* p : Active()) {
            ++n;
            // n starts at 1: the first batter hits .207 with 39 home runs against left-handers and
            // .324 with 6 against right-handers. The orders against each hand therefore differ.
            p->BattingRatesVsLeft.Average = 0.200 + 0.007 * n;
            p->BattingRatesVsRight.Average = 0.330 - 0.006 * n;
            p->BattingRatesVsLeft.HomeRuns = static_cast<std::uint8_t>(40 - n);
            p->BattingRatesVsRight.HomeRuns = static_cast<std::uint8_t>(5 + n % 7);
        }
    }
};

// The parameter clears the DH starter against left-handers, so the first lineup of the one-by-one
// run fails part-way.
class LineupsTogetherTest : public DistinctBattersFixture, public ::testing::WithParamInterface<bool> {
protected:
    struct Result {
        std::vector<std::pair<int, int>> spots;  // player id, position
        std::vector<SplitBattingLine> lines;     // of every active player
    };
    Result Take() const {
        Result r;
        for (const CLineup& lineup : team_.Lineups)
            for (const CLineupSpot& spot : lineup.Spots) r.spots.emplace_back(spot.PlayerId, spot.Position);
        for (const CPlayer* p : Active()) r.lines.push_back(p->SplitBatting);
        return r;
    }
    // Clearing the matchup lines makes the one-by-one run compute them again rather than inherit
    // those of the joint run.
    void ForgetSplitLines() {
        for (CPlayer* p : Active()) p->SplitBatting = SplitBattingLine{};
    }
};

TEST_P(LineupsTogetherTest, MatchLineupsMadeOneByOne) {
    AddDistinctBatters();
    team_.GenerateAutoDepthChart(true);
    if (GetParam()) team_.DepthCharts[DEPTH_VS_LHP_DH].Positions[POS_DESIGNATED_HITTER][0].PlayerId = 0;

    team_.GenerateAutoLineups(true);
    const Result together = Take();
    ForgetSplitLines();
    team_.GenerateAutoLineup(true, true, true);
    team_.GenerateAutoLineup(true, false, true);
    team_.GenerateAutoLineup(false, true, true);
    team_.GenerateAutoLineup(false, false, true);
    const Result oneByOne = Take();

    EXPECT_EQ(together.spots, oneByOne.spots);
    ASSERT_EQ(together.lines.size(), oneByOne.lines.size());
    for (std::size_t i = 0; i < together.lines.size(); ++i)
        EXPECT_EQ(std::memcmp(&together.lines[i], &oneByOne.lines[i], sizeof(SplitBattingLine)), 0) << "player " << i;
}

INSTANTIATE_TEST_SUITE_P(FirstLineupFails, LineupsTogetherTest, ::testing::Bool());

// A farm game's lineups put only the two with a designated hitter in order;
// those two and the players (their positions, rate and matchup lines) must
// come out as the four lineups leave them, also when a lineup fails part-way.
struct MissingStarter {
    int variant;
    // When row is non-zero, the starter of that variant's row is cleared so that that lineup
    // fails.
    int row;  // 0: none missing
};

class DhLineupsTest : public DistinctBattersFixture, public ::testing::WithParamInterface<MissingStarter> {
protected:
    struct Result {
        CLineup lineups[2];
        std::vector<CPlayer> players;  // every active player
    };
    // Snapshots the two DH lineups and full copies of the active players. It then blanks their
    // game positions, split lines and all four lineups, so the next run starts from the same
    // state.
    Result Take() {
        Result r{{team_.Lineups[DEPTH_VS_RHP_DH], team_.Lineups[DEPTH_VS_LHP_DH]}, {}};
        for (CPlayer* p : Active()) {
            r.players.push_back(*p);
            p->GamePosition = 0;
            p->SplitBatting = SplitBattingLine{};
            p->SplitPitching = SplitPitchingLine{};
        }
        for (CLineup& lineup : team_.Lineups) lineup = CLineup{};
        return r;
    }
};

TEST_P(DhLineupsTest, MatchTheFourLineupsWhereAFarmGameReadsThem) {
    AddDistinctBatters();
    team_.GenerateAutoDepthChart(true);
    // Lineups without a DH that differ from those with one: the players keep
    // the positions and lines of the last lineup that placed them.
    auto starter = [&](int variant, int row) -> std::uint16_t& {
        return team_.DepthCharts[variant].Positions[row][0].PlayerId;
    };
    // Swapping second base and shortstop against right-handers makes the non-DH lineup place two
    // players at other positions than the DH lineups do.
    std::swap(starter(DEPTH_VS_RHP, POS_SECOND_BASE), starter(DEPTH_VS_RHP, POS_SHORTSTOP));
    std::set<int> starters;
    for (const CDepthChart& chart : team_.DepthCharts)
        for (const auto& row : chart.Positions) starters.insert(row[0].PlayerId);
    // The first active non-pitcher who starts nowhere becomes the LHP left fielder, a player only
    // a non-DH lineup places.
    for (const CPlayer* p : Active())
        if (!p->IsPitcher && !starters.count(p->PlayerId)) {
            starter(DEPTH_VS_LHP, POS_LEFT_FIELD) = static_cast<std::uint16_t>(p->PlayerId);
            break;
        }
    if (GetParam().row != 0) starter(GetParam().variant, GetParam().row) = 0;

    team_.GenerateAutoLineups(true);
    const Result four = Take();
    team_.BuildActiveList();
    // The list is built just before this call and emptied after it. The callback computes each
    // starter's matchup line for the given hand, passing 1 for left-handers.
    GenerateAutoDhLineups(team_, [](CPlayer& p, bool vsLeft) { ComputeMatchupRates(p, vsLeft ? 1 : 0, 0, nullptr); });
    team_.Players.SetSize(0);
    const Result two = Take();

    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(std::memcmp(&four.lineups[i], &two.lineups[i], sizeof(CLineup)), 0) << "lineup " << i;
    ASSERT_EQ(four.players.size(), two.players.size());
    for (std::size_t i = 0; i < four.players.size(); ++i) {
        SCOPED_TRACE("player " + std::to_string(i));
        EXPECT_EQ(four.players[i].GamePosition, two.players[i].GamePosition);
        // Body() is compared as raw PlayerRecord bytes, so any record field that the four lineups
        // set must be set the same way.
        EXPECT_EQ(std::memcmp(&four.players[i].Body(), &two.players[i].Body(), sizeof(PlayerRecord)), 0);
        EXPECT_EQ(std::memcmp(&four.players[i].SplitBatting, &two.players[i].SplitBatting, sizeof(SplitBattingLine)), 0);
        EXPECT_EQ(std::memcmp(&four.players[i].SplitPitching, &two.players[i].SplitPitching, sizeof(SplitPitchingLine)),
                  0);
    }
}

INSTANTIATE_TEST_SUITE_P(Starters, DhLineupsTest,
                         ::testing::Values(MissingStarter{0, 0}, MissingStarter{DEPTH_VS_LHP, POS_SHORTSTOP},
                                           MissingStarter{DEPTH_VS_RHP, POS_CENTER_FIELD},
                                           MissingStarter{DEPTH_VS_LHP_DH, POS_DESIGNATED_HITTER}));

} // namespace
