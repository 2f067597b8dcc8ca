// The standings report: the division standings, the expanded standings and
// the wild-card table of every sub-league.
#include <algorithm>

#include "records/League.h"
#include "records/NameTables.h"
#include "records/NameText.h"
#include "records/Sorting.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "records/TextJoin.h"
#include "reports/LeagueReportWriters.h"
#include "reports/ReportFile.h"
#include "season/Standings.h"

namespace {

// It is the width of the hidden target part of a team's name cell.
constexpr std::size_t kTargetWidth = 13;
// The cell width also counts the hidden target, so the visible name gets what the target leaves.
constexpr std::size_t kNameWidth = 34;
constexpr const char* kStandingsHeader = "3  (Name              W   L   PCT    GB   AVG   ERA)";

std::string TeamName(const CTeam& team) { return ReadNameField(team.Name); }

// "--" for a team level with the best; otherwise as the standings screens.
std::string GamesBehindText(double gamesBehind) {
    // Only an exact 0.0 prints as "--".
    return gamesBehind == 0.0 ? "--" : FormatGamesBehind(gamesBehind);
}

using Column = ReportColumn<CTeam>;

// The PCT and GB cells are each followed by two blanks, so the values line up under the header's
// spacing.
const Column kStandingsColumns[] = {
    {3, [](const CTeam& t) { return Count(t.Wins); }},
    {3, [](const CTeam& t) { return Count(t.Losses); }},
    {5, [](const CTeam& t) { return FormatDecimal(t.WinningPercentage, 3); }, 2},
    {4, [](const CTeam& t) { return GamesBehindText(t.GamesBehind); }, 2},
    {4, [](const CTeam& t) { return FormatDecimal(t.TeamAverage, 3); }},
    {5, [](const CTeam& t) { return FormatDecimal(t.TeamEra, 2); }},
};

// The W, L and PCT cells are reused. Each loss column then ends with a two-blank gap that
// separates the win/loss pairs.
const Column kExpandedColumns[] = {
    kStandingsColumns[0],
    kStandingsColumns[1],
    kStandingsColumns[2],
    {2, [](const CTeam& t) { return Count(t.HomeWins); }},
    {2, [](const CTeam& t) { return Count(t.HomeLosses); }, 2},
    {2, [](const CTeam& t) { return Count(t.AwayWins); }},
    {2, [](const CTeam& t) { return Count(t.AwayLosses); }, 2},
    {2, [](const CTeam& t) { return Count(t.ExtraInningWins); }},
    {2, [](const CTeam& t) { return Count(t.ExtraInningLosses); }, 2},
    {2, [](const CTeam& t) { return Count(t.OneRunWins); }},
    {2, [](const CTeam& t) { return Count(t.OneRunLosses); }, 2},
    {5, [](const CTeam& t) { return FormatMagicNumber(t.MagicNumber); }, 2},
    {4, [](const CTeam& t) { return FormatLastTen(t.LastTen); }, 2},
    {5, [](const CTeam& t) { return FormatStreak(t.Streak); }, 2},
};

std::string StandingsRow(const CTeam& team) {
    return TeamLinkCell("", team.TeamNumber, kTargetWidth, TeamName(team), kNameWidth) +
           ValueCells(team, kStandingsColumns);
}

// The "8" before the link is the row's style code, matching the expanded header and division
// lines.
std::string ExpandedRow(const CTeam& team) {
    return TeamLinkCell("8", team.TeamNumber, kTargetWidth, TeamName(team), kNameWidth) +
           ValueCells(team, kExpandedColumns);
}

// The count is clamped so d stays a valid index into DivisionNames.
int DivisionCount(const CSubLeague& sub) { return std::clamp<int>(sub.DivisionCount, 0, kMaxDivisions); }

// Each division of the sub-league from the last to the first: its name line
// (the prefix and the name), then one row per team in standings order.
void WriteDivisions(CReportText& report, CTeamList& teams, const CSubLeague& sub, const char* prefix,
                    std::string (*row)(const CTeam&)) {
    for (int d = DivisionCount(sub) - 1; d >= 0; --d) {
        LoadDivisionInStandingsOrder(teams, sub, d);
        report.Line(prefix + ReadFixedBuffer(sub.DivisionNames[d]));
        // Every entry the loader left in teams gets a row, in the order the loader gave.
        for (int i = 0; i < teams.GetSize(); ++i) report.Line(row(*teams[i]));
    }
    // DeleteAll frees the loaded teams. The same list goes on to the next call, and WriteWildCard
    // only adds to it.
    teams.DeleteAll();
}

void WriteDivisionStandings(CReportText& report, CTeamList& teams, const CSubLeague& sub) {
    WriteDivisions(report, teams, sub, "6   ", StandingsRow);
}

void WriteExpandedStandings(CReportText& report, CTeamList& teams, const CSubLeague& sub) {
    WriteDivisions(report, teams, sub, "8   ", ExpandedRow);
}

// The teams that lead no division, ordered by games behind the best of them.
void WriteWildCard(CReportText& report, CTeamList& teams, const CSubLeague& sub) {
    CTeamList division;
    for (int d = DivisionCount(sub) - 1; d >= 0; --d) {
        LoadDivisionTeams(division, sub, d);
        for (int i = 0; i < division.GetSize(); ++i) {
            CTeam* team = division[i];
            // Division leaders are freed here. Every other team passes to the wild-card list,
            // which owns it from then on.
            if (team->DivisionPosition == 1) delete team;
            else teams.Add(team);
        }
        // SetSize(0) drops the pointers without freeing them; DeleteAll here would free teams that
        // now belong to the wild-card list.
        division.SetSize(0);  // the teams now belong to the wild-card list or are gone
    }
    // The shared flag is put at 0 before the sort, so the sort does not run under a value some
    // earlier caller left in it.
    g_SortDescending = 0;
    SortStandings(teams);
    for (int i = 0; i < teams.GetSize(); ++i) report.Line(StandingsRow(*teams[i]));
    // The wild-card teams are freed after their rows are written, leaving the shared list empty.
    teams.DeleteAll();
}

// The three tables, each written for every sub-league in turn.
const struct {
    const char* Title;  // after the sub-league's name
    const char* Header;
    void (*Write)(CReportText&, CTeamList&, const CSubLeague&);
    // True adds a blank line and a rule after the table has been written for every sub-league.
    bool RuleAfter;
} kTables[] = {
    {" Standings :", kStandingsHeader, WriteDivisionStandings, true},
    {" Expanded Standings :",
     "8  (Name              W   L   PCT  HW HL  AW AL  XW XL  1W 1L  Magic Last10 Streak)", WriteExpandedStandings,
     true},
    {" Wild Card :", kStandingsHeader, WriteWildCard, false},
};

} // namespace

