/*
 * Turns counting lines into rate figures, sums game-log entries into the scratch split lines, and
 * adds history slots to the current season for career totals. The per-line functions write a rate
 * only when its divisor is nonzero, so a zero divisor leaves the old figure in place. The Sum
 * functions clear CPlayer::SplitBatting or SplitPitching first, then store counts through
 * StoreCount, leaving the line for later readers such as the sort predicates. Career getters sum
 * every history slot and add the season field passed in.
 */
#include "records/PlayerStats.h"

#include <algorithm>
#include <cstring>

#include "records/CountFields.h"
#include "records/League.h"
#include "records/Player.h"

namespace {
int TotalBases(int hits, int doubles, int triples, int homeRuns) {
    // A hit already counts one base, so each extra-base hit adds only its surplus: 10 hits with 2
    // doubles and 1 home run give 10 + 2 + 3 = 15.
    return hits + doubles + 2 * triples + 3 * homeRuns;
}

// Index of the oldest of the newest n entries of a log of count entries.
int FirstOfNewest(int count, int n) {
    // With n of 0 or less the start equals count, so a loop from count - 1 down to it runs no
    // times and the sum stays empty.
    if (n <= 0) return count;
    // For count 30 and n 7 the start is 23, covering entries 23..29; n of count or more takes the
    // whole log.
    return n >= count ? 0 : count - n;
}

template <typename Line>
void Zero(Line& line) {
    // Every byte is cleared, doubles included, so fields not stored afterwards read as zero.
    std::memset(&line, 0, sizeof line);
}

// Component ERA on whole innings only; the callers make sure both divisors
// are above 0.
double ComponentEra(int hits, int homeRuns, int walks, int hitBatsmen, int battersFaced, int innings) {
    const double free = walks + hitBatsmen;
    const double baseValue = ((hits - homeRuns) * 1.255 + 4.0 * homeRuns) * 0.89 + free * 0.475;
    // Only whole innings divide, so thirds are ignored; with no hits, walks or hit batsmen the
    // base is 0 and the result is -0.56.
    return baseValue * (hits + free) / battersFaced * 9.0 / innings - 0.56;
}

// Sum of one field over the used history slots (free slots hold zeros).
template <typename Slot, std::size_t N, typename Field>
std::int32_t SumSlots(const Slot (&slots)[N], Field Slot::*field) {
    std::int32_t total = 0;
    for (const Slot& slot : slots) total += slot.*field;
    return total;
}

template <typename Field>
std::int32_t CareerBatting(const CPlayer& p, Field BattingHistorySlot::*slotField, std::int32_t season) {
    // Career equals every history slot plus the current-season figure the caller passes.
    return SumSlots(p.BattingHistory, slotField) + season;
}
template <typename Field>
std::int32_t CareerPitching(const CPlayer& p, Field PitchingHistorySlot::*slotField, std::int32_t season) {
    return SumSlots(p.PitchingHistory, slotField) + season;
}
} // namespace

