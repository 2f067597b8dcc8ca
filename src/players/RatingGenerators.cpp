/*
 * Draws a new player's ratings by position. Position players are driven by the kProfiles table:
 * GeneratePositionPlayer takes a profile and runs, in a fixed order, the hand draw, the six
 * batting draws, the graded ratings, the fielding ratings and the finishing touches, each later
 * step reading values an earlier one stored. Pitchers are drawn by GeneratePitcher from inline
 * band lists, with closers and rare aces pushed toward the strong end. The two global switches are
 * only read here, never reset, so a value set for one player stays in force until the caller
 * changes it.
 */
#include "players/RatingGenerators.h"

#include <algorithm>
#include <initializer_list>

#include "records/CountFields.h"
#include "records/Player.h"
#include "records/Random.h"

// Zero means off. When both are set, the star draw wins wherever both apply, because it is
// assigned after the no-star draw.
std::uint8_t g_NoStarTalent = 0;
std::uint8_t g_StarProspect = 0;

namespace {
int RI(int n) { return RandomInt(n); }
bool Coin() { return CoinFlip() != 0; }

// ---- Position tables -------------------------------------------------------

struct BattingModifiers {
    // Each value is the m of one batting draw. It moves that draw's band bounds, and for doubles,
    // strikeouts and home runs it also shifts the result itself.
    int average, doubles, triples, homeRuns, walks, strikeouts;
};

// Throwing and batting hands: throws left when r <= throwsLeftMax (no draw
// when it is negative); a left-handed thrower switch-hits when r <=
// leftSwitchMax, else bats left; a right-handed thrower bats left when r <=
// rightLeftMax, switch when r <= rightSwitchMax, else right.
struct HandsRule {
    int throwsLeftMax, leftSwitchMax, rightLeftMax, rightSwitchMax;
};
// A negative throwsLeftMax skips the throwing draw, so second basemen and shortstops, the two
// profiles that use this rule, always throw right.
constexpr HandsRule kOrdinaryHands{-1, 4, 9, 24};  // throwsLeftMax set per position

// Names the field SetRating writes. OwnRange writes the range at the player's own position, so
// Position must already be set.
enum class Rating { CatcherArm, OutfieldArm, Speed, Stealing, PassedBalls, OwnRange };

// One band of a graded draw: value base + RI(spread) (no draw without a
// spread) for r up to maxR. The last band of a rating reaches 100.
struct Band {
    // Short initialisers fill the fields in order: {10, 4} means r up to 10 gives exactly 4.
    // Unused trailing bands keep maxR 100 and are reached only if no earlier band has bound 100.
    int maxR = 100, base = 0, spread = 0;
};
struct GradedRating {
    Rating rating = Rating::Speed;
    Band bands[5];
};

struct PositionProfile {
    int position;
    BattingModifiers modifiers;
    HandsRule hands;
    GradedRating grades[5];
    // Only the first gradeCount entries of grades are drawn.
    int gradeCount;
    // The fielding percentage is (base + RI(spread)) / 1000. For example, catchers get 970 +
    // RI(20), roughly .970 to .990.
    int fieldingPctBase, fieldingPctSpread;
    // Lets a fast runner's graded stealing value be replaced by a fresh draw; right fielders are
    // the only profile without it.
    bool speedStealBonus;
};

// A catcher whose draw for passed balls lands in 26..35 gets 1 + RI(5). Below that, a draw of 4 or
// less gives 0, and 5..25 gives 1.
const PositionProfile kProfiles[] = {
    {POS_CATCHER, {-16, -1, -6, -3, -4, -1}, {5, 5, 10, 25},
     {{Rating::CatcherArm, {{2, 1}, {26, 2}, {83, 3}, {97, 4}, {100, 5}}},
      {Rating::OwnRange, {{2, 1}, {29, 2}, {78, 3}, {92, 4}, {100, 5}}},
      {Rating::Speed, {{10, 4}, {30, 3}, {50, 2}, {100, 1}}},
      {Rating::Stealing, {{10, 4}, {20, 3}, {35, 2}, {100, 1}}},
      {Rating::PassedBalls, {{4, 0}, {25, 1}, {35, 1, 5}, {100, 1, 2}}}},
     5, 970, 20, true},
    {POS_FIRST_BASE, {11, 2, -7, 8, 11, -6}, {30, 4, 9, 24},
     {{Rating::OwnRange, {{12, 1}, {36, 2}, {82, 3}, {97, 4}, {100, 5}}},
      {Rating::Speed, {{50, 1}, {80, 2}, {98, 3}, {100, 4}}},
      {Rating::Stealing, {{19, 1}, {49, 2}, {79, 3}, {89, 4}, {100, 5}}}},
     3, 984, 15, true},
    {POS_SECOND_BASE, {-5, -2, 7, -6, -6, 8}, kOrdinaryHands,
     {{Rating::Speed, {{18, 1}, {38, 2}, {75, 3}, {93, 4}, {100, 5}}},
      {Rating::Stealing, {{15, 1}, {30, 2}, {60, 3}, {85, 4}, {100, 5}}}},
     2, 975, 20, true},
    {POS_THIRD_BASE, {-5, 0, -3, 0, 1, -2}, {5, 4, 9, 24},
     {{Rating::OwnRange, {{10, 1}, {29, 2}, {72, 3}, {90, 4}, {100, 5}}},
      {Rating::Speed, {{30, 1}, {70, 2}, {95, 3}, {99, 4}, {100, 5}}},
      {Rating::Stealing, {{30, 1}, {60, 2}, {80, 3}, {95, 4}, {100, 5}}}},
     3, 935, 40, true},
    {POS_SHORTSTOP, {-9, -2, 7, -3, -11, 8}, kOrdinaryHands,
     {{Rating::Speed, {{15, 1}, {45, 2}, {78, 3}, {92, 4}, {100, 5}}},
      {Rating::Stealing, {{14, 1}, {44, 2}, {69, 3}, {89, 4}, {100, 5}}}},
     2, 955, 30, true},
    {POS_LEFT_FIELD, {-5, 0, 2, 3, 3, -4}, {40, 4, 9, 24},
     {{Rating::OutfieldArm, {{4, 1}, {34, 2}, {74, 3}, {89, 4}, {100, 5}}},
      {Rating::Speed, {{20, 1}, {50, 2}, {75, 3}, {90, 4}, {100, 5}}},
      {Rating::Stealing, {{19, 1}, {39, 2}, {67, 3}, {88, 4}, {100, 5}}}},
     3, 980, 19, true},
    {POS_CENTER_FIELD, {2, -2, 7, 1, 4, -3}, {40, 4, 9, 24},
     {{Rating::OutfieldArm, {{5, 1}, {45, 2}, {80, 3}, {95, 4}, {100, 5}}},
      {Rating::Speed, {{2, 1}, {25, 2}, {48, 3}, {85, 4}, {100, 5}}},
      {Rating::Stealing, {{4, 1}, {20, 2}, {60, 3}, {85, 4}, {100, 5}}}},
     3, 980, 19, true},
    {POS_RIGHT_FIELD, {2, 0, 2, 4, 3, -5}, {40, 4, 9, 24},
     {{Rating::OutfieldArm, {{2, 2}, {60, 3}, {80, 4}, {100, 5}}},
      {Rating::Speed, {{20, 1}, {50, 2}, {80, 3}, {95, 4}, {100, 5}}},
      {Rating::Stealing, {{15, 1}, {70, 2}, {93, 4}, {100, 5}}}},
     3, 975, 25, false},
};

constexpr HandsRule kPitcherHands{30, 4, 9, 24};

// Linear search. It returns nullptr for position 1 and for anything outside 2..9, since only those
// eight positions have profiles.
const PositionProfile* FindProfile(int position) {
    for (const PositionProfile& profile : kProfiles)
        if (profile.position == position) return &profile;
    return nullptr;
}

// The first band whose maxR is at least r decides the value. The spread is drawn only for that
// band, so bands without a spread use no random number.
int DrawBand(const Band (&bands)[5], int r) {
    for (const Band& band : bands)
        if (r <= band.maxR) return band.base + (band.spread > 0 ? RI(band.spread) : 0);
    return 0;
}

void SetRating(CPlayer& p, Rating rating, int value) {
    switch (rating) {
    case Rating::CatcherArm: StoreCount(p.CatcherArm, value); break;
    case Rating::OutfieldArm: StoreCount(p.OutfieldArm, value); break;
    case Rating::Speed: StoreCount(p.Speed, value); break;
    case Rating::Stealing: StoreCount(p.StealingAbility, value); break;
    case Rating::PassedBalls: StoreCount(p.PassedBalls, value); break;
    case Rating::OwnRange: StoreCount(p.FieldingRange[p.Position], value); break;
    }
}

// The throwing draw short-circuits when throwsLeftMax is negative, so it uses no random number
// then. The batting draw is always separate. For a right-handed thrower under the ordinary rule, r
// = 7 bats left, r = 20 switch-hits and r = 30 bats right.
void DrawHands(CPlayer& p, const HandsRule& rule) {
    const bool throwsLeft = rule.throwsLeftMax >= 0 && RI(100) <= rule.throwsLeftMax;
    p.Throws = throwsLeft ? 'L' : 'R';
    const int r = RI(100);
    if (throwsLeft)
        p.Bats = r <= rule.leftSwitchMax ? 'S' : 'L';
    else
        p.Bats = r <= rule.rightLeftMax ? 'L' : r <= rule.rightSwitchMax ? 'S' : 'R';
}

// The order carries data: Position before the graded OwnRange and the fielding step, and the
// graded Speed before the steal bonus, the fielding ranges and FinishBatterRatings. It also fixes
// the random sequence, so reordering changes every player a seed produces.
void GeneratePositionPlayer(CPlayer& p, const PositionProfile& profile) {
    p.Position = static_cast<std::int16_t>(profile.position);
    DrawHands(p, profile.hands);
    const BattingModifiers& m = profile.modifiers;
    GenerateBattingAverage(p, m.average);
    GenerateDoubles(p, m.doubles);
    GenerateTriples(p, m.triples);
    GenerateHomeRuns(p, m.homeRuns);
    GenerateWalks(p, m.walks);
    GenerateStrikeouts(p, m.strikeouts);
    for (int g = 0; g < profile.gradeCount; ++g) {
        const GradedRating& grade = profile.grades[g];
        SetRating(p, grade.rating, DrawBand(grade.bands, RI(100)));
    }
    // Replaces the graded stealing value for about half of the runners with speed above 3.
    if (profile.speedStealBonus && p.Speed > 3 && Coin()) StoreCount(p.StealingAbility, 2 + RI(3));
    GenerateFieldingRatings(p, profile.position, (profile.fieldingPctBase + RI(profile.fieldingPctSpread)) / 1000.0);
    FinishBatterRatings(p);
}

// First band in order whose bound s is below gives its value.
struct PitchBand {
    int below, base, spread;
};
int DrawPitchBand(std::initializer_list<PitchBand> bands, int s) {
    for (const PitchBand& band : bands)
        if (s < band.below) return band.base + RI(band.spread);
    return 0;
}

// HBP and wild pitches share a shape: few, some, more, many.
int DrawPitcherMishaps(int someMax) {
    const int r = RI(100);
    if (r <= 19) return RI(3) - 1;
    if (r <= someMax) return 2 + RI(3);
    if (r <= 94) return 4 + RI(5);
    return 9 + RI(10);
}

// Indexed by position 1..9; slot 0 is copied but never used as a position.
constexpr double kDefaultFieldingPct[10] = {0, .96, .98, .99, .96, .94, .945, .975, .975, .975};
} // namespace

