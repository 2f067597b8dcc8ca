/*
 * Writes the newspaper's league batting, pitching and fielding totals and its standings,
 * sub-league by sub-league, with divisions from the last to the first. DivisionTeams loads one
 * division's teams into heap records, sorts them by their stored games behind, and frees them when
 * it goes out of scope, so each pass loads its division afresh. A TotalsReport describes a table's
 * title, header, link cell and value cells, and WriteTotals walks one of them; TeamCell and
 * StandingsRow build the rows. Every division load sets g_SortDescending to 0.
 */
#include "reports/NewspaperLeagueReports.h"

#include <algorithm>
#include <vector>

#include "records/League.h"
#include "records/NameTables.h"
#include "records/Sorting.h"
#include "records/Team.h"
#include "records/TeamSortPredicates.h"
#include "records/TextHelpers.h"
#include "records/TextJoin.h"
#include "reports/ReportFile.h"

namespace {

// The teams of one division, slot order, sorted by the games behind the
// standings update stored: the leader first.
class DivisionTeams {
public:
    // A slot number of 0 marks an empty slot and is skipped. Every other number is loaded into a
    // new record that teams_ owns.
    DivisionTeams(const CSubLeague& sub, int division) {
        for (const std::uint8_t number : sub.DivisionTeams[division]) {
            if (number == 0) continue;
            auto* team = new CTeam;
            team->Load(number);
            teams_.Add(team);
        }
        // Sorting ascending by games behind puts the leader first.
        g_SortDescending = 0;
        ShellSortArray(teams_, TSortPredicate<CTeam>(CompareTeamsByGamesBehind));
    }
    // The destructor frees every loaded team. Copying is deleted so two objects never free the
    // same records.
    ~DivisionTeams() { teams_.DeleteAll(); }
    DivisionTeams(const DivisionTeams&) = delete;
    DivisionTeams& operator=(const DivisionTeams&) = delete;

