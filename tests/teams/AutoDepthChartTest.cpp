/*
 * Tests CTeam::GenerateAutoDepthChart. Each test puts batters on a TeamFixture team, builds the
 * charts, then reads entries by variant, row and entry. Entry 0 of a row is the starter, entry 1
 * the defensive replacement and later entries the utility players with their start percentages.
 * With true the list is built from the active roster and is expected empty afterwards; with false
 * the tests fill team_.Players themselves and empty it with SetSize(0) after the call.
 */
#include <gtest/gtest.h>

#include <set>

#include "TeamFixture.h"

namespace {

using AutoDepthChartTest = TeamFixture;

// Returns a reference straight into the chart arrays with no bounds check, so variant, row and
// entry must be in range.
const CDepthChartEntry& Entry(const CTeam& team, int variant, int row, int entry) {
    return team.DepthCharts[variant].Positions[row][entry];
}
// Gives 0 when the row has no starter.
int StarterAt(const CTeam& team, int variant, int row) { return Entry(team, variant, row, 0).PlayerId; }

class AutoDepthChartFixture : public TeamFixture {
protected:
    // Starters by primary position 2 to 10 (values falling from 400), on the
    // active roster; [position] is null for a skipped position.
    std::vector<CPlayer*> AddStarters(std::initializer_list<int> skip = {}) {
        // There are 11 slots, so the vector can be indexed by position constant up to
        // POS_DESIGNATED_HITTER. Slots that no position fills stay null.
        std::vector<CPlayer*> starters(11, nullptr);
        int value = 400;
        for (int position = POS_CATCHER; position <= POS_DESIGNATED_HITTER; ++position) {
            // The step happens before the skip check, so a skipped position still uses its value
            // and the others keep theirs: the catcher gets 395 and the designated hitter 355
            // whether or not anyone is skipped.
            value -= 5;
            if (std::set<int>(skip).count(position)) continue;
            starters[position] = &NewBatter(position, value);
            PutOnActive(*starters[position]);
        }
        return starters;
    }
};

using DepthChartTest = AutoDepthChartFixture;

TEST_F(DepthChartTest, PlayersStartAtTheirOwnPositionsAndOnlyFieldRowsAreFilled) {
    auto starters = AddStarters();
    CPlayer& weakerCatcher = NewBatter(POS_CATCHER, 300);
    PutOnActive(weakerCatcher);
    PutOnActive(NewPitcher(1, 450));  // pitchers are never on the depth chart

    // The weaker catcher and the pitcher may only show up in later entries; none of the starter
    // checks below may name them.
    team_.GenerateAutoDepthChart(true);

    for (int variant = 0; variant < kDepthChartCount; ++variant) {
        const bool dh = variant == DEPTH_VS_RHP_DH || variant == DEPTH_VS_LHP_DH;
        for (int row = POS_CATCHER; row <= POS_RIGHT_FIELD; ++row)
            EXPECT_EQ(StarterAt(team_, variant, row), starters[row]->PlayerId) << "variant " << variant << " row " << row;
        // The designated hitter row is filled only in the two DH variants and stays 0 in the
        // others.
        EXPECT_EQ(StarterAt(team_, variant, POS_DESIGNATED_HITTER), dh ? starters[POS_DESIGNATED_HITTER]->PlayerId : 0);
        // Rows 0 and 1 and the pinch-hitter and pinch-runner rows must stay empty in every entry.
        for (int row : {0, 1, int{POS_PINCH_HITTER}, int{POS_PINCH_RUNNER}})
            for (int entry = 0; entry < kDepthChartEntries; ++entry)
                EXPECT_EQ(Entry(team_, variant, row, entry).PlayerId, 0) << "row " << row;
    }
    // Once a rebuild is done, the builder must leave both work lists empty.
    EXPECT_TRUE(team_.Players.IsEmpty());
    EXPECT_TRUE(team_.WorkList.IsEmpty());
}

// The DH is made weak in both ratings and value (200), so a bench left fielder valued 300 must
// take the DH spot.
TEST_F(DepthChartTest, AWeakDesignatedHitterLosesHisSpotToTheBestRemainingBatter) {
    auto starters = AddStarters();
    CPlayer& dh = *starters[POS_DESIGNATED_HITTER];
    dh.BattingRatings[0] = 4;  // 4 + 5 + 5 = 14
    dh.Value = dh.ValueVsRight = dh.ValueVsLeft = 200;
    CPlayer& bench = NewBatter(POS_LEFT_FIELD, 300);
    PutOnActive(bench);

    team_.GenerateAutoDepthChart(true);

    EXPECT_EQ(StarterAt(team_, DEPTH_VS_RHP_DH, POS_DESIGNATED_HITTER), bench.PlayerId);
}

// Second base is left without a starter, and two bench players compete for it: a 360 left fielder
// and a 300 candidate of the given position and range at second base.
struct OpenSecondBaseCase {
    const char* name;
    int candidatePosition;          // primary position of the lower-valued bench player
    int candidateRangeAtSecond;     // his range at second base
    bool candidateTakesSecondBase;  // else the higher-valued outfielder does
};

class OpenSecondBaseTest : public AutoDepthChartFixture, public ::testing::WithParamInterface<OpenSecondBaseCase> {};

TEST_P(OpenSecondBaseTest, OpenPositionsGoByRangeThenInfieldersThenAnybody) {
    const OpenSecondBaseCase c = GetParam();
    AddStarters({POS_SECOND_BASE});
    // Below the left fielder who starts, above everybody else left.
    CPlayer& outfielder = NewBatter(POS_LEFT_FIELD, 360);
    CPlayer& candidate = NewBatter(c.candidatePosition, 300, {{POS_SECOND_BASE, c.candidateRangeAtSecond}});
    PutOnActive(outfielder);
    PutOnActive(candidate);

    team_.GenerateAutoDepthChart(true);

    EXPECT_EQ(StarterAt(team_, DEPTH_VS_RHP, POS_SECOND_BASE),
              c.candidateTakesSecondBase ? candidate.PlayerId : outfielder.PlayerId);
}

// A left fielder with range 2 at second beats the higher-valued outfielder, as does a shortstop
// with no range there. A catcher with no range loses to him.
INSTANTIATE_TEST_SUITE_P(
    Cases, OpenSecondBaseTest,
    ::testing::Values(OpenSecondBaseCase{"RangeAtTheSpot", POS_LEFT_FIELD, 2, true},
                      OpenSecondBaseCase{"InfielderFromTheEleventhAttempt", POS_SHORTSTOP, 0, true},
                      OpenSecondBaseCase{"AnybodyFromTheTwentyFirst", POS_CATCHER, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// In the DH variants the DH fields better at shortstop and swaps with the shortstop, who moves to
// DH. Without a DH the shortstop keeps his row.
TEST_F(DepthChartTest, ABetterFieldingDesignatedHitterTakesTheField) {
    auto starters = AddStarters();
    CPlayer& dh = *starters[POS_DESIGNATED_HITTER];
    dh.FieldingRange[POS_SHORTSTOP] = 5;  // the shortstop has 3

    team_.GenerateAutoDepthChart(true);

    EXPECT_EQ(StarterAt(team_, DEPTH_VS_RHP_DH, POS_SHORTSTOP), dh.PlayerId);
    EXPECT_EQ(StarterAt(team_, DEPTH_VS_RHP_DH, POS_DESIGNATED_HITTER), starters[POS_SHORTSTOP]->PlayerId);
    EXPECT_EQ(StarterAt(team_, DEPTH_VS_RHP, POS_SHORTSTOP), starters[POS_SHORTSTOP]->PlayerId);
}

// "best" (range 5, 340) beats "good" (range 4, 350) as replacement. "alsoBest" has the same range
// but lower value (330), so "best" wins the tie. The catcher's range 5 leaves nobody better, so
// the catcher's replacement entry stays empty.
TEST_F(DepthChartTest, DefensiveReplacementIsTheBestFielderWhoBeatsTheStarter) {
    auto starters = AddStarters();
    CPlayer& good = NewBatter(POS_LEFT_FIELD, 350, {{POS_CENTER_FIELD, 4}});
    CPlayer& best = NewBatter(POS_RIGHT_FIELD, 340, {{POS_CENTER_FIELD, 5}});
    CPlayer& alsoBest = NewBatter(POS_RIGHT_FIELD, 330, {{POS_CENTER_FIELD, 5}});
    for (CPlayer* p : {&good, &best, &alsoBest}) PutOnActive(*p);
    starters[POS_CATCHER]->FieldingRange[POS_CATCHER] = 5;

    team_.GenerateAutoDepthChart(true);

    EXPECT_EQ(Entry(team_, DEPTH_VS_RHP, POS_CENTER_FIELD, 1).PlayerId, best.PlayerId);
    EXPECT_EQ(Entry(team_, DEPTH_VS_RHP, POS_CATCHER, 1).PlayerId, 0);
    // Utility players are the bench players with any range there, in value order.
    EXPECT_EQ(Entry(team_, DEPTH_VS_RHP, POS_CENTER_FIELD, 2).PlayerId, good.PlayerId);
    EXPECT_EQ(Entry(team_, DEPTH_VS_RHP, POS_CENTER_FIELD, 3).PlayerId, best.PlayerId);
    EXPECT_EQ(Entry(team_, DEPTH_VS_RHP, POS_CENTER_FIELD, 4).PlayerId, alsoBest.PlayerId);
}

// The four bench players are valued 350, 349, 348 and 347, because bench.size() grows as they are
// added. Each has range 1 at shortstop. Every seed reruns the builder so that the random shares
// are checked across 20 draws.
TEST_F(DepthChartTest, CareerLeagueStartingPercentages) {
    AddStarters();
    std::vector<CPlayer*> bench;
    for (int position : {POS_CATCHER, POS_SECOND_BASE, POS_LEFT_FIELD, POS_FIRST_BASE})
        bench.push_back(&NewBatter(position, 350 - static_cast<int>(bench.size()), {{POS_SHORTSTOP, 1}}));
    for (CPlayer* p : bench) PutOnActive(*p);

    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        plat::SeedRandom(seed);
        team_.GenerateAutoDepthChart(true);
        const auto& ss = team_.DepthCharts[DEPTH_VS_LHP].Positions[POS_SHORTSTOP];
        EXPECT_EQ(ss[2].PlayerId, bench[0]->PlayerId);
        EXPECT_GE(ss[2].StartPct, 6);
        EXPECT_LE(ss[2].StartPct, 10);
        EXPECT_EQ(ss[3].StartPct, 1);
        EXPECT_EQ(ss[4].StartPct, 1);
        EXPECT_EQ(ss[4].PlayerId, bench[2]->PlayerId);  // the fourth bench player finds no room
        const auto& c = team_.DepthCharts[DEPTH_VS_LHP].Positions[POS_CATCHER];
        EXPECT_EQ(c[2].PlayerId, bench[0]->PlayerId);
        EXPECT_GE(c[2].StartPct, 16);
        EXPECT_LE(c[2].StartPct, 20);
        EXPECT_EQ(c[3].PlayerId, 0);
        // In the DH chart the bench catcher backs up the DH with a 6 to 10 share. The DH row gets
        // no defensive replacement.
        const auto& dh = team_.DepthCharts[DEPTH_VS_LHP_DH].Positions[POS_DESIGNATED_HITTER];
        EXPECT_EQ(dh[2].PlayerId, bench[0]->PlayerId);
        EXPECT_GE(dh[2].StartPct, 6);
        EXPECT_LE(dh[2].StartPct, 10);
        EXPECT_EQ(dh[3].PlayerId, 0);
        EXPECT_EQ(dh[1].PlayerId, 0);
    }
}

struct ReplayShareCase {
    int gamesLastSeason;
    int lowest;
    int highest;
};

class ReplayShareTest : public AutoDepthChartFixture, public ::testing::WithParamInterface<ReplayShareCase> {};

// In a replay league the utility's share at shortstop must follow the games stored for him at that
// index, within the case's range, for each of 30 seeds.
TEST_P(ReplayShareTest, ReplayLeagueShareFollowsLastSeasonsGames) {
    const ReplayShareCase c = GetParam();
    g_League.ReplayMode = 1;
    AddStarters();
    CPlayer& utility = NewBatter(POS_RIGHT_FIELD, 300, {{POS_SHORTSTOP, 2}});
    utility.FieldingByPosition[POS_SHORTSTOP + 10].Games = static_cast<std::uint8_t>(c.gamesLastSeason);
    PutOnActive(utility);

    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        plat::SeedRandom(seed);
        team_.GenerateAutoDepthChart(true);
        const CDepthChartEntry& entry = Entry(team_, DEPTH_VS_RHP, POS_SHORTSTOP, 2);
        // ASSERT stops the seed loop at the first run where the utility is not in entry 2, so the
        // share checks never read another player.
        ASSERT_EQ(entry.PlayerId, utility.PlayerId);
        EXPECT_GE(entry.StartPct, c.lowest) << "seed " << seed;
        EXPECT_LE(entry.StartPct, c.highest) << "seed " << seed;
    }
}

// 49 of 162 games is 30 per cent, less 1..10; 100 games is 62, less 1..10 and
// still above 50, so 41..45; no games give 1..3.
INSTANTIATE_TEST_SUITE_P(Shares, ReplayShareTest,
                         ::testing::Values(ReplayShareCase{49, 20, 29}, ReplayShareCase{100, 41, 45},
                                           ReplayShareCase{0, 1, 3}));

// Only four healthy batters are present, and the higher-valued injured second baseman must start
// nowhere. Exactly four field rows fill. The non-DH lineup against right-handers then fails and
// leaves its stored spot (77) untouched.
TEST_F(DepthChartTest, TooFewPlayersLeaveRowsOpenAndTheLineupFails) {
    for (int position : {POS_CATCHER, POS_FIRST_BASE, POS_SHORTSTOP, POS_CENTER_FIELD})
        PutOnActive(NewBatter(position, 300));
    CPlayer& injured = NewBatter(POS_SECOND_BASE, 390);
    injured.GameStatus = GAMESTATUS_INJURED;
    PutOnActive(injured);
    team_.Lineups[DEPTH_VS_RHP].Spots[0].PlayerId = 77;

    team_.GenerateAutoDepthChart(true);

    int filled = 0;
    for (int row = POS_CATCHER; row <= POS_RIGHT_FIELD; ++row) {
        const int starter = StarterAt(team_, DEPTH_VS_RHP, row);
        EXPECT_NE(starter, injured.PlayerId);
        if (starter != 0) ++filled;
    }
    EXPECT_EQ(filled, 4);
    EXPECT_FALSE(team_.GenerateAutoLineup(false, false, true));
    EXPECT_EQ(team_.Lineups[DEPTH_VS_RHP].Spots[0].PlayerId, 77);
}

// The starting catcher is in the caller's list twice. He still starts only once, and the backup
// catcher, not the duplicate, is the first utility at catcher in every variant.
TEST_F(DepthChartTest, APlayerListedTwiceStartsOnceAndIsNoUtilityPlayer) {
    auto starters = AddStarters();
    CPlayer& backupCatcher = NewBatter(POS_CATCHER, 300);
    PutOnActive(backupCatcher);
    team_.BuildActiveList();
    team_.Players.Add(starters[POS_CATCHER]);

    team_.GenerateAutoDepthChart(false);

    for (int variant = 0; variant < kDepthChartCount; ++variant) {
        EXPECT_EQ(StarterAt(team_, variant, POS_CATCHER), starters[POS_CATCHER]->PlayerId);
        EXPECT_EQ(Entry(team_, variant, POS_CATCHER, 2).PlayerId, backupCatcher.PlayerId) << "variant " << variant;
    }
    team_.Players.SetSize(0);
}

// A list longer than one word of the builder's candidate sets (a farm
// squad's list is given as it stands): the choices past the 64th place in
// value order are found as in the first 64.
TEST_F(DepthChartTest, ChoicesFarDownALongListAreFound) {
    // Catcher is skipped, so the 100-valued catcher sits near the list's end. The list holds 8
    // starters, 60 left fielders and 2 more players, 70 in all. The null slots of starters are
    // passed over when it is added.
    auto starters = AddStarters({POS_CATCHER});
    std::vector<CPlayer*> list(starters.begin(), starters.end());
    std::vector<CPlayer*> leftFielders;
    for (int i = 0; i < 60; ++i) leftFielders.push_back(&NewBatter(POS_LEFT_FIELD, 300 - i));
    CPlayer& catcher = NewBatter(POS_CATCHER, 100);
    CPlayer& centreFielder = NewBatter(POS_RIGHT_FIELD, 90, {{POS_CENTER_FIELD, 5}});
    list.insert(list.end(), leftFielders.begin(), leftFielders.end());
    list.push_back(&catcher);
    list.push_back(&centreFielder);
    for (CPlayer* p : list)
        if (p) team_.Players.Add(p);
    ASSERT_GT(team_.Players.GetSize(), 64);

    team_.GenerateAutoDepthChart(false);

    for (int variant = 0; variant < kDepthChartCount; ++variant) {
        SCOPED_TRACE("variant " + std::to_string(variant));
        EXPECT_EQ(StarterAt(team_, variant, POS_CATCHER), catcher.PlayerId);
        // The 90-valued right fielder with range 5 in center must be found far down: he is the
        // center-field replacement and the first utility in center and right.
        EXPECT_EQ(Entry(team_, variant, POS_CENTER_FIELD, 1).PlayerId, centreFielder.PlayerId);
        EXPECT_EQ(Entry(team_, variant, POS_CENTER_FIELD, 2).PlayerId, centreFielder.PlayerId);
        EXPECT_EQ(Entry(team_, variant, POS_RIGHT_FIELD, 2).PlayerId, centreFielder.PlayerId);
        for (int entry = 2; entry < kDepthChartEntries; ++entry)
            EXPECT_EQ(Entry(team_, variant, POS_LEFT_FIELD, entry).PlayerId, leftFielders[entry - 2]->PlayerId);
    }
    team_.Players.SetSize(0);
}

// Nobody is on the active roster, so the rebuilt list is empty and the stored starter 42 must
// survive.
TEST_F(DepthChartTest, AnEmptyListLeavesTheChartsAlone) {
    team_.DepthCharts[DEPTH_VS_LHP].Positions[POS_CATCHER][0].PlayerId = 42;
    team_.GenerateAutoDepthChart(true);
    EXPECT_EQ(StarterAt(team_, DEPTH_VS_LHP, POS_CATCHER), 42);
}

} // namespace
