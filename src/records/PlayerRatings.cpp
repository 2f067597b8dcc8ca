#include "records/PlayerRatings.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "records/CountFields.h"
#include "records/MatchupRates.h"
#include "records/Player.h"
#include "records/Random.h"

namespace {
// Elements of the six-element rating and talent groups.
enum RatingElement { R_AVERAGE = 0, R_DOUBLES, R_TRIPLES, R_HOME_RUNS, R_STRIKEOUTS, R_WALKS };
using RatingGroup = std::uint8_t[6];

constexpr int kMaxValue = 500;
constexpr int kRoleMiddleReliever = 2;
constexpr int kRoleCloser = 3;

int NotBelowZero(int v) { return std::max(0, v); }

// A rate per 550 on a 0..10-and-up scale: `perStep` of the rate is one step.
int Scaled(double rate, double perStep) { return RoundToInt(rate / perStep * 50.0 / 10.0); }
// The same, turned round for rates where fewer is better (5 at none).
int ScaledInverse(double rate, double perStep) { return RoundToInt((50.0 - rate / perStep * 50.0 + 50.0) / 10.0); }
// Averages: 0.150 or less gives 0, 0.400 or more 10 (reversed for pitchers).
int AverageRating(double average, bool fewerIsBetter) {
    const double points = (average * 1000.0 - 150.0) / 2.5;
    const int score = RoundToInt(fewerIsBetter ? 50.0 - points + 50.0 : points);
    return RoundToInt(std::clamp(score, 0, 100) / 10.0);
}

void RateBatting(const SplitBattingLine& line, RatingGroup& ratings) {
    StoreCount(ratings[R_AVERAGE], AverageRating(line.Average, false));
    StoreCount(ratings[R_DOUBLES], NotBelowZero(Scaled(line.Doubles, 28)));
    StoreCount(ratings[R_TRIPLES], std::min(20, NotBelowZero(Scaled(line.Triples, 5))));
    StoreCount(ratings[R_HOME_RUNS], NotBelowZero(Scaled(line.HomeRuns, 20)));
    StoreCount(ratings[R_STRIKEOUTS], std::min(20, NotBelowZero(ScaledInverse(line.Strikeouts, 95))));
    StoreCount(ratings[R_WALKS], NotBelowZero(Scaled(line.Walks, 60)));
}

void RatePitching(const SplitPitchingLine& line, RatingGroup& ratings) {
    StoreCount(ratings[R_AVERAGE], AverageRating(line.OpponentAverage, true));
    StoreCount(ratings[R_DOUBLES], NotBelowZero(ScaledInverse(line.Doubles, 28)));
    StoreCount(ratings[R_TRIPLES], NotBelowZero(ScaledInverse(line.Triples, 5)));
    StoreCount(ratings[R_HOME_RUNS], NotBelowZero(ScaledInverse(line.HomeRuns, 20)));
    StoreCount(ratings[R_STRIKEOUTS], NotBelowZero(Scaled(line.Strikeouts, 95)));
    StoreCount(ratings[R_WALKS], NotBelowZero(ScaledInverse(line.Walks, 60)));
}

// Five-step talent: the first threshold the rate is below picks the step;
// for rates where fewer is better the steps run from 5 down.
struct StepScale {
    std::array<double, 4> thresholds;
    bool fewerIsBetter;
};
int TalentStep(double rate, const StepScale& scale) {
    int column = 4;
    for (int i = 0; i < 4; ++i) {
        if (rate < scale.thresholds[static_cast<std::size_t>(i)]) {
            column = i;
            break;
        }
    }
    return scale.fewerIsBetter ? 5 - column : column + 1;
}

constexpr StepScale kBattingSteps[6] = {
    {{0.20, 0.25, 0.30, 0.35}, false},  // AVG
    {{11, 22, 33, 44}, false},          // 2B
    {{2, 4, 6, 8}, false},              // 3B
    {{8, 16, 24, 32}, false},           // HR
    {{40, 80, 120, 160}, true},         // SO
    {{24, 48, 72, 96}, false},          // BB
};
constexpr StepScale kPitchingSteps[6] = {
    {{0.20, 0.25, 0.30, 0.35}, true},  // H (OAVG)
    {{11, 22, 33, 44}, true},          // 2B
    {{2, 4, 6, 8}, true},              // 3B
    {{8, 16, 24, 32}, true},           // HR
    {{40, 80, 120, 160}, false},       // K
    {{24, 48, 72, 96}, true},          // BB
};

std::array<double, 6> BattingRates(const SplitBattingLine& l) {
    return {l.Average, double(l.Doubles), double(l.Triples), double(l.HomeRuns), double(l.Strikeouts), double(l.Walks)};
}
std::array<double, 6> PitchingRates(const SplitPitchingLine& l) {
    return {l.OpponentAverage, double(l.Doubles), double(l.Triples), double(l.HomeRuns), double(l.Strikeouts),
            double(l.Walks)};
}

// The shown talent starts as the true talent; the shown pitching talent
// keeps no triples step.
void CopyShownTalent(CPlayer& p) {
    std::copy(std::begin(p.TrueBattingTalent), std::end(p.TrueBattingTalent), std::begin(p.BattingTalent));
    for (int e : {R_AVERAGE, R_DOUBLES, R_HOME_RUNS, R_STRIKEOUTS, R_WALKS}) p.PitchingTalent[e] = p.TruePitchingTalent[e];
}

// Age discounts of the potential, applied one after the other.
int DiscountForAge(int potential, int age) {
    if (age > 25) potential = RoundToInt(potential * 0.9);
    if (age > 35) potential = RoundToInt(potential * 0.85);
    if (age > 38) potential = RoundToInt(potential * 0.7);
    return potential;
}

void StorePotential(CPlayer& p, int potential) {
    StoreCount(p.PotentialValue, potential);
    StoreCount(p.ValuePlusPotential, p.Value + potential);
}

// --- pitchers -------------------------------------------------------------

int HandedPitcherValue(const RatingGroup& r) {
    return 15 * r[R_AVERAGE] + 2 * r[R_DOUBLES] + 4 * r[R_HOME_RUNS] + 5 * r[R_WALKS] + 2 * r[R_STRIKEOUTS];
}

void ComputePitcherValues(CPlayer& p) {
    ComputeMatchupRates(p, 1, 1, nullptr);
    const double era = p.SplitPitching.Era;
    int overall = PitcherValueFromEra(era, p.PitchingRatings[R_WALKS], p.PitchingRatings[R_STRIKEOUTS]);
    RateSplitEra(p);
    if (p.PitcherRole == kRoleMiddleReliever) overall = RoundToInt(overall * 0.65);
    if (p.PitcherRole == kRoleCloser) overall = RoundToInt(overall * (era <= 4.0 ? 0.75 : 0.65));

    const int values[3] = {overall, HandedPitcherValue(p.PitchingRatingsVsLeft),
                           HandedPitcherValue(p.PitchingRatingsVsRight)};
    // Without a starter's workload last season every value is discounted.
    const bool provenStarter = p.LastYearPitching.GamesStarted >= 10 && p.LastYearPitching.Innings >= 25;
    int adjusted[3];
    for (int side = 0; side < 3; ++side) adjusted[side] = provenStarter ? values[side] : RoundToInt(values[side] * 0.7);

    StoreCount(p.Value, values[0]);
    StoreCount(p.AdjustedValue, adjusted[0]);
    StoreCount(p.ValueVsLeft, values[1]);
    StoreCount(p.AdjustedValueVsLeft, adjusted[1]);
    StoreCount(p.ValueVsRight, values[2]);
    StoreCount(p.AdjustedValueVsRight, adjusted[2]);

    const RatingGroup& t = p.TruePitchingTalent;
    int potential = 22 * t[R_AVERAGE] + 4 * t[R_DOUBLES] + 8 * t[R_HOME_RUNS] + 10 * t[R_WALKS] + 5 * t[R_STRIKEOUTS];
    if (p.PitcherRole == kRoleMiddleReliever) potential = RoundToInt(potential * 0.7);
    if (p.PitcherRole == kRoleCloser) potential = RoundToInt(potential * 0.8);
    StorePotential(p, DiscountForAge(potential * 2, p.Age));
}

// --- batters --------------------------------------------------------------

struct PositionWeights {
    int rangeWeight;        // times the fielding range at the position
    double valueFactor;     // on the value
    double potentialFactor; // on the potential
};
// Index = position code; pitchers (1) and unknown codes carry no weight.
constexpr PositionWeights kNoPositionWeights{0, 1.0, 1.0};
constexpr PositionWeights kPositionWeights[11] = {
    kNoPositionWeights, kNoPositionWeights,
    {2, 1.01, 1.02},   // C
    {2, 0.99, 0.98},   // 1B
    {4, 1.005, 1.02},  // 2B
    {2, 0.99, 0.99},   // 3B
    {4, 1.02, 1.03},   // SS
    {2, 0.99, 0.98},   // LF
    {4, 1.01, 1.02},   // CF
    {2, 0.99, 0.98},   // RF
    {0, 0.95, 0.98},   // DH
};
const PositionWeights& WeightsAt(int position) {
    return position >= 0 && position <= POS_DESIGNATED_HITTER ? kPositionWeights[position] : kNoPositionWeights;
}

int BattingValueOf(const SplitBattingLine& line) {
    const double a = (line.Hits + line.Doubles + 3.0 * line.HomeRuns) / 550.0;  // triples do not count
    const int b = (line.Hits + line.Walks) / (550 + line.Walks);                 // whole quotient: 0 below 550 hits
    const double c = line.Hits / 550.0;
    return RoundToInt((1.55 * a + 0.55 * b + 0.6 * c) * 400.0);
}

void ComputeBatterValues(CPlayer& p) {
    StoreCount(p.BaserunningValue, 3 * p.Speed + 2 * p.StealingAbility);
    const PositionWeights& weights = WeightsAt(p.Position);
    const int rangeAtPosition = weights.rangeWeight > 0 ? p.FieldingRange[p.Position] : 0;

    struct Side {
        int vsLeft, overall;
        std::uint16_t& battingValue;
        std::uint16_t& value;
        std::uint16_t& adjustedValue;
    };
    const Side sides[3] = {
        {1, 1, p.BattingValue, p.Value, p.AdjustedValue},
        {1, 0, p.BattingValueVsLeft, p.ValueVsLeft, p.AdjustedValueVsLeft},
        {0, 0, p.BattingValueVsRight, p.ValueVsRight, p.AdjustedValueVsRight},
    };
    // As in ComputeDisplayRatings: one completion, then each side's rate line
    // (a batter's scratch line for a side is a copy of it); the scratch lines
    // end as the last side (against right-handers) leaves them.
    ComputeMatchupRates(p, 0, 0, nullptr);
    for (const Side& side : sides) {
        const SplitBattingLine& line = side.overall ? p.BattingRates : side.vsLeft ? p.BattingRatesVsLeft
                                                                                 : p.BattingRatesVsRight;
        int v = BattingValueOf(line);
        StoreCount(side.battingValue, v);
        v += weights.rangeWeight * rangeAtPosition;
        v += 2 * p.Speed + 2 * p.StealingAbility;
        v = std::min(kMaxValue, RoundToInt(v * weights.valueFactor));
        if (v < 340) {
            if (p.BattingRatings[R_AVERAGE] >= 5) v += 25;
            if (p.BattingRatings[R_AVERAGE] >= 7) v += 15;
        }
        StoreCount(side.value, v);
        // An unproven player's overall value is discounted; the handed ones never are.
        StoreCount(side.adjustedValue, side.overall && !p.IsRegular ? RoundToInt(v * 0.8) : v);
    }

    const RatingGroup& t = p.TrueBattingTalent;
    const int potential = 20 * t[R_AVERAGE] + 5 * t[R_DOUBLES] + 1 * t[R_TRIPLES] + 16 * t[R_HOME_RUNS] +
                          3 * t[R_STRIKEOUTS] + 10 * t[R_WALKS];
    StorePotential(p, DiscountForAge(RoundToInt(potential * weights.potentialFactor) * 2, p.Age));
}
} // namespace

