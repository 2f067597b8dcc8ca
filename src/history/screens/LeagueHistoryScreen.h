#pragma once
// "LEAGUE HISTORY": a popup over the main screen that shows the league's
// history files, chosen from its "Select Section" menu (the league history,
// the feats of single games and of seasons), and the career leaders board,
// which it writes when chosen.
#include <memory>

#include "display/MenuBar.h"
#include "display/PagePopup.h"

constexpr int CMD_HISTORY_CAREER_LEADERS = 8;  // sections 1 to 7 are files

class CLeagueHistoryScreen : public CPagePopup {
public:
    // Loads the league history and draws the popup.
    CLeagueHistoryScreen();
    ~CLeagueHistoryScreen() override;

    // Shows a section (1 to 8); 0 (the separator) does nothing.
    void ShowSection(int command);

    std::unique_ptr<CMenuBar> SectionMenu;

protected:
    std::string TitleText() const override { return "LEAGUE HISTORY"; }
    std::span<const SPopupButton> ButtonRow() const override;
    void OnCommand(int command) override;
    void DrawExtras() override;
    void HoverExtras() override;
    void ClickExtras() override;
};

// League > History: creates the screen, runs it and deletes it; g_ScreenCommand
// is 0 afterwards, or CMD_QUIT when the window was closed.
void RunLeagueHistoryScreen();
