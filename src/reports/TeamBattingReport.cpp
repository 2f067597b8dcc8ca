// The team batting report: three season tables by batting average, then the
// split tables.
#include "records/League.h"
#include "records/NameText.h"
#include "records/Player.h"
#include "records/PlayerSortPredicates.h"
#include "records/Sorting.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "reports/BattingColumns.h"
#include "reports/TeamReportWriters.h"

namespace {

// The width counts the hidden link of the statistics name cell.
constexpr std::size_t kRowNameWidth = 29;

using Season = BattingLine;
using Split = SplitBattingLine;

// The cells follow the head line "GS PA HP IW CI GDP GW SH SF TB EBH SB CS SB%" in that order.
const ReportColumn<Season> kExtendedColumns[] = {
    {3, [](const Season& l) { return Count(l.GamesStarted); }},
    {3, [](const Season& l) { return Count(l.PlateAppearances); }},
    {2, [](const Season& l) { return Count(l.HitByPitch); }},
    {2, [](const Season& l) { return Count(l.IntentionalWalks); }},
    {2, [](const Season& l) { return Count(l.CatcherInterference); }},
    {3, [](const Season& l) { return Count(l.GroundedIntoDoublePlays); }},
    {2, [](const Season& l) { return Count(l.GameWinningHits); }},
    {2, [](const Season& l) { return Count(l.SacrificeHits); }},
    {2, [](const Season& l) { return Count(l.SacrificeFlies); }},
    {3, [](const Season& l) { return Count(l.TotalBases); }},
    {3, [](const Season& l) { return Count(l.ExtraBaseHits); }},
    {2, [](const Season& l) { return Count(l.StolenBases); }},
    {2, [](const Season& l) { return Count(l.CaughtStealing); }},
    {4, [](const Season& l) { return FormatDecimal(l.StolenBasePct, 1); }},
};

const ReportColumn<Season> kRunsCreatedColumns[] = {
    {5, [](const Season& l) { return FormatDecimal(l.RunsCreated, 1); }},
    {6, [](const Season& l) { return FormatDecimal(l.RunsCreatedPer27, 1); }},
    {5, [](const Season& l) { return FormatDecimal(l.TotalAverage, 3); }},
    {5, [](const Season& l) { return FormatDecimal(l.IsolatedPower, 3); }},
    {5, [](const Season& l) { return FormatDecimal(l.Average, 3); }},
    {5, [](const Season& l) { return FormatDecimal(l.OnBasePct, 3); }},
    {5, [](const Season& l) { return FormatDecimal(l.SluggingPct, 3); }},
};

// A split table after the platoon tables. Month sections are shown from
// their first month on (month 0 April/March: from April).
struct SplitSection {
    const char* Heading;
    const Split& (*LineOf)(const CPlayer&);
    bool Games;
    // A section is skipped while g_League.Month is below FromMonth. With Month 7, April through
    // July are shown and August and September/October are skipped.
    int FromMonth;  // 0: always
    bool BlankBefore;  // an empty line before this group of sections
};

// A template gives each month its own plain function, so it fits the function pointer in
// SplitSection, which a lambda capturing the month would not.
template <int M>
const Split& MonthLine(const CPlayer& p) {
    return p.MonthBatting[M];
}

// The weekly, monthly and home/away sections use the header with games. Close/Late, scoring
// position and pinch hitting use the header without games.
const SplitSection kLaterSections[] = {
    {"6   This Week :", [](const CPlayer& p) -> const Split& { return p.ThisWeekBatting; }, true, 0, true},
    {"6   Last Week :", [](const CPlayer& p) -> const Split& { return p.LastWeekBatting; }, true, 0, false},
    {"6   April/March :", MonthLine<0>, true, 4, true},
    {"6   May :", MonthLine<1>, true, 5, false},
    {"6   June :", MonthLine<2>, true, 6, false},
    {"6   July :", MonthLine<3>, true, 7, false},
    {"6   August :", MonthLine<4>, true, 8, false},
    {"6   September/October :", MonthLine<5>, true, 9, false},
    {"6   At Home :", [](const CPlayer& p) -> const Split& { return p.HomeBatting; }, true, 0, true},
    {"6   Away :", [](const CPlayer& p) -> const Split& { return p.AwayBatting; }, true, 0, false},
    {"6   Close/Late :", [](const CPlayer& p) -> const Split& { return p.CloseLateBatting; }, false, 0, false},
    {"6   Runners in Scoring Position :", [](const CPlayer& p) -> const Split& { return p.ScoringPositionBatting; },
     false, 0, false},
    {"6   Pinch Hitting :", [](const CPlayer& p) -> const Split& { return p.PinchHittingBatting; }, false, 0,
     false},
};

void WriteSplit(CReportText& report, const CPlayerArray& players, const char* heading,
                const Split& (*lineOf)(const CPlayer&), bool games) {
    report.Line(heading);
    report.Line(games ? kBattingHeaderWithGames : kBattingHeaderWithoutGames);
    // Only players whose split line passes HasPlateAppearances get a row.
    WriteStatRows(report, players, kRowNameWidth, lineOf, HasPlateAppearances<Split>,
                  StandardBattingColumns<Split>(games));
}

} // namespace