int PitcherValueFromEra(double era, int walksRating, int strikeoutsRating) {
    int v = kMaxValue;
    if (era > 0.5) v = RoundToInt(11.0 / era * 51.0 + 4 * walksRating + 2 * strikeoutsRating) + 180;
    if (era < 2.3) v += 70;
    else if (era < 2.8) v += 60;
    else if (era < 3.3) v += 50;
    else if (era < 3.8) v += 30;
    else if (era < 4.2) v += 20;
    else if (era < 4.5) v += 10;
    return std::min(v, kMaxValue);
}

void ComputeDisplayRatings(CPlayer& p) {
    // One completion serves every side: without a park, the completion of
    // the rate lines does not depend on the side asked for (and a second run
    // rewrites the same bytes), and the batting scratch line of a side is a
    // plain copy of that side's rate line. The last side asked for (against
    // right-handers) leaves the scratch lines as they always were.
    ComputeMatchupRates(p, 0, 0, nullptr);
    RateBatting(p.BattingRatesVsLeft, p.BattingRatingsVsLeft);
    RateBatting(p.BattingRatesVsRight, p.BattingRatingsVsRight);
    RateBatting(p.BattingRates, p.BattingRatings);

    RatePitching(p.PitchingRatesVsLeft, p.PitchingRatingsVsLeft);
    RatePitching(p.PitchingRatesVsRight, p.PitchingRatingsVsRight);
    RatePitching(p.PitchingRates, p.PitchingRatings);

    CopyShownTalent(p);
}

