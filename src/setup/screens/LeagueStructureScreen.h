#pragma once
// "EDIT LEAGUE STRUCTURE": the sub-leagues side by side with their divisions
// and each division's standings, and the buttons that add or delete a
// division, add, exchange or delete a team. Shows the main menu bar; a
// main-menu command leaves it.
#include "records/ItemArray.h"
#include "setup/LeagueStructure.h"

class CLeagueStructureScreen : public CObject {
public:
    explicit CLeagueStructureScreen(void (*buildMainMenu)()) : buildMainMenu_(buildMainMenu) {
        Structure.LoadFromLeague();
    }
    ~CLeagueStructureScreen() override { Buttons.DeleteAll(); }
    CLeagueStructureScreen(const CLeagueStructureScreen&) = delete;
    CLeagueStructureScreen& operator=(const CLeagueStructureScreen&) = delete;

    // Recomputes and saves every division's standings as it draws them.
    void Draw();
    void DrawTables();
    // Returns on Back, quit or a main-menu command, left in g_ScreenCommand.
    void Run();

    CScreenButtonArray Buttons;  // owned
    CLeagueStructure Structure;
    int Focus = 0;

private:
    void OnCommand(int command);
    void AfterTeamChange();
    void (*buildMainMenu_)();
};

// Rebuilds the main menu bar, then creates, draws, runs and deletes the editor.
void RunLeagueStructureScreen(void (*buildMainMenu)());
