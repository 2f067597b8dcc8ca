#pragma once
// "FREE AGENT DRAFT": the page of the free-agent period. It lists the free
// agents; the manager of the offering team right-clicks one to open a
// contract offer, left-clicks one to view him. Its buttons start the
// computer offers, settle one round or all that remain, and show the best
// offers, the signings log and the free-agents report; the side panel shows
// the offering team's weaknesses and money.
#include <memory>

#include "display/PlayerList.h"
#include "display/ScreenButton.h"
#include "personnel/TeamNeeds.h"
#include "records/ItemArray.h"

class CMenuBar;
class CTeam;

inline constexpr int CMD_FA_FINISH_ROUND = 2;
inline constexpr int CMD_FA_FINISH_ALL = 3;
inline constexpr int CMD_FA_SIGNINGS_LOG = 4;
inline constexpr int CMD_FA_COMPUTER_OFFERS = 6;
inline constexpr int CMD_FA_DISPLAY_OFFERS = 7;
inline constexpr int CMD_FA_REPORT = 208;
inline constexpr int CMD_FA_AMATEUR_DRAFT = 2018;  // the main menu's personnel command

class CFreeAgentScreen : public CObject {
public:
    // Opens on the first human-managed team (team 1 without one) and fills
    // the pool of free agents.
    CFreeAgentScreen();
    // Empties the pool.
    ~CFreeAgentScreen() override;
    CFreeAgentScreen(const CFreeAgentScreen&) = delete;
    CFreeAgentScreen& operator=(const CFreeAgentScreen&) = delete;

    void Draw();
    // The modal loop; ends with a main-menu command, CMD_QUIT or CMD_BACK
    // left in g_ScreenCommand.
    void Run();

    CScreenButtonArray Buttons;  // owned; rebuilt by every draw
    std::unique_ptr<CTeam> Team;  // the work team: the offering team while shown
    std::unique_ptr<CPlayerList> PlayerList;
    std::unique_ptr<CMenuBar> TeamMenu;
    int FocusIndex = 0;
    int OfferingTeamNumber = 1;
    int PositionFilter = 0;
    int LastSortColumn = kFirstSortCommand;

private:
    // The page with the offering team's side panel.
    void DrawPage(const CTeam& team, const TeamNeedTable& needs, CPlayerList& list);
    // The page as the league's files stand, for a notice while rounds are
    // settled: the work team then holds the team signing a player.
    void DrawAsSaved();
    void RebuildList();
    void ViewPlayer(int playerId);
    void OnRightClick();
    void OnCommand(int command);
    void DrawHelpPanel();
};

// Opens the page and runs it; the ending command stays in g_ScreenCommand.
void RunFreeAgentScreen();
