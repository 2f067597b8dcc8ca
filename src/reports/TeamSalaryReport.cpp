// The team salary report: the major-league contracts by salary, the
// extensions signed and the players who leave as free agents after this season.
#include "records/League.h"
#include "records/NameText.h"
#include "records/Player.h"
#include "records/PlayerSortPredicates.h"
#include "records/Sorting.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "reports/FreeAgentReports.h"
#include "reports/ReportFile.h"
#include "reports/TeamReportWriters.h"

namespace {

constexpr int kMinimumSalary = 100'000;

std::string NameCell(const CPlayer& p) { return PadRight("3   " + InitialBlankLastName(p), 18); }
std::string MoneyCell(int amount) { return PadLeft("$ " + FormatThousands(amount), 15) + "      "; }

// A player in his last year below four seasons at the minimum salary is
// renewed by the club without a negotiation.
std::string YearsLeftText(const CPlayer& p) {
    if (p.YearsLeft() == 1)
        return p.YearsOfService < 4 && p.Salary() == kMinimumSalary ? "Automatic" : "NONE";
    return Count(p.YearsLeft() - 1) + " year(s)";
}

void WriteHeads(CReportText& report, const std::string& title, const char* columns) {
    report.Line();
    report.Line(title);
    report.Line();
    report.Line(columns);
    report.Line();
}

} // namespace

bool WriteTeamSalaryReport(CTeam& team) {
    team.BuildRoster();
    const CPlayerArray& players = team.Players;
    g_SortDescending = 1;
    ShellSortArray<CPlayer>(team.Players, ComparePlayersBySalary);

    CReportText report;
    WriteHeads(report, "6  " + ReadNameField(team.Name) + " Salary Report :",
               "6   Name                   Salary   Through       Left");
    for (int i = 0; i < players.GetSize(); ++i) {
        const CPlayer& p = *players[i];
        if (!p.HasMajorContract()) continue;
        report.Line(NameCell(p) + MoneyCell(p.Salary()) + PadLeft(Count(g_League.Year + p.YearsLeft() - 1), 4) + " " +
                    PadLeft(YearsLeftText(p), 10));
    }
    WriteHeads(report, "6  Extentions Signed :", "6   Name                   Salary     Years");
    for (int i = 0; i < players.GetSize(); ++i) {
        const CPlayer& p = *players[i];
        if (p.ExtensionSalary() > 0)
            report.Line(NameCell(p) + MoneyCell(p.ExtensionSalary()) + PadLeft(Count(p.ExtensionYears()), 4) + " ");
    }
    WriteHeads(report, "6  Free Agents after this season :", "6   Name");
    for (int i = 0; i < players.GetSize(); ++i)
        if (LeavesAsFreeAgentAfterSeason(*players[i])) report.Line(NameCell(*players[i]));
    return report.Save();
}
