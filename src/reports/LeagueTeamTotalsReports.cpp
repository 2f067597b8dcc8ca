// The league team totals reports: one family of three tables (batting,
// pitching, fielding) over every team, walked by one writer.
#include <algorithm>
#include <span>

#include "records/League.h"
#include "records/NameText.h"
#include "records/Sorting.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "reports/LeagueReportWriters.h"
#include "reports/ReportFile.h"
#include "season/Standings.h"

namespace {

using Column = ReportColumn<CTeam>;

// What sets one member of the family apart from the others.
struct TeamTotalsTable {
    const char* Title;         // after the sub-league's name
    const char* Header;
    // Placed before a division's name on the division line.
    const char* DivisionPrefix;
    const char* RowCode;       // before the link mark
    // Width passed to TeamLinkCell along with the row code and the team number.
    std::size_t TargetWidth;
    std::size_t NameWidth;     // the name cell, hidden characters counted
    // Value cells appended after the name cell, in order. Each entry gives a width and the text to
    // show for a team.
    std::span<const Column> Columns;
};

// Eleven batting cells, matching the header's columns from AVG to SLG.
const Column kBattingColumns[] = {
    {4, [](const CTeam& t) { return FormatDecimal(t.TeamAverage, 3); }},
    {3, [](const CTeam& t) { return Count(t.Batting.HomeRuns); }},
    {4, [](const CTeam& t) { return Count(t.Batting.Runs); }},
    {4, [](const CTeam& t) { return Count(t.Batting.AtBats); }},
    {4, [](const CTeam& t) { return Count(t.Batting.Hits); }},
    {3, [](const CTeam& t) { return Count(t.Batting.Doubles); }},
    {3, [](const CTeam& t) { return Count(t.Batting.Triples); }},
    {3, [](const CTeam& t) { return Count(t.Batting.Walks); }},
    {4, [](const CTeam& t) { return Count(t.Batting.Strikeouts); }},
    {4, [](const CTeam& t) { return FormatDecimal(t.TeamOnBase, 3); }},
    {4, [](const CTeam& t) { return FormatDecimal(t.TeamSlugging, 3); }},
};

// Pitching cells in header order. Innings take 7 places, with thirds through InningsText.
const Column kPitchingColumns[] = {
    {4, [](const CTeam& t) { return FormatDecimal(t.TeamEra, 2); }},
    {3, [](const CTeam& t) { return Count(t.Pitching.Wins); }},
    {3, [](const CTeam& t) { return Count(t.Pitching.Losses); }},
    {2, [](const CTeam& t) { return Count(t.Pitching.Saves); }},
    {7, [](const CTeam& t) { return InningsText(t.Pitching.InningsPitched, t.Pitching.InningThirds); }},
    {4, [](const CTeam& t) { return Count(t.Pitching.HitsAllowed); }},
    {4, [](const CTeam& t) { return Count(t.Pitching.RunsAllowed); }},
    {4, [](const CTeam& t) { return Count(t.Pitching.EarnedRuns); }},
    {3, [](const CTeam& t) { return Count(t.Pitching.Walks); }},
    {4, [](const CTeam& t) { return Count(t.Pitching.Strikeouts); }},
    {4, [](const CTeam& t) { return FormatDecimal(t.TeamOpponentAverage, 3); }},
};

// Six fielding cells. This table also uses narrower link and name widths (11 and 31) and an empty
// row code.
const Column kFieldingColumns[] = {
    {4, [](const CTeam& t) { return FormatDecimal(t.Fielding.FieldingPct, 3); }},
    {5, [](const CTeam& t) { return Count(t.Fielding.PutOuts); }},
    {5, [](const CTeam& t) { return Count(t.Fielding.Assists); }},
    {5, [](const CTeam& t) { return Count(t.Fielding.TotalChances); }},
    {3, [](const CTeam& t) { return Count(t.Fielding.Errors); }},
    {3, [](const CTeam& t) { return Count(t.Fielding.DoublePlays); }},
};

const TeamTotalsTable kBatting{
    " League Batting :", "8  (Name             AVG  HR    R   AB    H  2B  3B  BB    K  OBP  SLG)", "6  ", "8", 13, 34,
    kBattingColumns};
const TeamTotalsTable kPitching{
    " League Pitching :", "8  (Name             ERA   W   L  S      IP   HA    R   ER  BB    K  AVG)", "6  ", "8", 13, 34,
    kPitchingColumns};
const TeamTotalsTable kFielding{" League Fielding :", "3  (Name            PCT    PO     A    TC   E  DP)", "6   ", "",
                                11, 31, kFieldingColumns};

// One team list serves every division and is freed once at the end with DeleteAll.
bool WriteTeamTotals(const TeamTotalsTable& table) {
    CReportText report;
    CTeamList teams;
    // Set to 0 here so the writer leaves it at 0 even when no division is loaded.
    g_SortDescending = 0;
    // Walks the sub-leagues up to ValidSubLeagueCount, each under its own title and column header.
    for (int s = 0; s < g_League.ValidSubLeagueCount(); ++s) {
        const CSubLeague& sub = g_League.SubLeagues[s];
        report.Line();
        report.Line("6  " + ReadNameField(sub.Name) + table.Title);
        report.Line();
        report.Line(table.Header);
        // The count is clamped to 0..kMaxDivisions so d stays within the division arrays, and
        // divisions are written from last to first: a count of 3 walks 2, 1, 0.
        for (int d = std::clamp<int>(sub.DivisionCount, 0, kMaxDivisions) - 1; d >= 0; --d) {
            // Fills the list with this division's teams in standings order before its rows are
            // written.
            LoadDivisionInStandingsOrder(teams, sub, d);
            // The division's name line is skipped when its first team slot holds 0.
            if (sub.DivisionTeams[d][0] != 0) report.Line(table.DivisionPrefix + ReadFixedBuffer(sub.DivisionNames[d]));
            for (int i = 0; i < teams.GetSize(); ++i) {
                const CTeam& team = *teams[i];
                // Each row is the team's link cell followed by the table's value cells.
                report.Line(TeamLinkCell(table.RowCode, team.TeamNumber, table.TargetWidth, ReadNameField(team.Name),
                                         table.NameWidth) +
                            ValueCells(team, table.Columns));
            }
        }
    }
    teams.DeleteAll();
    return report.Save();
}

} // namespace

// Each public writer chooses one table of the family.
bool WriteLeagueBattingReport() { return WriteTeamTotals(kBatting); }
bool WriteLeaguePitchingReport() { return WriteTeamTotals(kPitching); }
bool WriteLeagueFieldingReport() { return WriteTeamTotals(kFielding); }