// ---- Batting draws ---------------------------------------------------------

void GenerateBattingAverage(CPlayer& p, int m) {
    int r = RI(1000);
    if (g_NoStarTalent) r = 700 + RI(300);
    if (g_StarProspect) r = RI(50);
    int v = 0;
    // The coin is thrown only when r is 1, because of the short-circuit.
    const bool special = r == 1 && Coin();
    if (special) v = 350 + RI(50);
    if (!special && r > 0 && r <= m + 10) v = 340 + RI(20);
    if (r > m + 10 && r <= m + 15) v = 330 + RI(20);
    if (r > m + 15 && r <= 150) v = 290 + RI(30);
    if (r > 150 && r <= 800) v = 250 + m + RI(40);
    if (r > 800 && r <= 950) v = 230 + RI(15);
    if (r > 950 && r <= 1000) v = 210 + RI(20);
    SplitBattingLine& line = p.BattingRates;
    line.Average = v / 1000.0;
    line.AtBats = 550;
    StoreCount(line.Hits, RoundToInt(line.Average * 550));
}

void GenerateDoubles(CPlayer& p, int m) {
    int r = RI(1000);
    if (g_NoStarTalent) r = 700 + RI(300);
    int d = 0;
    if (r == 1) d = 50 + RI(5);
    if (r > 1 && r <= 20) d = 40 + RI(8);
    if (r > 20 && r <= m + 80) d = 35 + RI(10);
    if (r > m + 80 && r <= 850) d = 23 + RI(10);
    if (r > 850 && r <= 950) d = 17 + RI(10);
    if (r > 950 && r <= 1000) d = 15 + RI(10);
    // The modifier acts twice: it widens or narrows the 35+ band and is then subtracted. For a
    // second baseman (m = -2), 21..78 gives 35 + RI(10), and one is added to every result.
    StoreCount(p.BattingRates.Doubles, d - m - 1);
}