void SortStandings(CTeamList& teams) { SortDivisionByGamesBehind(teams); }

// The report has a league title and the current date, then three tables. Each table is written for
// every sub-league before the next table starts.
bool WriteStandingsReport() {
    CReportText report;
    report.Line("2  LEAGUE " + ReadNameField(g_League.Name));
    report.Line();
    report.Line(JoinText("6  Current Date : ", GetWeekdayName(g_League.Weekday), ", ", IntToString(g_League.Month), "/",
                         IntToString(g_League.Day), "/", IntToString(g_League.Year)));
    report.Rule();

    // One list serves every writer, and each writer leaves it empty behind it.
    CTeamList teams;
    for (const auto& table : kTables) {
        // For each sub-league the report writes a blank line, the name with the table's title, the
        // header and the rows.
        for (int s = 0; s < g_League.ValidSubLeagueCount(); ++s) {
            const CSubLeague& sub = g_League.SubLeagues[s];
            report.Line();
            report.Line("6  " + ReadNameField(sub.Name) + table.Title);
            report.Line(table.Header);
            table.Write(report, teams, sub);
        }
        if (table.RuleAfter) {
            report.Line();
            report.Rule();
        }
    }
    // The flag is left at 0 after the report.
    g_SortDescending = 0;
    return report.Save();
}