void ComputeFiveStepRatings(CPlayer& p) {
    const auto batting = BattingRates(p.BattingRates);
    const auto pitching = PitchingRates(p.PitchingRates);
    for (std::size_t e = 0; e < 6; ++e) {
        p.TrueBattingTalent[e] = static_cast<std::uint8_t>(TalentStep(batting[e], kBattingSteps[e]));
        p.TruePitchingTalent[e] = static_cast<std::uint8_t>(TalentStep(pitching[e], kPitchingSteps[e]));
    }
    CopyShownTalent(p);
}

void RateSplitEra(CPlayer& p) {
    struct Band {
        double below;
        std::uint8_t rating;
    };
    static constexpr Band kBands[] = {{2.0, 10}, {2.5, 9}, {2.9, 8}, {3.5, 7}, {4.1, 6},
                                      {4.7, 5},  {5.0, 4}, {5.6, 3}, {6.2, 2}, {6.8, 1}};
    const double era = p.SplitPitching.Era;
    p.EraRating = 0;
    for (const Band& band : kBands) {
        if (era < band.below) {
            p.EraRating = band.rating;
            break;
        }
    }
}

void ComputePlayerValues(CPlayer& p) {
    if (p.IsPitcher)
        ComputePitcherValues(p);
    else
        ComputeBatterValues(p);
}

int GetFieldingRating(const CPlayer& p, int position) {
    if (position < POS_PITCHER || position > POS_RIGHT_FIELD) return 0;
    if (p.FieldingRange[position] > 0) return p.FieldingRange[position];
    const int primary = p.Position;
    if (position > POS_FIRST_BASE && primary <= POS_FIRST_BASE) return 0;
    if (position == POS_FIRST_BASE) {
        if (primary > POS_FIRST_BASE) return 1;
        if (primary == POS_CATCHER) return 2;
    }
    const bool primaryInField = primary >= POS_SECOND_BASE && primary <= POS_SHORTSTOP;
    const bool primaryFielder = primary >= POS_SECOND_BASE && primary <= POS_RIGHT_FIELD;
    if (position > POS_SHORTSTOP && primaryFielder) return p.FieldingRange[primary] - 1;
    if (position >= POS_SECOND_BASE && position <= POS_SHORTSTOP && primaryInField) return p.FieldingRange[primary] - 1;
    return 0;
}
