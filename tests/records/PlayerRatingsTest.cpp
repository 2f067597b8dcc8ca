/*
 * Checks the rating and value functions from PlayerRatings against hand-worked numbers. Each test
 * builds a fresh player with NewPlayer and fills one or more rate lines with SetBattingRates or
 * SetPitchingRates. It then calls ComputeDisplayRatings, ComputeFiveStepRatings, RateSplitEra,
 * ComputePlayerValues or GetFieldingRating and compares the arrays and fields they write.
 * Six-element rating arrays follow the order of the helpers' arguments: average, doubles, triples,
 * home runs, strikeouts, walks. Value tests run ComputeDisplayRatings first because
 * ComputePlayerValues reads the display ratings that call fills in.
 */
#include <gtest/gtest.h>

#include <memory>

#include "records/MatchupRates.h"
#include "records/Player.h"
#include "records/PlayerRatings.h"

namespace {
// Returns a heap player with position, pitcher flag and right-handed throwing and batting set; the
// flag is 1 only for POS_PITCHER, and every other field keeps its value-initialized state.
std::unique_ptr<CPlayer> NewPlayer(int position) {
    auto p = std::make_unique<CPlayer>();
    p->Position = static_cast<std::int16_t>(position);
    p->IsPitcher = position == POS_PITCHER ? 1 : 0;
    p->Throws = 'R';
    p->Bats = 'R';
    return p;
}

// The casts truncate, so counts must fit the field widths: up to 255 for doubles, triples, home
// runs and walks and 65535 for strikeouts, the exact limits the cap cases use.
void SetBattingRates(SplitBattingLine& line, double average, int doubles, int triples, int homeRuns, int strikeouts,
                     int walks) {
    line.Average = average;
    line.Doubles = static_cast<std::uint8_t>(doubles);
    line.Triples = static_cast<std::uint8_t>(triples);
    line.HomeRuns = static_cast<std::uint8_t>(homeRuns);
    line.Strikeouts = static_cast<std::uint16_t>(strikeouts);
    line.Walks = static_cast<std::uint8_t>(walks);
}

// Same as SetBattingRates but for a pitching line, where the average goes into OpponentAverage.
void SetPitchingRates(SplitPitchingLine& line, double average, int doubles, int triples, int homeRuns,
                      int strikeouts, int walks) {
    line.OpponentAverage = average;
    line.Doubles = static_cast<std::uint8_t>(doubles);
    line.Triples = static_cast<std::uint8_t>(triples);
    line.HomeRuns = static_cast<std::uint8_t>(homeRuns);
    line.Strikeouts = static_cast<std::uint16_t>(strikeouts);
    line.Walks = static_cast<std::uint8_t>(walks);
}
} // namespace

// Feeds only the vs-left batting line and checks only the vs-left ratings. The first element
// scales from .150 at 0 to .300 at 6; doubles reach 10 at 56, home runs at 40 and walks at 120,
// while strikeouts run downward, 95 giving 5 and 300 giving 0. The last case shows the uncapped
// scales passing 10: 255 home runs give 64 where 40 give 10.
TEST(DisplayRatings, BattingScales) {
    struct Case {
        double average;
        int doubles, triples, homeRuns, strikeouts, walks;
        std::uint8_t expected[6];
    };
    const Case cases[] = {
        {0.300, 28, 10, 20, 95, 60, {6, 5, 10, 5, 5, 5}},
        {0.150, 0, 30, 0, 0, 0, {0, 0, 20, 0, 10, 0}},  // 3B capped at 20; no strikeouts is 10
        {0.420, 56, 0, 40, 300, 120, {10, 10, 0, 10, 0, 10}},
        {0.100, 255, 255, 255, 0, 255, {0, 46, 20, 64, 10, 21}},  // only 3B and SO have caps
    };
    for (const Case& c : cases) {
        auto p = NewPlayer(POS_FIRST_BASE);
        SetBattingRates(p->BattingRatesVsLeft, c.average, c.doubles, c.triples, c.homeRuns, c.strikeouts, c.walks);
        ComputeDisplayRatings(*p);
        // The message prints the average and element index so a failing case can be found in the
        // table.
        for (int e = 0; e < 6; ++e) EXPECT_EQ(p->BattingRatingsVsLeft[e], c.expected[e]) << c.average << " element " << e;
    }
}

