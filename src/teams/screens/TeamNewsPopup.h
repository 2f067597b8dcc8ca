#pragma once
// "Team News and Reports": a popup over a team page that shows the team's
// news, transactions, injuries, development and history logs and its
// reports, chosen from the "Select Section" menu. It has its own team
// object, loaded from the files, so its reports show the team as saved.
#include <memory>

#include "display/MenuBar.h"
#include "display/PagePopup.h"
#include "records/Team.h"

class CTeamNewsPopup : public CPagePopup {
public:
    // Loads the team and its news and draws the popup.
    explicit CTeamNewsPopup(int teamNumber);
    ~CTeamNewsPopup() override;

    // Shows a section (101 to 112).
    void ShowSection(int command);

    int TeamNumber;
    std::unique_ptr<CTeam> Team;
    std::unique_ptr<CMenuBar> SectionMenu;

protected:
    std::string TitleText() const override { return "Team News and Reports"; }
    std::span<const SPopupButton> ButtonRow() const override;
    void OnCommand(int command) override;
    void DrawExtras() override;
    void HoverExtras() override;
    void ClickExtras() override;
};

// Creates the popup, runs it until Close or Escape and deletes it;
// g_ScreenCommand is 0 afterwards and the caller redraws its page.
void ShowTeamNews(int teamNumber);
