#pragma once
// "LEAGUE LEADERS" (League > League Leaders): the user picks a group
// (batting, pitching, fielding), a category and a leader board, and the
// settings every list shares (direction, "Show Top:", league scope,
// qualifier, rookies, position). Every change writes the list file again
// (history/LeaderLists.h) and shows it in the report page below, which
// "Print" and "HTML Export" act on.
#include <memory>

#include "display/ReportPage.h"
#include "history/LeaderLists.h"
#include "records/ItemArray.h"

class CLeagueLeadersScreen : public CLeaderLists {
public:
    // The settings at their defaults, the direction descending, the page.
    CLeagueLeadersScreen();
    ~CLeagueLeadersScreen() override;

    // Writes the list file for the current selection ("Sorting Stats") and
    // loads it into the page at its first line.
    void BuildLists();
    // Draws the whole screen and rebuilds Buttons; the focus goes to "Batting".
    void Draw();
    // The modal loop; returns with the code that ends it left in
    // g_ScreenCommand: back, quit, or a main-menu or team choice.
    void Run();
    void HandleMouse();
    void FocusNext();
    void FocusPrevious();
    void ActivateFocused();

    CScreenButtonArray Buttons;  // owned; rebuilt by Draw
    std::unique_ptr<CReportPage> Page;
    int FocusIndex = 0;

private:
    // Carries out a command of the screen's own.
    void ActOn(int command);
    // The list written anew, the screen drawn anew.
    void Rebuild();
};

// Creates the screen, builds its first list, draws and runs it and deletes
// it; the code that ended it stays in g_ScreenCommand.
void RunLeagueLeadersScreen();