// No switch affects this draw. FinishBatterRatings may later overwrite the value to match the
// player's speed.
void GenerateTriples(CPlayer& p, int m) {
    const int r = RI(1000);
    int t = 0;
    if (r == 1) t = 15 + RI(3);
    if (r > 1 && r <= 5 * m + 10) t = 8 + RI(5);
    if (r > 5 * m + 10 && r <= 5 * m + 150) t = 5 + RI(3);
    if (r > 5 * m + 150 && r <= 850) t = 2 + RI(3);
    if (r > 850 && r <= 950) t = 1 + RI(2);
    if (r > 950 && r <= 1000) t = 1;
    StoreCount(p.BattingRates.Triples, t - 1);
}

void GenerateHomeRuns(CPlayer& p, int m) {
    int r = RI(1000);
    if (g_NoStarTalent) r = 700 + RI(300);
    if (g_StarProspect) r = RI(100);
    int h = 0;
    const bool special = r == 1 && Coin();
    if (special) h = 50 + RI(5);
    if (!special && r > 0 && r <= 2 * m + 15) h = 38 + RI(10);
    if (r > 2 * m + 15 && r <= 3 * m + 70) h = 30 + RI(10);
    if (r > 3 * m + 70 && r <= 2 * m + 170) h = 20 + RI(10);
    if (r > 2 * m + 170 && r <= 5 * m + 750) h = 11 + RI(10);
    if (r > 5 * m + 750 && r <= 3 * m + 900) h = 6 + RI(10);
    if (r > 3 * m + 900 && r <= 1000) h = RI(7);
    // When two coins both come up, the total moves by half the modifier, rounded. A positive m
    // adds power and a negative m takes it away.
    if (Coin() && Coin() && h + m > 0 && h < 45) h += RoundToInt(m / 2.0);
    StoreCount(p.BattingRates.HomeRuns, h);
}

