/*
 * Writes one team report through the report writers and shows the written file in the text viewer.
 */
#include "teams/screens/TeamReports.h"

#include "display/TextViewer.h"
#include "reports/ReportFile.h"
#include "reports/TeamReportWriters.h"

bool WriteTeamReport(TeamReport report, CTeam& team) {
    switch (report) {
        case TeamReport::Roster: return WriteTeamRosterReport(team);
        case TeamReport::Ratings: return WriteTeamRatingsReport(team);
        case TeamReport::Batting: return WriteTeamBattingReport(team);
        case TeamReport::Pitching: return WriteTeamPitchingReport(team);
        case TeamReport::Fielding: return WriteTeamFieldingReport(team);
        case TeamReport::MinorLeague: return WriteMinorLeagueReport(team);
        case TeamReport::TopProspects: return WriteTopProspectsReport(team);
        case TeamReport::Salaries: return WriteTeamSalaryReport(team);
        case TeamReport::Financials: return WriteTeamFinancialReport(team);
    }
    // This is reached only by a value outside the enumerators, which counts as a failed write.
    return false;
}

std::string TeamReportPath() { return ReportFilePath(); }

void ShowTeamReport(TeamReport report, CTeam& team, const std::string& title) {
    // After a failed write an empty path is passed, so the viewer shows a blank page under the
    // title.
    ShowTextViewer(WriteTeamReport(report, team) ? TeamReportPath() : std::string(), title);
}
