/*
 * Holds per-grade band tables for batters and pitchers and answers, for one player and one rating
 * group, where his true grade sits in the talent arrays, what his current overall rate is and
 * whether that rate lies outside the grade's band. Every band lookup goes through one
 * bounds-checked reader. Development type, decline age and peak age come from the birth date
 * alone, so repeated calls agree. The two sudden events draw a coin per group, change grades
 * through RaiseTalent or LowerTalent and then recompute display ratings and values.
 */
#include "players/DevelopmentProfile.h"

#include "players/RatingSteps.h"
#include "records/Player.h"
#include "records/PlayerRatings.h"
#include "records/Random.h"

namespace {

using Band = double[kRatingGroupCount][5];  // [group - 1][grade - 1]

// Rows run hits (as an average), doubles, triples, homers, walks and strikeouts; for a batter
// every row rises with the grade except strikeouts, which fall, so grade 5 means the most hits and
// the fewest strikeouts.
constexpr Band kBatterHigh = {
    {0.20, 0.25, 0.30, 0.35, 0.40}, {11, 22, 33, 44, 55},   {1, 3, 5, 7, 15},
    {8, 16, 24, 32, 70},            {24, 48, 72, 96, 140},  {180, 150, 120, 80, 40},
};
constexpr Band kBatterLow = {
    {0.15, 0.20, 0.25, 0.30, 0.35}, {6, 11, 22, 33, 44},    {0, 2, 4, 6, 8},
    {1, 8, 16, 24, 32},             {10, 24, 48, 72, 96},   {150, 120, 80, 40, 15},
};
// Pitcher rows mirror the batter ones: allowed hits, extra bases and walks fall as the grade rises
// while strikeouts climb, so grade 5 walks lie between 10 and 24.
constexpr Band kPitcherHigh = {
    {0.40, 0.35, 0.30, 0.25, 0.20}, {55, 44, 33, 22, 11},   {20, 7, 5, 3, 1},
    {60, 32, 24, 16, 8},            {120, 96, 72, 48, 24},  {40, 80, 120, 160, 200},
};
constexpr Band kPitcherLow = {
    {0.35, 0.30, 0.25, 0.20, 0.15}, {44, 33, 22, 11, 6},    {8, 6, 4, 2, 0},
    {32, 24, 16, 8, 1},             {96, 72, 48, 24, 10},   {20, 40, 80, 120, 160},
};

double BandEnd(const Band& band, int group, int grade) {
    if (group < 1 || group > kRatingGroupCount || grade < 1 || grade > 5) return 0.0;
    return band[group - 1][grade - 1];
}

// Indexed by development type minus one: type 1 may decline from 31, type 4 not before 40.
constexpr int kDeclineAges[] = {31, 33, 35, 40};

} // namespace

// Walks and strikeouts swap places here because the talent arrays store strikeouts before walks,
// unlike the group numbering.
int TalentIndex(int group) {
    switch (group) {
        case RATING_GROUP_HITS: return 0;
        case RATING_GROUP_DOUBLES: return 1;
        case RATING_GROUP_TRIPLES: return 2;
        case RATING_GROUP_HOMERS: return 3;
        case RATING_GROUP_WALKS: return 5;
        case RATING_GROUP_STRIKEOUTS: return 4;
        default: return -1;
    }
}

// No range check: a group outside 1..6 gives index -1, so callers must pass a valid group;
// TrueTalentOf is the checked reader.
unsigned char& TrueTalent(CPlayer& player, int group) {
    const int i = TalentIndex(group);
    return player.IsPitcher ? player.TruePitchingTalent[i] : player.TrueBattingTalent[i];
}

int TrueTalentOf(const CPlayer& player, int group) {
    const int i = TalentIndex(group);
    if (i < 0) return 0;
    return player.IsPitcher ? player.TruePitchingTalent[i] : player.TrueBattingTalent[i];
}

double BatterBandHigh(int group, int grade) { return BandEnd(kBatterHigh, group, grade); }
double BatterBandLow(int group, int grade) { return BandEnd(kBatterLow, group, grade); }
double PitcherBandHigh(int group, int grade) { return BandEnd(kPitcherHigh, group, grade); }
double PitcherBandLow(int group, int grade) { return BandEnd(kPitcherLow, group, grade); }