void GenerateWalks(CPlayer& p, int m) {
    int r = RI(1000);
    if (g_StarProspect) r = RI(100);
    int w = 0;
    if (r <= 20) w = 131 + RI(20);
    if (r > 20 && r <= 5 * m + 30) w = 111 + RI(20);
    if (r > 5 * m + 30 && r <= 5 * m + 60) w = 80 + RI(30);
    if (r > 5 * m + 60 && r <= 5 * m + 130) w = 55 + RI(30);
    if (r > 5 * m + 130 && r <= 950) w = 42 + RI(20);
    if (r > 950 && r <= 995) w = 31 + RI(10);
    if (r > 995) w = 15 + RI(20);
    StoreCount(p.BattingRates.Walks, w);

    // Hit-by-pitch is drawn once and stored in the overall line and both split lines alike.
    const int q = RI(100);
    const int hitByPitch = q <= 19 ? RI(3) : q <= 69 ? 3 + RI(3) : q <= 94 ? 5 + RI(5) : 10 + RI(20);
    for (SplitBattingLine* line : {&p.BattingRates, &p.BattingRatesVsLeft, &p.BattingRatesVsRight})
        StoreCount(line->HitByPitch, hitByPitch);
}

void GenerateStrikeouts(CPlayer& p, int m) {
    const int r = RI(1000);
    int k = 0;
    if (r <= 3) k = 20 + RI(10);
    if (r > 3 && r <= 50) k = 41 + RI(20);
    if (r > 50 && r <= 2 * m + 80) k = 60 + RI(25);
    if (r > 2 * m + 80 && r <= 2 * m + 970) k = 85 + RI(30);
    if (r > 2 * m + 970) k = 100 + RI(30);
    // Half the time the modifier is subtracted. A second baseman (m = 8) loses 8 strikeouts, and a
    // catcher (m = -1) gains one.
    if (Coin()) k -= m;
    StoreCount(p.BattingRates.Strikeouts, k);
}

