#include "players/RateSplits.h"

#include "records/CountFields.h"
#include "records/Player.h"
#include "records/PlayerRatings.h"
#include "records/Random.h"
#include "teams/RosterLevels.h"
#include "records/ScoutingView.h"

namespace {
constexpr int kRateBase = 550;

struct HandFactors {
    double left, right;
};
constexpr HandFactors kRightHanded{1.05, 0.975};
constexpr HandFactors kLeftHanded{0.9, 1.05};

// The hand factors moved apart or together by one draw.
HandFactors Shifted(HandFactors f) {
    const double c = (RandomInt(100) - 50) / 1000.0;
    return {f.left - c, f.right + c};
}

// The lines against left- and right-handers from the overall line: the
// average and each count scaled by the hand factors, the hits counted from
// the new averages.
template <typename Line, typename... Count>
void SplitLine(const Line& o, Line& l, Line& r, HandFactors k, double Line::*average, Count Line::*... counts) {
    l.*average = o.*average * k.left;
    r.*average = o.*average * k.right;
    ((StoreCount(l.*counts, RoundToInt(o.*counts * k.left)), StoreCount(r.*counts, RoundToInt(o.*counts * k.right))),
     ...);
    StoreCount(l.Hits, RoundToInt(l.*average * kRateBase));
    StoreCount(r.Hits, RoundToInt(r.*average * kRateBase));
}

// A scaling of up to three factors, applied left to right to the count
// before it is rounded (count x 0.35 x f x 1.5); a factor of 1 is exact.
struct Factor {
    double a = 1.0, b = 1.0, c = 1.0;
    double Apply(double x) const { return x * a * b * c; }
};

template <typename Field>
void ScaleCount(Field& field, Factor factor) {
    StoreCount(field, RoundToInt(factor.Apply(field)));
}

// Hits are scaled through the count: the count from the average, the count
// scaled, the average from the count.
template <typename Line>
void ScaleHits(Line& line, double& average, Factor factor) {
    StoreCount(line.Hits, RoundToInt(average * kRateBase));
    StoreCount(line.Hits, RoundToInt(factor.Apply(line.Hits)));
    average = static_cast<double>(line.Hits) / kRateBase;
}

void ScaleBatterHits(CPlayer& p, Factor factor) {
    ScaleHits(p.BattingRatesVsRight, p.BattingRatesVsRight.Average, factor);
    ScaleHits(p.BattingRatesVsLeft, p.BattingRatesVsLeft.Average, factor);
}

void ScalePitcherHits(CPlayer& p, Factor factor) {
    ScaleHits(p.PitchingRatesVsRight, p.PitchingRatesVsRight.OpponentAverage, factor);
    ScaleHits(p.PitchingRatesVsLeft, p.PitchingRatesVsLeft.OpponentAverage, factor);
}

// The factors of one handicap column.
struct Handicap {
    Factor hits, doubles, triples, homeRuns, walks, strikeouts;
};

// Each line by reference: GCC 12 at -O3 mistakes a loop over the two lines'
// addresses for a write past a line (-Wstringop-overflow).
template <typename Line>
void ScaleCounts(Line& line, const Handicap& h) {
    ScaleCount(line.Doubles, h.doubles);
    ScaleCount(line.Triples, h.triples);
    ScaleCount(line.HomeRuns, h.homeRuns);
    ScaleCount(line.Walks, h.walks);
    ScaleCount(line.Strikeouts, h.strikeouts);
}

void ApplyHandicap(CPlayer& p, const Handicap& h) {
    if (p.IsPitcher) {
        ScalePitcherHits(p, h.hits);
        // A pitcher who would still be too hard to hit is made hittable.
        if (p.PitchingRatesVsRight.OpponentAverage < 0.28) ScalePitcherHits(p, {1.2});
        ScaleCounts(p.PitchingRatesVsRight, h);
        ScaleCounts(p.PitchingRatesVsLeft, h);
    } else {
        ScaleBatterHits(p, h.hits);
        ScaleCounts(p.BattingRatesVsRight, h);
        ScaleCounts(p.BattingRatesVsLeft, h);
    }
}

// The level columns: products taken left to right as the rules state them.
Handicap LevelHandicap(bool pitcher, double f) {
    if (pitcher) return {{1.5, f}, {1.5, f}, {}, {1.7, f}, {1.5, f}, {0.7}};
    return {{0.5, f}, {0.5, f}, {0.6, f}, {0.35, f, 1.5}, {0.5, f}, {1.3}};
}

// Derived ratings and values again, seen through the scout when there is
// one (without a scout the true ratings stay).
void Recompute(CPlayer& p, const CCoach* scout, const FarmLevelRules& rules) {
    ComputeDisplayRatings(p);
    ComputePlayerValues(p);
    if (rules.applyScoutingView)
        rules.applyScoutingView(p, scout);
    else if (scout)
        ApplyScoutingView(p, scout);
}

void MakeWeaker(CPlayer& p) {
    if (p.IsPitcher) {
        ScalePitcherHits(p, {1.05});
        ScaleCount(p.PitchingRatesVsRight.Walks, {1.02});
        ScaleCount(p.PitchingRatesVsLeft.Walks, {1.02});
    } else {
        ScaleBatterHits(p, {0.95});
        ScaleCount(p.BattingRatesVsRight.HomeRuns, {0.95});
        ScaleCount(p.BattingRatesVsLeft.HomeRuns, {0.95});
    }
}

void MakeStronger(CPlayer& p) {
    if (p.IsPitcher) {
        ScalePitcherHits(p, {0.95});
        ScaleCount(p.PitchingRatesVsRight.Walks, {0.98});
        ScaleCount(p.PitchingRatesVsLeft.Walks, {0.98});
    } else {
        ScaleBatterHits(p, {1.05});
        ScaleCount(p.BattingRatesVsRight.HomeRuns, {1.02});
        ScaleCount(p.BattingRatesVsLeft.HomeRuns, {1.02});
    }
}
} // namespace