void ComputeBattingLineAverages(BattingLine& b) {
    const int plateAppearances =
        b.AtBats + b.Walks + b.HitByPitch + b.CatcherInterference + b.SacrificeFlies + b.SacrificeHits;
    StoreCount(b.PlateAppearances, plateAppearances);
    const int totalBases = TotalBases(b.Hits, b.Doubles, b.Triples, b.HomeRuns);
    StoreCount(b.TotalBases, totalBases);
    StoreCount(b.ExtraBaseHits, b.Doubles + b.Triples + b.HomeRuns);
    // With no at-bats, Average and SluggingPct keep whatever they held before.
    if (b.AtBats != 0) {
        b.Average = static_cast<double>(b.Hits) / b.AtBats;
        b.SluggingPct = static_cast<double>(totalBases) / b.AtBats;
    }
    if (plateAppearances != 0)
        b.OnBasePct = static_cast<double>(b.Hits + b.Walks + b.HitByPitch + b.CatcherInterference + b.SacrificeFlies) /
                      plateAppearances;
    // Runs created: caught stealing counts in the first factor and stolen
    // bases stand in the divisor; a line of only sacrifice flies or catcher's
    // interference has no divisor and keeps its figure.
    const int runsDivisor = b.AtBats + b.Walks + b.HitByPitch + b.SacrificeHits + b.StolenBases;
    // Both guards are needed: plate appearances can be positive while the divisor is zero, as with
    // only sacrifice flies.
    if (plateAppearances > 0 && runsDivisor > 0) {
        const double onBase = b.Hits + b.Walks + b.HitByPitch + b.CaughtStealing - b.GroundedIntoDoublePlays;
        const double advance = totalBases + 0.26 * (b.Walks - b.IntentionalWalks + b.HitByPitch) +
                               0.52 * (b.SacrificeHits + b.SacrificeFlies + b.StolenBases);
        b.RunsCreated = onBase * advance / runsDivisor;
    }
    // At-bats above hits keep both divisors positive: 10 at-bats and 3 hits give at least 7 outs.
    if (b.AtBats > 0 && b.AtBats > b.Hits) {
        const int outs = b.AtBats - b.Hits + b.GroundedIntoDoublePlays + b.CaughtStealing + b.SacrificeHits +
                         b.SacrificeFlies;
        b.RunsCreatedPer27 = b.RunsCreated / outs * 27.0;
        b.TotalAverage = static_cast<double>(totalBases + b.Walks + b.HitByPitch + b.StolenBases) /
                         (b.AtBats - b.Hits + b.CaughtStealing + b.GroundedIntoDoublePlays);
    }
    // When at-bats are zero this uses the kept averages, which may be stale.
    b.IsolatedPower = b.SluggingPct - b.Average;
    // Example: 30 steals and 10 times caught give 30 / 40 * 100 = 75.0.
    if (b.StolenBases + b.CaughtStealing > 0)
        b.StolenBasePct = static_cast<double>(b.StolenBases) / (b.StolenBases + b.CaughtStealing) * 100.0;
    b.Ops = b.SluggingPct + b.OnBasePct;
}

void ComputeSplitBattingAverages(SplitBattingLine& s) {
    const int totalBases = TotalBases(s.Hits, s.Doubles, s.Triples, s.HomeRuns);
    StoreCount(s.TotalBases, totalBases);
    // Split on-base uses only hits, walks and hit-by-pitch over the counted plate appearances.
    if (s.AtBats != 0) {
        s.Average = static_cast<double>(s.Hits) / s.AtBats;
        s.SluggingPct = static_cast<double>(totalBases) / s.AtBats;
    }
    // PA of a split is counted during play, not recomputed.
    if (s.PlateAppearances != 0)
        s.OnBasePct = static_cast<double>(s.Hits + s.Walks + s.HitByPitch) / s.PlateAppearances;
}

// Example: 6 innings and 2 thirds give 6.667.
double ExactInnings(int whole, int thirds) { return whole + thirds / 3.0; }

void ComputePitchingLineAverages(PitchingLine& p) {
    // A line of only thirds still counts: 0 innings and 1 third give perNine = 9 / 0.333 = 27.
    if (p.Innings != 0 || p.Thirds != 0) {
        const double perNine = 9.0 / ExactInnings(p.Innings, p.Thirds);
        p.Era = p.EarnedRuns * perNine;
        p.HitsPer9 = p.Hits * perNine;
        p.HomeRunsPer9 = p.HomeRuns * perNine;
        p.WalksPer9 = p.Walks * perNine;
        p.StrikeoutsPer9 = p.Strikeouts * perNine;
        p.RunnersPer9 = (p.Hits + p.HitBatsmen + p.Walks) * perNine;
    }
    if (p.AtBats != 0) {
        p.OpponentAverage = static_cast<double>(p.Hits) / p.AtBats;
        p.OpponentSluggingPct = static_cast<double>(TotalBases(p.Hits, p.Doubles, p.Triples, p.HomeRuns)) / p.AtBats;
    }
    if (p.BattersFaced != 0)
        p.OpponentOnBasePct = static_cast<double>(p.Hits + p.Walks + p.HitBatsmen) / p.BattersFaced;
    // Innings without batters faced leave no component ERA to compute.
    if (p.Innings > 0 && p.BattersFaced > 0)
        p.ComponentEra = ComponentEra(p.Hits, p.HomeRuns, p.Walks, p.HitBatsmen, p.BattersFaced, p.Innings);
}