// ---- Fielding and the finishing touches ------------------------------------

void GenerateFieldingRatings(CPlayer& p, int position, double fieldingPct) {
    // Every position first gets its default, then the given position gets the drawn percentage.
    std::copy(std::begin(kDefaultFieldingPct), std::end(kDefaultFieldingPct), std::begin(p.FieldingPct));
    if (position >= 1 && position <= 9) p.FieldingPct[position] = fieldingPct;

    // The ranges are worked on as ints so that derived values can go below 0 before the clamp.
    int R[10];
    for (int i = 0; i < 10; ++i) R[i] = p.FieldingRange[i];
    // The ranges follow the stored Position, not the position argument; the only callers shown
    // pass the same value for both.
    const int own = p.Position;
    // Positions 4, 6, 7, 8 and 9 are second base, shortstop and the three outfield spots; their
    // own range comes from Speed plus a small random shift.
    if (own == 4 || own == 6 || own == 7 || own == 8 || own == 9) R[own] = p.Speed + RI(3) - 2;

    enum { P = 1, C, B1, B2, B3, SS, LF, CF, RF };
    switch (own) {
    case C:
        if (RI(100) <= 10 && R[C] > 2) R[B1] = R[C] - RI(2);
        if (RI(100) <= 10 && R[C] > 2) R[B3] = R[C] - RI(2);
        break;
    case B1: {
        const int q = RI(100);
        if (q <= 5 && R[B1] > 2) R[C] = R[B1] - RI(2) + 1;
        if (q >= 6 && q <= 10 && R[B1] > 2) {
            R[LF] = R[B1] - RI(2);
            R[RF] = R[B1] - RI(2);
        }
        break;
    }
    case B2: {
        if (RI(50) <= 9 && R[B2] > 2) R[SS] = R[B2] - RI(3) + 1;
        const int q = RI(50);
        if (q >= 10 && q <= 19 && R[B2] > 2) R[B3] = R[B2] - RI(3) + 1;
        if (RI(25) == 1 && !g_StarProspect)
            for (int field : {LF, CF, RF})
                if (RI(20) <= 10) R[field] = R[B2] - RI(2) + 1;
        break;
    }
    case B3: {
        const int q = RI(100);
        if (q <= 10 && R[B3] > 2)
            R[SS] = R[B3] - RI(2) + 1;
        else if (q <= 20 && R[B3] > 2)
            R[B2] = R[B3] - RI(2) + 1;
        if (RI(100) <= 10) R[B1] = R[B3];
        break;
    }
    case SS:
        if (RI(30) <= 10) R[B2] = R[SS] - RI(2) + 1;
        if (RI(30) <= 10) R[B3] = R[SS] - RI(2) + 1;
        if (RI(30) == 1 && !g_StarProspect)
            for (int field : {LF, CF, RF})
                if (RI(20) <= 10) R[field] = R[SS] - RI(2) + 1;
        break;
    case LF:
        // Each outfield case clears the other two outfield ranges before rebuilding them from its
        // own, so earlier values there are dropped.
        R[CF] = 0;
        R[RF] = 0;
        if (Coin()) R[RF] = R[LF] - RI(2) + 1;
        if (RI(9) <= 2 && R[LF] > 2) R[CF] = R[LF] - RI(2);
        break;
    case CF:
        R[LF] = 0;
        R[RF] = 0;
        if (Coin()) R[RF] = R[CF] + RI(2) - 1;
        if (Coin()) R[LF] = R[CF] + RI(2) - 1;
        break;
    case RF:
        R[CF] = 0;
        R[LF] = 0;
        if (Coin()) R[LF] = R[RF] - RI(2) + 1;
        if (RI(9) <= 3 && R[RF] > 2) R[CF] = R[RF] - RI(2);
        break;
    default: break;
    }

    // A secondary range derived from a range of 0 or 1 can fall below 0: that
    // is no range at all, not the top grade a wrapped byte would give.
    for (int i = 1; i <= 9; ++i) R[i] = std::clamp(R[i], 0, 5);
    // The own position never keeps a range of 0; it becomes 3 instead.
    if (own >= 1 && own <= 9 && R[own] == 0) R[own] = 3;
    // Slot 0 is never written back.
    for (int i = 1; i <= 9; ++i) p.FieldingRange[i] = static_cast<std::uint8_t>(R[i]);
}

