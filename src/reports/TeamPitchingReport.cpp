// The team pitching report: four season tables by earned run average, then
// the splits by the batter's hand and by period.
#include <vector>

#include "records/League.h"
#include "records/NameText.h"
#include "records/Player.h"
#include "records/PlayerSortPredicates.h"
#include "records/Sorting.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "reports/ReportFile.h"
#include "reports/TeamReportWriters.h"

namespace {

using Season = PitchingLine;
using Split = SplitPitchingLine;

// Heading shared by season table 1 and every period section, since both print MainColumns.
constexpr const char* kTable1Head = "6   Name            ERA  W  L  S   G  GS    IP  HA   R  ER  BB   K";

// Table 1 (season) and table 6 (period splits): the same columns from either line.
template <typename L>
std::vector<ReportColumn<L>> MainColumns() {
    // Built as a vector on each call because it is a template: the same twelve formatters serve
    // PitchingLine and SplitPitchingLine, so both types need every field named here.
    return {
        {5, [](const L& l) { return FormatDecimal(l.Era, 2); }},
        {2, [](const L& l) { return Count(l.Wins); }},
        {2, [](const L& l) { return Count(l.Losses); }},
        {2, [](const L& l) { return Count(l.Saves); }},
        {3, [](const L& l) { return Count(l.Games); }},
        {3, [](const L& l) { return Count(l.GamesStarted); }},
        {5, [](const L& l) { return InningsText(l.Innings, l.Thirds); }},
        {3, [](const L& l) { return Count(l.Hits); }},
        {3, [](const L& l) { return Count(l.Runs); }},
        {3, [](const L& l) { return Count(l.EarnedRuns); }},
        {3, [](const L& l) { return Count(l.Walks); }},
        {3, [](const L& l) { return Count(l.Strikeouts); }},
    };
}

// Table 2, in the order of the BF AB HA 2B 3B HR RBI HP SB CS WP BK GDP heading.
const ReportColumn<Season> kTable2[] = {
    {4, [](const Season& l) { return Count(l.BattersFaced); }},
    {4, [](const Season& l) { return Count(l.AtBats); }},
    {3, [](const Season& l) { return Count(l.Hits); }},
    {2, [](const Season& l) { return Count(l.Doubles); }},
    {2, [](const Season& l) { return Count(l.Triples); }},
    {2, [](const Season& l) { return Count(l.HomeRuns); }},
    {3, [](const Season& l) { return Count(l.RunsBattedIn); }},
    {2, [](const Season& l) { return Count(l.HitBatsmen); }},
    {2, [](const Season& l) { return Count(l.StolenBases); }},
    {2, [](const Season& l) { return Count(l.CaughtStealing); }},
    {2, [](const Season& l) { return Count(l.WildPitches); }},
    {2, [](const Season& l) { return Count(l.Balks); }},
    {2, [](const Season& l) { return Count(l.DoublePlays); }},
};

// Table 3: SavePct is multiplied by 100, so 0.9 prints as 90.0, while CompleteGamePct and
// QualityStartPct print as stored.
const ReportColumn<Season> kTable3[] = {
    {2, [](const Season& l) { return Count(l.CompleteGames); }},
    {5, [](const Season& l) { return FormatDecimal(l.CompleteGamePct, 1); }},
    {3, [](const Season& l) { return Count(l.Shutouts); }},
    {2, [](const Season& l) { return Count(l.QualityStarts); }},
    {4, [](const Season& l) { return FormatDecimal(l.QualityStartPct, 1); }},
    {3, [](const Season& l) { return Count(l.SaveOpportunities); }},
    {2, [](const Season& l) { return Count(l.BlownSaves); }},
    {5, [](const Season& l) { return FormatDecimal(l.SavePct * 100.0, 1); }},
    {3, [](const Season& l) { return Count(l.ReliefAppearances); }},
    {2, [](const Season& l) { return Count(l.GamesFinished); }},
    {5, [](const Season& l) { return FormatDecimal(l.ComponentEra, 2); }},
};

// Table 4: per-nine rates, then runners left and inherited runners, each with the share of them
// that scored.
const ReportColumn<Season> kTable4[] = {
    {4, [](const Season& l) { return FormatDecimal(l.RunnersPer9, 1); }},
    {4, [](const Season& l) { return FormatDecimal(l.HitsPer9, 1); }},
    {4, [](const Season& l) { return FormatDecimal(l.StrikeoutsPer9, 1); }},
    {4, [](const Season& l) { return FormatDecimal(l.WalksPer9, 1); }},
    {3, [](const Season& l) { return Count(l.RunnersLeft); }},
    {3, [](const Season& l) { return Count(l.RunnersLeftScored); }},
    {5, [](const Season& l) { return FormatDecimal(l.RunnersLeftScoredPct, 1); }},
    {3, [](const Season& l) { return Count(l.InheritedRunners); }},
    {3, [](const Season& l) { return Count(l.InheritedRunnersScored); }},
    {5, [](const Season& l) { return FormatDecimal(l.InheritedRunnersScoredPct, 1); }},
};

// Table 5: the opponents' batting against him, by the batter's hand.
const ReportColumn<Split> kHandColumns[] = {
    {3, [](const Split& l) { return Count(l.AtBats); }},
    {3, [](const Split& l) { return Count(l.Hits); }},
    {2, [](const Split& l) { return Count(l.Doubles); }},
    {2, [](const Split& l) { return Count(l.Triples); }},
    {2, [](const Split& l) { return Count(l.HomeRuns); }},
    {3, [](const Split& l) { return Count(l.RunsBattedIn); }},
    {3, [](const Split& l) { return Count(l.Walks); }},
    {3, [](const Split& l) { return Count(l.Strikeouts); }},
    {5, [](const Split& l) { return FormatDecimal(l.OpponentAverage, 3); }},
    {5, [](const Split& l) { return FormatDecimal(l.OpponentOnBasePct, 3); }},
    {5, [](const Split& l) { return FormatDecimal(l.OpponentSluggingPct, 3); }},
};

// Each instantiation gives a kPeriods entry a plain function of the LineOf type; M indexes
// MonthPitching, from 0 for March/April to 5 for September/October.
template <int M>
const Split& MonthLine(const CPlayer& p) {
    return p.MonthPitching[M];
}

// Period section i is written when i is at most the current month.
const struct {
    const char* Heading;
    // Captureless lambdas and MonthLine instantiations both convert to this pointer, which picks
    // the split line a row prints.
    const Split& (*LineOf)(const CPlayer&);
} kPeriods[] = {
    {"6   At Home :", [](const CPlayer& p) -> const Split& { return p.HomePitching; }},
    {"6   Away :", [](const CPlayer& p) -> const Split& { return p.AwayPitching; }},
    {"6   This Week :", [](const CPlayer& p) -> const Split& { return p.ThisWeekPitching; }},
    {"6   Last Week :", [](const CPlayer& p) -> const Split& { return p.LastWeekPitching; }},
    {"6   March/April :", MonthLine<0>},
    {"6   May :", MonthLine<1>},
    {"6   June :", MonthLine<2>},
    {"6   July :", MonthLine<3>},
    {"6   August :", MonthLine<4>},
    {"6   September/October :", MonthLine<5>},
};

// Season tables list only pitchers who faced at least one batter.
bool FacedBatters(const Season& l) { return l.BattersFaced > 0; }

} // namespace

