/*
 * Checks the routines that turn a player's overall rates into vs-left and vs-right lines, give
 * pitchers weak batting, apply the rookie and fill-in level handicaps, and fit a player to a farm
 * level. Where a case needs a particular random outcome, the first test scripts the raw draws and
 * clears them at the end. The pitcher test instead seeds the generator and checks ranges over 400
 * players. Expected counts are written as the same arithmetic the routines should do: a rate times
 * its factors, plus 0.5, truncated.
 */
#include <gtest/gtest.h>

#include "players/RateSplits.h"
#include "platform/Random.h"
#include "records/Player.h"

namespace {
// Draw 32767 makes RandomInt(100) give 100, so the shift c is 0.050.
constexpr int kShiftPlusFifty = 32767;

// Every caller gets the same fixed counts (100 strikeouts, 20 homers and so on) and differs only
// in handedness and average, so the count checks below scale these numbers.
CPlayer BatterHitting(char bats, double average) {
    CPlayer p;
    p.Bats = static_cast<std::uint8_t>(bats);
    p.BattingRates.Average = average;
    p.BattingRates.Strikeouts = 100;
    p.BattingRates.Doubles = 40;
    p.BattingRates.Triples = 4;
    p.BattingRates.HomeRuns = 20;
    p.BattingRates.Walks = 60;
    return p;
}
} // namespace

TEST(SplitBattingRates, HandednessAndShiftGiveTheSplitFactors) {
    // Expected multipliers for the vs-left and vs-right lines of each batting side under the
    // scripted shift draw.
    struct Case {
        char bats;
        double left, right;
    };
    for (const Case& c : {Case{'R', 1.00, 1.025}, Case{'L', 0.85, 1.10}}) {
        CPlayer p = BatterHitting(c.bats, 0.300);
        // Scripted again for each case so that both splits see the same shift draw.
        plat::ScriptRandomDraws({kShiftPlusFifty});
        SplitBattingRates(p);
        EXPECT_DOUBLE_EQ(p.BattingRatesVsLeft.Average, 0.300 * c.left) << c.bats;
        EXPECT_DOUBLE_EQ(p.BattingRatesVsRight.Average, 0.300 * c.right) << c.bats;
        // Counts are expected rounded half up: for 'L' the vs-left homers are int(20 x 0.85 + 0.5)
        // = int(17.5) = 17.
        EXPECT_EQ(p.BattingRatesVsLeft.HomeRuns, static_cast<int>(20 * c.left + 0.5));
        EXPECT_EQ(p.BattingRatesVsRight.Strikeouts, static_cast<int>(100 * c.right + 0.5));
        // Hits come from the average over 550 at-bats: for 'R', 0.300 x 1.025 x 550 = 169.125, and
        // adding 0.5 and truncating gives 169.
        EXPECT_EQ(p.BattingRatesVsRight.Hits, static_cast<int>(0.300 * c.right * 550 + 0.5));
        // A batter pitches like nobody.
        for (const SplitPitchingLine* line : {&p.PitchingRates, &p.PitchingRatesVsLeft, &p.PitchingRatesVsRight}) {
            // The overall line and both split lines must hold these values for a non-pitcher,
            // whatever his handedness.
            EXPECT_DOUBLE_EQ(line->OpponentAverage, 0.400);
            EXPECT_EQ(line->Doubles, 50);
            EXPECT_EQ(line->HomeRuns, 40);
            EXPECT_EQ(line->Walks, 130);
        }
    }
    // Leaves no scripted draws queued for later tests that use the real generator.
    plat::ClearScriptedDraws();
}

TEST(SplitPitchingRates, PitchersBatWeaklyAndKeepTheirMishapRates) {
    // The fixed seed makes the 400 random pitchers reproducible; the loop alternates the throwing
    // hand and cycles the role through 1, 2 and 3.
    plat::SeedRandom(5);
    for (int i = 0; i < 400; ++i) {
        CPlayer p;
        p.IsPitcher = 1;
        p.Throws = i % 2 ? 'R' : 'L';
        p.PitcherRole = static_cast<std::uint8_t>(1 + i % 3);
        p.PitchingRates.OpponentAverage = 0.260;
        p.PitchingRates.Balks = 2;
        p.PitchingRates.WildPitches = 7;
        p.PitchingRates.HitBatsmen = 5;
        SplitPitchingRates(p);
        const double average = p.BattingRatesVsLeft.Average;
        // A pitcher's batting average is the same on both sides. It lies between 0.051 and 0.200
        // for role 1, or 0.100 for the other roles. The 1e-9 slack absorbs floating-point rounding
        // at the bounds.
        EXPECT_DOUBLE_EQ(average, p.BattingRatesVsRight.Average);
        EXPECT_GE(average, 0.051 - 1e-9);
        EXPECT_LE(average, p.PitcherRole == 1 ? 0.200 + 1e-9 : 0.100 + 1e-9);
        for (const SplitPitchingLine* line : {&p.PitchingRatesVsLeft, &p.PitchingRatesVsRight}) {
            // Balks, wild pitches and hit batsmen are copied unchanged into both split lines
            // rather than scaled.
            EXPECT_EQ(line->Balks, 2);
            EXPECT_EQ(line->WildPitches, 7);
            EXPECT_EQ(line->HitBatsmen, 5);
        }
        // Whatever the seed, the overall batting line ends with exactly 2 homers and at least 151
        // strikeouts.
        EXPECT_EQ(p.BattingRates.HomeRuns, 2);
        EXPECT_GE(p.BattingRates.Strikeouts, 151);
    }
}

