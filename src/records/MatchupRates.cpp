/*
 * Fills a player's rate lines on a fixed base of 550 at-bats, then copies and adjusts the line for
 * one matchup. The overall batting and pitching lines are blended from the left- and right-hand
 * lines. Each line's hits, plate appearances or batters faced, on-base and slugging are then
 * derived, along with the overall innings and, for a pitcher, a component ERA. The order matters:
 * the handed pitching hits must come from their opponent averages before the overall pitching
 * blend reads them, and the batting lines are completed only after the overall average is blended.
 * The chosen matchup line is copied into SplitBatting and SplitPitching, and only that copy is
 * scaled for a closer and for the park.
 */
#include "records/MatchupRates.h"

#include "records/CountFields.h"
#include "records/Park.h"
#include "records/Player.h"
#include "records/Random.h"

namespace {
constexpr int kRateAtBats = 550;
constexpr double kOverallAverageCap = 0.45;
constexpr int kHitsWhenNone = 30;  // a line without hits would break the engines' draws

// (L + 2R) / 3 and the pitcher's blend: even for a right-hander, 2:1 towards
// right-handed batters otherwise.
int BlendBatting(int left, int right) { return RoundToInt((left + 2.0 * right) / 3.0); }
// Trace with left 10 and right 20: a right-hander gets (20 + 10) / 2 = 15, any other thrower (40 +
// 10) / 3 = 16.67, rounded to 17; BlendBatting gives the same 17.
int BlendPitching(bool throwsRight, int left, int right) {
    return throwsRight ? RoundToInt((right + left) / 2.0) : RoundToInt((2.0 * right + left) / 3.0);
}

// Example: an average of .300 gives 165 hits; with 50 walks and 5 HBP, PA is 605 and OBP is
// 220/605, about .364; with 30 doubles, 3 triples and 20 HR, slugging is (165 + 30 + 6 + 60)/550 =
// 261/550, about .475.
void CompleteBattingLine(SplitBattingLine& line) {
    StoreCount(line.Hits, RoundToInt(line.Average * kRateAtBats));
    if (line.Hits == 0) line.Hits = kHitsWhenNone;
    StoreCount(line.PlateAppearances, kRateAtBats + line.Walks + line.HitByPitch);
    line.OnBasePct = static_cast<double>(line.Hits + line.HitByPitch + line.Walks) / line.PlateAppearances;
    line.SluggingPct =
        static_cast<double>(line.Hits + line.Doubles + 2 * line.Triples + 3 * line.HomeRuns) / kRateAtBats;
}

void BlendOverallBatting(CPlayer& p) {
    const SplitBattingLine& l = p.BattingRatesVsLeft;
    const SplitBattingLine& r = p.BattingRatesVsRight;
    SplitBattingLine& o = p.BattingRates;
    // Weighted 2:1 toward the right-hand line: .250 against lefties and .310 against righties give
    // .290. The result is capped at .450, and HBP is taken from the left line alone.
    o.Average = (2.0 * r.Average + l.Average) / 3.0;
    if (o.Average > kOverallAverageCap) o.Average = kOverallAverageCap;
    StoreCount(o.Doubles, BlendBatting(l.Doubles, r.Doubles));
    StoreCount(o.Triples, BlendBatting(l.Triples, r.Triples));
    StoreCount(o.HomeRuns, BlendBatting(l.HomeRuns, r.HomeRuns));
    StoreCount(o.Strikeouts, BlendBatting(l.Strikeouts, r.Strikeouts));
    StoreCount(o.Walks, BlendBatting(l.Walks, r.Walks));
    o.HitByPitch = l.HitByPitch;
}

void BlendOverallPitching(CPlayer& p) {
    const SplitPitchingLine& l = p.PitchingRatesVsLeft;
    const SplitPitchingLine& r = p.PitchingRatesVsRight;
    SplitPitchingLine& o = p.PitchingRates;
    const bool right = p.Throws == 'R';
    StoreCount(o.Hits, BlendPitching(right, l.Hits, r.Hits));
    // The overall opponent average is rebuilt from the blended hits: 132 hits give .240.
    o.OpponentAverage = static_cast<double>(o.Hits) / kRateAtBats;
    StoreCount(o.Doubles, BlendPitching(right, l.Doubles, r.Doubles));
    StoreCount(o.Triples, BlendPitching(right, l.Triples, r.Triples));
    StoreCount(o.HomeRuns, BlendPitching(right, l.HomeRuns, r.HomeRuns));
    StoreCount(o.Strikeouts, BlendPitching(right, l.Strikeouts, r.Strikeouts));
    StoreCount(o.Walks, BlendPitching(right, l.Walks, r.Walks));
    // HBP, WP and BK of the overall line are kept equal to the handed lines by the editor.
}

// Component ERA of the overall pitching rate line.
double ComponentEra(const SplitPitchingLine& o) {
    // Example: 150 hits, 15 HR, 50 walks and 5 hit batsmen, on 605 batters faced and 137 innings:
    // the base value is about 230.3, times 205/605 gives about 78.0, times 9/137 gives about 5.13,
    // and minus 0.56 the ERA is about 4.57.
    if (o.Innings == 0) return kEraWithoutInnings;
    const double hits = o.Hits;
    const double homeRuns = o.HomeRuns;
    const double free = static_cast<double>(o.Walks) + o.HitBatsmen;
    const double baseValue = ((hits - homeRuns) * 1.255 + 4.0 * homeRuns) * 0.89 + free * 0.475;
    return baseValue * (hits + free) / o.BattersFaced * 9.0 / o.Innings - 0.56;
}

// Applied only to the matchup copy: opponent average 10% lower, home runs and walks 5% fewer,
// strikeouts 5% more.
void AdjustForCloser(SplitPitchingLine& line) {
    line.OpponentAverage *= 0.9;
    StoreCount(line.HomeRuns, RoundToInt(line.HomeRuns * 0.95));
    StoreCount(line.Strikeouts, RoundToInt(line.Strikeouts * 1.05));
    StoreCount(line.Walks, RoundToInt(line.Walks * 0.95));
}

// A park moves a rate by half its factor's distance from 100.
double ParkScale(int factor) { return (factor + 100) / 200.0; }

// A park factor of 120 scales by 1.10 and one of 80 by 0.90. The average is passed separately
// because batting keeps it in Average and pitching in OpponentAverage.
template <typename Line>
void AdjustForPark(Line& line, double& average, double averageScale, double doublesScale,
                   double triplesScale, double homeRunScale) {
    average *= averageScale;
    StoreCount(line.Doubles, RoundToInt(line.Doubles * doublesScale));
    StoreCount(line.Triples, RoundToInt(line.Triples * triplesScale));
    StoreCount(line.HomeRuns, RoundToInt(line.HomeRuns * homeRunScale));
}
} // namespace

