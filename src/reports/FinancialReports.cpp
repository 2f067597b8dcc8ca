// The finances of a team, this season beside last year's: one team with the
// money it has left, or every team of the league.
#include <cstdint>

#include "records/League.h"
#include "records/NameText.h"
#include "records/Random.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "reports/ReportFile.h"
#include "reports/TeamReportWriters.h"

namespace {

// Drawn three times in each finance block: after the attendance lines, before the totals and
// before cash.
constexpr const char* kSeparator = "3    ---------------------------------------------- ";

// Sums of three 32-bit figures can pass the 32-bit range; they are shown
// held to it rather than wrapped round.
int Clamped(std::int64_t value) {
    // Example: three revenues of 1,000,000,000 each sum to 3,000,000,000, which becomes INT32_MAX
    // (2147483647) rather than a wrapped negative figure.
    if (value > INT32_MAX) return INT32_MAX;
    if (value < INT32_MIN) return INT32_MIN;
    return static_cast<int>(value);
}

// Builds the text "label now (last year)"; both figures are clamped to the int range before
// FormatThousands formats them.
std::string TwoValues(const char* label, std::int64_t now, std::int64_t lastYear) {
    return label + FormatThousands(Clamped(now)) + " (" + FormatThousands(Clamped(lastYear)) + ")";
}

// This season per decided home game; last year per half of the games per
// team. No games give 0.
int PerGame(std::int64_t value, double games) { return games > 0 ? RoundToInt(static_cast<double>(value) / games) : 0; }

// Writes one team's block from its record and g_League.GamesPerTeam alone, so the single-team
// report and the league report both use it.
void WriteFinanceBlock(CReportText& report, const CTeam& team) {
    // The decided home games are held as a double so PerGame divides in floating point; 40 home
    // wins and 41 home losses give 81.
    const double homeGames = team.HomeWins + team.HomeLosses;
    // Last year's home games are taken as half the schedule: 162 games per team give 81.
    const double lastYearHomeGames = g_League.GamesPerTeam / 2.0;
    // Each revenue is widened to 64 bits before the sum, so three large 32-bit figures cannot
    // overflow while they are added.
    const std::int64_t revenue =
        std::int64_t{team.AttendanceRevenue} + team.BroadcastingRevenue + team.MerchandisingRevenue;
    const std::int64_t revenueLastYear = std::int64_t{team.AttendanceRevenueLastYear} +
                                         team.BroadcastingRevenueLastYear + team.MerchandisingRevenueLastYear;
    report.Line("6   " + ReadNameField(team.Name) + " This Season (Last Year):");
    report.Line(TwoValues("3    Attendance            : ", team.TotalAttendance, team.TotalAttendanceLastYear));
    report.Line(TwoValues("3    Attendance/Game       : ", PerGame(team.TotalAttendance, homeGames),
                          PerGame(team.TotalAttendanceLastYear, lastYearHomeGames)));
    report.Line(kSeparator);
    report.Line(TwoValues("3    Attendance Revenue    : $ ", team.AttendanceRevenue, team.AttendanceRevenueLastYear));
    report.Line(TwoValues("3    Revenue/Game          : $ ", PerGame(team.AttendanceRevenue, homeGames),
                          PerGame(team.AttendanceRevenueLastYear, lastYearHomeGames)));
    report.Line(TwoValues("3    Broadcast Revenue     : $ ", team.BroadcastingRevenue, team.BroadcastingRevenueLastYear));
    report.Line(
        TwoValues("3    Merchandising Revenue : $ ", team.MerchandisingRevenue, team.MerchandisingRevenueLastYear));
    report.Line(TwoValues("3    Play-Offs Revenue     : $ ", team.PlayoffRevenue, team.PlayoffRevenueLastYear));
    report.Line(kSeparator);
    report.Line(TwoValues("3    Total Revenue         : $ ", revenue, revenueLastYear));
    // This season's payroll comes from GetPayroll and last year's from the stored
    // PlayerExpensesLastYear.
    report.Line(TwoValues("3    Payroll               : $ ", team.GetPayroll(), team.PlayerExpensesLastYear));
    // The balance is total revenue less PlayerExpenses, computed in 64 bits. Play-off revenue is
    // shown above but is in neither total.
    report.Line(TwoValues("3    Total + / -           : $ ", revenue - team.PlayerExpenses,
                          revenueLastYear - team.PlayerExpensesLastYear));
    report.Line(kSeparator);
    // Cash and ticket price are current values only, with no last-year figure.
    report.Line("3    Cash                  : $ " + FormatThousands(team.Cash));
    report.Line("3    Ticket Price          : $ " + FormatThousands(team.TicketPrice));
}

} // namespace

// The team must already be loaded. Its block is followed by the two spending-room figures.
bool WriteTeamFinancialReport(CTeam& team) {
    CReportText report;
    report.Line();
    WriteFinanceBlock(report, team);
    report.Line();
    report.Line();
    report.Rule();
    report.Line();
    // GetSpendingRoom(true) gives the room for contract extensions and false gives the room for
    // free-agent signings.
    report.Line("3    Money left for contract extentions : $ " + FormatThousands(team.GetSpendingRoom(true)));
    report.Line("3    Money left for signing free agents : $ " + FormatThousands(team.GetSpendingRoom(false)));
    report.Line();
    return report.Save();
}

bool WriteLeagueFinancialReport() {
    CReportText report;
    report.Line();
    report.Line("6  League Financial Report : ");
    report.Line();
    report.Line();
    // Teams are numbered from 1. Each one is loaded into a local record that is dropped after its
    // block is written.
    for (int n = 1; n <= g_League.ValidTeamCount(); ++n) {
        CTeam team;
        team.Load(n);
        WriteFinanceBlock(report, team);
        report.Line();
        report.Line();
    }
    return report.Save();
}