void SplitBattingRates(CPlayer& p) {
    const bool rightFactors = p.Bats == 'R' || (p.Bats == 'S' && CoinFlip());
    using L = SplitBattingLine;
    SplitLine(p.BattingRates, p.BattingRatesVsLeft, p.BattingRatesVsRight,
              Shifted(rightFactors ? kRightHanded : kLeftHanded), &L::Average, &L::Strikeouts, &L::Doubles,
              &L::Triples, &L::HomeRuns, &L::Walks);

    for (SplitPitchingLine* line : {&p.PitchingRates, &p.PitchingRatesVsLeft, &p.PitchingRatesVsRight}) {
        line->OpponentAverage = 0.400;
        line->Strikeouts = 20;
        line->Walks = 130;
        line->Balks = 10;
        line->WildPitches = 15;
        line->HitBatsmen = 20;
        line->Doubles = 50;
        line->Triples = 10;
        line->HomeRuns = 40;
    }
}

void SplitPitchingRates(CPlayer& p) {
    using L = SplitPitchingLine;
    SplitLine(p.PitchingRates, p.PitchingRatesVsLeft, p.PitchingRatesVsRight,
              Shifted(p.Throws == 'R' ? kRightHanded : kLeftHanded), &L::OpponentAverage, &L::Doubles, &L::Triples,
              &L::HomeRuns, &L::Walks, &L::Strikeouts);

    double average = RandomInt(50) / 1000.0 + 0.05;
    if (p.PitcherRole == 1 && CoinFlip()) average += RandomInt(100) / 1000.0;
    p.BattingRatesVsLeft.Average = average;
    p.BattingRatesVsRight.Average = average;
    const int doubles = 10 + RandomInt(10);
    const int walks = 20 + RandomInt(10);
    const int strikeouts = 150 + RandomInt(50);
    for (SplitBattingLine* line : {&p.BattingRates, &p.BattingRatesVsLeft, &p.BattingRatesVsRight}) {
        StoreCount(line->Doubles, doubles);
        line->Triples = 1;
        line->HomeRuns = 2;
        StoreCount(line->Walks, walks);
        StoreCount(line->Strikeouts, strikeouts);
    }

    for (SplitPitchingLine* line : {&p.PitchingRatesVsLeft, &p.PitchingRatesVsRight}) {
        line->Balks = p.PitchingRates.Balks;
        line->WildPitches = p.PitchingRates.WildPitches;
        line->HitBatsmen = p.PitchingRates.HitBatsmen;
    }
}

void ApplyRookieHandicap(CPlayer& p) {
    if (p.IsPitcher)
        ApplyHandicap(p, {{1.5}, {1.5}, {}, {1.7}, {1.5}, {0.7}});
    else
        ApplyHandicap(p, {{0.5}, {0.5}, {0.6}, {0.35}, {0.5}, {1.3}});
}

bool ScaleToFillInLevel(CPlayer& p, int farmLevel) {
    static constexpr double kBatter[] = {1.9, 1.5, 1.1};
    static constexpr double kPitcher[] = {0.65, 0.85, 1.05};
    if (farmLevel < 1 || farmLevel > 3) return false;
    const double f = p.IsPitcher ? kPitcher[farmLevel - 1] : kBatter[farmLevel - 1];
    ApplyHandicap(p, LevelHandicap(p.IsPitcher != 0, f));
    return true;
}

void ApplyFillInLevelHandicap(CPlayer& p, int farmLevel) {
    if (!ScaleToFillInLevel(p, farmLevel)) return;
    ComputeDisplayRatings(p);
    ComputePlayerValues(p);
}

void FitPlayerToFarmLevel(CPlayer& p, int rosterLevel, const CCoach* scout, const FarmLevelRules& rules) {
    static constexpr double kBatter[] = {1.0, 1.5, 1.9};
    static constexpr double kPitcher[] = {1.0, 0.85, 0.7};
    if (rosterLevel < kRosterLevelAAA || rosterLevel > kRosterLevelA) return;
    const int index = rosterLevel - kRosterLevelAAA;
    const double f = p.IsPitcher ? kPitcher[index] : kBatter[index];
    ApplyHandicap(p, LevelHandicap(p.IsPitcher != 0, f));
    Recompute(p, scout, rules);
    const auto isReady = [&rules](int level, const CPlayer& player) {
        return rules.isReadyForLevel ? rules.isReadyForLevel(level, player) : IsPlayerReadyForLevel(level, player);
    };

    if (rosterLevel != kRosterLevelAAA)
        for (int round = 0; round < kFarmFitMaxRounds && isReady(rosterLevel - 1, p); ++round) {
            MakeWeaker(p);
            Recompute(p, scout, rules);
        }
    for (int round = 0; round < kFarmFitMaxRounds && !isReady(rosterLevel, p); ++round) {
        MakeStronger(p);
        Recompute(p, scout, rules);
    }
}
