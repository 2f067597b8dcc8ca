/*
 * Shows a team's logs and reports one section at a time in a paged popup. The constructor loads
 * the team and opens on its news log. A menu choice reaches OnCommand, where ShowSection loads
 * either a log file or a report written for the loaded team, and then the popup redraws.
 * ShowTeamNews runs the popup and clears the screen command once the popup is gone.
 */
#include "teams/screens/TeamNewsPopup.h"

#include <string>

#include "display/Input.h"
#include "records/FileNames.h"
#include "records/LeaguePaths.h"
#include "teams/screens/TeamReports.h"

namespace {

// The span of kSections' command ids; OnCommand ignores anything outside it.
constexpr int kFirstSection = 101;
constexpr int kLastSection = 112;

// A section shows a team log ("<log><n>.txt") or a report.
struct Section {
    const char* Caption;
    int Command;
    const char* Log;  // null for a report
    TeamReport Report;
};

// Rows with an empty caption and command 0 are added to the menu too, but ShowSection never acts
// on command 0.
constexpr Section kSections[] = {
    {"Team News", 101, "tnews", {}},
    {"Transactions", 102, "ttrans", {}},
    {"Injury News", 103, "tinj", {}},
    {"", 0, nullptr, {}},
    {"Roster Report", 110, nullptr, TeamReport::Roster},
    {"Ratings Report", 111, nullptr, TeamReport::Ratings},
    {"Batting Report", 104, nullptr, TeamReport::Batting},
    {"Pitching Report", 105, nullptr, TeamReport::Pitching},
    {"Fielding Report", 106, nullptr, TeamReport::Fielding},
    {"", 0, nullptr, {}},
    {"Player Development", 107, "tdev", {}},
    {"Minor League Report", 108, nullptr, TeamReport::MinorLeague},
    {"Top Prospects Report", 112, nullptr, TeamReport::TopProspects},
    {"", 0, nullptr, {}},
    {"Team History", 109, "this", {}},
};

// For example, ("tnews", 7) names "tnews7.txt" in the news folder.
std::string TeamLogPath(const char* log, int team) {
    return LeagueSubPath(fname::kNewsFolder, log + std::to_string(team) + ".txt");
}

} // namespace

CTeamNewsPopup::CTeamNewsPopup(int teamNumber)
    : CPagePopup({300, 110, 420, 42}, SectionViewerLayout(230)),
      TeamNumber(teamNumber),
      Team(std::make_unique<CTeam>()) {
    Team->Load(teamNumber);
    // The reports read the organisation's player list, which BuildRoster sets up.
    Team->BuildRoster();
    Page->LoadFile(TeamLogPath("tnews", teamNumber));
    SectionMenu = std::make_unique<CMenuBar>(435, 155, 585, 172);
    CPullDownMenu* menu = SectionMenu->AddMenu("Select Section", 150);
    for (const Section& s : kSections) menu->AddItem(s.Caption, s.Command);
    Draw();
}

CTeamNewsPopup::~CTeamNewsPopup() = default;

std::span<const SPopupButton> CTeamNewsPopup::ButtonRow() const { return kSectionViewerButtons; }

void CTeamNewsPopup::ShowSection(int command) {
    for (const Section& s : kSections) {
        if (s.Command != command || command == 0) continue;
        if (s.Log) Page->LoadFile(TeamLogPath(s.Log, TeamNumber));
        else if (WriteTeamReport(s.Report, *Team)) Page->LoadFile(TeamReportPath());
        else Page->LoadFile("");  // the report could not be written: an empty page
        // Each newly chosen section starts at its first line.
        Page->FirstLine = 0;
        return;
    }
}

void CTeamNewsPopup::OnCommand(int command) {
    if (command < kFirstSection || command > kLastSection) return;
    ShowSection(command);
    Draw();
}

void CTeamNewsPopup::DrawExtras() { SectionMenu->Draw(); }
void CTeamNewsPopup::HoverExtras() { SectionMenu->Update(); }
void CTeamNewsPopup::ClickExtras() { SectionMenu->TakeChoice(); }

void ShowTeamNews(int teamNumber) {
    {
        // The inner block ends the popup before the command is cleared.
        CTeamNewsPopup popup(teamNumber);
        popup.Run();
    }
    g_ScreenCommand = 0;
}