void FinishBatterRatings(CPlayer& p) {
    if (p.Speed > 3 && Coin() && Coin())
        StoreCount(p.BuntForHit, 3 + RI(2));
    else
        p.BuntForHit = RI(4) == 2 ? 2 : 1;

    // Power hitters with more than 25 home runs and no bunting skill get the lowest sacrifice
    // rating.
    if (p.BattingRates.HomeRuns > 25 && p.BuntForHit < 3)
        p.SacrificeBunt = 1;
    else if (p.BuntForHit > 2)
        StoreCount(p.SacrificeBunt, 2 + RI(3));
    else
        StoreCount(p.SacrificeBunt, RI(5));

    // Fast runners get at least 5 triples, and slow ones are held to 2..4 when above 7.
    if (p.Speed > 3 && p.BattingRates.Triples < 5) StoreCount(p.BattingRates.Triples, 5 + RI(3));
    if (p.Speed <= 3 && p.BattingRates.Triples > 7) StoreCount(p.BattingRates.Triples, 2 + RI(3));

    // Only batters have their stealing capped or raised to fit their speed.
    if (!p.IsPitcher) {
        if (p.Speed == 1) StoreCount(p.StealingAbility, RI(3));
        if (p.Speed <= 2 && p.StealingAbility > 4) StoreCount(p.StealingAbility, RI(3));
        if (p.Speed >= 4 && p.StealingAbility == 1) StoreCount(p.StealingAbility, RI(3) + 1);
    }
}

// ---- Pitchers -------------------------------------------------------------