double OverallRate(const CPlayer& p, int group) {
    if (p.IsPitcher) {
        const SplitPitchingLine& r = p.PitchingRates;
        switch (group) {
            case RATING_GROUP_HITS: return r.OpponentAverage;
            case RATING_GROUP_DOUBLES: return r.Doubles;
            case RATING_GROUP_TRIPLES: return r.Triples;
            case RATING_GROUP_HOMERS: return r.HomeRuns;
            case RATING_GROUP_WALKS: return r.Walks;
            case RATING_GROUP_STRIKEOUTS: return r.Strikeouts;
            default: return 0.0;
        }
    }
    const SplitBattingLine& r = p.BattingRates;
    switch (group) {
        case RATING_GROUP_HITS: return r.Average;
        case RATING_GROUP_DOUBLES: return r.Doubles;
        case RATING_GROUP_TRIPLES: return r.Triples;
        case RATING_GROUP_HOMERS: return r.HomeRuns;
        case RATING_GROUP_WALKS: return r.Walks;
        case RATING_GROUP_STRIKEOUTS: return r.Strikeouts;
        default: return 0.0;
    }
}

// For batters more is better except in strikeouts; for pitchers fewer is
// better except in strikeouts. The weak side is below the low end where
// more is better and above the high end where fewer is better.
bool CanRaiseRatingGroup(const CPlayer& p, int group) {
    if (TalentIndex(group) < 0) return false;
    const int t = TrueTalentOf(p, group);
    const double rate = OverallRate(p, group);
    const bool strikeouts = group == RATING_GROUP_STRIKEOUTS;
    // Example: a batter with homer grade 3 and 12 homers per 550 has a low end of 16, and 16 > 12,
    // so the group may still rise; at exactly 16 it may not.
    if (p.IsPitcher) return strikeouts ? PitcherBandLow(group, t) > rate : PitcherBandHigh(group, t) < rate;
    return strikeouts ? BatterBandHigh(group, t) < rate : BatterBandLow(group, t) > rate;
}

bool CanLowerRatingGroup(const CPlayer& p, int group) {
    if (TalentIndex(group) < 0) return false;
    const int t = TrueTalentOf(p, group);
    const double rate = OverallRate(p, group);
    const bool strikeouts = group == RATING_GROUP_STRIKEOUTS;
    if (p.IsPitcher) return strikeouts ? PitcherBandHigh(group, t) < rate : PitcherBandLow(group, t) > rate;
    // Example: the same batter at 30 homers lies above grade 3's high end of 24, so the group may
    // fall.
    return strikeouts ? BatterBandLow(group, t) > rate : BatterBandHigh(group, t) < rate;
}

int DevelopmentType(const CPlayer& p) {
    // For a birth date of 7 April 2001, s = 2001 + 4 - 7 = 1998, whose remainders are 0 by 9, 6 by
    // 8 and 9 by 13, so type 3; the tests run 9, 8, 13 and the first match wins.
    const int s = p.BirthYear + p.BirthMonth - p.BirthDay;
    if (s % 9 == 1) return 1;
    if (s % 8 == 1) return 2;
    if (s % 13 == 1) return 4;
    return 3;
}

int DeclineAge(int developmentType) {
    if (developmentType < 1 || developmentType > 4) return kDeclineAges[2];
    return kDeclineAges[developmentType - 1];
}

// The sum runs day + month - year, negative for every real birth date, and
// the truncating remainder keeps its sign, so no branch but the last is ever
// taken: every player peaks at 25. The branches stay so the rule reads whole.
int PeakAge(const CPlayer& p) {
    const int s = p.BirthDay + p.BirthMonth - p.BirthYear;
    if (s % 10 == 1) return 23;
    if (s % 9 == 1) return 24;
    if (s % 19 == 1) return 28;
    return 25;
}

void TalentBreakthrough(CPlayer& player, CTeam& team) {
    // Hits rise only below grade 4; homers, walks and strikeouts each get their own coin, and
    // doubles and triples are never touched, so from none to four groups move.
    if (CoinFlip() && TrueTalentOf(player, RATING_GROUP_HITS) < 4) RaiseTalent(player, RATING_GROUP_HITS, team);
    if (CoinFlip()) RaiseTalent(player, RATING_GROUP_HOMERS, team);
    if (CoinFlip()) RaiseTalent(player, RATING_GROUP_WALKS, team);
    if (CoinFlip()) RaiseTalent(player, RATING_GROUP_STRIKEOUTS, team);
    ComputeDisplayRatings(player);
    ComputePlayerValues(player);
}

void TalentSlump(CPlayer& player, CTeam& team) {
    // The same four groups as a breakthrough, each on its own coin, but with no grade limit on
    // hits.
    for (const int group : {RATING_GROUP_HITS, RATING_GROUP_HOMERS, RATING_GROUP_WALKS, RATING_GROUP_STRIKEOUTS})
        if (CoinFlip()) LowerTalent(player, group, team);
    ComputeDisplayRatings(player);
    ComputePlayerValues(player);
}