void ComputeSplitPitchingAverages(SplitPitchingLine& s) {
    if (s.AtBats != 0) {
        s.OpponentAverage = static_cast<double>(s.Hits) / s.AtBats;
        s.OpponentSluggingPct = static_cast<double>(TotalBases(s.Hits, s.Doubles, s.Triples, s.HomeRuns)) / s.AtBats;
    }
    if (s.BattersFaced != 0)
        s.OpponentOnBasePct = static_cast<double>(s.Hits + s.Walks + s.HitBatsmen) / s.BattersFaced;
}

void ComputeBattingAverages(CPlayer& p) {
    ComputeBattingLineAverages(p.SeasonBatting);
    ComputeBattingLineAverages(p.LastYearBatting);
    for (SplitBattingLine* split :
         {&p.BattingVsLeft, &p.BattingVsRight, &p.LastYearBattingVsLeft, &p.LastYearBattingVsRight})
        ComputeSplitBattingAverages(*split);
}

void ComputeLastYearPitchingAverages(CPlayer& p) {
    ComputePitchingLineAverages(p.LastYearPitching);
    ComputeSplitPitchingAverages(p.LastYearPitchingVsLeft);
    ComputeSplitPitchingAverages(p.LastYearPitchingVsRight);
}

// Only the four fields shown in the recent batting line are accumulated.
void SRecentBattingTotals::Add(const BattingGameLogEntry& e) {
    atBats += e.AtBats;
    hits += e.Hits;
    homeRuns += e.HomeRuns;
    runsBattedIn += e.RunsBattedIn;
}

double SRecentBattingTotals::Average() const { return atBats > 0 ? static_cast<double>(hits) / atBats : 0.0; }

void SRecentPitchingTotals::Add(const PitchingGameLogEntry& e) {
    earnedRuns += e.EarnedRuns;
    innings += e.Innings;
    thirds += e.Thirds;
    // One carry per entry: 2 stored thirds plus 2 more make 4, which becomes one more inning and 1
    // third.
    if (thirds > 2) {
        innings += 1;
        thirds -= 3;
    }
    if (e.Decision == DECISION_WIN) ++wins;
    if (e.Decision == DECISION_LOSS) ++losses;
    walks += e.Walks;
    strikeouts += e.Strikeouts;
}

double SRecentPitchingTotals::Era() const {
    // The guard looks at whole innings, so a total of 0 innings and 2 thirds reports 0.0.
    return innings > 0 ? 9.0 * earnedRuns / ExactInnings(innings, thirds) : 0.0;
}

void SumRecentBatting(CPlayer& p, int n) {
    SplitBattingLine& sum = p.SplitBatting;
    Zero(sum);
    const int count = p.BattingGameLogSize();
    SRecentBattingTotals t;
    // Walks from the newest entry backwards; entries older than the start are never read.
    for (int i = count - 1; i >= FirstOfNewest(count, n); --i) t.Add(p.BattingGameLog[i]);
    StoreCount(sum.AtBats, t.atBats);
    StoreCount(sum.Hits, t.hits);
    StoreCount(sum.HomeRuns, t.homeRuns);
    StoreCount(sum.RunsBattedIn, t.runsBattedIn);
    // With no at-bats the Average stays at the zero left by Zero.
    if (t.atBats > 0) sum.Average = t.Average();
}