// Pitching scales run the other way from batting for every element but strikeouts: a .150 average
// with nothing allowed and 190 strikeouts gives 10 everywhere, and .400 with 84 doubles, 20
// triples, 60 home runs, no strikeouts and 180 walks gives 0 everywhere.
TEST(DisplayRatings, PitchingScales) {
    struct Case {
        double average;
        int doubles, triples, homeRuns, strikeouts, walks;
        std::uint8_t expected[6];
    };
    const Case cases[] = {
        {0.250, 28, 5, 20, 95, 60, {6, 5, 5, 5, 5, 5}},
        {0.150, 0, 0, 0, 190, 0, {10, 10, 10, 10, 10, 10}},
        {0.400, 84, 20, 60, 0, 180, {0, 0, 0, 0, 0, 0}},
        {0.300, 0, 0, 0, 65535, 0, {4, 10, 10, 10, 255, 10}},  // a huge K rate stops at the byte's limit
    };
    for (const Case& c : cases) {
        auto p = NewPlayer(POS_PITCHER);
        // Only the vs-right pitching line is set and only the vs-right ratings are checked.
        SetPitchingRates(p->PitchingRatesVsRight, c.average, c.doubles, c.triples, c.homeRuns, c.strikeouts, c.walks);
        ComputeDisplayRatings(*p);
        for (int e = 0; e < 6; ++e)
            EXPECT_EQ(p->PitchingRatingsVsRight[e], c.expected[e]) << c.average << " element " << e;
    }
}

// BattingRates is never set here, yet the overall first element is expected at the rating of a
// .280 average, between the .300 and .240 split lines.
TEST(DisplayRatings, EveryGroupFromItsOwnLineAndShownTalentCopied) {
    auto p = NewPlayer(POS_CATCHER);
    SetBattingRates(p->BattingRatesVsRight, 0.300, 28, 5, 20, 95, 60);
    SetBattingRates(p->BattingRatesVsLeft, 0.240, 28, 5, 20, 95, 60);
    for (int e = 0; e < 6; ++e) {
        p->TrueBattingTalent[e] = static_cast<std::uint8_t>(e + 1);
        // The true pitching talent runs 5, 4, 3, 2, 1, 5, all nonzero, so a 0 in the shown triples
        // slot can only come from the copy leaving it out.
        p->TruePitchingTalent[e] = static_cast<std::uint8_t>(5 - e % 5);
    }
    ComputeDisplayRatings(*p);
    EXPECT_EQ(p->BattingRatingsVsRight[0], 6);
    EXPECT_EQ(p->BattingRatingsVsLeft[0], 4);  // (240 - 150) / 2.5 = 36
    EXPECT_EQ(p->BattingRatings[0], 5);        // overall .280: 52 -> 5
    for (int e = 0; e < 6; ++e) EXPECT_EQ(p->BattingTalent[e], p->TrueBattingTalent[e]);
    // The shown pitching talent for triples is zeroed rather than copied; the other five elements
    // match the true talent.
    EXPECT_EQ(p->PitchingTalent[2], 0);
    for (int e : {0, 1, 3, 4, 5}) EXPECT_EQ(p->PitchingTalent[e], p->TruePitchingTalent[e]);
}

// ComputeFiveStepRatings maps the overall lines to true talent steps 1 to 5. Each case sits at or
// just below a boundary: .199 gives 1, .200 gives 2, .349 gives 4 and .350 gives 5, so a value
// equal to a boundary already takes the higher step. Batting strikeouts run backward, 39 giving 5
// and 160 giving 1.
TEST(FiveStepRatings, FirstThresholdBelowPicksTheStep) {
    struct Case {
        double average;
        int doubles, triples, homeRuns, strikeouts, walks;
        std::uint8_t batting[6];
    };
    const Case cases[] = {
        {0.199, 10, 1, 7, 39, 23, {1, 1, 1, 1, 5, 1}},
        {0.20, 11, 2, 8, 40, 24, {2, 2, 2, 2, 4, 2}},
        {0.25, 22, 4, 16, 80, 48, {3, 3, 3, 3, 3, 3}},
        {0.349, 43, 7, 31, 159, 95, {4, 4, 4, 4, 2, 4}},
        {0.35, 44, 8, 32, 160, 96, {5, 5, 5, 5, 1, 5}},
    };
    for (const Case& c : cases) {
        auto p = NewPlayer(POS_LEFT_FIELD);
        SetBattingRates(p->BattingRates, c.average, c.doubles, c.triples, c.homeRuns, c.strikeouts, c.walks);
        // The same numbers go into both overall lines so one table checks the batting steps and,
        // mirrored, the pitching ones.
        SetPitchingRates(p->PitchingRates, c.average, c.doubles, c.triples, c.homeRuns, c.strikeouts, c.walks);
        ComputeFiveStepRatings(*p);
        for (int e = 0; e < 6; ++e) {
            EXPECT_EQ(p->TrueBattingTalent[e], c.batting[e]) << c.average << " element " << e;
            // Pitching steps run the other way, except strikeouts.
            EXPECT_EQ(p->TruePitchingTalent[e], 6 - c.batting[e]) << c.average << " element " << e;
            EXPECT_EQ(p->BattingTalent[e], p->TrueBattingTalent[e]);
        }
        // As with display ratings, the shown pitching triples talent stays 0 while the strikeout
        // talent is copied.
        EXPECT_EQ(p->PitchingTalent[2], 0);
        EXPECT_EQ(p->PitchingTalent[4], p->TruePitchingTalent[4]);
    }
}

