/*
 * Lays out the player and team records as ordered tables of byte ranges, each tagged with how an
 * imported game may treat it. The macros build the entries from member offsets, so each range
 * follows the record's own layout, and a compile-time check proves that the ranges tile each
 * record with no gap or overlap. The comparison walks a table in byte order and reports the first
 * range whose bytes differ between two records, settings aside. The copy moves every range a game
 * may change from one record into another. Both work on raw bytes, so they need whole records of
 * the table's own type.
 */
#include "season/gameimport/ImportedFieldTable.h"

#include <cstring>
#include <type_traits>

#include "records/Player.h"
#include "records/Team.h"

namespace {

// The size of one value of a member, looking through any array dimensions. An array of two-byte
// counts gives 2 and a double gives 8. A member whose elements are structs gives 1, since such a
// block mixes widths. The coverage check uses this to require that a range's length is a whole
// number of values.
template <typename T>
constexpr std::size_t WidthOf() {
    using Element = std::remove_all_extents_t<T>;
    if constexpr (std::is_arithmetic_v<Element>) return sizeof(Element);
    else return 1;
}

// A member of a record; a run of members from one to the one before next.
#define VELK_FIELD(Record, member, cls, name)                                                                    \
    SRecordField{offsetof(Record, member), offsetof(Record, member) + sizeof(Record::member),                   \
                 WidthOf<decltype(Record::member)>(), EFieldClass::cls, name}
// The run stops where the member named next begins, so it takes in every member declared between
// the two. Its width is given by hand because those members may have different widths. For
// example, VELK_SB_RUN(Singles, IntentionalWalks, ...) covers Singles and everything after it up
// to, but not including, IntentionalWalks.
#define VELK_RUN(Record, first, next, width, cls, name) \
    SRecordField{offsetof(Record, first), offsetof(Record, next), width, EFieldClass::cls, name}
// A member of a line inside a record.
#define VELK_LINE(Record, line, Line, member, cls, name)                                                         \
    SRecordField{offsetof(Record, line) + offsetof(Line, member),                                              \
                 offsetof(Record, line) + offsetof(Line, member) + sizeof(Line::member),                        \
                 WidthOf<decltype(Line::member)>(), EFieldClass::cls, name}
// Offsets add: the line's offset in the record plus the member's offset in the line. A run inside
// SeasonBatting or SeasonPitching therefore lands at its absolute byte position in the whole
// record, which is what the comparison and the copy index with.
#define VELK_LINE_RUN(Record, line, Line, first, next, width, cls, name)                                        \
    SRecordField{offsetof(Record, line) + offsetof(Line, first), offsetof(Record, line) + offsetof(Line, next), \
                 width, EFieldClass::cls, name}

// Shorthands for the player table. P names members of PlayerRecord itself, while SB and SP name
// members of its SeasonBatting and SeasonPitching lines.
#define VELK_P(member, cls, name) VELK_FIELD(PlayerRecord, member, cls, name)
#define VELK_P_RUN(first, next, width, cls, name) VELK_RUN(PlayerRecord, first, next, width, cls, name)
#define VELK_SB(member, cls, name) VELK_LINE(PlayerRecord, SeasonBatting, BattingLine, member, cls, name)
// The run forms take an explicit width: 2 for runs of two-byte counts, 8 for runs of doubles, 1
// for mixed blocks.
#define VELK_SB_RUN(first, next, width, cls, name) \
    VELK_LINE_RUN(PlayerRecord, SeasonBatting, BattingLine, first, next, width, cls, name)
#define VELK_SP(member, cls, name) VELK_LINE(PlayerRecord, SeasonPitching, PitchingLine, member, cls, name)
#define VELK_SP_RUN(first, next, width, cls, name) \
    VELK_LINE_RUN(PlayerRecord, SeasonPitching, PitchingLine, first, next, width, cls, name)

// Absolute offsets for the entries built by hand: where the per-position fielding lines start, and
// where the award counts start.
constexpr std::size_t kFielding = offsetof(PlayerRecord, FieldingByPosition);
// The size of one fielding line, so that position p's line begins at kFielding + p *
// kFieldingLine.
constexpr std::size_t kFieldingLine = sizeof(FieldingLine);
constexpr std::size_t kAwards = offsetof(PlayerRecord, Awards);
// The fielding line of a position: its counts and rates, then the bytes no
// game writes.
constexpr std::size_t kFieldingUnused = offsetof(FieldingLine, Unused35);
// Each position gets two entries. The range from the line's start to its Unused35 member is the
// file's, within the game's rule; the range from there to the line's end stays unchanged. For
// position 3, the first entry spans kFielding + 3*kFieldingLine up to that offset plus
// kFieldingUnused. The second ends at kFielding + 4*kFieldingLine, where position 4's entry
// begins.
#define VELK_FIELDING_LINE(pos)                                                                                \
    SRecordField{kFielding + (pos) * kFieldingLine, kFielding + (pos) * kFieldingLine + kFieldingUnused, 1,   \
                 EFieldClass::Rule, "fielding"},                                                               \
    SRecordField{kFielding + (pos) * kFieldingLine + kFieldingUnused, kFielding + ((pos) + 1) * kFieldingLine, 1, \
                 EFieldClass::Unchanged, "fielding: unused bytes"}

// The entries must follow PlayerRecord's byte order exactly, because the coverage check walks them
// in sequence. The build fails when entries overlap, leave a gap or stop short of the record's
// size. A member added inside an existing run, however, silently takes that run's class. The
// player table has no settings, so every entry here is compared, and all but the unchanged ones
// are copied. Many entries share a name, so a refusal names the area of the record rather than the
// exact member.
constexpr SRecordField kPlayerFields[] = {
    VELK_SB(Average, Derived, "season batting: average"),
    VELK_SB(OnBasePct, Outcome, "season batting: on-base percentage"),
    VELK_SB(SluggingPct, Derived, "season batting: slugging"),
    VELK_SB(RunsCreated, Outcome, "season batting: runs created"),
    VELK_SB(RunsCreatedPer27, Outcome, "season batting: runs created per 27 outs"),
    VELK_SB(IsolatedPower, Derived, "season batting: isolated power"),
    VELK_SB(TotalAverage, Outcome, "season batting: total average"),
    VELK_SB(Ops, Outcome, "season batting: OPS"),
    VELK_SB(StolenBasePct, Outcome, "season batting: stolen-base percentage"),
    VELK_SB_RUN(PlateAppearances, Singles, 2, Derived, "season batting"),
    VELK_SB_RUN(Singles, IntentionalWalks, 1, Derived, "season batting"),
    VELK_SB(IntentionalWalks, Rule, "season batting: intentional walks"),
    VELK_SB_RUN(HitByPitch, CatcherInterference, 1, Derived, "season batting"),
    VELK_SB(CatcherInterference, Rule, "season batting: catcher's interference"),
    VELK_SB(GroundedIntoDoublePlays, Rule, "season batting: double plays grounded into"),
    VELK_SB_RUN(Games, Unused101, 1, Derived, "season batting"),
    VELK_SB(Unused101, Unchanged, "season batting"),
    VELK_P(LastYearBatting, Unchanged, "last season"),
    VELK_P_RUN(BattingVsLeft, LastYearBattingVsLeft, 1, Rule, "batting splits"),
    VELK_P_RUN(LastYearBattingVsLeft, SeasonPitching, 1, Unchanged, "last season"),
    VELK_SP(Innings, Derived, "season pitching"),
    VELK_SP(StarterInnings, Derived, "season pitching: innings as a starter"),
    VELK_SP_RUN(Thirds, RunSupport, 2, Derived, "season pitching"),
    VELK_SP(RunSupport, Rule, "season pitching: run support"),
    VELK_SP(Walks, Derived, "season pitching"),
    VELK_SP_RUN(Games, RunsBattedIn, 1, Derived, "season pitching"),
    VELK_SP(RunsBattedIn, Rule, "season pitching: runs batted in against"),
    VELK_SP_RUN(Wins, Singles, 1, Derived, "season pitching"),
    VELK_SP(Singles, Rule, "season pitching: singles allowed"),
    VELK_SP(Doubles, Derived, "season pitching"),
    VELK_SP_RUN(SacrificeHits, Triples, 1, Rule, "season pitching: sacrifices allowed"),
    VELK_SP_RUN(Triples, CatcherInterference, 1, Derived, "season pitching"),
    VELK_SP_RUN(CatcherInterference, WildPitches, 1, Rule, "season pitching: counts of single plays"),
    VELK_SP_RUN(WildPitches, GamesFinished, 1, Derived, "season pitching"),
    VELK_SP_RUN(GamesFinished, QualityStarts, 1, Rule, "season pitching: counts of single plays"),
    VELK_SP(QualityStarts, Derived, "season pitching: quality starts"),
    VELK_SP_RUN(RunnersLeft, CompleteGames, 1, Rule, "season pitching: relief counts"),
    VELK_SP_RUN(CompleteGames, StolenBases, 1, Derived, "season pitching"),
    VELK_SP_RUN(StolenBases, Holds, 1, Rule, "season pitching: steals against"),
    VELK_SP(Holds, Rule, "season pitching: holds"),
    VELK_SP(Unused54, Unchanged, "season pitching"),
    VELK_SP_RUN(RunnersPer9, Unused72, 8, Derived, "season pitching: rates"),
    VELK_SP(Unused72, Unchanged, "season pitching"),
    VELK_SP_RUN(OpponentOnBasePct, CompleteGamePct, 8, Derived, "season pitching: rates"),
    VELK_SP(CompleteGamePct, Outcome, "season pitching: complete-game percentage"),
    VELK_SP(ComponentEra, Derived, "season pitching: rates"),
    VELK_SP(QualityStartPct, Outcome, "season pitching: quality-start percentage"),
    VELK_SP(RunSupportPer9, Outcome, "season pitching: run support per nine innings"),
    VELK_SP(RunnersLeftScoredPct, Outcome, "season pitching: runners-left-scored percentage"),
    VELK_SP(SavePct, Outcome, "season pitching: save percentage"),
    VELK_SP(Unused184, Unchanged, "season pitching"),
    VELK_SP(InheritedRunnersScoredPct, Outcome, "season pitching: inherited-runners-scored percentage"),
    VELK_SP(Unused200, Unchanged, "season pitching"),
    VELK_SP(Era, Derived, "season pitching: rates"),
    VELK_SP(Unused216, Unchanged, "season pitching"),
    VELK_P(LastYearPitching, Unchanged, "last season"),
    VELK_P_RUN(PitchingVsLeft, LastYearPitchingVsLeft, 1, Rule, "pitching splits"),
    VELK_P_RUN(LastYearPitchingVsLeft, FieldingByPosition, 1, Unchanged, "last season"),
    SRecordField{kFielding, kFielding + kFieldingLine, 1, EFieldClass::Unchanged, "fielding"},
    VELK_FIELDING_LINE(1), VELK_FIELDING_LINE(2), VELK_FIELDING_LINE(3), VELK_FIELDING_LINE(4), VELK_FIELDING_LINE(5),
    VELK_FIELDING_LINE(6), VELK_FIELDING_LINE(7), VELK_FIELDING_LINE(8), VELK_FIELDING_LINE(9),
    SRecordField{kFielding + 10 * kFieldingLine, kFielding + 20 * kFieldingLine, 1, EFieldClass::Unchanged,
                 "last season"},
    VELK_P_RUN(LastName, InjuryDays, 1, Unchanged, "identity"),
    VELK_P(InjuryDays, Outcome, "injury days"),
    VELK_P(InjuryType, Outcome, "injury type"),
    VELK_P(DlDaysLeft, Outcome, "disabled-list days"),
    VELK_P(EffectivenessLoss, Outcome, "effectiveness loss"),
    VELK_P_RUN(YearsOfService, PlayingHurt, 1, Unchanged, "identity"),
    VELK_P(PlayingHurt, Outcome, "playing hurt"),
    VELK_P(Unused1985, Unchanged, "identity"),
    VELK_P(BattingTalent, Derived, "shown batting talent"),
    VELK_P(TrueBattingTalent, Outcome, "batting talent"),
    VELK_P_RUN(Unused1998, BattingRatingsVsRight, 1, Unchanged, "character"),
    VELK_P_RUN(BattingRatingsVsRight, Unused2029, 1, Derived, "batting ratings"),
    VELK_P_RUN(Unused2029, TruePitchingTalent, 1, Unchanged, "running and bunting"),
    VELK_P(TruePitchingTalent, Outcome, "pitching talent"),
    VELK_P(PitchingTalent, Derived, "shown pitching talent"),
    VELK_P_RUN(Unused2049, EraRating, 1, Unchanged, "identity"),
    VELK_P_RUN(EraRating, DurationAsStarter, 1, Derived, "pitching ratings"),
    VELK_P_RUN(DurationAsStarter, GroundballPct, 1, Outcome, "pitching durations"),
    VELK_P_RUN(GroundballPct, FieldingPct, 1, Unchanged, "pitching and fielding abilities"),
    VELK_P(FieldingPct, Unchanged, "fielding abilities"),
    VELK_P(BattingRates, Derived, "batting rates"),
    VELK_P_RUN(BattingRatesVsLeft, PostseasonBatting, 1, Outcome, "batting rates by side"),
    VELK_P(PostseasonBatting, Rule, "postseason batting"),
    VELK_P(ThisWeekBatting, Rule, "batting of the week"),
    VELK_P(LastWeekBatting, Unchanged, "last week"),
    VELK_P(MonthBatting, Rule, "batting of the month"),
    VELK_P(MinorLeagueBatting, Unchanged, "minor league batting"),
    VELK_P_RUN(PinchHittingBatting, PitchingRates, 1, Rule, "batting splits"),
    VELK_P(PitchingRates, Derived, "pitching rates"),
    VELK_P_RUN(PitchingRatesVsLeft, PostseasonPitching, 1, Outcome, "pitching rates by side"),
    VELK_P(PostseasonPitching, Rule, "postseason pitching"),
    VELK_P(ThisWeekPitching, Rule, "pitching of the week"),
    VELK_P(LastWeekPitching, Unchanged, "last week"),
    VELK_P(MonthPitching, Rule, "pitching of the month"),
    VELK_P(MinorLeaguePitching, Unchanged, "minor league pitching"),
    VELK_P_RUN(HomePitching, BattingHistory, 1, Rule, "pitching splits"),
    VELK_P_RUN(BattingHistory, BattingGameLog, 1, Unchanged, "career history"),
    VELK_P_RUN(BattingGameLog, PitchingGameLog, 1, Derived, "batting game log"),
    VELK_P_RUN(PitchingGameLog, Awards, 1, Derived, "pitching game log"),
    SRecordField{kAwards, kAwards + AWARD_PLAYER_OF_THE_GAME * 2, 2, EFieldClass::Unchanged, "awards"},
    SRecordField{kAwards + AWARD_PLAYER_OF_THE_GAME * 2, kAwards + AWARD_PLAYER_OF_THE_GAME * 2 + 2, 2,
                 EFieldClass::Rule, "player of the game"},
    VELK_P(AwardsAtSeasonStart, Unchanged, "awards"),
    VELK_P_RUN(Value, MostRunsInGame, 2, Derived, "values"),
    VELK_P_RUN(MostRunsInGame, MostRbiInGame, 1, Derived, "career highs"),
    VELK_P(MostRbiInGame, Rule, "career highs: runs batted in"),
    VELK_P_RUN(MostHomeRunsInGame, LongestCareerHittingStreak, 1, Derived, "career highs"),
    VELK_P(LongestCareerHittingStreak, Derived, "streaks"),
    VELK_P(MostHitsAllowedInGame, Derived, "career highs"),
    VELK_P_RUN(LongestCareerLosingStreak, LongestHomeRuns, 1, Derived, "streaks"),
    VELK_P(LongestHomeRuns, Rule, "longest home runs"),
    VELK_P(BestsAtSeasonStart, Unchanged, "career highs"),
    VELK_P_RUN(CurrentHittingStreak, ConsecutiveSavesConverted, 1, Derived, "streaks"),
    VELK_P(ConsecutiveSavesConverted, Rule, "saves in a row"),
    VELK_P(Unused11645, Unchanged, "streaks"),
    VELK_P_RUN(Contract, IsRegular, 1, Unchanged, "contract"),
    VELK_P_RUN(IsRegular, PitchesLast5Days, 1, Unchanged, "flags"),
    VELK_P(PitchesLast5Days, Unchanged, "pitch counts of past days"),
    VELK_P(PitchesToday, Rule, "pitch counts of today"),
    VELK_P(Unused11711, Unchanged, "flags"),
    VELK_P(GamePosition, Rule, "game position"),
    VELK_P(Unused11716, Unchanged, "flags"),
    VELK_P(GameStatus, Outcome, "game status"),
    VELK_P(Unused11718, Unchanged, "flags"),
};

// Shorthands for the team table, built the same way from CTeamRecord's members.
#define VELK_T(member, cls, name) VELK_FIELD(CTeamRecord, member, cls, name)
#define VELK_T_RUN(first, next, width, cls, name) VELK_RUN(CTeamRecord, first, next, width, cls, name)

// This is the only table with settings. FirstDifferingField skips them and CopyGameFields leaves
// the league's bytes in place, so a manager's own changes on another copy neither cause a refusal
// nor overwrite the league's. Like the player table, it must tile CTeamRecord in byte order. The
// standings and totals runs of doubles have width 8, and the money runs width 4.
constexpr SRecordField kTeamFields[] = {
    // The team setup page's names, manager, password and tendencies, the
    // lineups, depth charts and pitching staff pages, and who manages the
    // team: each manager sets them on his own copy, no game changes them.
    VELK_T_RUN(Name, LevelAName, 1, Setting, "names"),
    VELK_T_RUN(LevelAName, ManagerName, 1, Unchanged, "farm team names"),
    VELK_T(ManagerName, Setting, "manager"),
    VELK_T(Abbreviation, Setting, "abbreviation"),
    VELK_T_RUN(Reserved303, Password, 1, Unchanged, "last season"),
    VELK_T(Password, Setting, "password"),
    VELK_T_RUN(Reserved375, DepthCharts, 1, Unchanged, "team number"),
    VELK_T(DepthCharts, Setting, "depth charts"),
    VELK_T(Lineups, Setting, "lineups"),
    VELK_T_RUN(Rotation, Reserved1629, 1, Setting, "pitching staff"),
    VELK_T(Reserved1629, Unchanged, "pitching staff"),
    VELK_T(RotationSize, Setting, "pitching staff"),
    VELK_T(NextStarter, Derived, "next starter"),
    VELK_T_RUN(GamesPlayed, WinningPercentage, 1, Derived, "standings"),
    VELK_T_RUN(WinningPercentage, Streak, 8, Derived, "standings"),
    VELK_T_RUN(Streak, Reserved1764, 2, Derived, "standings"),
    VELK_T_RUN(Reserved1764, IsHumanControlled, 1, Unchanged, "designated hitter rule"),
    VELK_T(IsHumanControlled, Setting, "manager control"),
    VELK_T(Reserved1770, Unchanged, "flags"),
    VELK_T_RUN(TeamAverage, Batting, 8, Derived, "totals"),
    VELK_T(Batting, Derived, "totals"),
    VELK_T(Reserved1832, Unchanged, "totals"),
    VELK_T_RUN(TeamEra, Pitching, 8, Derived, "totals"),
    VELK_T(Pitching, Derived, "totals"),
    VELK_T(Reserved1900, Unchanged, "totals"),
    VELK_T(Fielding, Derived, "fielding"),
    VELK_T(Tendencies, Setting, "tendencies"),
    VELK_T_RUN(Reserved1950, MerchandisingRevenue, 1, Unchanged, "market"),
    VELK_T_RUN(MerchandisingRevenue, MerchandisingRevenueLastYear, 4, Outcome, "money"),
    VELK_T_RUN(MerchandisingRevenueLastYear, AttendanceRevenue, 4, Unchanged, "money"),
    VELK_T(AttendanceRevenue, Derived, "money"),
    VELK_T(AttendanceRevenueLastYear, Unchanged, "money"),
    VELK_T(TotalAttendance, Rule, "attendance"),
    VELK_T_RUN(TotalAttendanceLastYear, PlayerExpenses, 4, Unchanged, "money"),
    VELK_T(PlayerExpenses, Derived, "money"),
    VELK_T_RUN(PlayerExpensesLastYear, PlayoffRevenue, 1, Unchanged, "money"),
    VELK_T(PlayoffRevenue, Outcome, "money"),
    // The copy's ticket price sets the gate its game booked, so it is read:
    // the file's gate is that price times the crowd. The league books its
    // own price times the crowd (in the postseason the fullest that fits).
    VELK_T(TicketPrice, Setting, "ticket price"),
    VELK_T_RUN(Reserved2024, PlayerSlots, 1, Unchanged, "park"),
    VELK_T(PlayerSlots, Unchanged, "players"),
    VELK_T(Reserved2978, Unchanged, "players"),
    // The days the team's own news logs were last dated: each copy dates
    // them with the news it writes itself (a game played there and the
    // import of one write other lines).
    VELK_T_RUN(LastInjuryNewsDay, Reserved2996, 4, Setting, "news days"),
    VELK_T(Reserved2996, Unchanged, "news days"),
};

// Every byte of the record in exactly one entry, in order.
template <std::size_t N>
constexpr bool CoversRecord(const SRecordField (&table)[N], std::size_t size) {
    // at is the next byte the walk expects.
    std::size_t at = 0;
    for (const SRecordField& field : table) {
        // Each entry must start exactly at the expected byte, be non-empty, and hold whole values
        // of its width. For example, [0,8) with width 8 followed by [8,10) with width 2 passes,
        // while [8,9) with width 2 fails.
        if (field.Begin != at || field.End <= field.Begin || (field.End - field.Begin) % field.Width != 0) return false;
        at = field.End;
    }
    // After the last entry, the expected byte must be the record's size, so no trailing bytes are
    // left without a class.
    return at == size;
}
// These are checked when the code is compiled, so every range that the comparison and the copy
// touch lies inside its record. Among other layout facts, this forces the twenty fielding lines
// and the player-of-the-game award count to end exactly where the next listed member begins.
static_assert(CoversRecord(kPlayerFields, sizeof(PlayerRecord)));
static_assert(CoversRecord(kTeamFields, sizeof(CTeamRecord)));

} // namespace

