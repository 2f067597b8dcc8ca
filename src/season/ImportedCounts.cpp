/*
 * Decides whether an exported player or team record differs from the league's copy only in ways
 * one game can cause. SCount tables give each counting field its offset, size and Growth bound,
 * SLines repeats a table over consecutive lines of the player record, and SSpan ranges must either
 * match byte for byte or grow within a limit. PlayerCountsProblem checks fixed fields, past
 * statistics and old log entries for equality before bounding every count by MostPlaysInGame.
 * TeamCountsProblem checks standings, splits, runs, totals and attendance against the result. Each
 * answers "" when the record fits.
 */
#include "season/ImportedCounts.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <span>

namespace {

// How far one game can move a field.
enum class Growth {
    Once,    // a game, a decision, an award: 0 or 1
    Plays,   // a count of plays: 0 to the game's plays
    // CountProblem lets a Streak count fall to 0 from any value; any other change is held to at
    // most one more than before, as for Once.
    Streak,  // goes on by one, or ends (0)
};

// One counting field inside a line: its byte offset and size within that line's struct and how far
// a game may move it. Sizes 1 and 2 are read unsigned, any other size as a signed 32-bit value
// (see ReadCount).
struct SCount {
    std::size_t Offset;
    std::size_t Size;
    Growth Limit;
};

// Offsets and sizes come from offsetof and sizeof, so the tables follow the structs' layout
// without hand-counted bytes; the macro is undefined once the tables are built.
#define VELK_COUNT(Record, field, limit) SCount{offsetof(Record, field), sizeof(Record::field), Growth::limit}

// In the season batting line only Games, GamesStarted and GameWinningHits are held to one per
// game; every other count may rise by up to the game's plays.
const SCount kBattingLineCounts[] = {
    VELK_COUNT(BattingLine, PlateAppearances, Plays), VELK_COUNT(BattingLine, AtBats, Plays),
    VELK_COUNT(BattingLine, Hits, Plays),             VELK_COUNT(BattingLine, Strikeouts, Plays),
    VELK_COUNT(BattingLine, TotalBases, Plays),       VELK_COUNT(BattingLine, Singles, Plays),
    VELK_COUNT(BattingLine, Doubles, Plays),          VELK_COUNT(BattingLine, Triples, Plays),
    VELK_COUNT(BattingLine, HomeRuns, Plays),         VELK_COUNT(BattingLine, StolenBases, Plays),
    VELK_COUNT(BattingLine, CaughtStealing, Plays),   VELK_COUNT(BattingLine, RunsBattedIn, Plays),
    VELK_COUNT(BattingLine, Runs, Plays),             VELK_COUNT(BattingLine, Walks, Plays),
    VELK_COUNT(BattingLine, IntentionalWalks, Plays), VELK_COUNT(BattingLine, HitByPitch, Plays),
    VELK_COUNT(BattingLine, SacrificeHits, Plays),    VELK_COUNT(BattingLine, SacrificeFlies, Plays),
    VELK_COUNT(BattingLine, CatcherInterference, Plays), VELK_COUNT(BattingLine, GroundedIntoDoublePlays, Plays),
    VELK_COUNT(BattingLine, ExtraBaseHits, Plays),    VELK_COUNT(BattingLine, Games, Once),
    VELK_COUNT(BattingLine, GamesStarted, Once),      VELK_COUNT(BattingLine, GameWinningHits, Once),
};

// Shared by every split batting block in kPlayerLines, so a field listed here is checked in each
// of them.
const SCount kSplitBattingCounts[] = {
    VELK_COUNT(SplitBattingLine, AtBats, Plays),       VELK_COUNT(SplitBattingLine, Hits, Plays),
    VELK_COUNT(SplitBattingLine, Strikeouts, Plays),   VELK_COUNT(SplitBattingLine, PlateAppearances, Plays),
    VELK_COUNT(SplitBattingLine, TotalBases, Plays),   VELK_COUNT(SplitBattingLine, Games, Once),
    VELK_COUNT(SplitBattingLine, Doubles, Plays),      VELK_COUNT(SplitBattingLine, Triples, Plays),
    VELK_COUNT(SplitBattingLine, HomeRuns, Plays),     VELK_COUNT(SplitBattingLine, Runs, Plays),
    VELK_COUNT(SplitBattingLine, RunsBattedIn, Plays), VELK_COUNT(SplitBattingLine, StolenBases, Plays),
    VELK_COUNT(SplitBattingLine, CaughtStealing, Plays), VELK_COUNT(SplitBattingLine, Walks, Plays),
    VELK_COUNT(SplitBattingLine, SacrificeHits, Plays), VELK_COUNT(SplitBattingLine, SacrificeFlies, Plays),
    VELK_COUNT(SplitBattingLine, HitByPitch, Plays),
};

// The thirds carry into the innings and are left out.
const SCount kPitchingLineCounts[] = {
    VELK_COUNT(PitchingLine, Innings, Plays),        VELK_COUNT(PitchingLine, StarterInnings, Plays),
    VELK_COUNT(PitchingLine, AtBats, Plays),         VELK_COUNT(PitchingLine, TotalBases, Plays),
    VELK_COUNT(PitchingLine, Hits, Plays),           VELK_COUNT(PitchingLine, Strikeouts, Plays),
    VELK_COUNT(PitchingLine, BattersFaced, Plays),   VELK_COUNT(PitchingLine, RunSupport, Plays),
    VELK_COUNT(PitchingLine, Walks, Plays),          VELK_COUNT(PitchingLine, Games, Once),
    VELK_COUNT(PitchingLine, GamesStarted, Once),    VELK_COUNT(PitchingLine, RunsBattedIn, Plays),
    VELK_COUNT(PitchingLine, Wins, Once),            VELK_COUNT(PitchingLine, Losses, Once),
    VELK_COUNT(PitchingLine, Saves, Once),           VELK_COUNT(PitchingLine, Singles, Plays),
    VELK_COUNT(PitchingLine, Doubles, Plays),        VELK_COUNT(PitchingLine, SacrificeHits, Plays),
    VELK_COUNT(PitchingLine, SacrificeFlies, Plays), VELK_COUNT(PitchingLine, Triples, Plays),
    VELK_COUNT(PitchingLine, HomeRuns, Plays),       VELK_COUNT(PitchingLine, Runs, Plays),
    VELK_COUNT(PitchingLine, EarnedRuns, Plays),     VELK_COUNT(PitchingLine, Balks, Plays),
    VELK_COUNT(PitchingLine, CatcherInterference, Plays), VELK_COUNT(PitchingLine, IntentionalWalks, Plays),
    VELK_COUNT(PitchingLine, WildPitches, Plays),    VELK_COUNT(PitchingLine, HitBatsmen, Plays),
    VELK_COUNT(PitchingLine, GamesFinished, Once),   VELK_COUNT(PitchingLine, DoublePlays, Plays),
    VELK_COUNT(PitchingLine, QualityStarts, Once),   VELK_COUNT(PitchingLine, RunnersLeft, Plays),
    VELK_COUNT(PitchingLine, RunnersLeftScored, Plays), VELK_COUNT(PitchingLine, SaveOpportunities, Once),
    VELK_COUNT(PitchingLine, BlownSaves, Once),      VELK_COUNT(PitchingLine, InheritedRunners, Plays),
    VELK_COUNT(PitchingLine, InheritedRunnersScored, Plays), VELK_COUNT(PitchingLine, ReliefAppearances, Once),
    VELK_COUNT(PitchingLine, CompleteGames, Once),   VELK_COUNT(PitchingLine, Shutouts, Once),
    VELK_COUNT(PitchingLine, StolenBases, Plays),    VELK_COUNT(PitchingLine, CaughtStealing, Plays),
    VELK_COUNT(PitchingLine, Holds, Once),
};

// Shared by every split pitching block in kPlayerLines. Wins, losses, saves, complete games,
// shutouts, games and starts may rise by one, the rest by up to the game's plays.
const SCount kSplitPitchingCounts[] = {
    VELK_COUNT(SplitPitchingLine, Innings, Plays),       VELK_COUNT(SplitPitchingLine, Hits, Plays),
    VELK_COUNT(SplitPitchingLine, Strikeouts, Plays),    VELK_COUNT(SplitPitchingLine, AtBats, Plays),
    VELK_COUNT(SplitPitchingLine, BattersFaced, Plays),  VELK_COUNT(SplitPitchingLine, Runs, Plays),
    VELK_COUNT(SplitPitchingLine, EarnedRuns, Plays),    VELK_COUNT(SplitPitchingLine, Walks, Plays),
    VELK_COUNT(SplitPitchingLine, Wins, Once),           VELK_COUNT(SplitPitchingLine, Losses, Once),
    VELK_COUNT(SplitPitchingLine, Saves, Once),          VELK_COUNT(SplitPitchingLine, Balks, Plays),
    VELK_COUNT(SplitPitchingLine, WildPitches, Plays),   VELK_COUNT(SplitPitchingLine, HitBatsmen, Plays),
    VELK_COUNT(SplitPitchingLine, Doubles, Plays),       VELK_COUNT(SplitPitchingLine, Triples, Plays),
    VELK_COUNT(SplitPitchingLine, HomeRuns, Plays),      VELK_COUNT(SplitPitchingLine, CompleteGames, Once),
    VELK_COUNT(SplitPitchingLine, Shutouts, Once),       VELK_COUNT(SplitPitchingLine, RunsBattedIn, Plays),
    VELK_COUNT(SplitPitchingLine, SacrificeHits, Plays), VELK_COUNT(SplitPitchingLine, SacrificeFlies, Plays),
    VELK_COUNT(SplitPitchingLine, Games, Once),          VELK_COUNT(SplitPitchingLine, GamesStarted, Once),
};

// A player may play a position, leave it and come back within one game.
const SCount kFieldingCounts[] = {
    VELK_COUNT(FieldingLine, TotalChances, Plays),       VELK_COUNT(FieldingLine, Putouts, Plays),
    VELK_COUNT(FieldingLine, Assists, Plays),            VELK_COUNT(FieldingLine, Innings, Plays),
    VELK_COUNT(FieldingLine, StolenBaseAttempts, Plays), VELK_COUNT(FieldingLine, RunnersThrownOut, Plays),
    VELK_COUNT(FieldingLine, Games, Plays),              VELK_COUNT(FieldingLine, GamesStarted, Plays),
    VELK_COUNT(FieldingLine, Errors, Plays),             VELK_COUNT(FieldingLine, DoublePlays, Plays),
    VELK_COUNT(FieldingLine, PassedBalls, Plays),
};

// The single fields of a player a game moves.
const SCount kPlayerFieldCounts[] = {
    VELK_COUNT(PlayerRecord, BattingGameLogCount, Once),
    VELK_COUNT(PlayerRecord, PitchingGameLogCount, Once),
    VELK_COUNT(PlayerRecord, MostRunsInGame, Plays),
    VELK_COUNT(PlayerRecord, MostHitsInGame, Plays),
    VELK_COUNT(PlayerRecord, MostRbiInGame, Plays),
    VELK_COUNT(PlayerRecord, MostHomeRunsInGame, Plays),
    VELK_COUNT(PlayerRecord, MostWalksAllowedInGame, Plays),
    VELK_COUNT(PlayerRecord, MostStrikeoutsInGame, Plays),
    VELK_COUNT(PlayerRecord, MostHitsAllowedInGame, Plays),
    VELK_COUNT(PlayerRecord, LongestCareerHittingStreak, Once),
    VELK_COUNT(PlayerRecord, LongestCareerLosingStreak, Once),
    VELK_COUNT(PlayerRecord, LongestCareerWinningStreak, Once),
    VELK_COUNT(PlayerRecord, LongestHittingStreak, Once),
    VELK_COUNT(PlayerRecord, LongestRbiStreak, Once),
    VELK_COUNT(PlayerRecord, LongestHomeRunStreak, Once),
    VELK_COUNT(PlayerRecord, LongestRunStreak, Once),
    VELK_COUNT(PlayerRecord, LongestWinningStreak, Once),
    VELK_COUNT(PlayerRecord, LongestLosingStreak, Once),
    VELK_COUNT(PlayerRecord, LongestHomeWinningStreak, Once),
    VELK_COUNT(PlayerRecord, LongestHomeLosingStreak, Once),
    VELK_COUNT(PlayerRecord, LongestAwayWinningStreak, Once),
    VELK_COUNT(PlayerRecord, LongestAwayLosingStreak, Once),
    VELK_COUNT(PlayerRecord, CurrentHittingStreak, Streak),
    VELK_COUNT(PlayerRecord, CurrentRbiStreak, Streak),
    VELK_COUNT(PlayerRecord, CurrentHomeRunStreak, Streak),
    VELK_COUNT(PlayerRecord, CurrentRunStreak, Streak),
    VELK_COUNT(PlayerRecord, CurrentWinningStreak, Streak),
    VELK_COUNT(PlayerRecord, CurrentLosingStreak, Streak),
    VELK_COUNT(PlayerRecord, CurrentHomeWinningStreak, Streak),
    VELK_COUNT(PlayerRecord, CurrentHomeLosingStreak, Streak),
    VELK_COUNT(PlayerRecord, CurrentAwayWinningStreak, Streak),
    VELK_COUNT(PlayerRecord, CurrentAwayLosingStreak, Streak),
    VELK_COUNT(PlayerRecord, ConsecutiveSavesConverted, Streak),
};

// Each of the awards: the player of the game is one a game.
const SCount kAwardCount[] = {{0, sizeof(std::uint16_t), Growth::Once}};

#undef VELK_COUNT

// A block of the record that holds lines of one kind.
struct SLines {
    // Byte offset of the block's first line in PlayerRecord; 0 for the entry whose counts already
    // carry PlayerRecord offsets.
    std::size_t Offset;
    // How many lines of the same struct follow one another from Offset; a count of 2 also reads
    // the line right after the named field.
    std::size_t Count;
    // Bytes from one line to the next, the line struct's size; 0 where Count is 1 and no step is
    // taken.
    std::size_t Stride;
    // The fields checked in each line, their offsets taken from the line's start.
    std::span<const SCount> Counts;
};

// Taken from MonthBatting's length and used for the MonthPitching block as well.
constexpr std::size_t kMonths = std::size(PlayerRecord{}.MonthBatting);
// Only these ten fielding lines are bounded as this season's; the bytes after them up to LastName
// belong to kPastSpans and must not change.
constexpr std::size_t kThisSeasonPositions = 10;  // [1..9]; [11..19] are last season's

// Line n of a block is read at Offset + n * Stride, so a Count above 1 reaches fields the entry
// does not name. Awards are read as Count 16-bit fields, each bound to one per game, and the last
// entry applies kPlayerFieldCounts straight to the record. Example: the month with index 2 puts
// Hits at MonthBatting's offset + 2 * sizeof(SplitBattingLine) + Hits' offset in SplitBattingLine.
const SLines kPlayerLines[] = {
    {offsetof(PlayerRecord, SeasonBatting), 1, sizeof(BattingLine), kBattingLineCounts},
    {offsetof(PlayerRecord, BattingVsLeft), 2, sizeof(SplitBattingLine), kSplitBattingCounts},
    {offsetof(PlayerRecord, PostseasonBatting), 2, sizeof(SplitBattingLine), kSplitBattingCounts},
    {offsetof(PlayerRecord, MonthBatting), kMonths, sizeof(SplitBattingLine), kSplitBattingCounts},
    {offsetof(PlayerRecord, PinchHittingBatting), 5, sizeof(SplitBattingLine), kSplitBattingCounts},
    {offsetof(PlayerRecord, SeasonPitching), 1, sizeof(PitchingLine), kPitchingLineCounts},
    {offsetof(PlayerRecord, PitchingVsLeft), 2, sizeof(SplitPitchingLine), kSplitPitchingCounts},
    {offsetof(PlayerRecord, PostseasonPitching), 2, sizeof(SplitPitchingLine), kSplitPitchingCounts},
    {offsetof(PlayerRecord, MonthPitching), kMonths, sizeof(SplitPitchingLine), kSplitPitchingCounts},
    {offsetof(PlayerRecord, HomePitching), 2, sizeof(SplitPitchingLine), kSplitPitchingCounts},
    {offsetof(PlayerRecord, FieldingByPosition), kThisSeasonPositions, sizeof(FieldingLine), kFieldingCounts},
    {offsetof(PlayerRecord, Awards), std::size(PlayerRecord{}.Awards), sizeof(std::uint16_t), kAwardCount},
    {0, 1, 0, kPlayerFieldCounts},
};
// The blocks of lines above must follow one another as the table reads them.
static_assert(offsetof(PlayerRecord, PostseasonBatting) + sizeof(SplitBattingLine) ==
              offsetof(PlayerRecord, ThisWeekBatting));
// The five pinch-hitting lines end exactly where PitchingRates starts, so the block read as counts
// meets the fixed span that follows with no gap or overlap.
static_assert(offsetof(PlayerRecord, PinchHittingBatting) + 5 * sizeof(SplitBattingLine) ==
              offsetof(PlayerRecord, PitchingRates));
// The second line read by PostseasonPitching's Count of 2 is ThisWeekPitching.
static_assert(offsetof(PlayerRecord, PostseasonPitching) + sizeof(SplitPitchingLine) ==
              offsetof(PlayerRecord, ThisWeekPitching));
// HomePitching's Count of 2 covers AwayPitching, which this places directly after it.
static_assert(offsetof(PlayerRecord, HomePitching) + sizeof(SplitPitchingLine) == offsetof(PlayerRecord, AwayPitching));

// A byte range [Begin, End) of a record; the byte at End is not part of it.
struct SSpan {
    std::size_t Begin;
    std::size_t End;
};

// What a game never changes in a player's record: who he is, his ratings and
// talent, his simulation rates and his contracts.
const SSpan kFixedSpans[] = {
    {offsetof(PlayerRecord, LastName), offsetof(PlayerRecord, InjuryDays)},
    {offsetof(PlayerRecord, YearsOfService), offsetof(PlayerRecord, PlayingHurt)},
    {offsetof(PlayerRecord, BattingTalent), offsetof(PlayerRecord, PostseasonBatting)},
    {offsetof(PlayerRecord, PitchingRates), offsetof(PlayerRecord, PostseasonPitching)},
    {offsetof(PlayerRecord, Contract), offsetof(PlayerRecord, IsRegular)},
    {offsetof(PlayerRecord, IsRetired), offsetof(PlayerRecord, Unused11702)},
};

// Nor does it touch last season, last week, the minor leagues (their
// games follow the export), the past seasons, the bests and awards as the
// season began.
const SSpan kPastSpans[] = {
    {offsetof(PlayerRecord, LastYearBatting), offsetof(PlayerRecord, BattingVsLeft)},
    {offsetof(PlayerRecord, LastYearBattingVsLeft), offsetof(PlayerRecord, SeasonPitching)},
    {offsetof(PlayerRecord, LastYearPitching), offsetof(PlayerRecord, PitchingVsLeft)},
    {offsetof(PlayerRecord, LastYearPitchingVsLeft), offsetof(PlayerRecord, FieldingByPosition)},
    {offsetof(PlayerRecord, FieldingByPosition) + kThisSeasonPositions * sizeof(FieldingLine),
     offsetof(PlayerRecord, LastName)},
    {offsetof(PlayerRecord, LastWeekBatting), offsetof(PlayerRecord, MonthBatting)},
    {offsetof(PlayerRecord, MinorLeagueBatting), offsetof(PlayerRecord, PinchHittingBatting)},
    {offsetof(PlayerRecord, LastWeekPitching), offsetof(PlayerRecord, MonthPitching)},
    {offsetof(PlayerRecord, MinorLeaguePitching), offsetof(PlayerRecord, HomePitching)},
    {offsetof(PlayerRecord, BattingHistory), offsetof(PlayerRecord, BattingGameLog)},
    {offsetof(PlayerRecord, AwardsAtSeasonStart), offsetof(PlayerRecord, Value)},
    {offsetof(PlayerRecord, BestsAtSeasonStart), offsetof(PlayerRecord, CurrentHittingStreak)},
};

// Reads a count at a byte offset with memcpy, so no alignment is needed. 1- and 2-byte fields come
// back unsigned (a 16-bit field holding 65535 reads 65535, not -1); every other size is read as 4
// bytes, signed.
std::int64_t ReadCount(const void* record, std::size_t offset, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(record) + offset;
    switch (size) {
    case 1: return bytes[0];
    case 2: {
        std::uint16_t value = 0;
        std::memcpy(&value, bytes, sizeof value);
        return value;
    }
    default: {
        std::int32_t value = 0;
        std::memcpy(&value, bytes, sizeof value);
        return value;
    }
    }
}

// "" when one game can move the count from before to after; else what the
// file does to it.
std::string CountProblem(Growth limit, std::int64_t before, std::int64_t after, int plays) {
    // A Streak that ends passes whatever it held before; a streak that goes on meets the checks
    // below with a limit of one.
    if (limit == Growth::Streak && after == 0) return "";
    // Any drop fails, so a count that wrapped past its maximum is refused here.
    if (after < before) return "lowers";
    // Example: with plays 248, a Plays count moving from 10 to 258 passes and to 259 fails; a Once
    // count moving from 3 to 5 fails. The caller finishes the phrase, as in "it adds more than one
    // game to player 7's statistics".
    if (after - before > (limit == Growth::Plays ? plays : 1)) return "adds more than one game to";
    return "";
}

// "" when every count of the lines fits; else what is wrong.
std::string LinesProblem(const void* league, const void* exported, const SLines& lines, int plays) {
    // Every line of the block is checked against every field of its table; the first problem ends
    // the walk.
    for (std::size_t n = 0; n < lines.Count; ++n)
        for (const SCount& count : lines.Counts) {
            // Position from the record's start: the block, then the n-th line within it, then the
            // field within the line.
            const std::size_t at = lines.Offset + n * lines.Stride + count.Offset;
            std::string wrong = CountProblem(count.Limit, ReadCount(league, at, count.Size),
                                             ReadCount(exported, at, count.Size), plays);
            if (!wrong.empty()) return wrong;
        }
    return "";
}

// Compares [begin, end) of the two records byte for byte; an empty range compares equal.
bool SameBytes(const void* a, const void* b, std::size_t begin, std::size_t end) {
    return std::memcmp(static_cast<const unsigned char*>(a) + begin, static_cast<const unsigned char*>(b) + begin,
                       end - begin) == 0;
}

// The entries a player's log already held stay as they are.
bool OldLogEntriesKept(const PlayerRecord& league, const PlayerRecord& exported) {
    // The league's own counts, clamped to the log capacities, decide how many entries must be
    // kept, so a damaged count cannot carry the comparison past the arrays. Entries past those
    // counts are new and free to differ; their number is bounded by the Once limit on the log
    // counts in kPlayerFieldCounts.
    const auto batting = static_cast<std::size_t>(std::clamp(league.BattingGameLogCount, 0, kBattingGameLogCapacity));
    const auto pitching =
        static_cast<std::size_t>(std::clamp(league.PitchingGameLogCount, 0, kPitchingGameLogCapacity));
    return SameBytes(&league, &exported, offsetof(PlayerRecord, BattingGameLog),
                     offsetof(PlayerRecord, BattingGameLog) + batting * sizeof(BattingGameLogEntry)) &&
           SameBytes(&league, &exported, offsetof(PlayerRecord, PitchingGameLog),
                     offsetof(PlayerRecord, PitchingGameLog) + pitching * sizeof(PitchingGameLogEntry));
}

// The value a field of type Count should hold after adding step. It is computed in 64 bits and
// clamped to the type's range, so a count already at its maximum is expected to stay there: an
// unsigned 8-bit count at 255 plus one expects 255.
template <class Count>
std::int64_t AfterOneMore(Count before, int step) {
    return std::clamp<std::int64_t>(std::int64_t{before} + step, std::numeric_limits<Count>::min(),
                                    std::numeric_limits<Count>::max());
}

// Standings counts that a game moves by at most one: the splits of the
// result and the records against each opponent.
const SSpan kTeamSplitSpans[] = {
    {offsetof(CTeamRecord, HomeWins), offsetof(CTeamRecord, DivisionPosition)},
    {offsetof(CTeamRecord, WinsAgainst), offsetof(CTeamRecord, Reserved1741)},
};

// The season totals: 16-bit counts moved by 0 to the game's plays, the
// thirds left out.
const SSpan kTeamTotalSpans[] = {
    {offsetof(CTeamRecord, Batting), offsetof(CTeamRecord, Batting) + sizeof(CTeamBatting)},
    {offsetof(CTeamRecord, Pitching), offsetof(CTeamRecord, Pitching) + offsetof(CTeamPitching, InningThirds)},
    {offsetof(CTeamRecord, Pitching) + offsetof(CTeamPitching, HitsAllowed),
     offsetof(CTeamRecord, Pitching) + sizeof(CTeamPitching)},
    {offsetof(CTeamRecord, Fielding) + offsetof(CTeamFielding, TotalChances),
     offsetof(CTeamRecord, Fielding) + sizeof(CTeamFielding)},
};

// The most attendance one regular-season home game may add to TotalAttendance.
constexpr std::int64_t kMostCrowd = 1'000'000;

// Walks the span in steps of size bytes, reading each step as a count; every count must stay the
// same or rise by no more than most. With most 0 the whole span must be unchanged.
bool SpanFits(const void* league, const void* exported, const SSpan& span, std::size_t size, int most) {
    for (std::size_t at = span.Begin; at < span.End; at += size) {
        const std::int64_t before = ReadCount(league, at, size), after = ReadCount(exported, at, size);
        if (after < before || after - before > most) return false;
    }
    return true;
}

} // namespace