void GeneratePitcher(CPlayer& p, int role) {
    p.Position = POS_PITCHER;
    p.IsPitcher = 1;
    StoreCount(p.GroundballPct, 30 + RI(40));
    bool ace = false;
    // Closers are aces one time in five and starters one time in fifty. Middle relievers never
    // are.
    if (role == kPitcherRoleCloser) ace = RI(5) == 1;
    if (role == kPitcherRoleStarter) ace = RI(50) == 1;
    const bool closer = role == kPitcherRoleCloser;
    const bool starterAce = role == kPitcherRoleStarter && ace;
    DrawHands(p, kPitcherHands);

    SplitPitchingLine& rates = p.PitchingRates;

    // Opponents' average.
    int r = RI(1000);
    // Aces and some closers draw from a narrower low range, which lands in the stronger bands. For
    // example, r = RI(50) keeps s below 49, so the opponents' average stays under .260.
    if (closer && ace) r = RI(50);
    else if (closer && Coin()) r = RI(250);
    else if (starterAce) r = RI(120);
    // Under no-star, r is still drawn but ignored, which keeps the random sequence aligned. An s
    // of 500 falls in the {820, 258, 30} band, giving .258 to .287.
    int s = g_NoStarTalent ? 800 + RI(200) : r - 1;
    const int average =
        DrawPitchBand({{8, 130, 70}, {20, 200, 20}, {60, 220, 20}, {110, 240, 20}, {230, 247, 10}, {820, 258, 30},
                       {1000000, 280, 50}},
                      s);
    rates.OpponentAverage = average / 1000.0;

    // Doubles and triples allowed.
    s = RI(1000) - 1;
    StoreCount(rates.Doubles,
               DrawPitchBand({{3, 8, 3}, {20, 10, 10}, {170, 13, 5}, {850, 17, 20}, {1000000, 32, 10}}, s) - 1);
    StoreCount(rates.Triples, RI(5));

    // Home runs allowed.
    r = RI(1000);
    if (closer && ace) r = RI(80);
    else if (closer && Coin()) r = RI(250);
    else if (starterAce) r = RI(150);
    s = g_NoStarTalent ? 700 + RI(300) : r - 1;
    StoreCount(rates.HomeRuns,
               DrawPitchBand({{3, 4, 5}, {20, 6, 5}, {120, 10, 5}, {750, 11, 10}, {1000000, 15, 10}}, s) - 1);

    // Strikeouts.
    r = RI(1000);
    if (closer && ace) r = RI(10);
    else if (closer) r = RI(100);
    else if (starterAce) r = RI(100);
    // Strikeouts have no no-star override. Closers always draw from the top 100, not just on a
    // coin.
    s = r - 1;
    StoreCount(rates.Strikeouts, DrawPitchBand({{3, 180, 20}, {25, 160, 20}, {180, 110, 50}, {300, 100, 30},
                                                {850, 85, 30}, {1000000, 60, 20}},
                                               s));

    // Walks.
    r = RI(1000);
    if (closer && !ace) {
        if (Coin()) r = RI(250);
    } else if (starterAce) {
        // Ace starters land in 4..204 or so, which keeps them out of the two best walk bands.
        r = RI(200) + 5;
    }
    s = g_NoStarTalent ? 800 + RI(200) : r - 1;
    StoreCount(rates.Walks,
               DrawPitchBand({{3, 10, 10}, {20, 15, 15}, {120, 30, 15}, {850, 45, 20}, {1000000, 60, 10}}, s) - 1);

    StoreCount(p.PitcherRole, role);

    r = RI(100);
    // Left-handers lean toward higher holding ratings: a 1 needs r <= 4, against 12 for
    // right-handers.
    if (p.Throws == 'L')
        p.HoldingRunners = r <= 4 ? 1 : r <= 16 ? 2 : r <= 53 ? 3 : r <= 83 ? 4 : 5;
    else
        p.HoldingRunners = r <= 12 ? 1 : r <= 36 ? 2 : r <= 74 ? 3 : r <= 90 ? 4 : 5;

    if (role == kPitcherRoleStarter) {
        // Ace starters draw from RI(30), which confines them to the low end of the duration table.
        r = ace ? RI(30) : RI(100);
        p.DurationAsStarter = r <= 3 ? 1 : r <= 19 ? 2 : r <= 69 ? 3 : r <= 89 ? 4 : 5;
        StoreCount(p.DurationAsReliever, RI(10) == 1 ? RI(3) : 0);
        StoreCount(p.SacrificeBunt, RI(4) + 1);
    } else {
        r = RI(100);
        p.DurationAsReliever = r <= 4 ? 1 : r <= 19 ? 2 : r <= 69 ? 3 : r <= 89 ? 4 : 5;
        p.DurationAsStarter = RI(10) == 1 ? 1 : 0;
        StoreCount(p.SacrificeBunt, RI(3));
    }
    p.BuntForHit = 1;

    // Each speed bonus is tried only when the one before fails, so speed ends between 1 and 4.
    p.Speed = 1;
    if (RI(3) == 1) p.Speed += 1;
    else if (RI(7) == 1) p.Speed += 2;
    else if (RI(10) == 1) p.Speed += 3;

    p.StealingAbility = 1;
    if (RI(3) == 1 || p.Speed > 2) p.StealingAbility += 1;
    if (RI(10) == 1) p.StealingAbility += 1;

    StoreCount(rates.HitBatsmen, DrawPitcherMishaps(69));
    StoreCount(rates.WildPitches, DrawPitcherMishaps(67));
    r = RI(100);
    StoreCount(rates.Balks, r <= 14 ? 0 : r <= 44 ? RI(2) - 1 : r <= 84 ? 1 : RI(5));

    // The generic fielding step fills in the percentages. The pitcher's own range it sets is then
    // replaced by a fresh draw.
    GenerateFieldingRatings(p, POS_PITCHER, (900 + RI(100)) / 1000.0);
    StoreCount(p.FieldingRange[POS_PITCHER], RI(5));
}

