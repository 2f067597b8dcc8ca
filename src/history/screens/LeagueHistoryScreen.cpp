/*
 * A popup that pages through the league's news files and the career leaders report, chosen from
 * its menu. kSections ties each menu caption to a command and a file. The constructor opens the
 * first section, ShowSection loads a chosen file or, for the board, writes the report first, and
 * OnCommand redraws after. The page view, the buttons and the loop come from CPagePopup; the
 * extras hooks add only the menu.
 */
#include "history/screens/LeagueHistoryScreen.h"

#include <string>

#include "display/Boxes.h"
#include "display/Input.h"
#include "records/FileNames.h"
#include "records/LeaguePaths.h"
#include "reports/HistoryReports.h"
#include "reports/ReportFile.h"

namespace {

struct Section {
    const char* Caption;
    int Command;
    const char* File;  // in the "news" folder; null for the career leaders board
};

// Table order is menu order; the row with command 0 is the separator, which ShowSection ignores.
constexpr Section kSections[] = {
    {"League History", 1, "lhistory.txt"},
    {"No-Hitters", 2, "lnohit.txt"},
    {"3+ HR/Game", 3, "l3hr.txt"},
    {"6+ Hits/Game", 4, "l6h.txt"},
    {"15+ K's/Game", 5, "l15k.txt"},
    {"50+ Homeruns Seasons", 6, "l50hr.txt"},
    {"20+ Wins Seasons", 7, "l20w.txt"},
    {"", 0, nullptr},
    {"Career Leaders Board", CMD_HISTORY_CAREER_LEADERS, nullptr},
};

} // namespace

CLeagueHistoryScreen::CLeagueHistoryScreen() : CPagePopup({300, 110, 420, 42}, SectionViewerLayout(220)) {
    // The popup opens on the first row, the league history.
    Page->LoadFile(LeagueSubPath(fname::kNewsFolder, kSections[0].File));
    SectionMenu = std::make_unique<CMenuBar>(435, 155, 585, 172);
    CPullDownMenu* menu = SectionMenu->AddMenu("Select Section", 150);
    for (const Section& s : kSections) menu->AddItem(s.Caption, s.Command);
    Draw();
}

CLeagueHistoryScreen::~CLeagueHistoryScreen() = default;

std::span<const SPopupButton> CLeagueHistoryScreen::ButtonRow() const { return kSectionViewerButtons; }

void CLeagueHistoryScreen::ShowSection(int command) {
    if (command == 0) return;
    for (const Section& s : kSections) {
        if (s.Command != command) continue;
        if (s.File) {
            Page->LoadFile(LeagueSubPath(fname::kNewsFolder, s.File));
        } else {
            ShowWaitBox("Reading retired players...");
            // A report that cannot be written shows an empty page, not an older report.
            Page->LoadFile(WriteCareerLeadersReport() ? ReportFilePath() : std::string());
        }
        // Every section is shown from its first line, whatever was scrolled before.
        Page->FirstLine = 0;
        return;
    }
}

void CLeagueHistoryScreen::OnCommand(int command) {
    // Only 1 to 8 are section commands; anything else is dropped with no redraw.
    if (command < 1 || command > CMD_HISTORY_CAREER_LEADERS) return;
    ShowSection(command);
    Draw();
}

void CLeagueHistoryScreen::DrawExtras() { SectionMenu->Draw(); }
void CLeagueHistoryScreen::HoverExtras() { SectionMenu->Update(); }
void CLeagueHistoryScreen::ClickExtras() { SectionMenu->TakeChoice(); }

void RunLeagueHistoryScreen() {
    CLeagueHistoryScreen screen;
    screen.Run();
}