// Upper bound on plays for one game and the limit for every Plays count: four times six per inning
// plus the runs of both teams. Example: 9 innings won 5 to 3 gives 4 * (54 + 8) = 248. Negative
// inputs count as 0.
int MostPlaysInGame(int innings, int homeRuns, int awayRuns) {
    return 4 * (6 * std::max(innings, 0) + std::max(homeRuns, 0) + std::max(awayRuns, 0));
}

// Checks in order the fixed spans, the past spans, the old game-log entries and then every count
// of kPlayerLines. It returns the first problem as a whole message naming the player, or "" when
// all fit.
std::string PlayerCountsProblem(const PlayerRecord& league, const PlayerRecord& exported, int plays) {
    const auto same = [&](const SSpan& span) { return SameBytes(&league, &exported, span.Begin, span.End); };
    // Identity, ratings, simulation rates and contracts must match byte for byte.
    if (!std::all_of(std::begin(kFixedSpans), std::end(kFixedSpans), same))
        return "it changes a player's ratings or contract";
    const std::string who = "player " + std::to_string(league.PlayerId) + "'s statistics";
    for (const SSpan& span : kPastSpans)
        if (!same(span)) return "it changes " + who + " of the past";
    if (!OldLogEntriesKept(league, exported)) return "it changes " + who + " of the past";
    // Only now are the counts bounded, each through CountProblem with the game's plays.
    for (const SLines& lines : kPlayerLines)
        if (std::string wrong = LinesProblem(&league, &exported, lines, plays); !wrong.empty())
            return "it " + wrong + " " + who;
    return "";
}