// The tables live for the whole program, so these spans, and the entry pointers
// FirstDifferingField returns from them, stay valid after the call.
std::span<const SRecordField> PlayerFieldTable() { return kPlayerFields; }
std::span<const SRecordField> TeamFieldTable() { return kTeamFields; }

// Gives the class's name for refusal text. A value outside the enumerators, which only a cast can
// make, falls through the switch and gets an empty name.
std::string_view FieldClassName(EFieldClass fieldClass) {
    switch (fieldClass) {
    case EFieldClass::Derived: return "derived";
    case EFieldClass::Unchanged: return "unchanged";
    case EFieldClass::Outcome: return "outcome";
    case EFieldClass::Rule: return "rule";
    case EFieldClass::Setting: return "setting";
    }
    return "";
}

// Because the entries run in byte order, the first entry found holds the lowest differing byte
// outside the settings. Bytes are compared raw, so two doubles that are equal as numbers but
// differ in bits, such as 0.0 and -0.0, count as different. The result points into table; null
// means the records agree on every compared byte.
const SRecordField* FirstDifferingField(std::span<const SRecordField> table, const void* a, const void* b) {
    // Byte views of both records, so one loop serves player and team records alike.
    const auto* x = static_cast<const unsigned char*>(a);
    const auto* y = static_cast<const unsigned char*>(b);
    for (const SRecordField& field : table)
        if (field.Class != EFieldClass::Setting &&
            std::memcmp(x + field.Begin, y + field.Begin, field.End - field.Begin) != 0)
            return &field;
    return nullptr;
}

// Takes each range of the derived, outcome and rule classes from the source into the target, byte
// for byte, while unchanged and setting ranges keep the target's own bytes. The ranges never
// overlap, so the order of the copies does not matter.
void CopyGameFields(std::span<const SRecordField> table, void* to, const void* from) {
    for (const SRecordField& field : table)
        if (field.Class != EFieldClass::Unchanged && field.Class != EFieldClass::Setting)
            std::memcpy(static_cast<unsigned char*>(to) + field.Begin, static_cast<const unsigned char*>(from) + field.Begin,
                        field.End - field.Begin);
}