bool WriteTeamBattingReport(CTeam& team) {
    CReportText report;
    // players refers to team.Players itself, so every sort below reorders the team's own list.
    team.BuildPlayerList();
    CPlayerArray& players = team.Players;
    // With the flag at 1 the sort is descending, so the highest average comes first.
    g_SortDescending = 1;
    ShellSortArray<CPlayer>(players, ComparePlayersByBattingAverage);

    // The lambda returns a reference to the player's own season line, which WriteStatRows binds as
    // const auto&.
    const auto season = [](const CPlayer& p) -> const Season& { return p.SeasonBatting; };
    report.Line();
    report.Line("6  " + ReadNameField(team.Name) + " Batting Report :");
    report.Line();
    report.Line(kBattingHeaderWithGames);
    // All three season tables filter and order their rows the same way, so a player's rows share
    // one place in each table.
    WriteStatRows(report, players, kRowNameWidth, season, HasPlateAppearances<Season>,
                  StandardBattingColumns<Season>(true));
    report.Line();
    report.Line("6   Name           GS  PA HP IW CI GDP GW SH SF  TB EBH SB CS  SB%");
    WriteStatRows(report, players, kRowNameWidth, season, HasPlateAppearances<Season>, kExtendedColumns);
    report.Line();
    report.Line("6   Name             RC  RC/27  TAVG   ISO   AVG   OBP   SLG");
    WriteStatRows(report, players, kRowNameWidth, season, HasPlateAppearances<Season>, kRunsCreatedColumns);
    report.Line();
    report.Rule();
    report.Line("6  Batting Splits :");

    // Each platoon table is sorted by its own split average before it is written.
    ShellSortArray<CPlayer>(players, ComparePlayersByBattingAverageVsLeft);
    report.Line();
    WriteSplit(report, players, "6   Versus LHP :", [](const CPlayer& p) -> const Split& { return p.BattingVsLeft; },
               true);
    ShellSortArray<CPlayer>(players, ComparePlayersByBattingAverageVsRight);
    report.Line();
    WriteSplit(report, players, "6   Versus RHP :", [](const CPlayer& p) -> const Split& { return p.BattingVsRight; },
               true);
    // The later sections are in ascending last-name order. The flag goes back to 1 afterwards, and
    // that value is left after the report.
    g_SortDescending = 0;
    ShellSortArray<CPlayer>(players, ComparePlayersByLastName);
    g_SortDescending = 1;

    for (const SplitSection& section : kLaterSections) {
        // The blank line is written before the month check, so a skipped group still leaves it.
        // With Month 3, the blank line that opens the month group appears although April/March and
        // every later month are skipped.
        if (section.BlankBefore) report.Line();
        if (section.FromMonth > 0 && g_League.Month < section.FromMonth) continue;
        report.Rule();
        WriteSplit(report, players, section.Heading, section.LineOf, section.Games);
    }

    // Save's result is kept so the roster can be rebuilt first.
    const bool saved = report.Save();
    // BuildRoster refills team.Players after the sorting, whether or not the save succeeded.
    team.BuildRoster();
    return saved;
}
