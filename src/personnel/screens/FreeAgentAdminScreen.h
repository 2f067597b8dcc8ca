#pragma once
// "SIGN FREE AGENTS": the league's pool of free agents outside the
// free-agent period. A manager makes a contract offer to a free agent for
// the signing team (right click) or views him; the commissioner's buttons
// create a player, import one from the historical database, delete one or
// all free agents and show the free-agents report. Opened from League >
// Free Agents and from the league setup.
#include <memory>

#include "display/PlayerList.h"
#include "display/ScreenButton.h"
#include "records/ItemArray.h"

class CMenuBar;
class CTeam;

inline constexpr int CMD_POOL_CREATE_PLAYER = 1;
inline constexpr int CMD_POOL_IMPORT_PLAYER = 2;
inline constexpr int CMD_POOL_DELETE_ALL = 3;
inline constexpr int CMD_POOL_REPORT = 4;

class CFreeAgentAdminScreen : public CObject {
public:
    // Opens on the first human-managed team (team 1 without one).
    CFreeAgentAdminScreen();
    ~CFreeAgentAdminScreen() override;
    CFreeAgentAdminScreen(const CFreeAgentAdminScreen&) = delete;
    CFreeAgentAdminScreen& operator=(const CFreeAgentAdminScreen&) = delete;

    void Draw();
    // The modal loop; ends with a main-menu command, CMD_QUIT or CMD_BACK
    // left in g_ScreenCommand.
    void Run();

    CScreenButtonArray Buttons;  // owned; rebuilt by every draw
    std::unique_ptr<CTeam> SigningTeam;
    std::unique_ptr<CPlayerList> PlayerList;
    std::unique_ptr<CMenuBar> TeamMenu;
    int FocusIndex = 0;
    int SigningTeamNumber = 1;
    int PositionFilter = 0;

private:
    void RebuildList();
    void LoadSigningTeam(int n);
    void OnLeftClickOnList();
    void OnRightClick();
    void OnCommand(int command);
    void CreatePlayer();
    void DeleteAllFreeAgents();
};

// Opens the screen and runs it; the ending command stays in g_ScreenCommand.
void RunFreeAgentAdminScreen();