// Sorts by earned run average with descending order set and writes season tables 1 to 4, then
// re-sorts by last name for the batter-hand splits and the period sections; the order of these two
// sorts decides the row order of each part.
bool WriteTeamPitchingReport(CTeam& team) {
    CReportText report;
    // Refills team.Players, which both sorts below reorder in place through the players reference.
    team.BuildPlayerList();
    CPlayerArray& players = team.Players;
    g_SortDescending = 1;
    ShellSortArray<CPlayer>(players, ComparePlayersByEarnedRunAverage);

    // Selector handed to WriteStatRows for tables 1 to 4; all four share the same player order and
    // filter.
    const auto season = [](const CPlayer& p) -> const Season& { return p.SeasonPitching; };
    report.Line();
    report.Line("6  " + ReadNameField(team.Name) + " Pitching Report :");
    report.Line();
    report.Line(kTable1Head);
    WriteStatRows(report, players, 29, season, FacedBatters, MainColumns<Season>());
    report.Line();
    report.Line("6   Name             BF   AB  HA 2B 3B HR RBI HP SB CS WP BK GDP");
    WriteStatRows(report, players, 30, season, FacedBatters, kTable2);
    report.Line();
    report.Line("6   Name             CG   CG% SHO QS  QS% SVO BS   SV%  RA GF   ERC");
    WriteStatRows(report, players, 32, season, FacedBatters, kTable3);
    report.Line();
    report.Line("6   Name              R/9  H/9  K/9 BB/9  RL RLS  RLS%  IR IRS  IRS%");
    WriteStatRows(report, players, 32, season, FacedBatters, kTable4);

    // Switches g_SortDescending to 0 for the name sort, and it is still 0 when the function
    // returns.
    g_SortDescending = 0;
    ShellSortArray<CPlayer>(players, ComparePlayersByLastName);
    report.Rule();
    // The hand splits filter on at-bats rather than batters faced, so a pitcher who only walked or
    // hit batters from one side is left out of that table.
    const auto hasAtBats = [](const Split& l) { return l.AtBats > 0; };
    // Left-handed batters first, then right-handed; each gets its own heading, column line and
    // rows.
    const struct { const char* heading; const Split& (*lineOf)(const CPlayer&); } hands[] = {
        {"6  VS LHB :", [](const CPlayer& p) -> const Split& { return p.PitchingVsLeft; }},
        {"6  VS RHB :", [](const CPlayer& p) -> const Split& { return p.PitchingVsRight; }},
    };
    for (const auto& hand : hands) {
        report.Line(hand.heading);
        report.Line();
        report.Line("6   Name              AB   H 2B 3B HR RBI  BB   K   AVG   OBP   SLG");
        WriteStatRows(report, players, 32, hand.lineOf, hasAtBats, kHandColumns);
        report.Line();
    }
    // Month + 1 sections, capped at the ten kPeriods entries: Month 0 writes At Home only, Month 3
    // writes up to Last Week, and Month 9 or more writes all ten.
    const int sections = std::min<int>(g_League.Month + 1, static_cast<int>(std::size(kPeriods)));
    for (int i = 0; i < sections; ++i) {
        report.Line();
        report.Rule();
        report.Line(kPeriods[i].Heading);
        report.Line();
        report.Line(kTable1Head);
        // The same batters-faced filter as FacedBatters, applied to a split line, with MainColumns
        // built for SplitPitchingLine.
        WriteStatRows(report, players, 29, kPeriods[i].LineOf, [](const Split& l) { return l.BattersFaced > 0; },
                      MainColumns<Split>());
    }
    return report.Save();
}