void SumRecentPitching(CPlayer& p, int n) {
    SplitPitchingLine& sum = p.SplitPitching;
    Zero(sum);
    const int count = p.PitchingGameLogSize();
    SRecentPitchingTotals t;
    for (int i = count - 1; i >= FirstOfNewest(count, n); --i) t.Add(p.PitchingGameLog[i]);
    StoreCount(sum.EarnedRuns, t.earnedRuns);
    StoreCount(sum.Innings, t.innings);
    StoreCount(sum.Thirds, t.thirds);
    StoreCount(sum.Wins, t.wins);
    StoreCount(sum.Losses, t.losses);
    StoreCount(sum.Walks, t.walks);
    StoreCount(sum.Strikeouts, t.strikeouts);
    // The ERA is set only when at least one whole inning was summed; otherwise it stays zero.
    if (t.innings > 0) sum.Era = t.Era();
}

void SumBattingVsTeam(CPlayer& p, int team) {
    SplitBattingLine& sum = p.SplitBatting;
    Zero(sum);
    // Entries past the log's count are zero after the season reset and add nothing.
    const int games = std::clamp<int>(g_League.GamesPerTeam, 0, kBattingGameLogCapacity);
    int atBats = 0, hits = 0, homeRuns = 0, runsBattedIn = 0;
    for (int i = 0; i < games; ++i) {
        const BattingGameLogEntry& e = p.BattingGameLog[i];
        // Only games against the given opponent code add to the totals.
        if (e.Opponent != team) continue;
        atBats += e.AtBats;
        hits += e.Hits;
        homeRuns += e.HomeRuns;
        runsBattedIn += e.RunsBattedIn;
    }
    StoreCount(sum.AtBats, atBats);
    StoreCount(sum.Hits, hits);
    StoreCount(sum.HomeRuns, homeRuns);
    StoreCount(sum.RunsBattedIn, runsBattedIn);
    if (atBats > 0) sum.Average = static_cast<double>(hits) / atBats;
}

void SumYesterdayBatting(CPlayer& p) {
    SplitBattingLine& sum = p.SplitBatting;
    Zero(sum);
    const int newest = p.BattingGameLogSize() - 1;
    // Only a log of three or more games counts; on the first of a month no day matches.
    if (newest <= 1) return;
    const BattingGameLogEntry& e = p.BattingGameLog[newest];
    // Only an entry dated the league day just before today is copied.
    if (e.Day != g_League.Day - 1) return;
    sum.AtBats = e.AtBats;
    sum.Hits = e.Hits;
    sum.HomeRuns = e.HomeRuns;
    sum.Strikeouts = e.Strikeouts;
    sum.RunsBattedIn = e.RunsBattedIn;
}

std::int32_t GetCareerAtBats(const CPlayer& p) {
    return CareerBatting(p, &BattingHistorySlot::AtBats, p.SeasonBatting.AtBats);
}
std::int32_t GetCareerHits(const CPlayer& p) { return CareerBatting(p, &BattingHistorySlot::Hits, p.SeasonBatting.Hits); }
std::int32_t GetCareerDoubles(const CPlayer& p) {
    return CareerBatting(p, &BattingHistorySlot::Doubles, p.SeasonBatting.Doubles);
}
std::int32_t GetCareerTriples(const CPlayer& p) {
    return CareerBatting(p, &BattingHistorySlot::Triples, p.SeasonBatting.Triples);
}
std::int32_t GetCareerHomeRuns(const CPlayer& p) {
    return CareerBatting(p, &BattingHistorySlot::HomeRuns, p.SeasonBatting.HomeRuns);
}
std::int32_t GetCareerRuns(const CPlayer& p) { return CareerBatting(p, &BattingHistorySlot::Runs, p.SeasonBatting.Runs); }
std::int32_t GetCareerRunsBattedIn(const CPlayer& p) {
    return CareerBatting(p, &BattingHistorySlot::RunsBattedIn, p.SeasonBatting.RunsBattedIn);
}
std::int32_t GetCareerWalks(const CPlayer& p) {
    return CareerBatting(p, &BattingHistorySlot::Walks, p.SeasonBatting.Walks);
}
std::int32_t GetCareerStrikeouts(const CPlayer& p) {
    return CareerBatting(p, &BattingHistorySlot::Strikeouts, p.SeasonBatting.Strikeouts);
}
std::int32_t GetCareerStolenBases(const CPlayer& p) {
    return CareerBatting(p, &BattingHistorySlot::StolenBases, p.SeasonBatting.StolenBases);
}
double GetCareerBattingAverage(const CPlayer& p) {
    const std::int32_t atBats = GetCareerAtBats(p);
    // A player with no career at-bats gets 0.0 instead of a division by zero.
    return atBats == 0 ? 0.0 : static_cast<double>(GetCareerHits(p)) / atBats;
}