// These wrappers dereference FindProfile directly; each of their positions has an entry in
// kProfiles.
void GenerateCatcher(CPlayer& p) { GeneratePositionPlayer(p, *FindProfile(POS_CATCHER)); }
void GenerateFirstBaseman(CPlayer& p) { GeneratePositionPlayer(p, *FindProfile(POS_FIRST_BASE)); }
void GenerateSecondBaseman(CPlayer& p) { GeneratePositionPlayer(p, *FindProfile(POS_SECOND_BASE)); }
void GenerateThirdBaseman(CPlayer& p) { GeneratePositionPlayer(p, *FindProfile(POS_THIRD_BASE)); }
void GenerateShortstop(CPlayer& p) { GeneratePositionPlayer(p, *FindProfile(POS_SHORTSTOP)); }
void GenerateLeftFielder(CPlayer& p) { GeneratePositionPlayer(p, *FindProfile(POS_LEFT_FIELD)); }
void GenerateCenterFielder(CPlayer& p) { GeneratePositionPlayer(p, *FindProfile(POS_CENTER_FIELD)); }
void GenerateRightFielder(CPlayer& p) { GeneratePositionPlayer(p, *FindProfile(POS_RIGHT_FIELD)); }

void GeneratePositionRatings(CPlayer& p, int position) {
    if (position == POS_PITCHER) {
        const int r = RI(120);
        // 0..55 starter, 56..105 middle reliever, the rest closer.
        GeneratePitcher(p, r <= 55 ? kPitcherRoleStarter : r <= 105 ? kPitcherRoleMiddleReliever : kPitcherRoleCloser);
        return;
    }
    // Positions without a profile leave the player untouched.
    if (const PositionProfile* profile = FindProfile(position)) GeneratePositionPlayer(p, *profile);
}