// The average of 0.300 over 550 at-bats gives 165 hits, and the average is then recomputed from
// the handicapped hits. Doubles go from 30 to 15, triples from 5 to 3 (2.5 rounded up), homers
// from 20 to 7, walks from 60 to 30, and strikeouts rise from 100 to 130.
TEST(Handicaps, RookieBatterHitsAboutHalfAsWell) {
    CPlayer p;
    // Zeroes the whole line, so fields not set below, such as Hits, start at 0 and the result
    // depends only on the listed values.
    p.BattingRatesVsRight = {};
    p.BattingRatesVsRight.Average = 0.300;
    p.BattingRatesVsRight.Doubles = 30;
    p.BattingRatesVsRight.Triples = 5;
    p.BattingRatesVsRight.HomeRuns = 20;
    p.BattingRatesVsRight.Walks = 60;
    p.BattingRatesVsRight.Strikeouts = 100;
    ApplyRookieHandicap(p);
    const SplitBattingLine& r = p.BattingRatesVsRight;
    EXPECT_EQ(r.Hits, 83);  // 165 x 0.5, rounded up
    EXPECT_DOUBLE_EQ(r.Average, 83.0 / 550);
    EXPECT_EQ(r.Doubles, 15);
    EXPECT_EQ(r.Triples, 3);
    EXPECT_EQ(r.HomeRuns, 7);
    EXPECT_EQ(r.Walks, 30);
    EXPECT_EQ(r.Strikeouts, 130);
}

// Pitcher lines are checked through hits allowed, which come from opponent average over 550
// at-bats; both sides are expected to end at 1.5 x 1.2 times their starting hits.
TEST(Handicaps, RookiePitcherStillTooHardToHitIsScaledAgain) {
    CPlayer p;
    p.IsPitcher = 1;
    p.PitchingRatesVsRight.OpponentAverage = 0.150;  // 83 hits
    p.PitchingRatesVsLeft.OpponentAverage = 0.200;   // 110 hits
    p.PitchingRatesVsRight.HomeRuns = 10;
    p.PitchingRatesVsRight.Triples = 4;
    ApplyRookieHandicap(p);
    // 83 x 1.5 = 125 (.227, below .280), then x 1.2 = 150.
    EXPECT_EQ(p.PitchingRatesVsRight.Hits, 150);
    EXPECT_EQ(p.PitchingRatesVsLeft.Hits, 198);  // 110 x 1.5 = 165, x 1.2 = 198
    // Homers allowed rise from 10 to 17, while triples stay at 4.
    EXPECT_EQ(p.PitchingRatesVsRight.HomeRuns, 17);
    EXPECT_EQ(p.PitchingRatesVsRight.Triples, 4);
}

TEST(Handicaps, LevelFactorsMultiplyLeftToRight) {
    CPlayer p;
    p.BattingRatesVsRight.Average = 0.300;  // 165 hits
    p.BattingRatesVsRight.HomeRuns = 20;
    ApplyFillInLevelHandicap(p, 1);  // AAA batter: f = 1.9
    EXPECT_EQ(p.BattingRatesVsRight.Hits, 157);     // 165 x 0.5 x 1.9 = 156.75
    EXPECT_EQ(p.BattingRatesVsRight.HomeRuns, 20);  // 20 x 0.35 x 1.9 x 1.5 = 19.95
}

// The player is scaled down once for A. The readiness check is then asked exactly once for level 3
// and once for level 4, and he is not strengthened toward them.
TEST(FarmFit, AnALevelPlayerIsOnlyEverWeakened) {
    CPlayer p;
    p.Bats = 'R';
    p.Throws = 'R';
    p.Position = 3;
    p.BattingRatesVsRight.Average = 0.300;
    p.BattingRatesVsLeft.Average = 0.300;
    p.BattingRatesVsRight.HomeRuns = 30;
    p.BattingRatesVsLeft.HomeRuns = 30;
    // Indexed by the level passed to the callback, so levels 0 to 4 fit.
    int readinessAsked[5] = {};
    FarmLevelRules rules;
    rules.isReadyForLevel = [&](int level, const CPlayer& player) {
        ++readinessAsked[level];
        // Level 4 is always ready; AA wants hits of 200 or more.
        return level == 4 || player.BattingRatesVsRight.Hits >= 200;
    };
    // Scaled for A: 165 x 0.5 x 1.9 = 157 hits, below the AA bar at once.
    FitPlayerToFarmLevel(p, kRosterLevelA, nullptr, rules);
    EXPECT_EQ(p.BattingRatesVsRight.Hits, 157);
    EXPECT_EQ(readinessAsked[3], 1);
    EXPECT_EQ(readinessAsked[4], 1);

    // A readiness that never changes its answer stops at the round limit.
    CPlayer stuck = p;
    // The copy starts from the already fitted player. Aiming him at AAA with a readiness that
    // always refuses makes the fitter strengthen him every round, so the call count must equal the
    // round cap.
    int neverAsked = 0;
    FarmLevelRules never;
    // The comma expression counts the call and then returns false.
    never.isReadyForLevel = [&](int, const CPlayer&) { return ++neverAsked, false; };
    FitPlayerToFarmLevel(stuck, kRosterLevelAAA, nullptr, never);
    EXPECT_EQ(neverAsked, kFarmFitMaxRounds);
    EXPECT_GT(stuck.BattingRatesVsRight.Hits, p.BattingRatesVsRight.Hits);  // made stronger each round
}
