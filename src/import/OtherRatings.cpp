/*
 * Fills in the ratings an imported player has no database column for, from his last-year lines,
 * career totals, the league year and random draws. RateImportedPlayer is the entry point. It
 * resets injury and regular status, picks a position when none is set, and hands off to
 * RatePitcher or RateBatter. It then optionally replaces the platoon splits and sets fielding and
 * a uniform number. The bulk imports pass one COutfieldRotation through all their players, and
 * StarterDuration, RelieverDuration and StealingRating map a statistic onto a 1 to 5 scale.
 */
#include "import/OtherRatings.h"

#include <cstring>

#include "import/BattingImport.h"
#include "import/PitchingImport.h"
#include "records/CountFields.h"
#include "records/League.h"
#include "records/Player.h"
#include "records/PlayerStats.h"
#include "records/Random.h"

namespace {

// Last-year fielding lines sit at position + 10 in FieldingByPosition.
constexpr int kLastYearFielding = 10;

void CopyBests(CPlayer& p) {
    static_assert(sizeof p.BestsAtSeasonStart == 16);
    // Copies the 16 bytes that begin at MostRunsInGame, so it depends on CPlayer's member layout
    // and must run after every career high in that span is set.
    std::memcpy(p.BestsAtSeasonStart, &p.MostRunsInGame, sizeof p.BestsAtSeasonStart);
}

void RatePitcher(CPlayer& p) {
    const PitchingLine& season = p.LastYearPitching;
    StoreCount(p.MostWalksAllowedInGame, 5 + RandomInt(3));
    p.MostHitsInGame = 2;
    p.MostRunsInGame = 2;
    p.MostHomeRunsInGame = 1;
    p.MostRbiInGame = 2;
    p.LongestCareerHittingStreak = 5;
    StoreCount(p.LongestCareerWinningStreak, 5 + RandomInt(2));
    StoreCount(p.LongestCareerLosingStreak, 5 + RandomInt(2));
    p.Position = 1;

    // Example: 30 games with 15 starts give 0.5, a starter (1); 40 games with 2 starts and 12
    // saves give 3; no games at all give 2.
    if (season.Games > 0)
        p.PitcherRole = static_cast<double>(season.GamesStarted) / season.Games >= 0.5 ? 1 : season.Saves > 10 ? 3 : 2;
    else
        p.PitcherRole = 2;
    const bool starter = p.PitcherRole == 1;
    if ((starter && season.GamesStarted > 9) || (!starter && season.Innings > 24)) p.IsRegular = 1;
    StoreCount(p.MostStrikeoutsInGame, starter ? 7 + RandomInt(4) : 3 + RandomInt(2));
    StoreCount(p.MostHitsAllowedInGame, 10 + RandomInt(3));
    CopyBests(p);

    p.GroundballPct = 57;
    p.HoldingRunners = 3;
    if (p.Throws == 'L' && CoinFlip() == 1) ++p.HoldingRunners;
    if (p.Throws == 'R' && CoinFlip() == 1) ++p.HoldingRunners;

    if (starter && season.GamesStarted > 0) {
        // Relief games count as one inning each. Example: 200 innings over 35 games with 30 starts
        // give (200 - 35 + 30) / 30 = 6.5.
        const double perStart =
            static_cast<double>(season.Innings - season.Games + season.GamesStarted) / season.GamesStarted;
        if (season.Games > season.GamesStarted) p.DurationAsReliever = 3;
        StoreCount(p.DurationAsStarter, StarterDuration(perStart, g_League.Year));
    } else if (!starter) {
        // Stays 2 unless both innings and games are above 0. Example: 60 innings in 50 games give
        // 1.2, which is duration 3.
        p.DurationAsReliever = 2;
        if (season.Innings > 0 && season.Games > 0)
            StoreCount(p.DurationAsReliever, RelieverDuration(static_cast<double>(season.Innings) / season.Games));
        if (season.GamesStarted > 0) p.DurationAsStarter = 1;
    }

    p.Speed = 1;
    p.StealingAbility = 1;
    p.SacrificeBunt = 2;
    p.BuntForHit = 1;
    const int sacrifices = p.LastYearBatting.SacrificeHits;
    if (sacrifices > 3) p.SacrificeBunt = 3;
    if (sacrifices > 6) p.SacrificeBunt = 4;
    if (sacrifices > 10) p.SacrificeBunt = 5;
}

void RateBatter(CPlayer& p) {
    const BattingLine& season = p.LastYearBatting;
    const double average = p.BattingRates.Average;
    p.MostHitsInGame = 3;
    if (average > 0.31 && p.Age > 23)
        StoreCount(p.MostHitsInGame, 3 + RandomInt(2));
    else if (average > 0.27 && p.Age > 25)
        p.MostHitsInGame = 4;

    int rbi = 2 + RandomInt(2);
    if (season.RunsBattedIn > 110)
        rbi = 4 + RandomInt(4);
    else if (season.RunsBattedIn > 100)
        rbi = 4 + RandomInt(2);
    else if (season.RunsBattedIn > 80)
        rbi = 3 + RandomInt(2);
    StoreCount(p.MostRbiInGame, rbi);

    int homeRuns = 1;
    if (season.HomeRuns > 40)
        homeRuns = 3;
    else if (season.HomeRuns > 30)
        homeRuns = 1 + RandomInt(2);
    else if (season.HomeRuns > 20)
        homeRuns = 2;
    StoreCount(p.MostHomeRunsInGame, homeRuns);

    p.MostStrikeoutsInGame = 3;
    StoreCount(p.MostRunsInGame, 2 + RandomInt(2));
    StoreCount(p.LongestCareerHittingStreak, 8 + RandomInt(4));
    CopyBests(p);

    if (p.Position == 2) {
        p.CatcherArm = 3;
        p.PassedBalls = 4;
    }
    if (p.Position >= 7) StoreCount(p.OutfieldArm, RandomInt(5));
    if (season.PlateAppearances >= 300) p.IsRegular = 1;

    p.Speed = 1;
    p.StealingAbility = 1;
    p.SacrificeBunt = 3;
    if (season.SacrificeHits > 6) p.SacrificeBunt = 4;
    if (season.SacrificeHits > 10) p.SacrificeBunt = 5;
    if (const int atBats = GetCareerAtBats(p); atBats > 0) {
        // Career steals per 600 at-bats. Example: 20 steals in 400 at-bats give 30, which passes
        // 20 but not 30, so speed 4.
        const double r = GetCareerStolenBases(p) * 600.0 / atBats;
        if (r > 3) p.Speed = 2;
        if (r > 10) p.Speed = 3;
        if (r > 20) p.Speed = 4;
        if (r > 30) p.Speed = 5;
    }
    StoreCount(p.StealingAbility, StealingRating(season.StolenBases, season.CaughtStealing));
    // In leagues of 1913 and earlier, a top stealing rating is redrawn.
    if (g_League.Year <= 1913 && p.StealingAbility == 5) StoreCount(p.StealingAbility, 2 + RandomInt(3));
    StoreCount(p.BaserunningValue, p.StealingAbility + 2 * p.Speed);
    p.BuntForHit = 1;
    // Only speeds 4 and 5 get a bunt-for-hit draw; the rest stay 1.
    if (p.Speed > 3) StoreCount(p.BuntForHit, CoinFlip() == 1 ? 3 + RandomInt(2) : 1 + RandomInt(2));
}

int RangeDraw(const CPlayer& p) { return p.Speed > 3 ? 3 + RandomInt(2) : RandomInt(5); }

} // namespace