void ComputeMatchupRates(CPlayer& p, int vsLeft, int overall, const CPark* park) {
    SplitBattingLine* battingLines[] = {&p.BattingRatesVsLeft, &p.BattingRatesVsRight, &p.BattingRates};
    SplitPitchingLine* pitchingLines[] = {&p.PitchingRatesVsLeft, &p.PitchingRatesVsRight, &p.PitchingRates};
    // All six lines share the 550 at-bat base that every derived count below assumes.
    for (SplitBattingLine* line : battingLines) line->AtBats = kRateAtBats;
    for (SplitPitchingLine* line : pitchingLines) line->AtBats = kRateAtBats;

    BlendOverallBatting(p);
    // For example, an opponent average of .240 against righties gives 132 hits.
    StoreCount(p.PitchingRatesVsRight.Hits, RoundToInt(p.PitchingRatesVsRight.OpponentAverage * kRateAtBats));
    StoreCount(p.PitchingRatesVsLeft.Hits, RoundToInt(p.PitchingRatesVsLeft.OpponentAverage * kRateAtBats));
    BlendOverallPitching(p);

    for (SplitBattingLine* line : battingLines) CompleteBattingLine(*line);
    // Batters faced is 550 plus walks plus hit batsmen, set on all three lines before ComponentEra
    // divides by it.
    for (SplitPitchingLine* line : pitchingLines)
        StoreCount(line->BattersFaced, kRateAtBats + line->Walks + line->HitBatsmen);

    SplitPitchingLine& o = p.PitchingRates;
    // Example: 150 overall hits give (560 - 150) / 3, about 136.67, rounded to 137 innings; zero
    // innings, reached only at 560 or more hits, makes ComponentEra return its fixed value.
    StoreCount(o.Innings, RoundToInt((kRateAtBats + 10 - o.Hits) / 3.0));
    if (p.IsPitcher) o.Era = ComponentEra(o);

    // A nonzero overall wins over vsLeft; with both zero, the right-hand lines are used.
    if (overall) {
        p.SplitBatting = p.BattingRates;
        p.SplitPitching = p.PitchingRates;
    } else if (vsLeft) {
        p.SplitBatting = p.BattingRatesVsLeft;
        p.SplitPitching = p.PitchingRatesVsLeft;
    } else {
        p.SplitBatting = p.BattingRatesVsRight;
        p.SplitPitching = p.PitchingRatesVsRight;
    }

    if (p.PitcherRole == 3) AdjustForCloser(p.SplitPitching);

    // Average and home-run factors follow vsLeft even when overall is set: with vsLeft zero, the
    // right-hand factors apply.
    if (park) {
        const double averageScale = ParkScale(vsLeft ? park->AvgFactorVsLeft : park->AvgFactorVsRight);
        const double homeRunScale = ParkScale(vsLeft ? park->HrFactorVsLeft : park->HrFactorVsRight);
        const double doublesScale = ParkScale(park->DoublesFactor);
        const double triplesScale = ParkScale(park->TriplesFactor);
        if (p.IsPitcher)
            AdjustForPark(p.SplitPitching, p.SplitPitching.OpponentAverage, averageScale, doublesScale,
                          triplesScale, homeRunScale);
        else
            AdjustForPark(p.SplitBatting, p.SplitBatting.Average, averageScale, doublesScale, triplesScale,
                          homeRunScale);
    }
}