    const CTeamList& Teams() const { return teams_; }

private:
    CTeamList teams_;
};

// "§team<n>.htm" padded, "$", three blanks, the name and "§", all padded
// to the cell's width: the team's link and its visible name.
std::string TeamCell(const char* start, const CTeam& team, std::size_t targetWidth, std::size_t cellWidth) {
    // Example: the batting start and team 5 give an 11-character target ending in "team5.htm",
    // padded to 13 before the name part.
    const std::string target = PadRight(JoinText(start, std::to_string(team.TeamNumber), ".htm"), targetWidth);
    return PadRight(JoinText(target, "$   ", ReadFixedBuffer(team.Name), "\xA7"), cellWidth);
}

using TeamColumn = ReportColumn<CTeam>;

// One table of the totals family: the title after the sub-league name, the column header, the
// division prefix, the link start, the two widths for TeamCell and the value cells.
struct TotalsReport {
    const char* Title;
    const char* Header;
    const char* DivisionPrefix;
    const char* RowStart;
    std::size_t TargetWidth, CellWidth;
    std::vector<TeamColumn> Columns;
};

// Three decimals, used for the averages and the fielding percentage.
std::string Decimals3(double value) { return FormatDecimal(value, 3); }

// Eleven cells matching the header from AVG to SLG.
const TotalsReport kBatting{
    " League Batting :",
    "8  (Name             AVG  HR    R   AB    H  2B  3B  BB    K  OBP  SLG)",
    "6  ",
    "8\xA7team",
    13,
    34,
    {{4, [](const CTeam& t) { return Decimals3(t.TeamAverage); }},
     {3, [](const CTeam& t) { return Count(t.Batting.HomeRuns); }},
     {4, [](const CTeam& t) { return Count(t.Batting.Runs); }},
     {4, [](const CTeam& t) { return Count(t.Batting.AtBats); }},
     {4, [](const CTeam& t) { return Count(t.Batting.Hits); }},
     {3, [](const CTeam& t) { return Count(t.Batting.Doubles); }},
     {3, [](const CTeam& t) { return Count(t.Batting.Triples); }},
     {3, [](const CTeam& t) { return Count(t.Batting.Walks); }},
     {4, [](const CTeam& t) { return Count(t.Batting.Strikeouts); }},
     {4, [](const CTeam& t) { return Decimals3(t.TeamOnBase); }},
     {4, [](const CTeam& t) { return Decimals3(t.TeamSlugging); }}}};

// ERA has two decimals. Innings take 7 places, with thirds through InningsText.
const TotalsReport kPitching{
    " League Pitching :",
    "8  (Name             ERA   W   L  S      IP   HA    R   ER  BB    K  AVG)",
    "6  ",
    "8\xA7team",
    13,
    34,
    {{4, [](const CTeam& t) { return FormatDecimal(t.TeamEra, 2); }},
     {3, [](const CTeam& t) { return Count(t.Pitching.Wins); }},
     {3, [](const CTeam& t) { return Count(t.Pitching.Losses); }},
     {2, [](const CTeam& t) { return Count(t.Pitching.Saves); }},
     {7, [](const CTeam& t) { return InningsText(t.Pitching.InningsPitched, t.Pitching.InningThirds); }},
     {4, [](const CTeam& t) { return Count(t.Pitching.HitsAllowed); }},
     {4, [](const CTeam& t) { return Count(t.Pitching.RunsAllowed); }},
     {4, [](const CTeam& t) { return Count(t.Pitching.EarnedRuns); }},
     {3, [](const CTeam& t) { return Count(t.Pitching.Walks); }},
     {4, [](const CTeam& t) { return Count(t.Pitching.Strikeouts); }},
     {4, [](const CTeam& t) { return Decimals3(t.TeamOpponentAverage); }}}};

// Fielding uses a link start with no leading code, and widths of 11 and 31.
const TotalsReport kFielding{
    " League Fielding :",
    "3  (Name            PCT    PO     A    TC   E  DP)",
    "6   ",
    "\xA7team",
    11,
    31,
    {{4, [](const CTeam& t) { return Decimals3(t.Fielding.FieldingPct); }},
     {5, [](const CTeam& t) { return Count(t.Fielding.PutOuts); }},
     {5, [](const CTeam& t) { return Count(t.Fielding.Assists); }},
     {5, [](const CTeam& t) { return Count(t.Fielding.TotalChances); }},
     {3, [](const CTeam& t) { return Count(t.Fielding.Errors); }},
     {3, [](const CTeam& t) { return Count(t.Fielding.DoublePlays); }}}};

// Each sub-league under its title and header, its divisions from the last
// to the first, a division's line only when its first slot holds a team.
bool WriteTotals(const TotalsReport& member) {
    CReportText report;
    // Stops at SubLeagueCount or kMaxSubLeagues, whichever is smaller.
    for (int s = 0; s < g_League.SubLeagueCount && s < kMaxSubLeagues; ++s) {
        const CSubLeague& sub = g_League.SubLeagues[s];
        report.Line();
        report.Line(JoinText("6  ", ReadFixedBuffer(sub.Name), member.Title));
        report.Line();
        report.Line(member.Header);
        // A division count above kMaxDivisions is held to it. A count of 0 or less writes no
        // divisions.
        for (int d = std::min<int>(sub.DivisionCount, kMaxDivisions) - 1; d >= 0; --d) {
            // Created before the name line and destroyed at the end of each pass, which frees that
            // division's teams.
            const DivisionTeams division(sub, d);
            // An empty first slot drops only the name line; the teams in the other filled slots
            // still get rows.
            if (sub.DivisionTeams[d][0] != 0)
                report.Line(JoinText(member.DivisionPrefix, ReadFixedBuffer(sub.DivisionNames[d])));
            const CTeamList& teams = division.Teams();
            for (int i = 0; i < teams.GetSize(); ++i)
                report.Line(TeamCell(member.RowStart, *teams[i], member.TargetWidth, member.CellWidth) +
                            ValueCells(*teams[i], member.Columns));
        }
    }
    return report.Save();
}

// 3 games behind shows 3, 2.5 shows 2.5 and 0.5 shows .5; none shows "--".
std::string GamesBehindText(double gamesBehind) {
    // An exact 0 marks the leader.
    if (gamesBehind == 0) return "--";
    std::string text = FormatDecimal(gamesBehind, 1);
    // Only a trailing zero drops two characters, the point and the zero: 3.0 becomes 3 and 10.0
    // becomes 10.
    if (text.ends_with("0")) text.resize(text.size() - 2);
    return text;
}

std::string StandingsRow(const CTeam& team) {
    // After a link cell of 13 and 34, wins and losses take 3 places, the percentage 5, games
    // behind 4, the average 4 and ERA 5.
    return JoinText(TeamCell("\xA7team", team, 13, 34), PadLeft(Count(team.Wins), 3), " ", PadLeft(Count(team.Losses), 3),
                    " ", PadLeft(FormatDecimal(team.WinningPercentage, 3), 5), "  ",
                    PadLeft(GamesBehindText(team.GamesBehind), 4), "  ", PadLeft(FormatDecimal(team.TeamAverage, 3), 4),
                    " ", PadLeft(FormatDecimal(team.TeamEra, 2), 5), " ");
}

} // namespace

// Each writer runs WriteTotals on one table.
bool WriteNewsLeagueBattingReport() { return WriteTotals(kBatting); }
bool WriteNewsLeaguePitchingReport() { return WriteTotals(kPitching); }
bool WriteNewsLeagueFieldingReport() { return WriteTotals(kFielding); }

// Writes a title with the league's name and the current date, then each sub-league's standings.
bool WriteNewsStandingsReport() {
    CReportText report;
    report.Line(JoinText("2  LEAGUE ", ReadFixedBuffer(g_League.Name)));
    report.Line();
    report.Line(DateLine("6  Current Date : ", g_League.Weekday, g_League.Month, g_League.Day, g_League.Year));
    report.Rule();
    for (int s = 0; s < g_League.SubLeagueCount && s < kMaxSubLeagues; ++s) {
        const CSubLeague& sub = g_League.SubLeagues[s];
        report.Line();
        report.Line(JoinText("6  ", ReadFixedBuffer(sub.Name), " Standings :"));
        report.Line("3  (Name              W   L   PCT    GB   AVG   ERA)");
        for (int d = std::min<int>(sub.DivisionCount, kMaxDivisions) - 1; d >= 0; --d) {
            const DivisionTeams division(sub, d);
            // Unlike in the totals tables, every division's name line is written, even when its
            // first slot is empty.
            report.Line(JoinText("6   ", ReadFixedBuffer(sub.DivisionNames[d])));
            const CTeamList& teams = division.Teams();
            for (int i = 0; i < teams.GetSize(); ++i) report.Line(StandingsRow(*teams[i]));
        }
    }
    report.Line();
    report.Rule();
    return report.Save();
}
