/*
 * Pins down the arithmetic of ComputeMatchupRates with worked numbers. It covers how handed
 * averages become hit counts at 550 at-bats and how overall batting and pitching lines are
 * blended, capped and rounded. It checks how the vsLeft and overall arguments pick the line copied
 * into SplitBatting or SplitPitching. It also checks how a closer's role and a park's factors
 * adjust only that copied line.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "records/MatchupRates.h"
#include "records/Park.h"
#include "records/Player.h"

namespace {
std::unique_ptr<CPlayer> Batter(double vsRight, double vsLeft) {
    auto p = std::make_unique<CPlayer>();
    p->Position = POS_SHORTSTOP;
    p->BattingRatesVsRight.Average = vsRight;
    p->BattingRatesVsLeft.Average = vsLeft;
    return p;
}

std::unique_ptr<CPlayer> Pitcher(char throws, double vsRight, double vsLeft) {
    auto p = std::make_unique<CPlayer>();
    p->Position = POS_PITCHER;
    p->IsPitcher = 1;
    p->PitcherRole = 1;
    p->Throws = static_cast<std::uint8_t>(throws);
    p->PitchingRatesVsRight.OpponentAverage = vsRight;
    p->PitchingRatesVsLeft.OpponentAverage = vsLeft;
    return p;
}

void SetPitchingRates(SplitPitchingLine& line, int doubles, int triples, int homeRuns, int strikeouts, int walks,
                      int hitBatsmen) {
    line.Doubles = static_cast<std::uint8_t>(doubles);
    line.Triples = static_cast<std::uint8_t>(triples);
    line.HomeRuns = static_cast<std::uint8_t>(homeRuns);
    line.Strikeouts = static_cast<std::uint16_t>(strikeouts);
    line.Walks = static_cast<std::uint8_t>(walks);
    line.HitBatsmen = static_cast<std::uint8_t>(hitBatsmen);
}
} // namespace

// The overall average is (0.240 + 2 x 0.300) / 3 = 0.280. At 550 at-bats that is 154 hits, against
// 165 and 132 for the handed lines.
TEST(MatchupRates, OverallBattingAverageBlendsTwoToOneTowardsRightHanders) {
    auto p = Batter(0.300, 0.240);
    ComputeMatchupRates(*p, 0, 0, nullptr);
    EXPECT_NEAR(p->BattingRates.Average, 0.280, 1e-12);
    EXPECT_EQ(p->BattingRates.Hits, 154);
    EXPECT_EQ(p->BattingRatesVsRight.Hits, 165);
    EXPECT_EQ(p->BattingRatesVsLeft.Hits, 132);
    for (const SplitBattingLine* line : {&p->BattingRates, &p->BattingRatesVsLeft, &p->BattingRatesVsRight})
        EXPECT_EQ(line->AtBats, 550);
}

// 0.500 on both hands would blend to 0.500, but the overall average stops at 0.45 while the handed
// lines keep their values.
TEST(MatchupRates, OverallAverageIsCappedButHandedLinesAreNot) {
    auto p = Batter(0.500, 0.500);
    ComputeMatchupRates(*p, 0, 1, nullptr);
    EXPECT_DOUBLE_EQ(p->BattingRates.Average, 0.45);
    EXPECT_DOUBLE_EQ(p->BattingRatesVsRight.Average, 0.500);
    EXPECT_DOUBLE_EQ(p->BattingRatesVsLeft.Average, 0.500);
    EXPECT_EQ(p->SplitBatting.Hits, 248);  // round(0.45 x 550) = round(247.5)
}

// 0.0005 x 550 rounds to 0 hits, so both lines are given 30 hits, while the average is left as it
// was rather than recomputed from them.
TEST(MatchupRates, LineWithoutHitsGetsThirty) {
    auto p = Batter(0.0005, 0.0);
    ComputeMatchupRates(*p, 0, 0, nullptr);
    EXPECT_EQ(p->BattingRatesVsRight.Hits, 30);
    EXPECT_EQ(p->BattingRatesVsLeft.Hits, 30);
    EXPECT_DOUBLE_EQ(p->BattingRatesVsRight.Average, 0.0005);
}

TEST(MatchupRates, BattingCountsPlateAppearancesOnBaseAndSlugging) {
    auto p = Batter(0.300, 0.240);
    SplitBattingLine& r = p->BattingRatesVsRight;
    r.Doubles = 30;
    r.Triples = 5;
    r.HomeRuns = 20;
    r.Walks = 60;
    r.HitByPitch = 5;
    r.Strikeouts = 90;
    SplitBattingLine& l = p->BattingRatesVsLeft;
    l.Doubles = 21;
    l.Triples = 2;
    l.HomeRuns = 11;
    l.Walks = 40;
    l.HitByPitch = 7;
    l.Strikeouts = 120;
    ComputeMatchupRates(*p, 0, 0, nullptr);
    // Plate appearances are 550 at-bats + 60 walks + 5 hit by pitch = 615. Slugging counts total
    // bases as hits + doubles + 2 x triples + 3 x home runs = 265.
    EXPECT_EQ(r.PlateAppearances, 615);
    EXPECT_DOUBLE_EQ(r.OnBasePct, (165.0 + 5 + 60) / 615);
    EXPECT_DOUBLE_EQ(r.SluggingPct, (165.0 + 30 + 10 + 60) / 550);
    // Overall counts: round((L + 2R) / 3); HBP is the left-hand line's.
    const SplitBattingLine& o = p->BattingRates;
    EXPECT_EQ(o.Doubles, 27);     // 81 / 3
    EXPECT_EQ(o.Triples, 4);      // 12 / 3
    EXPECT_EQ(o.HomeRuns, 17);    // 51 / 3
    EXPECT_EQ(o.Walks, 53);       // 160 / 3 = 53.3
    EXPECT_EQ(o.Strikeouts, 100); // 300 / 3
    EXPECT_EQ(o.HitByPitch, 7);
    EXPECT_EQ(o.PlateAppearances, 610);
}

TEST(MatchupRates, PitcherHitsBlendByThrowingHand) {
    struct Case {
        char throws;
        int overallHits;
    };
    // Handed hits are 0.230 x 550 = 126.5 and 0.270 x 550 = 148.5, both rounded up. A
    // right-hander's overall 138 is the midpoint of the two. A left-hander's 134 matches weighting
    // the vs-right figure twice.
    for (const Case& c : {Case{'R', 138}, Case{'L', 134}}) {
        auto p = Pitcher(c.throws, 0.230, 0.270);
        ComputeMatchupRates(*p, 0, 0, nullptr);
        EXPECT_EQ(p->PitchingRatesVsRight.Hits, 127) << c.throws;  // 126.5 rounds up
        EXPECT_EQ(p->PitchingRatesVsLeft.Hits, 149) << c.throws;   // 148.5 rounds up
        EXPECT_EQ(p->PitchingRates.Hits, c.overallHits) << c.throws;
        EXPECT_DOUBLE_EQ(p->PitchingRates.OpponentAverage, c.overallHits / 550.0) << c.throws;
    }
}

TEST(MatchupRates, OverallPitchingLineGetsInningsAndComponentEra) {
    auto p = Pitcher('R', 0.250, 0.250);
    for (SplitPitchingLine* line : {&p->PitchingRatesVsRight, &p->PitchingRatesVsLeft, &p->PitchingRates})
        SetPitchingRates(*line, 25, 3, 15, 100, 50, 5);
    ComputeMatchupRates(*p, 0, 1, nullptr);
    const SplitPitchingLine& o = p->PitchingRates;
    // An average of 0.250 gives 137.5 hits, rounded to 138. Batters faced are 550 + 50 walks + 5
    // hit batsmen = 605. Innings are (560 - 138) / 3 = 140.7, rounded to 141.
    EXPECT_EQ(o.Hits, 138);
    EXPECT_EQ(o.BattersFaced, 605);
    EXPECT_EQ(o.Innings, 141);  // round((560 - 138) / 3)
    EXPECT_NEAR(o.Era, 3.856768, 1e-6);
    EXPECT_DOUBLE_EQ(p->SplitPitching.Era, o.Era);

    // A non-pitcher's overall line keeps whatever ERA it held.
    p->IsPitcher = 0;
    p->PitchingRates.Era = 1.25;
    ComputeMatchupRates(*p, 0, 1, nullptr);
    EXPECT_DOUBLE_EQ(p->PitchingRates.Era, 1.25);
}

TEST(MatchupRates, HitsThatLeaveNoInningsGiveADefinedEra) {
    // 1.018 x 550 = 559.9 rounds to 560 hits, leaving (560 - 560) / 3 = 0 innings, for which the
    // ERA is the fixed kEraWithoutInnings.
    auto p = Pitcher('R', 1.018, 1.018);  // 560 hits per 550
    ComputeMatchupRates(*p, 0, 1, nullptr);
    EXPECT_EQ(p->PitchingRates.Innings, 0);
    EXPECT_DOUBLE_EQ(p->PitchingRates.Era, kEraWithoutInnings);
}

TEST(MatchupRates, ChoosesTheLinesOfTheMatchup) {
    auto p = Batter(0.300, 0.240);
    auto& rates = *p;
    ComputeMatchupRates(rates, 1, 0, nullptr);
    EXPECT_DOUBLE_EQ(p->SplitBatting.Average, 0.240);
    ComputeMatchupRates(rates, 0, 0, nullptr);
    EXPECT_DOUBLE_EQ(p->SplitBatting.Average, 0.300);
    ComputeMatchupRates(rates, 1, 1, nullptr);
    EXPECT_NEAR(p->SplitBatting.Average, 0.280, 1e-12);
    ComputeMatchupRates(rates, 0, 1, nullptr);
    EXPECT_NEAR(p->SplitBatting.Average, 0.280, 1e-12);
}

// For a closer (role 3) the copied line is made harder to hit. 0.250 becomes 0.225, home runs 20
// become 19, walks 60 become 57 and strikeouts 100 become 105.
TEST(MatchupRates, CloserScratchLineIsHarderToHit) {
    auto p = Pitcher('R', 0.250, 0.250);
    p->PitcherRole = 3;
    SetPitchingRates(p->PitchingRatesVsRight, 20, 2, 20, 100, 60, 3);
    ComputeMatchupRates(*p, 0, 0, nullptr);
    EXPECT_NEAR(p->SplitPitching.OpponentAverage, 0.225, 1e-12);
    EXPECT_EQ(p->SplitPitching.HomeRuns, 19);
    EXPECT_EQ(p->SplitPitching.Strikeouts, 105);
    EXPECT_EQ(p->SplitPitching.Walks, 57);
    // The rate line itself is not touched.
    EXPECT_EQ(p->PitchingRatesVsRight.HomeRuns, 20);
    EXPECT_DOUBLE_EQ(p->PitchingRatesVsRight.OpponentAverage, 0.250);
}

// Each factor's distance from 100 counts half. HR factor 140 scales by 1.2, doubles 120 by 1.1,
// triples 60 by 0.8 and the average factor 80 by 0.9, so 0.250 becomes 0.225.
TEST(MatchupRates, ParkMovesRatesByHalfTheFactorsDistance) {
    CPark park;
    park.AvgFactorVsRight = 100;
    park.AvgFactorVsLeft = 80;
    park.DoublesFactor = 120;
    park.TriplesFactor = 60;
    park.HrFactorVsRight = 100;
    park.HrFactorVsLeft = 140;

    auto pitcher = Pitcher('R', 0.250, 0.250);
    SetPitchingRates(pitcher->PitchingRatesVsLeft, 30, 5, 20, 100, 50, 4);
    ComputeMatchupRates(*pitcher, 1, 0, &park);
    EXPECT_EQ(pitcher->SplitPitching.HomeRuns, 24);  // round(20 x 1.2)
    EXPECT_EQ(pitcher->SplitPitching.Doubles, 33);   // round(30 x 1.1)
    EXPECT_EQ(pitcher->SplitPitching.Triples, 4);    // round(5 x 0.8)
    EXPECT_NEAR(pitcher->SplitPitching.OpponentAverage, 0.225, 1e-12);
    EXPECT_EQ(pitcher->SplitPitching.Hits, 138);     // not recomputed after the park

    // The overall lines are taken, but the factors still follow vsLeft.
    SetPitchingRates(pitcher->PitchingRatesVsRight, 30, 5, 20, 100, 50, 4);
    ComputeMatchupRates(*pitcher, 1, 1, &park);
    EXPECT_EQ(pitcher->SplitPitching.HomeRuns, 24);
    // With vsLeft 0 the right-hand HR factor of 100 applies, so the 20 home runs stay.
    ComputeMatchupRates(*pitcher, 0, 1, &park);
    EXPECT_EQ(pitcher->SplitPitching.HomeRuns, 20);

    // A batter's own line is adjusted instead.
    auto batter = Batter(0.300, 0.300);
    batter->BattingRatesVsLeft.HomeRuns = 30;
    ComputeMatchupRates(*batter, 1, 0, &park);
    // The batter's 30 home runs against left-handers scale by 1.2 to 36, and his 0.300 by 0.9 to
    // 0.270, while his own rate line keeps 30.
    EXPECT_EQ(batter->SplitBatting.HomeRuns, 36);
    EXPECT_NEAR(batter->SplitBatting.Average, 0.270, 1e-12);
    EXPECT_EQ(batter->BattingRatesVsLeft.HomeRuns, 30);
}

// Factors at the 16-bit limits would scale counts far beyond their fields. The results are held at
// 255 and 0, and the average stays finite.
TEST(MatchupRates, ExtremeParkFactorsStayWithinTheFields) {
    CPark park;
    park.AvgFactorVsRight = 32767;
    park.DoublesFactor = 32767;
    park.TriplesFactor = -32768;
    park.HrFactorVsRight = 32767;
    auto batter = Batter(0.300, 0.300);
    batter->BattingRatesVsRight.Doubles = 40;
    batter->BattingRatesVsRight.Triples = 5;
    batter->BattingRatesVsRight.HomeRuns = 30;
    ComputeMatchupRates(*batter, 0, 0, &park);
    EXPECT_EQ(batter->SplitBatting.Doubles, 255);
    EXPECT_EQ(batter->SplitBatting.Triples, 0);
    EXPECT_EQ(batter->SplitBatting.HomeRuns, 255);
    EXPECT_TRUE(std::isfinite(batter->SplitBatting.Average));
}
