/*
 * Defines the value columns of the pitching leader lists once, for two pitching lines.
 * PitchingCells takes a pointer to a player's line member and that line's type, and each static
 * member pairs a fixed width with a reader that formats one field of that line. The aliases bind
 * it to the season line and to the scratch split line, so split lists read whatever a section's
 * Fill copied there. The shared header strings are laid out to match these widths.
 */
#pragma once
// The value columns of the pitching leader lists, by the label that heads
// them, read from the season pitching line or from the scratch split line
// (the fields both lines have). A label has the same width in every list
// that shows it, except where a list names a second width (AB3).
#include <string>

#include "history/LeaderColumns.h"
#include "history/LeaderLists.h"
#include "records/Player.h"
#include "records/TextHelpers.h"

// Whole innings, "." and the thirds: "210.2", "7.0".
template <auto Line>
std::string LeaderInnings(const CPlayer& player) {
    // Thirds are written as stored, so "210.2" is 210 innings and two thirds, not a decimal
    // fraction.
    const auto& line = player.*Line;
    return IntToString(line.Innings) + "." + IntToString(line.Thirds);
}

template <auto Line, typename L>
struct PitchingCells {
    // Rates take width 5, with two decimals for ERA and three for the opponent rates.
    static constexpr LeaderColumn ERA = {5, LeaderDecimal<Line, &L::Era, 2>};
    static constexpr LeaderColumn OAVG = {5, LeaderDecimal<Line, &L::OpponentAverage, 3>};
    static constexpr LeaderColumn OOBP = {5, LeaderDecimal<Line, &L::OpponentOnBasePct, 3>};
    static constexpr LeaderColumn OSLG = {5, LeaderDecimal<Line, &L::OpponentSluggingPct, 3>};
    static constexpr LeaderColumn IP = {5, LeaderInnings<Line>};
    static constexpr LeaderColumn G = {3, LeaderCount<Line, &L::Games>};
    static constexpr LeaderColumn GS = {2, LeaderCount<Line, &L::GamesStarted>};
    static constexpr LeaderColumn W = {2, LeaderCount<Line, &L::Wins>};
    // Named with a trailing underscore because L is already the template parameter's name in this
    // scope.
    static constexpr LeaderColumn L_ = {2, LeaderCount<Line, &L::Losses>};
    static constexpr LeaderColumn SV = {2, LeaderCount<Line, &L::Saves>};
    static constexpr LeaderColumn CG = {2, LeaderCount<Line, &L::CompleteGames>};
    static constexpr LeaderColumn SHO = {3, LeaderCount<Line, &L::Shutouts>};
    static constexpr LeaderColumn HA = {3, LeaderCount<Line, &L::Hits>};
    static constexpr LeaderColumn R = {3, LeaderCount<Line, &L::Runs>};
    static constexpr LeaderColumn ER = {3, LeaderCount<Line, &L::EarnedRuns>};
    static constexpr LeaderColumn BB = {3, LeaderCount<Line, &L::Walks>};
    static constexpr LeaderColumn K = {3, LeaderCount<Line, &L::Strikeouts>};
    static constexpr LeaderColumn HP = {3, LeaderCount<Line, &L::HitBatsmen>};
    static constexpr LeaderColumn RBI = {3, LeaderCount<Line, &L::RunsBattedIn>};
    static constexpr LeaderColumn D2 = {2, LeaderCount<Line, &L::Doubles>};
    static constexpr LeaderColumn T2 = {2, LeaderCount<Line, &L::Triples>};
    static constexpr LeaderColumn HR = {2, LeaderCount<Line, &L::HomeRuns>};
    static constexpr LeaderColumn BF = {4, LeaderCount<Line, &L::BattersFaced>};
    static constexpr LeaderColumn AB = {4, LeaderCount<Line, &L::AtBats>};
    // A narrower at-bats column. A count above 999 is still written whole and pushes the later
    // columns right, since LeaderRow never cuts a value.
    static constexpr LeaderColumn AB3 = {3, LeaderCount<Line, &L::AtBats>};
};

// Headers the season lists share with the period lists (name part to 28).
inline constexpr const char* kPitchingEraHeader =
    "6  Pos  Player                ERA   G  W  L SV    IP  HA  ER  BB   K";
// Each label ends over the last character of its column. With the name part filled to 28, a width
// 3 G column covers characters 28 to 30, counting from 0, and the "G" of this header stands at 30.
// Changing a width means moving its label.
inline constexpr const char* kPitchingGamesHeader = "6  Pos  Player                G GS    IP   ERA";
inline constexpr const char* kPitchingStartsHeader = "6  Pos  Player              GS   G    IP   ERA";
inline constexpr const char* kPitchingWinsHeader = "6  Pos  Player               W  L SV   ERA   G GS";
inline constexpr const char* kPitchingLossesHeader = "6  Pos  Player               L  W SV   ERA   G GS";
inline constexpr const char* kPitchingSavesHeader = "6  Pos  Player              SV  W  L   ERA   G GS";
inline constexpr const char* kPitchingInningsHeader = "6  Pos  Player                 IP   G GS";
inline constexpr const char* kPitchingHitsHeader = "6  Pos  Player               HA    IP  OAVG";
inline constexpr const char* kPitchingRunsHeader = "6  Pos  Player                R  ER    IP   ERA";
inline constexpr const char* kPitchingEarnedRunsHeader = "6  Pos  Player               ER   R    IP   ERA";

using SeasonPitchingCells = PitchingCells<&CPlayer::SeasonPitching, PitchingLine>;
using SplitPitchingCells = PitchingCells<&CPlayer::SplitPitching, SplitPitchingLine>;