// Bounds a team record by the game's result. In the postseason step and plays are 0, so games,
// wins, losses, streak, splits, runs and season totals must all stay as the league has them.
std::string TeamCountsProblem(const CTeamRecord& league, const CTeamRecord& exported, const STeamResult& r) {
    const std::string team = "team " + std::to_string(league.TeamNumber) + "'s ";
    const int step = r.RegularSeason ? 1 : 0;
    const int plays = r.RegularSeason ? r.Plays : 0;
    // Exactly one of won and lost is step: a regular-season win expects one more win and no more
    // losses.
    const int won = r.Won ? step : 0, lost = r.Won ? 0 : step;
    // Expected streak: a win after a losing streak or none gives 1, and a win on 3 gives 4. A loss
    // on 2 gives -1, and a loss on -2 gives -3. The postseason leaves the streak as it was.
    const std::int64_t streak = !r.RegularSeason ? league.Streak
                                : r.Won          ? (league.Streak <= 0 ? 1 : AfterOneMore(league.Streak, 1))
                                                 : (league.Streak >= 0 ? -1 : AfterOneMore(league.Streak, -1));
    // GamesPlayed, Wins, Losses and Streak must equal their expected values exactly,
    // DivisionPosition must not move, and every LastTen entry must be 0, 1 or 2.
    const bool standings = exported.GamesPlayed == AfterOneMore(league.GamesPlayed, step) &&
                           exported.Wins == AfterOneMore(league.Wins, won) &&
                           exported.Losses == AfterOneMore(league.Losses, lost) && exported.Streak == streak &&
                           exported.DivisionPosition == league.DivisionPosition &&
                           std::all_of(std::begin(exported.LastTen), std::end(exported.LastTen),
                                       [](std::uint8_t game) { return game <= 2; });
    // Each 1-byte count in the split spans may rise by at most step, so a postseason game must
    // leave them all as they were.
    const bool splits = std::all_of(std::begin(kTeamSplitSpans), std::end(kTeamSplitSpans),
                                    [&](const SSpan& span) { return SpanFits(&league, &exported, span, 1, step); });
    if (!standings || !splits) return team + "standings do not match the result";
    // Runs scored and allowed must grow by exactly this game's runs in the regular season and not
    // at all in the postseason.
    const bool runs = exported.Batting.Runs == AfterOneMore(league.Batting.Runs, r.RegularSeason ? r.RunsFor : 0) &&
                      exported.Pitching.RunsAllowed ==
                          AfterOneMore(league.Pitching.RunsAllowed, r.RegularSeason ? r.RunsAgainst : 0);
    // Every other 16-bit total may rise by up to plays; the inning thirds lie outside these spans
    // and are checked on their own below.
    const bool totals = std::all_of(std::begin(kTeamTotalSpans), std::end(kTeamTotalSpans),
                                    [&](const SSpan& span) { return SpanFits(&league, &exported, span, 2, plays); });
    // Taken in 64 bits, so a smaller exported total gives a negative difference rather than
    // wrapping.
    const std::int64_t crowd = std::int64_t{exported.TotalAttendance} - league.TotalAttendance;
    // Only a regular-season home game may add a crowd, up to kMostCrowd; for the away team or in
    // the postseason, attendance must not change.
    const bool attendance = crowd >= 0 && crowd <= (r.IsHome && r.RegularSeason ? kMostCrowd : 0);
    // The thirds must stay between 0 and 2, since whole innings carry into Innings.
    if (!runs || !totals || !attendance || exported.Pitching.InningThirds > 2) return team + "totals do not match the game";
    return "";
}
