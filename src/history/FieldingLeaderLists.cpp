// The fielding leader lists: one statistic of the fielding line at the
// chosen position (g_SortPosition, which the screen keeps equal to its
// position filter in the fielding group). Each title is followed by the
// position's name and ") :".
#include <string>

#include "history/LeaderLists.h"
#include "history/PitchingFieldingListTables.h"
#include "records/NameTables.h"
#include "records/Player.h"
#include "records/PlayerSortPredicates.h"
#include "records/TextHelpers.h"

namespace {

// Every cell reads the line FieldingLineAtSortPosition returns, so all columns of a row describe
// one position. The field is cast to int before formatting, which covers fields of any numeric
// type.
template <auto Field>
std::string FieldingCount(const CPlayer& player) {
    return IntToString(static_cast<int>(FieldingLineAtSortPosition(player).*Field));
}

std::string FieldingPct(const CPlayer& player) {
    return FormatDecimal(FieldingLineAtSortPosition(player).FieldingPct, 3);
}

// Kept as a fraction, shown as a percentage: one of three is 33.3.
std::string ThrowOutPercent(const CPlayer& player) {
    // For example, a ThrowOutPct of 0.25 prints as "25.0".
    return FormatDecimal(FieldingLineAtSortPosition(player).ThrowOutPct * 100.0, 1);
}

// Whole innings right-aligned in 4, "." and the thirds: "   7.1", " 152.2".
std::string DefensiveInnings(const CPlayer& player) {
    const FieldingLine& line = FieldingLineAtSortPosition(player);
    std::string innings = IntToString(line.Innings);
    // Values of four or more digits are not padded, so 1234 innings with no thirds give "1234.0".
    if (innings.size() < 4) innings.insert(0, 4 - innings.size(), ' ');
    return innings + "." + IntToString(line.Thirds);
}

// This Count binds FieldingCount, which reads the fielding line at the sort position. It is
// separate from the batting Count, whose columns read a batting line.
template <auto Field>
constexpr LeaderColumn Count(int width) {
    return {width, FieldingCount<Field>};
}

using FL = FieldingLine;
constexpr LeaderColumn GS = Count<&FL::GamesStarted>(3);
constexpr LeaderColumn G = Count<&FL::Games>(3);
constexpr LeaderColumn PO = Count<&FL::Putouts>(4);
constexpr LeaderColumn A = Count<&FL::Assists>(3);
constexpr LeaderColumn TC = Count<&FL::TotalChances>(4);
constexpr LeaderColumn DP = Count<&FL::DoublePlays>(3);
constexpr LeaderColumn E = Count<&FL::Errors>(2);
constexpr LeaderColumn PCT = {5, FieldingPct};
constexpr LeaderColumn DefIn = {6, DefensiveInnings};
constexpr LeaderColumn RTO = Count<&FL::RunnersThrownOut>(3);
constexpr LeaderColumn RSA = Count<&FL::StolenBaseAttempts>(3);
constexpr LeaderColumn RTOPct = {5, ThrowOutPercent};
constexpr LeaderColumn PB = Count<&FL::PassedBalls>(2);

// Each entry gives the index, the title, the header, the comparison, 30, and the columns. The
// first column is always the statistic the comparison ranks. Every title ends in "(", and
// FieldingTitleEnd closes it, so "Errors (" becomes "Errors (", then the position name, then ")
// :".
const LeaderList kFieldingLists[] = {
    {0, "Games Started (", "6  Pos  Player                 GS   G   PCT   TC   PO   A  E",
     ComparePlayersByGamesStartedAtPosition, 30, {GS, G, PCT, TC, PO, A, E}},
    {1, "Games (", "6  Pos  Player                  G  GS   PCT   TC   PO   A  E", ComparePlayersByGamesAtPosition,
     30, {G, GS, PCT, TC, PO, A, E}},
    {2, "Putouts (", "6  Pos  Player                  PO   A   TC  E   PCT  DP", ComparePlayersByPutoutsAtPosition,
     30, {PO, A, TC, E, PCT, DP}},
    {3, "Assists (", "6  Pos  Player                  A   PO   TC  E   PCT  DP", ComparePlayersByAssistsAtPosition,
     30, {A, PO, TC, E, PCT, DP}},
    {4, "Total Chances (", "6  Pos  Player                  TC   A   PO  E   PCT  DP",
     ComparePlayersByTotalChancesAtPosition, 30, {TC, A, PO, E, PCT, DP}},
    {5, " Double Plays (", "6  Pos  Player                 DP   TC   A   PO  E   PCT",
     ComparePlayersByDoublePlaysAtPosition, 30, {DP, TC, A, PO, E, PCT}},
    {6, "Errors (", "6  Pos  Player                 E   PCT   TC   A   PO", ComparePlayersByErrorsAtPosition, 30,
     {E, PCT, TC, A, PO}},
    {7, "Fielding Percentage (", "6  Pos  Player                  PCT   TC   PO   A  E",
     ComparePlayersByFieldingPctAtPosition, 30, {PCT, TC, PO, A, E}},
    {8, "Defensive Innings (", "6  Pos  Player               Def.In.   G  GS   TC",
     ComparePlayersByDefensiveInningsAtPosition, 30, {DefIn, G, GS, TC}},
    {9, "Runners Thrown Out (", "6  Pos  Player                RTO RSA  RTO%",
     ComparePlayersByRunnersThrownOutAtPosition, 30, {RTO, RSA, RTOPct}},
    {10, "Runners Thrown Out % (", "6  Pos  Player                 RTO% RTO RSA",
     ComparePlayersByRunnersThrownOutPctAtPosition, 30, {RTOPct, RTO, RSA}},
    {11, "Passed Balls (", "6  Pos  Player                PB", ComparePlayersByPassedBallsAtPosition, 30, {PB}},
};

} // namespace

// The span views a static array. Fielding has one table of lists and no sections.
std::span<const LeaderList> FieldingLeaderLists() { return kFieldingLists; }

// The title takes its position from lists.PositionFilter. The cells take theirs from the sort
// position through FieldingLineAtSortPosition.
std::string FieldingTitleEnd(const CLeaderLists& lists) { return GetPositionName(lists.PositionFilter) + ") :"; }
