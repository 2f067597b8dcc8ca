// The arithmetic and the draws of the plate-appearance model.
#include <gtest/gtest.h>

#include <cmath>

#include "AverageLeague.h"
#include "ScriptedDraws.h"
#include "game/GameConstants.h"
#include "game/OutcomeModel.h"

namespace {

using namespace average_league;

// The values follow the field order of SLeagueNorms; the third field is plate appearances, built
// as at-bats plus walks plus hit batters.
SLeagueNorms Norms() {
    return SLeagueNorms{kAverage, kAtBats, kAtBats + kWalks + kHitByPitch, kHits, kDoubles,
                        kTriples, kHomeRuns,   kWalks, kStrikeouts, kHitByPitch};
}

// A player with exactly the league's rates per 550 at-bats.
SMatchupCounts AverageLine() {
    // Each count is a tenth of the league's, with plate appearances built the same way as in
    // Norms().
    return SMatchupCounts{kAverage,       550,           550 + kWalks / 10 + kHitByPitch / 10,
                          kHits / 10,     kDoubles / 10, kTriples / 10,
                          kHomeRuns / 10, kStrikeouts / 10, kWalks / 10,
                          kHitByPitch / 10};
}

TEST(OutcomeModel, AverageMatchupGivesTheNormsAsWeights) {
    // Batter and pitcher get the same line and the league average, so the weights should come out
    // as the norms multiplied by kOutcomeScale.
    const SOutcomeWeights w = ComputeOutcomeWeights(AverageLine(), kAverage, AverageLine(), kAverage, Norms());
    EXPECT_EQ(w.Hits, RoundToInt(kAverage * kOutcomeScale));
    EXPECT_EQ(w.Strikeouts, RoundToInt(static_cast<double>(kStrikeouts) / kAtBats * kOutcomeScale));
    const double pa = kAtBats + kWalks + kHitByPitch;
    EXPECT_EQ(w.Walks, RoundToInt(kWalks / pa * kOutcomeScale));
    EXPECT_EQ(w.HitByPitch, RoundToInt(kHitByPitch / pa * kOutcomeScale));
    // The hit-type table splits hits as the league does.
    EXPECT_NEAR(w.Singles + w.Doubles + w.Triples + w.HomeRuns, kOutcomeScale, 4);
    EXPECT_EQ(w.HomeRuns, RoundToInt(static_cast<double>(kHomeRuns) / kHits * kOutcomeScale));
}

TEST(OutcomeModel, EmptyNormsAreMadeSafeToDivideBy) {
    // Starting from default norms, each field that is checked must come back positive so that
    // later divisions are not by zero.
    const SLeagueNorms newLeague = MakeNormsPlayable(SLeagueNorms{});
    EXPECT_GT(newLeague.AtBats, 0);
    EXPECT_GT(newLeague.Average, 0.2);
    EXPECT_GT(newLeague.Triples, 0);
    EXPECT_GT(newLeague.HitByPitch, 0);

    SLeagueNorms noTriples = Norms();
    noTriples.Triples = 0;
    noTriples.HitByPitch = 0;
    // Triples and hit batters set to zero are raised to 1, while Hits keeps its league value.
    const SLeagueNorms fixed = MakeNormsPlayable(noTriples);
    EXPECT_EQ(fixed.Triples, 1);
    EXPECT_EQ(fixed.HitByPitch, 1);
    EXPECT_EQ(fixed.Hits, kHits);

    // All hits extra-base hits: room stays for singles.
    SLeagueNorms allPower = Norms();
    // When hits equal the extra-base hits, MakeNormsPlayable must raise Hits so that singles keep
    // a share.
    allPower.Hits = allPower.Doubles + allPower.Triples + allPower.HomeRuns;
    EXPECT_GT(MakeNormsPlayable(allPower).Hits, allPower.Hits);

    SMatchupCounts zero{};
    // Zero counts and zero averages must give zero weights without failing.
    const SOutcomeWeights w = ComputeOutcomeWeights(zero, 0.0, zero, 0.0, MakeNormsPlayable(SLeagueNorms{}));
    EXPECT_EQ(w.Hits, 0);
    EXPECT_EQ(w.Triples, 0);
    // An empty hit table still gives a result with one draw.
    plat::ClearScriptedDraws();
    // Every draw queued here must be used up, and with no hit-type weights at all the result is
    // still a single.
    ScriptRandomInts({{kOutcomeScale, kOutcomeScale}, {kOutcomeScale, 1}});
    SOutcomeWeights allHits{};
    allHits.Hits = kOutcomeScale;
    plat::ScriptRandomDraws({0});
    EXPECT_EQ(DrawOutcomeFromWeights(allHits, TACTIC_SWING_AWAY, 0, 0).Outcome, PA_SINGLE);
    EXPECT_EQ(plat::ScriptedDrawsLeft(), 0u);
}

struct SDrawCase {
    const char* Name;
    std::vector<std::pair<int, int>> Draws;  // (n, value) of each RandomInt
    int OffensiveTactic;
    int Balls;
    int Strikes;
    int Expected;
};

// Each SDrawCase runs as its own test and is named by its Name field.
class OutcomeDraws : public ::testing::TestWithParam<SDrawCase> {};

TEST_P(OutcomeDraws, FollowTheWeightsInTheirOrder) {
    // Bands: hit by pitch 1..3000, walk 3001..30000, hits up to 78000,
    // strikeouts the next 60000; hit types singles 100, doubles 20,
    // triples 5, home runs 10.
    SOutcomeWeights w{78000, 100, 20, 5, 10, 60000, 27000, 3000};
    const SDrawCase& c = GetParam();
    plat::ClearScriptedDraws();
    std::vector<int> raw;
    // RawDrawFor turns each (n, value) pair into the raw draw that makes RandomInt(n) return that
    // value, so the cases can be written as values.
    for (const auto& [n, value] : c.Draws) raw.push_back(RawDrawFor(n, value));
    plat::ScriptRandomDraws(raw);
    // Tactics change the weights before the draw, so the hit-and-run cases are drawn from the
    // changed table.
    ApplyTacticsToWeights(w, TACTIC_PITCH, c.OffensiveTactic);
    EXPECT_EQ(DrawOutcomeFromWeights(w, c.OffensiveTactic, c.Balls, c.Strikes).Outcome, c.Expected);
    EXPECT_EQ(plat::ScriptedDrawsLeft(), 0u) << "every scripted draw is used, no more";
    plat::ClearScriptedDraws();
}

// This is shortened to S so the case table stays readable.
constexpr int S = kOutcomeScale;
// The first draw over S is a hit by pitch up to 3000 and a walk up to 30000; 200000 passes both.
// The second draw is a hit up to 78000, a strikeout up to 138000, otherwise a ball in play. The
// hit-type draw over 135 is a single for 1..100, a double for 101..120, a triple for 121..125 and
// a home run for 126..135, so 50, 110, 123 and 130 pick those four. Two strikes make the hits
// 46800, so 60000 lands in strikeouts; two balls make them 93600, so 90000 is a hit.
INSTANTIATE_TEST_SUITE_P(
    Cases, OutcomeDraws,
    ::testing::Values(
        SDrawCase{"HitByPitch", {{S, 2000}}, TACTIC_SWING_AWAY, 0, 0, PA_HIT_BY_PITCH},
        SDrawCase{"Walk", {{S, 20000}}, TACTIC_SWING_AWAY, 0, 0, PA_WALK},
        SDrawCase{"Single", {{S, 200000}, {S, 50000}, {135, 50}}, TACTIC_SWING_AWAY, 0, 0, PA_SINGLE},
        SDrawCase{"Double", {{S, 200000}, {S, 50000}, {135, 110}}, TACTIC_SWING_AWAY, 0, 0, PA_DOUBLE},
        SDrawCase{"Triple", {{S, 200000}, {S, 50000}, {135, 123}}, TACTIC_SWING_AWAY, 0, 0, PA_TRIPLE},
        SDrawCase{"HomeRun", {{S, 200000}, {S, 50000}, {135, 130}}, TACTIC_SWING_AWAY, 0, 0, PA_HOME_RUN},
        SDrawCase{"Strikeout", {{S, 200000}, {S, 100000}}, TACTIC_SWING_AWAY, 0, 0, PA_STRIKEOUT},
        SDrawCase{"BallInPlay", {{S, 200000}, {S, 250000}}, TACTIC_SWING_AWAY, 0, 0, PA_BALL_IN_PLAY},
        // Two strikes cut hits to 46800, two balls raise them to 93600.
        SDrawCase{"TwoStrikesCutHits", {{S, 200000}, {S, 60000}}, TACTIC_SWING_AWAY, 0, 2, PA_STRIKEOUT},
        SDrawCase{"TwoBallsRaiseHits", {{S, 200000}, {S, 90000}, {135, 1}}, TACTIC_SWING_AWAY, 2, 0, PA_SINGLE},
        // Hit and run: no walk, no strikeout, and half the doubles become singles.
        SDrawCase{"HitAndRunHasNoWalk", {{S, 20000}, {S, 250000}}, TACTIC_HIT_AND_RUN, 0, 0, PA_BALL_IN_PLAY},
        SDrawCase{"HitAndRunHasNoStrikeout", {{S, 200000}, {S, 100000}}, TACTIC_HIT_AND_RUN, 0, 0, PA_BALL_IN_PLAY},
        SDrawCase{"HitAndRunStillHitsBatters", {{S, 2000}}, TACTIC_HIT_AND_RUN, 0, 0, PA_HIT_BY_PITCH},
        SDrawCase{"HitAndRunMovesDoublesToSingles", {{S, 200000}, {S, 50000}, {135, 112}}, TACTIC_HIT_AND_RUN, 0, 0,
                  PA_SINGLE}),
    [](const auto& info) { return std::string(info.param.Name); });

// The bands end on their last value: the draw equal to the hit-by-pitch
// weight hits the batter, the next one walks him; the draw equal to the sum
// of both still walks him.
TEST(OutcomeModel, EachBandEndsOnItsLastValue) {
    SOutcomeWeights w{};
    // Building each weight with RandomIntOf puts its band edge exactly at a raw value, so raw 300
    // is the last hit by pitch.
    w.HitByPitch = RandomIntOf(S, 300);
    // Subtracting the hit-by-pitch weight makes the cumulative walk band end at the value that raw
    // 3000 maps to.
    w.Walks = RandomIntOf(S, 3000) - w.HitByPitch;
    w.Strikeouts = S;
    const struct {
        int Raw;
        int Expected;
    } cases[] = {{300, PA_HIT_BY_PITCH}, {301, PA_WALK}, {3000, PA_WALK}};
    for (const auto& c : cases) {
        plat::ClearScriptedDraws();
        plat::ScriptRandomDraws({c.Raw});
        EXPECT_EQ(DrawOutcomeFromWeights(w, TACTIC_SWING_AWAY, 0, 0).Outcome, c.Expected) << c.Raw;
    }
    plat::ClearScriptedDraws();
    // Raw 3001 falls past the walk band, so a second draw (0) is needed to finish the plate
    // appearance.
    plat::ScriptRandomDraws({3001, 0});
    EXPECT_NE(DrawOutcomeFromWeights(w, TACTIC_SWING_AWAY, 0, 0).Outcome, PA_WALK);
    plat::ClearScriptedDraws();
}

TEST(OutcomeModel, CatcherInterferenceTakesFiveRawValuesInEvery32768) {
    plat::ClearScriptedDraws();
    // Raw values 0 and 4 lie among the five that give interference; 5 and 32767 do not.
    plat::ScriptRandomDraws({0, 4, 5, 32767});
    EXPECT_TRUE(DrawCatcherInterference());
    EXPECT_TRUE(DrawCatcherInterference());
    EXPECT_FALSE(DrawCatcherInterference());
    EXPECT_FALSE(DrawCatcherInterference());
}

TEST(OutcomeModel, FatigueAndWarmupRaiseWalksAndHits) {
    SOutcomeWeights w{80000, 0, 0, 0, 0, 60000, 20000, 0};
    SOutcomeWeights tired = w;
    // Thirty over raises hits and walks by 75 percent (80000 to 140000, 20000 to 35000) and leaves
    // strikeouts alone.
    ApplyFatigueToWeights(tired, 45);  // counts as 30 over
    EXPECT_EQ(tired.Hits, 140000);
    EXPECT_EQ(tired.Walks, 35000);
    EXPECT_EQ(tired.Strikeouts, 60000);
    // The warm-up penalty raises hits and walks by another 25 percent: 140000 to 175000 and 35000
    // to 43750.
    ApplyWarmupPenaltyToWeights(tired);
    EXPECT_EQ(tired.Hits, 175000);
    EXPECT_EQ(tired.Walks, 43750);

    SOutcomeWeights around = w;
    // Pitching around raises walks by 40 percent (20000 to 28000) and cuts hits by 10 percent
    // (80000 to 72000).
    ApplyTacticsToWeights(around, TACTIC_PITCH_AROUND, TACTIC_SWING_AWAY);
    EXPECT_EQ(around.Walks, 28000);
    EXPECT_EQ(around.Hits, 72000);
}

} // namespace