// RateSplitEra reads SplitPitching.Era and writes EraRating from 10 down to 0. Each band includes
// its lower edge and excludes its upper one, so 2.0 is already 9 and 6.8 is already 0; any ERA
// below 2.0, a negative one included, gives 10.
TEST(RateSplitEra, BandsAreHalfOpenAtTheTop) {
    const std::pair<double, int> cases[] = {{1.99, 10}, {2.0, 9},  {2.49, 9}, {2.5, 8},  {2.9, 7},  {3.5, 6},
                                            {4.1, 5},   {4.7, 4},  {5.0, 3},  {5.6, 2},  {6.2, 1},  {6.79, 1},
                                            {6.8, 0},   {99.0, 0}, {-1.0, 10}};
    for (const auto& [era, rating] : cases) {
        auto p = NewPlayer(POS_PITCHER);
        p->SplitPitching.Era = era;
        RateSplitEra(*p);
        EXPECT_EQ(p->EraRating, rating) << era;
    }
}

// The second and third arguments are the walk and strikeout ratings, as the call in
// RoleAndWorkloadDiscounts passes elements 5 and 4. The 3.00 case earns a 50 bonus the 4.60 case
// lacks; 2.00 with top ratings already reaches 500, and ERAs of 0.5 or below, zero and negatives
// included, are expected to give 500 outright.
TEST(PitcherValue, ComesFromEraAndWalkAndStrikeoutRatings) {
    EXPECT_EQ(PitcherValueFromEra(3.00, 6, 5), 451);  // round(187 + 24 + 10) + 180 + 50
    EXPECT_EQ(PitcherValueFromEra(4.60, 5, 5), 332);  // round(121.96 + 30) + 180, no bonus
    EXPECT_EQ(PitcherValueFromEra(2.00, 10, 10), 500);
    EXPECT_EQ(PitcherValueFromEra(0.5, 0, 0), 500);   // no division by an ERA of 0.5 or less
    EXPECT_EQ(PitcherValueFromEra(-0.56, 0, 0), 500);
}

TEST(PitcherValue, RoleAndWorkloadDiscounts) {
    // Builds a 25-year-old pitcher of the given role with identical split lines and 5 hit batsmen
    // in every line, then fills the display ratings the value step reads.
    auto make = [](int role) {
        auto p = NewPlayer(POS_PITCHER);
        p->PitcherRole = static_cast<std::uint8_t>(role);
        p->Age = 25;
        for (SplitPitchingLine* line : {&p->PitchingRatesVsLeft, &p->PitchingRatesVsRight})
            SetPitchingRates(*line, 0.250, 25, 3, 15, 100, 50);
        p->PitchingRatesVsLeft.HitBatsmen = p->PitchingRatesVsRight.HitBatsmen = p->PitchingRates.HitBatsmen = 5;
        ComputeDisplayRatings(*p);
        return p;
    };
    // Component ERA of these lines is 3.8568: rating 6, bonus 20.
    auto starter = make(1);
    // With 10 starts and 25 innings last season, the starter's adjusted values are expected to
    // equal the unadjusted ones.
    starter->LastYearPitching.GamesStarted = 10;
    starter->LastYearPitching.Innings = 25;
    ComputePlayerValues(*starter);
    // PitchingRates.Era is read after both computations have run, so the expected value uses the
    // ERA they left in the overall line.
    const int overall = PitcherValueFromEra(starter->PitchingRates.Era, starter->PitchingRatings[5],
                                            starter->PitchingRatings[4]);
    EXPECT_EQ(starter->Value, overall);
    EXPECT_EQ(starter->AdjustedValue, overall);
    EXPECT_EQ(starter->EraRating, 6);
    const std::uint8_t* left = starter->PitchingRatingsVsLeft;
    // The vs-left value weights the vs-left ratings 15, 2, 4, 5 and 2 for average, doubles, home
    // runs, walks and strikeouts; triples do not count.
    const int leftValue = 15 * left[0] + 2 * left[1] + 4 * left[3] + 5 * left[5] + 2 * left[4];
    EXPECT_EQ(starter->ValueVsLeft, leftValue);
    EXPECT_EQ(starter->AdjustedValueVsLeft, leftValue);

    auto reliever = make(2);  // no starter's workload last season
    ComputePlayerValues(*reliever);
    // Adding 0.5 before the int cast rounds these positive values half up; the reliever keeps 65
    // percent of the overall value.
    const int relieverValue = static_cast<int>(overall * 0.65 + 0.5);
    EXPECT_EQ(reliever->Value, relieverValue);
    // The adjusted values take a further factor of 0.7: the overall one on top of the 65 percent,
    // the vs-left one applied to the undiscounted split value.
    EXPECT_EQ(reliever->AdjustedValue, static_cast<int>(relieverValue * 0.7 + 0.5));
    EXPECT_EQ(reliever->AdjustedValueVsLeft, static_cast<int>(leftValue * 0.7 + 0.5));

    auto closer = make(3);  // ERA 3.86 is below 4.0
    ComputePlayerValues(*closer);
    // A closer keeps 75 percent of the overall value.
    EXPECT_EQ(closer->Value, static_cast<int>(overall * 0.75 + 0.5));
}