// Later leagues use lower thresholds. The 6.5 innings per start of the example above rate 2 in a
// league of 1980 or earlier, and 4 after 1980.
int StarterDuration(double x, int leagueYear) {
    if (leagueYear > 1980) {
        if (x < 5) return 1;
        if (x <= 5.5) return 2;
        if (x < 6.5) return 3;
        if (x < 7.3) return 4;
        return 5;
    }
    if (x < 6) return 1;
    if (x <= 6.5) return 2;
    if (x < 7.2) return 3;
    if (x < 8) return 4;
    return 5;
}

int RelieverDuration(double x) {
    if (x < 0.8) return 1;
    if (x < 1.0) return 2;
    if (x < 1.3) return 3;
    if (x < 1.8) return 4;
    return 5;
}

int StealingRating(int stolenBases, int caughtStealing) {
    // Two or fewer steals rate 1 whatever the success rate, which also keeps the divisor above 0.
    // Example: 30 steals and 8 caught give 0.789, which is rating 4.
    if (stolenBases <= 2) return 1;
    const double rate = static_cast<double>(stolenBases) / (stolenBases + caughtStealing);
    if (rate > 0.85) return 5;
    if (rate > 0.70) return 4;
    if (rate > 0.60) return 3;
    if (rate >= 0.50) return 2;
    return 1;
}

void RateImportedPlayer(CPlayer& p, bool bulk, COutfieldRotation& outfield) {
    p.InjuryRating = 1;
    // Cleared here so that only the pitcher or batter rules below can make him a regular.
    p.IsRegular = 0;
    if (p.Position == 0) {
        // Position 0 means none was found. If he has more career batting at-bats than opponent
        // at-bats, he becomes a fielder at a random position; otherwise he becomes a pitcher.
        if (GetCareerAtBats(p) > GetCareerOpponentAtBats(p)) {
            StoreCount(p.Position, 1 + RandomInt(8));
            p.IsPitcher = 0;
        } else {
            p.IsPitcher = 1;
            p.Position = 1;
        }
    }
    if (p.IsPitcher) {
        RatePitcher(p);
    } else {
        RateBatter(p);
    }
    // Generic platoon splits in place of the ones of his few at-bats or
    // batters faced of either side.
    if (g_League.ImportGenericSplits) {
        if (p.IsPitcher)
            ApplyPitchingPlatoonSplit(p);
        else
            ApplyBattingPlatoonSplit(p);
    }
    // Positions 1 to 6 take a range draw and the fielding percentage of last year's line at that
    // position.
    if (p.Position >= 1 && p.Position <= 6) {
        StoreCount(p.FieldingRange[p.Position], RangeDraw(p));
        p.FieldingPct[p.Position] = p.FieldingByPosition[p.Position + kLastYearFielding].FieldingPct;
    }
    // Only in bulk imports is a plain outfielder (8) moved to the rotation's next field. All three
    // outfield positions then get his centre-field percentage and their own range draws.
    if (bulk && p.Position == 8) {
        StoreCount(p.Position, outfield.Next());
        const double pct = p.FieldingByPosition[8 + kLastYearFielding].FieldingPct;
        for (int position = 7; position <= 9; ++position) {
            p.FieldingPct[position] = pct;
            StoreCount(p.FieldingRange[position], RangeDraw(p));
        }
    }
    StoreCount(p.UniformNumber, RandomInt(99));
}
