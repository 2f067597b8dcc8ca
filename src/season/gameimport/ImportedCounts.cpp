/*
 * Checks that the copy's record of one player or one team differs from the league's only as far as
 * one game can move it. Table rows give each count's byte offset and width: SCount rows bound its
 * growth (LinesProblem), SExact rows require growth by exactly a sum of game-line fields
 * (GrowsByExactly), and spans bound every 1- or 2-byte count of a byte range (SpanFits). All reads
 * go through ReadCount on raw bytes, so the tables, the static_asserts and the record layouts must
 * agree. PlayerCountsProblem and TeamCountsProblem return the first misfit as a sentence, or ""
 * when everything fits.
 */
#include "season/gameimport/ImportedCounts.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <span>
#include <vector>

#include "game/Attendance.h"
#include "records/Park.h"
#include "season/gameimport/ImportedFieldTable.h"

namespace {

// How far one game can move a field.
enum class Growth {
    Once,    // a game, a decision, an award: 0 or 1
    Plays,   // a count of plays: 0 to the game's plays
    Streak,  // goes on by one, or ends (0)
    Game,    // 0 to the same field of the player's game line
    GameInnings,  // 0 to the game line's innings, and one more its thirds carry into
    GameShutout,  // the game line's shutout, or a complete game without a run (the
                  // postseason game line counts none, its other lines do)
};

// One count of a line: its byte offset from the start of the line, its width (ReadCount reads 1
// and 2 bytes unsigned, any other width as a signed 32-bit value) and the bound on how far one
// game may move it.
struct SCount {
    std::size_t Offset;
    std::size_t Size;
    Growth Limit;
};

// Builds an SCount row from a member name, so each row's offset and width follow the struct's
// layout when a field moves or changes type.
#define VELK_COUNT(Record, field, limit) SCount{offsetof(Record, field), sizeof(Record::field), Growth::limit}

// The season batting line: its layout is not the game line's, so no row here may use a Growth that
// reads the game line (its block in kPlayerLines gives none). How it follows the game line exactly
// is SeasonLinesInStep's check; here each count is only held to the game's plays or to one.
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

// The split and period lines grow by at most the game line, field by field
// (the game line has the same layout); the games by at most one.
const SCount kSplitBattingCounts[] = {
    VELK_COUNT(SplitBattingLine, AtBats, Game),       VELK_COUNT(SplitBattingLine, Hits, Game),
    VELK_COUNT(SplitBattingLine, Strikeouts, Game),   VELK_COUNT(SplitBattingLine, PlateAppearances, Game),
    VELK_COUNT(SplitBattingLine, TotalBases, Game),   VELK_COUNT(SplitBattingLine, Games, Once),
    VELK_COUNT(SplitBattingLine, Doubles, Game),      VELK_COUNT(SplitBattingLine, Triples, Game),
    VELK_COUNT(SplitBattingLine, HomeRuns, Game),     VELK_COUNT(SplitBattingLine, Runs, Game),
    VELK_COUNT(SplitBattingLine, RunsBattedIn, Game), VELK_COUNT(SplitBattingLine, StolenBases, Game),
    VELK_COUNT(SplitBattingLine, CaughtStealing, Game), VELK_COUNT(SplitBattingLine, Walks, Game),
    VELK_COUNT(SplitBattingLine, SacrificeHits, Game), VELK_COUNT(SplitBattingLine, SacrificeFlies, Game),
    VELK_COUNT(SplitBattingLine, HitByPitch, Game),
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

// The split pitching lines, read against the game's pitching line. Innings uses GameInnings: a
// game of 5 innings and 2 thirds lets a line's innings grow by up to 6, as its thirds may carry.
// Wins, losses and saves may grow only by what the game line holds, so a pitcher without the
// decision adds none.
const SCount kSplitPitchingCounts[] = {
    VELK_COUNT(SplitPitchingLine, Innings, GameInnings), VELK_COUNT(SplitPitchingLine, Hits, Game),
    VELK_COUNT(SplitPitchingLine, Strikeouts, Game),    VELK_COUNT(SplitPitchingLine, AtBats, Game),
    VELK_COUNT(SplitPitchingLine, BattersFaced, Game),  VELK_COUNT(SplitPitchingLine, Runs, Game),
    VELK_COUNT(SplitPitchingLine, EarnedRuns, Game),    VELK_COUNT(SplitPitchingLine, Walks, Game),
    VELK_COUNT(SplitPitchingLine, Wins, Game),          VELK_COUNT(SplitPitchingLine, Losses, Game),
    VELK_COUNT(SplitPitchingLine, Saves, Game),         VELK_COUNT(SplitPitchingLine, Balks, Game),
    VELK_COUNT(SplitPitchingLine, WildPitches, Game),   VELK_COUNT(SplitPitchingLine, HitBatsmen, Game),
    VELK_COUNT(SplitPitchingLine, Doubles, Game),       VELK_COUNT(SplitPitchingLine, Triples, Game),
    VELK_COUNT(SplitPitchingLine, HomeRuns, Game),      VELK_COUNT(SplitPitchingLine, CompleteGames, Game),
    VELK_COUNT(SplitPitchingLine, Shutouts, GameShutout),      VELK_COUNT(SplitPitchingLine, RunsBattedIn, Plays),
    VELK_COUNT(SplitPitchingLine, SacrificeHits, Plays), VELK_COUNT(SplitPitchingLine, SacrificeFlies, Plays),
    VELK_COUNT(SplitPitchingLine, Games, Once),         VELK_COUNT(SplitPitchingLine, GamesStarted, Once),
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
    // Where the block's first line starts, counted from the start of PlayerRecord; each SCount
    // offset is added to it.
    std::size_t Offset;
    // How many lines of the block are read, one after another; the static_asserts below keep the
    // lines past the named field at the fields they name.
    std::size_t Count;
    // Bytes from one line to the next; 0 for the whole-record block, whose single line is read at
    // offset 0.
    std::size_t Stride;
    // The counts read in each line of the block, with their bounds.
    std::span<const SCount> Counts;
    // Null for every block whose counts use none of Game, GameInnings or GameShutout; MostGrowth
    // reads the game line only for those three, so a null here is never read.
    const void* (*GameLine)(const CExportedGameLine&) = nullptr;  // the line Growth::Game reads
};

// The game line's batting part, which has the layout kSplitBattingCounts and the batting bests
// read.
const void* GameBatting(const CExportedGameLine& line) { return &line.Batting; }
// The game line's pitching part, which has the layout kSplitPitchingCounts and the pitching bests
// read.
const void* GamePitching(const CExportedGameLine& line) { return &line.Pitching; }

// The number of month lines, taken from the batting array and also used for the month pitching
// block.
constexpr std::size_t kMonths = std::size(PlayerRecord{}.MonthBatting);
constexpr std::size_t kThisSeasonPositions = 10;  // [1..9]; [11..19] are last season's

// Every block of the player record a game may grow, each line of it held to its counts' bounds by
// LinesProblem. A count of 2 or 5 reads the named line and those after it: PostseasonBatting's
// second line is ThisWeekBatting, HomePitching's second is AwayPitching. The last row reads the
// whole record as one line from offset 0, so kPlayerFieldCounts' offsets are PlayerRecord offsets.
const SLines kPlayerLines[] = {
    {offsetof(PlayerRecord, SeasonBatting), 1, sizeof(BattingLine), kBattingLineCounts},
    {offsetof(PlayerRecord, BattingVsLeft), 2, sizeof(SplitBattingLine), kSplitBattingCounts, GameBatting},
    {offsetof(PlayerRecord, PostseasonBatting), 2, sizeof(SplitBattingLine), kSplitBattingCounts, GameBatting},
    {offsetof(PlayerRecord, MonthBatting), kMonths, sizeof(SplitBattingLine), kSplitBattingCounts, GameBatting},
    {offsetof(PlayerRecord, PinchHittingBatting), 5, sizeof(SplitBattingLine), kSplitBattingCounts, GameBatting},
    {offsetof(PlayerRecord, SeasonPitching), 1, sizeof(PitchingLine), kPitchingLineCounts},
    {offsetof(PlayerRecord, PitchingVsLeft), 2, sizeof(SplitPitchingLine), kSplitPitchingCounts, GamePitching},
    {offsetof(PlayerRecord, PostseasonPitching), 2, sizeof(SplitPitchingLine), kSplitPitchingCounts, GamePitching},
    {offsetof(PlayerRecord, MonthPitching), kMonths, sizeof(SplitPitchingLine), kSplitPitchingCounts, GamePitching},
    {offsetof(PlayerRecord, HomePitching), 2, sizeof(SplitPitchingLine), kSplitPitchingCounts, GamePitching},
    {offsetof(PlayerRecord, FieldingByPosition), kThisSeasonPositions, sizeof(FieldingLine), kFieldingCounts},
    {offsetof(PlayerRecord, Awards), std::size(PlayerRecord{}.Awards), sizeof(std::uint16_t), kAwardCount},
    {0, 1, 0, kPlayerFieldCounts},
};
// The blocks of lines above must follow one another as the table reads them.
static_assert(offsetof(PlayerRecord, PostseasonBatting) + sizeof(SplitBattingLine) ==
              offsetof(PlayerRecord, ThisWeekBatting));
// If a field between these is added, moved or resized, the build stops here instead of the table
// reading other fields' bytes as lines.
static_assert(offsetof(PlayerRecord, PinchHittingBatting) + 5 * sizeof(SplitBattingLine) ==
              offsetof(PlayerRecord, PitchingRates));
static_assert(offsetof(PlayerRecord, PostseasonPitching) + sizeof(SplitPitchingLine) ==
              offsetof(PlayerRecord, ThisWeekPitching));
static_assert(offsetof(PlayerRecord, HomePitching) + sizeof(SplitPitchingLine) == offsetof(PlayerRecord, AwayPitching));

// A half-open byte range [Begin, End) of a record, which SpanFits reads in steps of one count's
// width.
struct SSpan {
    std::size_t Begin;
    std::size_t End;
};

// Reads a count of size bytes at offset into record through memcpy, so an unaligned offset is read
// byte by byte: 1 and 2 bytes as unsigned values, any other width as a signed 32-bit value. The
// result is widened to 64 bits, so the differences and sums taken from it do not overflow the
// count's own width. The range read must lie inside the record.
std::int64_t ReadCount(const void* record, std::size_t offset, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(record) + offset;
    switch (size) {
    case 1: return bytes[0];
    case 2: {
        std::uint16_t value = 0;
        std::memcpy(&value, bytes, sizeof value);
        return value;
    }
    // Any width other than 1 or 2, 4 included, reads four bytes.
    default: {
        std::int32_t value = 0;
        std::memcpy(&value, bytes, sizeof value);
        return value;
    }
    }
}

// "" when one game can move the count from before to after by at most most;
// else what the file does to it.
std::string CountProblem(Growth limit, std::int64_t before, std::int64_t after, std::int64_t most) {
    // A streak that ends at 0 fits, whatever it was before; one that goes on is held like any
    // other count, to at most one more, since MostGrowth gives 1 for Streak.
    if (limit == Growth::Streak && after == 0) return "";
    // No count falls in a game, so a drop is named before any growth is weighed.
    if (after < before) return "lowers";
    // Example with Plays and 248 plays: 100 before and 349 after is 249 more, over the bound; 348
    // after would fit.
    if (after - before > most) return "adds more than one game to";
    return "";
}

// How much one game may add to the count: the game's plays, the same field of the game line, the
// game line's innings plus one when it has thirds, its shutout or one a complete game without a
// run gives, and 1 for every other kind.
std::int64_t MostGrowth(const SCount& count, const void* gameLine, int plays) {
    switch (count.Limit) {
    case Growth::Plays: return plays;
    // The game line has the split line's layout, so the count's own offset and width read the same
    // field there; gameLine must not be null for this kind.
    case Growth::Game: return ReadCount(gameLine, count.Offset, count.Size);
    case Growth::GameInnings: {
        const auto& pitching = *static_cast<const SplitPitchingLine*>(gameLine);
        // Example: a game line of 6 innings and 1 third allows 7, since the line's thirds may
        // carry into one more whole inning.
        return pitching.Innings + (pitching.Thirds > 0 ? 1 : 0);
    }
    case Growth::GameShutout: {
        const auto& pitching = *static_cast<const SplitPitchingLine*>(gameLine);
        // Example: a game line with no shutout, a complete game and 0 runs allows 1; with 2 runs
        // it allows 0.
        return std::max<std::int64_t>(pitching.Shutouts, pitching.CompleteGames > 0 && pitching.Runs == 0 ? 1 : 0);
    }
    default: return 1;
    }
}

// "" when every count of the lines fits; else what is wrong.
std::string LinesProblem(const void* league, const void* exported, const SLines& lines, const CExportedGameLine& game,
                         int plays) {
    // The block's game line, when it has one, is picked once for every line and count of the
    // block.
    const void* gameLine = lines.GameLine ? lines.GameLine(game) : nullptr;
    for (std::size_t n = 0; n < lines.Count; ++n)
        for (const SCount& count : lines.Counts) {
            // The count's offset from the start of the record: the block's start, n strides, then
            // the count's offset inside its line.
            const std::size_t at = lines.Offset + n * lines.Stride + count.Offset;
            std::string wrong = CountProblem(count.Limit, ReadCount(league, at, count.Size),
                                             ReadCount(exported, at, count.Size), MostGrowth(count, gameLine, plays));
            // The first misfit ends the check; the message says only how the count moved, and
            // PlayerCountsProblem adds whose statistics they are.
            if (!wrong.empty()) return wrong;
        }
    return "";
}

// A count of a record that grows by exactly a field of the game lines.
struct SExact {
    // Offset and width of the count in the record or line GrowsByExactly is given.
    std::size_t Offset;
    std::size_t Size;
    // Offset and width of the summed field inside one game line, a SplitBattingLine or a
    // SplitPitchingLine.
    std::size_t GameOffset;
    std::size_t GameSize;
};

// Pairs a record field with the game-line field of another struct, where names or layouts differ:
// BattingLine against SplitBattingLine, team totals against player lines.
#define VELK_EXACT(Record, field, Game, gameField) \
    SExact{offsetof(Record, field), sizeof(Record::field), offsetof(Game, gameField), sizeof(Game::gameField)}
// The same field of the same struct on both sides, for the postseason lines, which share the game
// line's layout.
#define VELK_SAME(Line, field) VELK_EXACT(Line, field, Line, field)

// What a plate appearance or a runner adds to the season (or postseason)
// line of the batter as it adds to his game line.
const SExact kSeasonBattingFromGame[] = {
    VELK_EXACT(BattingLine, PlateAppearances, SplitBattingLine, PlateAppearances),
    VELK_EXACT(BattingLine, AtBats, SplitBattingLine, AtBats),
    VELK_EXACT(BattingLine, Hits, SplitBattingLine, Hits),
    VELK_EXACT(BattingLine, Strikeouts, SplitBattingLine, Strikeouts),
    VELK_EXACT(BattingLine, TotalBases, SplitBattingLine, TotalBases),
    VELK_EXACT(BattingLine, Doubles, SplitBattingLine, Doubles),
    VELK_EXACT(BattingLine, Triples, SplitBattingLine, Triples),
    VELK_EXACT(BattingLine, HomeRuns, SplitBattingLine, HomeRuns),
    VELK_EXACT(BattingLine, Runs, SplitBattingLine, Runs),
    VELK_EXACT(BattingLine, RunsBattedIn, SplitBattingLine, RunsBattedIn),
    VELK_EXACT(BattingLine, StolenBases, SplitBattingLine, StolenBases),
    VELK_EXACT(BattingLine, CaughtStealing, SplitBattingLine, CaughtStealing),
    VELK_EXACT(BattingLine, Walks, SplitBattingLine, Walks),
    VELK_EXACT(BattingLine, SacrificeHits, SplitBattingLine, SacrificeHits),
    VELK_EXACT(BattingLine, SacrificeFlies, SplitBattingLine, SacrificeFlies),
    VELK_EXACT(BattingLine, HitByPitch, SplitBattingLine, HitByPitch),
};
// The postseason batting line grows by the same fields as the season line; SeasonLinesInStep makes
// only one of the two move in a game.
const SExact kPostseasonBattingFromGame[] = {
    VELK_SAME(SplitBattingLine, PlateAppearances), VELK_SAME(SplitBattingLine, AtBats),
    VELK_SAME(SplitBattingLine, Hits),             VELK_SAME(SplitBattingLine, Strikeouts),
    VELK_SAME(SplitBattingLine, TotalBases),       VELK_SAME(SplitBattingLine, Doubles),
    VELK_SAME(SplitBattingLine, Triples),          VELK_SAME(SplitBattingLine, HomeRuns),
    VELK_SAME(SplitBattingLine, Runs),             VELK_SAME(SplitBattingLine, RunsBattedIn),
    VELK_SAME(SplitBattingLine, StolenBases),      VELK_SAME(SplitBattingLine, CaughtStealing),
    VELK_SAME(SplitBattingLine, Walks),            VELK_SAME(SplitBattingLine, SacrificeHits),
    VELK_SAME(SplitBattingLine, SacrificeFlies),   VELK_SAME(SplitBattingLine, HitByPitch),
};
// What a pitch adds to the pitcher's season (or postseason) line as it
// adds to his game line, and the decisions of the game's end.
const SExact kSeasonPitchingFromGame[] = {
    VELK_EXACT(PitchingLine, BattersFaced, SplitPitchingLine, BattersFaced),
    VELK_EXACT(PitchingLine, AtBats, SplitPitchingLine, AtBats),
    VELK_EXACT(PitchingLine, Hits, SplitPitchingLine, Hits),
    VELK_EXACT(PitchingLine, Doubles, SplitPitchingLine, Doubles),
    VELK_EXACT(PitchingLine, Triples, SplitPitchingLine, Triples),
    VELK_EXACT(PitchingLine, HomeRuns, SplitPitchingLine, HomeRuns),
    VELK_EXACT(PitchingLine, Runs, SplitPitchingLine, Runs),
    VELK_EXACT(PitchingLine, EarnedRuns, SplitPitchingLine, EarnedRuns),
    VELK_EXACT(PitchingLine, Walks, SplitPitchingLine, Walks),
    VELK_EXACT(PitchingLine, Strikeouts, SplitPitchingLine, Strikeouts),
    VELK_EXACT(PitchingLine, HitBatsmen, SplitPitchingLine, HitBatsmen),
    VELK_EXACT(PitchingLine, WildPitches, SplitPitchingLine, WildPitches),
    VELK_EXACT(PitchingLine, Balks, SplitPitchingLine, Balks),
    VELK_EXACT(PitchingLine, Wins, SplitPitchingLine, Wins),
    VELK_EXACT(PitchingLine, Losses, SplitPitchingLine, Losses),
    VELK_EXACT(PitchingLine, Saves, SplitPitchingLine, Saves),
    VELK_EXACT(PitchingLine, CompleteGames, SplitPitchingLine, CompleteGames),
    VELK_EXACT(PitchingLine, Shutouts, SplitPitchingLine, Shutouts),
};
// Unlike the season table, no Shutouts row: a postseason line's shutouts are held only to the
// GameShutout bound in kSplitPitchingCounts.
const SExact kPostseasonPitchingFromGame[] = {
    VELK_SAME(SplitPitchingLine, BattersFaced), VELK_SAME(SplitPitchingLine, AtBats),
    VELK_SAME(SplitPitchingLine, Hits),         VELK_SAME(SplitPitchingLine, Doubles),
    VELK_SAME(SplitPitchingLine, Triples),      VELK_SAME(SplitPitchingLine, HomeRuns),
    VELK_SAME(SplitPitchingLine, Runs),         VELK_SAME(SplitPitchingLine, EarnedRuns),
    VELK_SAME(SplitPitchingLine, Walks),        VELK_SAME(SplitPitchingLine, Strikeouts),
    VELK_SAME(SplitPitchingLine, HitBatsmen),   VELK_SAME(SplitPitchingLine, WildPitches),
    VELK_SAME(SplitPitchingLine, Balks),        VELK_SAME(SplitPitchingLine, Wins),
    VELK_SAME(SplitPitchingLine, Losses),       VELK_SAME(SplitPitchingLine, Saves),
    VELK_SAME(SplitPitchingLine, CompleteGames),
};
// The team's season totals: the sums of the game lines of its players, the
// players who came in and went out included.
const SExact kTeamBattingFromGame[] = {
    VELK_EXACT(CTeamBatting, AtBats, SplitBattingLine, AtBats),
    VELK_EXACT(CTeamBatting, Hits, SplitBattingLine, Hits),
    VELK_EXACT(CTeamBatting, Strikeouts, SplitBattingLine, Strikeouts),
    VELK_EXACT(CTeamBatting, Doubles, SplitBattingLine, Doubles),
    VELK_EXACT(CTeamBatting, Triples, SplitBattingLine, Triples),
    VELK_EXACT(CTeamBatting, HomeRuns, SplitBattingLine, HomeRuns),
    VELK_EXACT(CTeamBatting, Runs, SplitBattingLine, Runs),
    VELK_EXACT(CTeamBatting, RunsBattedIn, SplitBattingLine, RunsBattedIn),
    VELK_EXACT(CTeamBatting, StolenBases, SplitBattingLine, StolenBases),
    VELK_EXACT(CTeamBatting, CaughtStealing, SplitBattingLine, CaughtStealing),
    VELK_EXACT(CTeamBatting, Walks, SplitBattingLine, Walks),
    VELK_EXACT(CTeamBatting, HitByPitch, SplitBattingLine, HitByPitch),
    VELK_EXACT(CTeamBatting, PlateAppearances, SplitBattingLine, PlateAppearances),
};
// The team's pitching totals grow by its pitchers' game lines under the team's own field names:
// HitsAllowed from Hits, OpponentAtBats from AtBats, DoublesAllowed from Doubles.
const SExact kTeamPitchingFromGame[] = {
    VELK_EXACT(CTeamPitching, HitsAllowed, SplitPitchingLine, Hits),
    VELK_EXACT(CTeamPitching, Strikeouts, SplitPitchingLine, Strikeouts),
    VELK_EXACT(CTeamPitching, RunsAllowed, SplitPitchingLine, Runs),
    VELK_EXACT(CTeamPitching, EarnedRuns, SplitPitchingLine, EarnedRuns),
    VELK_EXACT(CTeamPitching, Walks, SplitPitchingLine, Walks),
    VELK_EXACT(CTeamPitching, Wins, SplitPitchingLine, Wins),
    VELK_EXACT(CTeamPitching, Losses, SplitPitchingLine, Losses),
    VELK_EXACT(CTeamPitching, Saves, SplitPitchingLine, Saves),
    VELK_EXACT(CTeamPitching, HitBatsmen, SplitPitchingLine, HitBatsmen),
    VELK_EXACT(CTeamPitching, CompleteGames, SplitPitchingLine, CompleteGames),
    VELK_EXACT(CTeamPitching, Shutouts, SplitPitchingLine, Shutouts),
    VELK_EXACT(CTeamPitching, OpponentAtBats, SplitPitchingLine, AtBats),
    VELK_EXACT(CTeamPitching, BattersFaced, SplitPitchingLine, BattersFaced),
    VELK_EXACT(CTeamPitching, DoublesAllowed, SplitPitchingLine, Doubles),
    VELK_EXACT(CTeamPitching, TriplesAllowed, SplitPitchingLine, Triples),
    VELK_EXACT(CTeamPitching, HomeRunsAllowed, SplitPitchingLine, HomeRuns),
};

#undef VELK_SAME
#undef VELK_EXACT

// True when every count grows by its sum over the game lines (none when
// counted is false: a game that does not count leaves the line alone).
bool GrowsByExactly(const void* league, const void* exported, std::span<const SExact> counts,
                    std::span<const void* const> gameLines, bool counted) {
    // For each count the game lines' field is summed, then the record must have grown by exactly
    // that sum.
    for (const SExact& count : counts) {
        std::int64_t sum = 0;
        if (counted)
            for (const void* line : gameLines) sum += ReadCount(line, count.GameOffset, count.GameSize);
        // A difference, not a bound: a count that fell, or grew by more or less than the lines,
        // fails. Example: three lines with 1, 0 and 2 hits need the copy's count 3 above the
        // league's.
        if (ReadCount(exported, count.Offset, count.Size) - ReadCount(league, count.Offset, count.Size) != sum)
            return false;
    }
    // An empty table passes; with counted false every count listed must be exactly the league's.
    return true;
}

// Outs recorded: whole innings and thirds.
std::int64_t Outs(std::int64_t innings, std::int64_t thirds) { return 3 * innings + thirds; }

// A career high of a game is the higher of the old one and this game's, or
// one above this game's: a run batted in that a play takes back again leaves
// the high it reached.
struct SBest {
    // Offset of the best in PlayerRecord; BestsFollowGame reads every best as one byte.
    std::size_t Offset;
    // Picks the game line's batting or pitching part.
    const void* (*GameLine)(const CExportedGameLine&);
    // Offset of the game's field inside that part.
    std::size_t GameOffset;
    // Width of that field: 2 for hits, hits allowed and strikeouts, 1 for the others.
    std::size_t GameSize;
};
// Each best is read against the game's own count of the same thing.
const SBest kBestsOfGame[] = {
    {offsetof(PlayerRecord, MostRunsInGame), GameBatting, offsetof(SplitBattingLine, Runs), 1},
    {offsetof(PlayerRecord, MostHitsInGame), GameBatting, offsetof(SplitBattingLine, Hits), 2},
    {offsetof(PlayerRecord, MostRbiInGame), GameBatting, offsetof(SplitBattingLine, RunsBattedIn), 1},
    {offsetof(PlayerRecord, MostHomeRunsInGame), GameBatting, offsetof(SplitBattingLine, HomeRuns), 1},
    {offsetof(PlayerRecord, MostWalksAllowedInGame), GamePitching, offsetof(SplitPitchingLine, Walks), 1},
    {offsetof(PlayerRecord, MostStrikeoutsInGame), GamePitching, offsetof(SplitPitchingLine, Strikeouts), 2},
    {offsetof(PlayerRecord, MostHitsAllowedInGame), GamePitching, offsetof(SplitPitchingLine, Hits), 2},
};

bool BestsFollowGame(const PlayerRecord& league, const PlayerRecord& exported, const CExportedGameLine& game) {
    // Every best must pass; the first that fails ends the check.
    return std::all_of(std::begin(kBestsOfGame), std::end(kBestsOfGame), [&](const SBest& best) {
        const std::int64_t before = ReadCount(&league, best.Offset, 1);
        // The game's count is capped at 255, the most the best's single byte holds.
        const std::int64_t inGame = std::min<std::int64_t>(ReadCount(best.GameLine(game), best.GameOffset, best.GameSize), 255);
        const std::int64_t after = ReadCount(&exported, best.Offset, 1);
        // Example: best 3 and a game of 2 allow only 3; best 3 and a game of 3 allow 3 or 4; best
        // 2 and a game of 4 allow 4 or 5. A best never falls.
        return after >= std::max(before, inGame) && after <= std::max(before, inGame + 1);
    });
}

// True when the bytes [begin, end) are the same in both records; end must not be before begin.
bool SameBytes(const void* a, const void* b, std::size_t begin, std::size_t end) {
    return std::memcmp(static_cast<const unsigned char*>(a) + begin, static_cast<const unsigned char*>(b) + begin,
                       end - begin) == 0;
}

// The entries a player's log already held stay as they are.
bool OldLogEntriesKept(const PlayerRecord& league, const PlayerRecord& exported) {
    // The league's log counts are clamped to 0 and the log's capacity, so a negative count
    // compares no entries and an overlarge one the whole log, never bytes past it.
    const auto batting = static_cast<std::size_t>(std::clamp(league.BattingGameLogCount, 0, kBattingGameLogCapacity));
    const auto pitching =
        static_cast<std::size_t>(std::clamp(league.PitchingGameLogCount, 0, kPitchingGameLogCapacity));
    // Only the entries the league held are compared; any entry after them is not looked at here.
    return SameBytes(&league, &exported, offsetof(PlayerRecord, BattingGameLog),
                     offsetof(PlayerRecord, BattingGameLog) + batting * sizeof(BattingGameLogEntry)) &&
           SameBytes(&league, &exported, offsetof(PlayerRecord, PitchingGameLog),
                     offsetof(PlayerRecord, PitchingGameLog) + pitching * sizeof(PitchingGameLogEntry));
}

// Adds step to a count of type Count, held within that type's range: a 16-bit unsigned count at
// 65535 plus 1 stays 65535, and one at 0 minus 1 stays 0.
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

// The most crowd any park draws: the game's own crowd is judged against its
// park after these counts (season/gameimport/GameImport.h).
const std::int64_t kMostCrowd = RegularSeasonCrowds(kMaxParkCapacity).Most;

// Every count of the span, read size bytes at a time from Begin, must not fall and may grow by at
// most most; with most 0, as for a postseason game, each must stay as it was.
bool SpanFits(const void* league, const void* exported, const SSpan& span, std::size_t size, int most) {
    for (std::size_t at = span.Begin; at < span.End; at += size) {
        const std::int64_t before = ReadCount(league, at, size), after = ReadCount(exported, at, size);
        if (after < before || after - before > most) return false;
    }
    return true;
}

} // namespace

// The most plays one game's counts are held to; negative innings or runs count as 0. Example: 9
// innings with 5 and 3 runs give 4 * (54 + 8) = 248.
int MostPlaysInGame(int innings, int homeRuns, int awayRuns) {
    return 4 * (6 * std::max(innings, 0) + std::max(homeRuns, 0) + std::max(awayRuns, 0));
}

// Checks, in order, the fields no game changes, the old log entries, the bound of every count of
// kPlayerLines, then the exact growth of the season lines and the bests, and returns the first
// misfit as a sentence naming the player.
std::string PlayerCountsProblem(const PlayerRecord& league, const PlayerRecord& exported, const CExportedGameLine& game,
                                bool postseason, int plays) {
    // What no game changes (docs/FILES.md, season/gameimport/ImportedFieldTable.h):
    // who he is, his contracts, last season, last week, the minor leagues,
    // the past seasons, the bests and awards as the season began.
    const std::string who = "player " + std::to_string(league.PlayerId) + "'s statistics";
    // Each table field classed Unchanged must be byte for byte the league's; its table name goes
    // into the message.
    for (const SRecordField& field : PlayerFieldTable())
        if (field.Class == EFieldClass::Unchanged &&
            !SameBytes(&league, &exported, field.Begin, field.End))
            return "it gives player " + std::to_string(league.PlayerId) + " other " + field.Name + " than the game";
    // Past log entries are checked before any count, so a rewritten log is named as such.
    if (!OldLogEntriesKept(league, exported)) return "it changes " + who + " of the past";
    // The bounds run before the exact sums, so a count that fell or jumped is named as lowered or
    // overgrown rather than as a mismatch with the game line.
    for (const SLines& lines : kPlayerLines)
        if (std::string wrong = LinesProblem(&league, &exported, lines, game, plays); !wrong.empty())
            return "it " + wrong + " " + who;
    // With every bound met, the season or postseason lines must grow by exactly the game line and
    // each best must follow the game.
    if (!SeasonLinesInStep(league, exported, game, postseason) || !BestsFollowGame(league, exported, game))
        return "it gives player " + std::to_string(league.PlayerId) + " other statistics than his game line";
    return "";
}

// In the regular season the season lines grow by exactly the game line and the postseason lines by
// nothing; in the postseason it is the other way round.
bool SeasonLinesInStep(const PlayerRecord& league, const PlayerRecord& exported, const CExportedGameLine& game,
                       bool postseason) {
    const void* batting[] = {&game.Batting};
    const void* pitching[] = {&game.Pitching};
    const auto grows = [&](std::size_t at, std::span<const SExact> counts, std::span<const void* const> lines,
                           bool counted) {
        // Both records are moved to the line's start, so the tables' offsets, which are relative
        // to that line, apply as they stand.
        return GrowsByExactly(reinterpret_cast<const unsigned char*>(&league) + at,
                              reinterpret_cast<const unsigned char*>(&exported) + at, counts, lines, counted);
    };
    const SplitPitchingLine& g = game.Pitching;
    // Innings are compared as outs so a carry of thirds fits: 10 innings 2 thirds before and a
    // game of 1 third give 11 innings 0 thirds, 32 outs to 33.
    const std::int64_t outs = Outs(g.Innings, g.Thirds);
    // The copy's outs grow by the game's outs when the line counts the game, and not at all
    // otherwise.
    const auto outsGrowBy = [&](std::int64_t before, std::int64_t after, bool counted) {
        return after - before == (counted ? outs : 0);
    };
    // The checks run in order and stop at the first that fails.
    return grows(offsetof(PlayerRecord, SeasonBatting), kSeasonBattingFromGame, batting, !postseason) &&
           grows(offsetof(PlayerRecord, PostseasonBatting), kPostseasonBattingFromGame, batting, postseason) &&
           grows(offsetof(PlayerRecord, SeasonPitching), kSeasonPitchingFromGame, pitching, !postseason) &&
           grows(offsetof(PlayerRecord, PostseasonPitching), kPostseasonPitchingFromGame, pitching, postseason) &&
           outsGrowBy(Outs(league.SeasonPitching.Innings, league.SeasonPitching.Thirds),
                      Outs(exported.SeasonPitching.Innings, exported.SeasonPitching.Thirds), !postseason) &&
           outsGrowBy(Outs(league.PostseasonPitching.Innings, league.PostseasonPitching.Thirds),
                      Outs(exported.PostseasonPitching.Innings, exported.PostseasonPitching.Thirds), postseason);
}

// Compares the bytes from InjuryDays up to YearsOfService and the playing-hurt flag: unchanged
// fits, and so does any change when the game injured a player who could take the field.
std::string InjuryChangeProblem(const PlayerRecord& league, const PlayerRecord& exported, bool injuredInGame) {
    const bool same = SameBytes(&league, &exported, offsetof(PlayerRecord, InjuryDays),
                                offsetof(PlayerRecord, YearsOfService)) &&
                      league.PlayingHurt == exported.PlayingHurt;
    // An injury of the game replaces the old one only for a player who could
    // take the field: fit, or playing hurt.
    const bool couldPlay = league.InjuryDays == 0 || league.PlayingHurt != 0;
    // A player hurt and not playing hurt may not take a new injury from the game, and no player's
    // injury may change without one.
    if (same || (injuredInGame && couldPlay)) return "";
    // The field named: the first of the injury's fields that differs.
    std::string field = "playing hurt";
    // Falls back to "playing hurt" when no table field inside the range differs, as when only the
    // flag changed.
    for (const SRecordField& entry : PlayerFieldTable())
        if (entry.Begin >= offsetof(PlayerRecord, InjuryDays) && entry.End <= offsetof(PlayerRecord, YearsOfService) &&
            !SameBytes(&league, &exported, entry.Begin, entry.End)) {
            field = entry.Name;
            break;
        }
    const std::string who = "player " + std::to_string(league.PlayerId);
    // Fewer injury days than the league's reads as healing; any other change, more days or other
    // injury fields, reads as an injury outside the game.
    return exported.InjuryDays < league.InjuryDays ? "it heals " + who + ": " + field
                                                   : "it injures " + who + " outside the game: " + field;
}

namespace {

// The exported team's games, wins and losses are the league's plus the
// result (a postseason game leaves them alone).
bool RecordMovesByTheResult(const CTeamRecord& league, const CTeamRecord& exported, const STeamResult& r) {
    // A postseason game moves none of the three counts: its step is 0.
    const int step = r.RegularSeason ? 1 : 0;
    const int won = r.Won ? step : 0, lost = r.Won ? 0 : step;
    // Each count must be the league's plus its step, held in its type's range; a result with Won
    // false adds to the losses.
    return exported.GamesPlayed == AfterOneMore(league.GamesPlayed, step) &&
           exported.Wins == AfterOneMore(league.Wins, won) && exported.Losses == AfterOneMore(league.Losses, lost);
}

// The totals the game lines hold grow by exactly their sums (in the regular
// season; by nothing in the postseason).
bool TotalsGrowByTheLines(const CTeamRecord& league, const CTeamRecord& exported, const STeamResult& r) {
    // Pointers into r.Lines, one batting and one pitching part for each game line; r must outlive
    // the checks below.
    std::vector<const void*> batting, pitching;
    for (const CExportedGameLine& line : r.Lines) {
        batting.push_back(&line.Batting);
        pitching.push_back(&line.Pitching);
    }
    // Team batting and pitching offsets are relative to the Batting and Pitching parts; a
    // postseason game must leave both unchanged.
    return GrowsByExactly(&league.Batting, &exported.Batting, kTeamBattingFromGame, batting, r.RegularSeason) &&
           GrowsByExactly(&league.Pitching, &exported.Pitching, kTeamPitchingFromGame, pitching, r.RegularSeason);
}

} // namespace

// Only the games, wins, losses and the totals the game lines sum to; the streak, the splits, the
// bounds and the crowd are TeamCountsProblem's.
bool TeamInStep(const CTeamRecord& league, const CTeamRecord& exported, const STeamResult& r) {
    return RecordMovesByTheResult(league, exported, r) && TotalsGrowByTheLines(league, exported, r);
}

// Checks, in order, the standings, the crowd, the totals' bounds with the exact runs, then the
// totals' sums against the game lines, and returns the first misfit naming the team.
std::string TeamCountsProblem(const CTeamRecord& league, const CTeamRecord& exported, const STeamResult& r) {
    const std::string team = "team " + std::to_string(league.TeamNumber) + "'s ";
    const int step = r.RegularSeason ? 1 : 0;
    // A postseason game may move no bounded total, so with 0 plays each must stay as it was.
    const int plays = r.RegularSeason ? r.Plays : 0;
    // A regular-season win makes a losing or empty streak 1 and lengthens a winning one; a loss
    // does the same with negatives. Examples: -3 and a win give 1, 4 and a win give 5, 2 and a
    // loss give -1; the postseason keeps the streak.
    const std::int64_t streak = !r.RegularSeason ? league.Streak
                                : r.Won          ? (league.Streak <= 0 ? 1 : AfterOneMore(league.Streak, 1))
                                                 : (league.Streak >= 0 ? -1 : AfterOneMore(league.Streak, -1));
    // The division position may not change, and each last-ten entry must be at most 2.
    const bool standings = RecordMovesByTheResult(league, exported, r) && exported.Streak == streak &&
                           exported.DivisionPosition == league.DivisionPosition &&
                           std::all_of(std::begin(exported.LastTen), std::end(exported.LastTen),
                                       [](std::uint8_t game) { return game <= 2; });
    // Each byte of the result splits and of the records against each opponent grows by at most 1
    // in the regular season and stays in the postseason.
    const bool splits = std::all_of(std::begin(kTeamSplitSpans), std::end(kTeamSplitSpans),
                                    [&](const SSpan& span) { return SpanFits(&league, &exported, span, 1, step); });
    if (!standings || !splits) return team + "standings do not match the result";
    // Runs scored and allowed must grow by exactly the result's runs in the regular season, held
    // within their type's range, and stay in the postseason.
    const bool runs = exported.Batting.Runs == AfterOneMore(league.Batting.Runs, r.RegularSeason ? r.RunsFor : 0) &&
                      exported.Pitching.RunsAllowed ==
                          AfterOneMore(league.Pitching.RunsAllowed, r.RegularSeason ? r.RunsAgainst : 0);
    // Every 16-bit total may grow by at most the game's plays.
    const bool totals = std::all_of(std::begin(kTeamTotalSpans), std::end(kTeamTotalSpans),
                                    [&](const SSpan& span) { return SpanFits(&league, &exported, span, 2, plays); });
    std::int64_t outs = 0;
    // The outs the team's pitchers recorded, summed over its game lines.
    for (const CExportedGameLine& line : r.Lines) outs += Outs(line.Pitching.Innings, line.Pitching.Thirds);
    // Example: game lines of 8 innings and of 1 inning need the team's innings and thirds 27 outs
    // above the league's.
    const bool sums =
        TotalsGrowByTheLines(league, exported, r) &&
        Outs(exported.Pitching.InningsPitched, exported.Pitching.InningThirds) -
                Outs(league.Pitching.InningsPitched, league.Pitching.InningThirds) ==
            (r.RegularSeason ? outs : 0);
    // A crowd no park draws, or one the game adds none of, is named by its
    // attendance. A crowd only another park than the league's draws is the
    // copy's park differing (season/gameimport/GameImport.h).
    const std::int64_t crowd = std::int64_t{exported.TotalAttendance} - league.TotalAttendance;
    // Only a regular-season home game adds a crowd, and at most the largest any park draws; an
    // away or postseason game must add exactly 0, and a crowd below 0 means the copy's attendance
    // fell.
    const bool homeGate = r.IsHome && r.RegularSeason;
    if (crowd < 0 || crowd > (homeGate ? kMostCrowd : 0))
        return team + "attendance of " + std::to_string(crowd) + " is no crowd " +
               (homeGate ? "any park draws (0 to " + std::to_string(kMostCrowd) + ")"
                         : std::string(r.RegularSeason ? "of an away game" : "of a postseason game") + ", which adds none");
    // Checked only after the crowd: runs off the result, a total over its bound, or more than 2
    // thirds.
    if (!runs || !totals || exported.Pitching.InningThirds > 2) return team + "totals do not match the game";
    // Reached when every total grew within its bound but not by what the game lines add.
    if (!sums) return team + "totals do not add up to its players' game lines";
    return "";
}
