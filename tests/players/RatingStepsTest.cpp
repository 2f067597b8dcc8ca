// Single development steps: rate moves, talent moves and their news lines.
#include <gtest/gtest.h>

#include "DevelopmentFixture.h"
#include "game/ScriptedDraws.h"
#include "players/DevelopmentProfile.h"
#include "players/RatingSteps.h"

namespace {

using RatingStepsTest = DevelopmentFixture;

constexpr int kHeads = 0;      // raw draw: CoinFlip() == 1, RandomInt(n) == 1
constexpr int kTails = 32767;  // raw draw: CoinFlip() == 0, RandomInt(n) == n

// Fixture players start each talent at 3, so one step up reads 4 and one down reads 2. A grade-5
// talent raised or a grade-1 talent lowered is left alone and writes no news. Each of the other
// four calls moves one grade and writes one line. Talent slots are not numbered like the rate
// groups: batter hits is slot 0 and doubles slot 1, pitcher walks slot 5 and strikeouts slot 4.
TEST_F(RatingStepsTest, TalentNewsLinesAndTheirLimits) {
    CPlayer& batter = NewPlayer(false, 30);
    CPlayer& pitcher = NewPlayer(true, 30);
    batter.TrueBattingTalent[0] = 5;  // hits
    RaiseTalent(batter, RATING_GROUP_HITS, team_);
    pitcher.TruePitchingTalent[5] = 1;  // walks
    LowerTalent(pitcher, RATING_GROUP_WALKS, team_);
    EXPECT_TRUE(DevelopmentNews().empty()) << "nothing at grade 5 up or grade 1 down";

    RaiseTalent(batter, RATING_GROUP_DOUBLES, team_);
    LowerTalent(batter, RATING_GROUP_STRIKEOUTS, team_);
    RaiseTalent(pitcher, RATING_GROUP_STRIKEOUTS, team_);
    LowerTalent(pitcher, RATING_GROUP_HOMERS, team_);
    const std::vector<std::string> expected = {
        "1   First1 Last1 increases his talent in hitting doubles!",
        "1   First1 Last1's talent in avoiding strikeouts drops...",
        "1   First2 Last2 increases his talent in getting strikeouts!",
        "1   First2 Last2's talent in avoiding homers drops...",
    };
    EXPECT_EQ(DevelopmentNews(), expected);
    EXPECT_EQ(batter.TrueBattingTalent[1], 4);
    EXPECT_EQ(batter.TrueBattingTalent[4], 2);
    EXPECT_EQ(pitcher.TruePitchingTalent[4], 4);
    EXPECT_EQ(pitcher.TruePitchingTalent[3], 2);
}

// The age, the value scripted for RandomInt(4), and whether the hits talent should fall from 3 to
// 2.
struct SpareCase {
    int age;
    int draw4;  // what RandomInt(4) gives
    bool lowered;
};

class LowerTalentAges : public DevelopmentFixture, public ::testing::WithParamInterface<SpareCase> {};

TEST_P(LowerTalentAges, TwentyOneToTwentyThreeAreSparedUnlessFour) {
    const SpareCase c = GetParam();
    CPlayer& p = NewPlayer(false, c.age);
    // Fixes the RandomInt(4) outcome. The cases show that ages 21 to 23 keep the talent unless the
    // draw is 4, while other ages lose it whatever the draw.
    ScriptRandomInts({{4, c.draw4}});
    LowerTalent(p, RATING_GROUP_HITS, team_);
    EXPECT_EQ(p.TrueBattingTalent[0], c.lowered ? 2 : 3);
}

// The cases cover both edges of the spared range. Age 22 is spared on 3 and lowered on 4, age 21
// is spared on 1, and ages 20 and 24 are lowered even on a draw of 1.
INSTANTIATE_TEST_SUITE_P(Ages, LowerTalentAges,
                         ::testing::Values(SpareCase{22, 3, false}, SpareCase{22, 4, true}, SpareCase{20, 1, true},
                                           SpareCase{24, 1, true}, SpareCase{21, 1, false}));

// At age 20 one coin flip landing heads cancels a walks rise. The script holds exactly that one
// draw and it must be used up. At 21 there is no gate, and a step of 3 lifts 40 walks to 63 on
// both sides.
TEST_F(RatingStepsTest, YoungBatterLosesTheRiseOnACoinFlip) {
    CPlayer& p = NewPlayer(false, 20);
    p.BattingRatesVsLeft.Walks = p.BattingRatesVsRight.Walks = 40;
    plat::ScriptRandomDraws({kHeads});
    RaiseBatterRatings(RATING_GROUP_WALKS, 3, p, team_);
    EXPECT_EQ(p.BattingRatesVsLeft.Walks, 40);
    EXPECT_EQ(plat::ScriptedDrawsLeft(), 0u);

    CPlayer& older = NewPlayer(false, 21);
    RaiseBatterRatings(RATING_GROUP_WALKS, 3, older, team_);  // no gate, no draw for walks
    EXPECT_EQ(older.BattingRatesVsLeft.Walks, 63);
    EXPECT_EQ(older.BattingRatesVsRight.Walks, 63);
}

// A hits rise that would leave the band moves no rate; a 25-year-old may gain
// talent instead, a 24-year-old never.
TEST_F(RatingStepsTest, FailedHitsRiseMayRaiseTalentPastTwentyFour) {
    // Both ages run the same scripted draws, so only the age decides whether the talent rises.
    for (const int age : {25, 24}) {
        CPlayer& p = NewPlayer(false, age);
        // 165 hits over 550 at-bats is .300. The scripted draws make the step 2, which would push
        // the split out of its band, so no rate moves.
        p.BattingRates.Hits = 165;  // .300, the top of grade 3
        const std::uint16_t split = p.BattingRatesVsLeft.Hits;
        // s + RandomInt(2) - 1 = 1 + 1; RandomInt(5) = 2; then chance A.
        ScriptRandomInts({{2, 2}, {5, 2}, {12, 1}});
        RaiseBatterRatings(RATING_GROUP_HITS, 1, p, team_);
        EXPECT_EQ(p.BattingRatesVsLeft.Hits, split);
        EXPECT_EQ(p.TrueBattingTalent[0], age == 25 ? 4 : 3) << age;
        // Cleared on each pass so that scripted values left unused by the 25-year-old cannot feed
        // the 24-year-old's run.
        plat::ClearScriptedDraws();
    }
}

// A step of 0 still takes RandomInt(2) and RandomInt(5) and moves the split hits to 152. The
// vs-right average is then 152 / 550, so hits and average agree.
TEST_F(RatingStepsTest, StepZeroStillMovesHitsThroughTheAdjustment) {
    CPlayer& p = NewPlayer(false, 28);
    ScriptRandomInts({{2, 2}, {5, 3}});
    RaiseBatterRatings(RATING_GROUP_HITS, 0, p, team_);
    EXPECT_EQ(p.BattingRatesVsLeft.Hits, 152);
    EXPECT_DOUBLE_EQ(p.BattingRatesVsRight.Average, 152 / 550.0);
}

// The drop of 2 is decided once and tested on each split line separately: vs-right 50 becomes 48,
// while vs-left 1 stays put.
TEST_F(RatingStepsTest, DropsNeverTakeARateBelowItsFloor) {
    CPlayer& p = NewPlayer(true, 30);
    p.TruePitchingTalent[4] = 1;  // strikeouts grade 1: band 20..40
    p.PitchingRates.Strikeouts = 60;
    p.PitchingRatesVsLeft.Strikeouts = 1;
    p.PitchingRatesVsRight.Strikeouts = 50;
    // Coin tails: s + 1 = 2; applied since 20 <= 60 - 2.
    plat::ScriptRandomDraws({kTails});
    LowerPitcherRatings(RATING_GROUP_STRIKEOUTS, 1, p, team_);
    EXPECT_EQ(p.PitchingRatesVsLeft.Strikeouts, 1) << "would reach 0";
    EXPECT_EQ(p.PitchingRatesVsRight.Strikeouts, 48);
}

// Raising and lowering pitcher triples leaves the vs-left count at 4 and the talent at 3, and
// writes no news, even though the overall line holds 9.
TEST_F(RatingStepsTest, PitchersTriplesNeverMove) {
    CPlayer& p = NewPlayer(true, 30);
    p.PitchingRates.Triples = 9;
    RaisePitcherRatings(RATING_GROUP_TRIPLES, 2, p, team_);
    LowerPitcherRatings(RATING_GROUP_TRIPLES, 2, p, team_);
    EXPECT_EQ(p.PitchingRatesVsLeft.Triples, 4);
    EXPECT_EQ(p.TruePitchingTalent[2], 3);
    EXPECT_TRUE(DevelopmentNews().empty());
}

// Shortstop has 10 games and keeps range 3 but loses 0.005 of fielding percentage. Second base has
// 11 games and drops in range from 2 to 1. Speed falls from 3 to 2, which the news shows as D.
TEST_F(RatingStepsTest, SpeedDurationAndRangeRoutines) {
    CPlayer& batter = NewPlayer(false, 30);
    batter.FieldingByPosition[6].Games = 10;  // shortstop, not enough games
    batter.FieldingByPosition[4].Games = 11;
    batter.FieldingRange[4] = 2;
    batter.FieldingPct[6] = 0.970;
    plat::ScriptRandomDraws({kHeads});  // speed
    LowerSpeedOrStealing(batter, team_);
    ScriptRandomInts({{15, 5}});  // 2B fell to 1, so only SS loses percentage
    LowerFieldingRange(batter, team_);
    EXPECT_EQ(batter.Speed, 2);
    EXPECT_EQ(batter.FieldingRange[6], 3);
    EXPECT_EQ(batter.FieldingRange[4], 1);
    EXPECT_NEAR(batter.FieldingPct[6], 0.965, 1e-9);

    // For a closer, the duration raise leaves the starter value at 1 and writes no news. The lower
    // takes the reliever duration from 5 to 4, which the news shows as B.
    CPlayer& closer = NewPlayer(true, 30);
    closer.PitcherRole = 3;
    closer.DurationAsReliever = 5;
    closer.DurationAsStarter = 1;
    RaisePitcherDuration(closer, team_);
    EXPECT_EQ(closer.DurationAsStarter, 1);
    LowerPitcherDuration(closer, team_);
    EXPECT_EQ(closer.DurationAsReliever, 4);

    const std::vector<std::string> expected = {
        "1   First1 Last1 speed drops to D ...",
        "1   First1 Last1 range at 2B drops to E ...",
        "1   First2 Last2 duration drops to B ...",
    };
    EXPECT_EQ(DevelopmentNews(), expected);
}

} // namespace
