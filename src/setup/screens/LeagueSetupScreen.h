#pragma once
// League Setup: the commissioner's desk. One options page ("League Options:",
// "League Totals / Era:", "Other Options:", "League(s) / Names:") whose
// buttons change the league's options, totals, names and thresholds, and a
// "League Setup" menu on the main menu bar for the larger actions and the
// editors. Opened by the main menu's League > League Setup.
#include "records/ItemArray.h"

class CLeagueSetupScreen : public CObject {
public:
    // The main loop's menu builder: the screen rebuilds the bar with it
    // (adding its own menu) and once more when it is deleted.
    explicit CLeagueSetupScreen(void (*buildMainMenu)());
    ~CLeagueSetupScreen() override;
    CLeagueSetupScreen(const CLeagueSetupScreen&) = delete;
    CLeagueSetupScreen& operator=(const CLeagueSetupScreen&) = delete;

    // Builds the menu, draws the page and runs the loop until Back, quit or
    // a main-menu command (File, League or Teams), left in g_ScreenCommand.
    void Run();
    void DrawOptions();
    void HandleMouse();
    void FocusNext();
    void FocusPrevious();
    void ActivateFocused();

    CScreenButtonArray Buttons;  // owned
    int FocusIndex = 0;

private:
    void BuildMenu();
    // Carries out one command of the page or the menu.
    void OnCommand(int command);
    bool OnOptionCommand(int command);
    bool OnNameCommand(int command);
    bool OnThresholdCommand(int command);
    bool OnCommissionerCommand(int command);
    bool OnEditorCommand(int command);

    void (*buildMainMenu_)();
};

// Creates, runs and deletes the screen. In an internet league with a
// commissioner password the password is asked first; a wrong one leaves at
// once (g_ScreenCommand 9999999).
void RunLeagueSetupScreen(void (*buildMainMenu)());
