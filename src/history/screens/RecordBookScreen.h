#pragma once
// League > Record Books: the records of each sub-league (batting, pitching,
// single game) and of each team (batting, pitching), each record a panel
// whose four label buttons take a new value, holder, team and year or date
// by hand. The screen works on its own copy of "records.dat", read when it
// opens and written back whole when it closes; "Clear Recordbook" empties
// the copy and "Records Report" shows the report of the file.
#include <memory>

#include "display/MenuBar.h"
#include "display/ScreenButton.h"
#include "records/ItemArray.h"
#include "records/RecordBook.h"

enum RecordBookCommand : int {
    CMD_RECORDS_CLEAR = 3,
    CMD_RECORDS_FIRST_SUB_LEAGUE = 4,
    CMD_RECORDS_SECOND_SUB_LEAGUE = 5,
    CMD_RECORDS_BATTING = 6,
    CMD_RECORDS_PITCHING = 7,
    CMD_RECORDS_SINGLE_GAME = 8,
    CMD_RECORDS_REPORT = 500,
    CMD_RECORDS_TEAM_BASE = 500,  // + team number, from the "Team Records" menu
    CMD_RECORDS_TEAM_LAST = 599,
};

enum RecordBookScope : int { RECORDS_FIRST_SUB_LEAGUE = 0, RECORDS_SECOND_SUB_LEAGUE = 1, RECORDS_TEAM = 2 };

class CRecordBookScreen : public CObject {
public:
    // Reads "records.dat" (all zero without it) and builds the team menu;
    // draws nothing. The main menu bar is the caller's.
    CRecordBookScreen();
    // Writes the book to "records.dat", however the screen ended.
    ~CRecordBookScreen() override;
    CRecordBookScreen(const CRecordBookScreen&) = delete;
    CRecordBookScreen& operator=(const CRecordBookScreen&) = delete;

    void Draw();
    // Returns with the command that ended it in g_ScreenCommand: 9999999
    // (Escape), 9999998 (the window closed) or a main-menu code 2000 to 2999.
    void Run();
    void Hover();
    void HandleMouse();
    void FocusNext();
    void FocusPrevious();
    void ActivateFocused();

    CScreenButtonArray Buttons;  // owned; rebuilt by every Draw
    std::unique_ptr<CRecordBook> RecordBook;
    std::unique_ptr<CMenuBar> TeamMenu;
    int Group = 0;
    int FocusIndex = 0;
    int Scope = RECORDS_FIRST_SUB_LEAGUE;
    int Team = 1;

    // Acts on a command that does not end the screen.
    void OnCommand(int command);

private:
    void ClearBook();
    void EnterByHand(int code);
    void DrawPanels();
};

// League > Record Books: creates the screen, draws and runs it and deletes
// it (which writes "records.dat").
void RunRecordBookScreen();