// Only role, age and true pitching talent are set, with no rate lines or display ratings, and the
// test checks that ValuePlusPotential is the plain sum of Value and potential.
TEST(PitcherValue, PotentialByRoleAndAge) {
    struct Case {
        int role, age, potential;
    };
    // Talent 3 everywhere: 22*3 + 4*3 + 8*3 + 10*3 + 5*3 = 147.
    const Case cases[] = {
        {1, 25, 294}, {1, 26, 265}, {1, 36, 225}, {1, 39, 158},
        {2, 25, 206},  // round(147 x 0.7) = 103, x 2
        {3, 25, 236},  // round(147 x 0.8) = 118, x 2
    };
    for (const Case& c : cases) {
        auto p = NewPlayer(POS_PITCHER);
        p->PitcherRole = static_cast<std::uint8_t>(c.role);
        p->Age = static_cast<std::int16_t>(c.age);
        for (auto& step : p->TruePitchingTalent) step = 3;
        ComputePlayerValues(*p);
        EXPECT_EQ(p->PotentialValue, c.potential) << c.role << "/" << c.age;
        EXPECT_EQ(p->ValuePlusPotential, p->Value + c.potential);
    }
}

// A hitter with 150 hits in 550 at bats, 30 doubles, 4 triples, 25 home runs, 100 strikeouts and
// 60 walks gives a vs-right batting value of 353, the base the next test builds on.
TEST(BatterValue, BattingValueFromHitsPowerAndAverage) {
    auto p = NewPlayer(POS_DESIGNATED_HITTER);
    SetBattingRates(p->BattingRatesVsRight, 150.0 / 550.0, 30, 4, 25, 100, 60);
    ComputePlayerValues(*p);
    EXPECT_EQ(p->BattingValueVsRight, 353);
}

