#pragma once
// The arithmetic of the plate-appearance model: batter rate x pitcher rate /
// league rate for every outcome, scaled to weights on a 300000 scale, and the
// draws against those weights. The game (CGame::DrawPlateAppearanceOutcome)
// feeds it the matchup lines and the situation.

// Counts of one matchup line (batter: PA; pitcher: batters faced).
struct SMatchupCounts {
    double Average = 0.0;  // batter AVG or pitcher's opponents' AVG
    int AtBats = 0;
    int PlateAppearances = 0;
    int Hits = 0;
    int Doubles = 0;
    int Triples = 0;
    int HomeRuns = 0;
    int Strikeouts = 0;
    int Walks = 0;
    int HitByPitch = 0;
};

// League batting totals the matchups are measured against.
struct SLeagueNorms {
    double Average = 0.0;
    int AtBats = 0;
    int PlateAppearances = 0;
    int Hits = 0;
    int Doubles = 0;
    int Triples = 0;
    int HomeRuns = 0;
    int Walks = 0;
    int Strikeouts = 0;
    int HitByPitch = 0;
};

struct SOutcomeWeights {
    int Hits = 0;
    int Singles = 0;
    int Doubles = 0;
    int Triples = 0;
    int HomeRuns = 0;
    int Strikeouts = 0;
    int Walks = 0;
    int HitByPitch = 0;
};

constexpr int kOutcomeScale = 300000;

// Norms that can be divided by: a league without any at-bat gets the totals
// of a typical season, and every other empty total becomes at least 1 (a
// league without triples or hit batsmen), with room left for singles.
SLeagueNorms MakeNormsPlayable(const SLeagueNorms& norms);

// The weights of a matchup. batterAverage and pitcherAverage are the averages
// after the form and injury adjustments. Divisors of the matchup lines that
// are 0 count as 1.
SOutcomeWeights ComputeOutcomeWeights(const SMatchupCounts& batter, double batterAverage,
                                      const SMatchupCounts& pitcher, double pitcherAverage,
                                      const SLeagueNorms& norms);

// Pitch around, hold runner and hit and run change the weights before the draws.
void ApplyTacticsToWeights(SOutcomeWeights& w, int pitchingTactic, int offensiveTactic);

// A pitcher `overLimit` pitches past his limit (at most 30 count).
void ApplyFatigueToWeights(SOutcomeWeights& w, int overLimit);

// A human side's pitcher who was not warmed up.
void ApplyWarmupPenaltyToWeights(SOutcomeWeights& w);

// Result of the draws of one plate appearance.
struct SOutcomeDraw {
    int Outcome = 0;        // PA_ code
    int HitKindDrawn = 0;   // PA_SINGLE..PA_HOME_RUN when the hit-type draw was made, else 0
};

// The walk / hit / hit-type draws (steps after catcher's interference), in
// their order: RandomInt(300000) for hit by pitch or walk, then
// RandomInt(300000) for a hit or strikeout, then the hit type.
SOutcomeDraw DrawOutcomeFromWeights(SOutcomeWeights w, int offensiveTactic, int balls, int strikes);

// Catcher's interference: 5 in 32768 plate appearances.
bool DrawCatcherInterference();
