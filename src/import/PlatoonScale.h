#pragma once
// What the batting and pitching sides share in making platoon lines: the
// generic split (the overall per-550 block scaled by the side's factor) and
// last season's counts divided between the sides.
#include "records/CountFields.h"
#include "records/Random.h"

inline constexpr double kRateAtBats = 550.0;

// Average, doubles, triples, home runs, walks and strikeouts scaled; hits
// per 550 from the scaled average.
template <typename Block>
void ScaleIntoPlatoonBlock(Block& block, const Block& overall, double Block::*average, double factor) {
    block.*average = factor * (overall.*average);
    StoreCount(block.Doubles, RoundToInt(overall.Doubles * factor));
    StoreCount(block.Triples, RoundToInt(overall.Triples * factor));
    StoreCount(block.HomeRuns, RoundToInt(overall.HomeRuns * factor));
    StoreCount(block.Walks, RoundToInt(overall.Walks * factor));
    StoreCount(block.Strikeouts, RoundToInt(overall.Strikeouts * factor));
    StoreCount(block.Hits, RoundToInt(block.*average * kRateAtBats));
}

// The factors of the two sides, (vs left, vs right), with the random shift
// that moves them apart or together by up to .05.
struct SPlatoonFactors {
    double Left;
    double Right;
};
inline SPlatoonFactors DrawPlatoonFactors(bool favoursLeft) {
    SPlatoonFactors f = favoursLeft ? SPlatoonFactors{1.05, 0.975} : SPlatoonFactors{0.9, 1.05};
    const double d = (RandomInt(100) - 50) / 1000.0;
    f.Right += d;
    f.Left -= d;
    return f;
}

// A side's share of last season's home runs, doubles, triples, walks,
// strikeouts and hits, rounded half up.
template <typename Season, typename Split>
void ShareSeasonCounts(const Season& season, Split& split, double share) {
    StoreCount(split.HomeRuns, RoundToInt(season.HomeRuns * share));
    StoreCount(split.Doubles, RoundToInt(season.Doubles * share));
    StoreCount(split.Triples, RoundToInt(season.Triples * share));
    StoreCount(split.Walks, RoundToInt(season.Walks * share));
    StoreCount(split.Strikeouts, RoundToInt(season.Strikeouts * share));
    StoreCount(split.Hits, RoundToInt(season.Hits * share));
}