TEST(BatterValue, FieldingRunningPositionCapAndBonus) {
    auto p = NewPlayer(POS_SHORTSTOP);
    SetBattingRates(p->BattingRatesVsRight, 150.0 / 550.0, 30, 4, 25, 100, 60);
    SetBattingRates(p->BattingRatesVsLeft, 150.0 / 550.0, 30, 4, 25, 100, 60);
    p->FieldingRange[POS_SHORTSTOP] = 4;
    p->Speed = 3;
    p->StealingAbility = 2;
    p->IsRegular = 1;
    ComputeDisplayRatings(*p);
    ComputePlayerValues(*p);
    // Speed 3 and stealing ability 2 give a baserunning value of 13.
    EXPECT_EQ(p->BaserunningValue, 13);
    // 353 + 4 x 4 + 2 x 3 + 2 x 2 = 379, x 1.02 = 386.58
    EXPECT_EQ(p->ValueVsRight, 387);
    // Both split lines are identical, so both split values and the overall one come out at 387.
    EXPECT_EQ(p->ValueVsLeft, 387);
    EXPECT_EQ(p->Value, 387);
    EXPECT_EQ(p->AdjustedValue, 387);

    p->IsRegular = 0;  // unproven: only the overall value is discounted
    ComputePlayerValues(*p);
    // 310 matches 387 x 0.8 rounded, while the split adjusted value stays at 387.
    EXPECT_EQ(p->AdjustedValue, 310);
    EXPECT_EQ(p->AdjustedValueVsRight, 387);

    // Below 340 a good average rating earns 25, a very good one 40.
    auto weak = NewPlayer(POS_DESIGNATED_HITTER);
    SetBattingRates(weak->BattingRatesVsRight, 0.280, 10, 0, 2, 100, 30);
    SetBattingRates(weak->BattingRatesVsLeft, 0.280, 10, 0, 2, 100, 30);
    weak->IsRegular = 1;
    ComputeDisplayRatings(*weak);
    ComputePlayerValues(*weak);
    const int base = weak->Value;
    // The override survives the second ComputePlayerValues call, so that call reads the display
    // ratings without recomputing them; raising the .280 line's rating to 7 moves the bonus from
    // 25 to 40.
    weak->BattingRatings[0] = 7;
    ComputePlayerValues(*weak);
    EXPECT_EQ(weak->Value, base + 15);
}

// Only age and true batting talent are set; the four ages fall in different age steps, and the
// expected potential falls from 340 at 25 to 182 at 39.
TEST(BatterValue, PotentialPassesThroughTheAgeSteps) {
    struct Case {
        int age, potential;
    };
    // Talent 3 everywhere: 55 x 3 = 165; shortstop x 1.03 = 170; x 2 = 340.
    for (const Case& c : {Case{25, 340}, Case{26, 306}, Case{36, 260}, Case{39, 182}}) {
        auto p = NewPlayer(POS_SHORTSTOP);
        p->Age = static_cast<std::int16_t>(c.age);
        for (auto& step : p->TrueBattingTalent) step = 3;
        ComputePlayerValues(*p);
        EXPECT_EQ(p->PotentialValue, c.potential) << c.age;
    }
}

// GetFieldingRating returns the stored range at the player's own position and a derived rating
// elsewhere. A shortstop rated 4 gives 3 at second base and left field and 1 at first, a center
// fielder rated 5 gives 4 in right, a catcher rated 3 gives 2 at first, and a designated hitter
// gives 1 at first; the other listed moves give 0. A player whose own range is 0 gets -1, and
// positions 0 and 10 give 0.
TEST(FieldingRating, FallbacksByPosition) {
    struct Case {
        int primary;
        int rangeAtPrimary;
        int askedPosition;
        int expected;
    };
    const Case cases[] = {
        {POS_SHORTSTOP, 4, POS_SHORTSTOP, 4},
        {POS_SHORTSTOP, 4, POS_SECOND_BASE, 3},
        {POS_SHORTSTOP, 4, POS_LEFT_FIELD, 3},
        {POS_SHORTSTOP, 4, POS_FIRST_BASE, 1},
        {POS_SHORTSTOP, 4, POS_CATCHER, 0},
        {POS_CENTER_FIELD, 5, POS_RIGHT_FIELD, 4},
        {POS_CENTER_FIELD, 5, POS_THIRD_BASE, 0},
        {POS_CATCHER, 3, POS_FIRST_BASE, 2},
        {POS_CATCHER, 3, POS_LEFT_FIELD, 0},
        {POS_PITCHER, 3, POS_FIRST_BASE, 0},
        {POS_PITCHER, 3, POS_SHORTSTOP, 0},
        {POS_FIRST_BASE, 3, POS_LEFT_FIELD, 0},
        {POS_DESIGNATED_HITTER, 0, POS_FIRST_BASE, 1},
        {POS_DESIGNATED_HITTER, 0, POS_LEFT_FIELD, 0},
        {POS_SECOND_BASE, 0, POS_SHORTSTOP, -1},  // no rating at his own position
        {POS_SHORTSTOP, 4, 0, 0},
        {POS_SHORTSTOP, 4, 10, 0},
    };
    for (const Case& c : cases) {
        auto p = NewPlayer(c.primary);
        // Primaries past POS_RIGHT_FIELD get no stored range; the table gives them 0 anyway.
        if (c.primary <= POS_RIGHT_FIELD) p->FieldingRange[c.primary] = static_cast<std::uint8_t>(c.rangeAtPrimary);
        EXPECT_EQ(GetFieldingRating(*p, c.askedPosition), c.expected)
            << "primary " << c.primary << " at " << c.askedPosition;
    }
}
