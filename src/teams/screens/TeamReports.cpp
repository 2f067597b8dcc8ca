#include "teams/screens/TeamReports.h"

#include "display/TextViewer.h"
#include "records/FileNames.h"
#include "records/LeaguePaths.h"

// The text reports are still to come: no report is written yet.
bool WriteTeamReport(TeamReport /*report*/, CTeam& /*team*/) { return false; }

std::string TeamReportPath() { return LeagueSubPath(fname::kNewsFolder, "report.txt"); }

void ShowTeamReport(TeamReport report, CTeam& team, const std::string& title) {
    ShowTextViewer(WriteTeamReport(report, team) ? TeamReportPath() : std::string(), title);
}