std::int32_t GetCareerInningsPitched(const CPlayer& p) {
    // History thirds are summed first and cut to whole innings, losing the remainder, and the
    // season's thirds are left out: 100 innings and 5 thirds give 101, plus the season's whole
    // innings.
    const std::int32_t thirds = SumSlots(p.PitchingHistory, &PitchingHistorySlot::Thirds);
    return SumSlots(p.PitchingHistory, &PitchingHistorySlot::Innings) + thirds / 3 + p.SeasonPitching.Innings;
}
std::int32_t GetCareerHitsAllowed(const CPlayer& p) {
    return CareerPitching(p, &PitchingHistorySlot::Hits, p.SeasonPitching.Hits);
}
std::int32_t GetCareerHomeRunsAllowed(const CPlayer& p) {
    return CareerPitching(p, &PitchingHistorySlot::HomeRuns, p.SeasonPitching.HomeRuns);
}
std::int32_t GetCareerPitcherStrikeouts(const CPlayer& p) {
    return CareerPitching(p, &PitchingHistorySlot::Strikeouts, p.SeasonPitching.Strikeouts);
}
std::int32_t GetCareerWalksAllowed(const CPlayer& p) {
    return CareerPitching(p, &PitchingHistorySlot::Walks, p.SeasonPitching.Walks);
}
std::int32_t GetCareerWins(const CPlayer& p) { return CareerPitching(p, &PitchingHistorySlot::Wins, p.SeasonPitching.Wins); }
std::int32_t GetCareerLosses(const CPlayer& p) {
    return CareerPitching(p, &PitchingHistorySlot::Losses, p.SeasonPitching.Losses);
}
std::int32_t GetCareerSaves(const CPlayer& p) {
    return CareerPitching(p, &PitchingHistorySlot::Saves, p.SeasonPitching.Saves);
}
std::int32_t GetCareerCompleteGames(const CPlayer& p) {
    return CareerPitching(p, &PitchingHistorySlot::CompleteGames, p.SeasonPitching.CompleteGames);
}
std::int32_t GetCareerShutouts(const CPlayer& p) {
    return CareerPitching(p, &PitchingHistorySlot::Shutouts, p.SeasonPitching.Shutouts);
}
std::int32_t GetCareerEarnedRuns(const CPlayer& p) {
    return CareerPitching(p, &PitchingHistorySlot::EarnedRuns, p.SeasonPitching.EarnedRuns);
}
std::int32_t GetCareerGamesStarted(const CPlayer& p) {
    return CareerPitching(p, &PitchingHistorySlot::Games, p.SeasonPitching.GamesStarted);
}
// An estimate rather than a stored count: three at-bats per career inning plus hits allowed, so
// 200 innings and 180 hits give 780.
std::int32_t GetCareerOpponentAtBats(const CPlayer& p) { return 3 * GetCareerInningsPitched(p) + GetCareerHitsAllowed(p); }
double GetCareerEarnedRunAverage(const CPlayer& p) {
    // Every third counts, this season's too (the career innings above drop
    // the thirds left over).
    const double innings =
        ExactInnings(CareerPitching(p, &PitchingHistorySlot::Innings, p.SeasonPitching.Innings),
                     CareerPitching(p, &PitchingHistorySlot::Thirds, p.SeasonPitching.Thirds));
    // A career with no innings or thirds returns 0.0.
    return innings == 0 ? 0.0 : 9.0 * GetCareerEarnedRuns(p) / innings;
}
