#pragma once
// "SIGN COACHES/SCOUTS": the coaches and scouts without a team (the coach
// list in three skill views, sortable by column), the staff and the offers
// of the signing team, and the commands of the hiring period. Outside the
// period it administers the pool of free coaches (create, delete, sign).
#include <memory>

#include "display/ScreenButton.h"
#include "personnel/screens/CoachList.h"
#include "records/ItemArray.h"
#include "records/Team.h"

class CMenuBar;

inline constexpr int CMD_COACH_CREATE = 1;
inline constexpr int CMD_COACH_DELETE_ALL = 3;
inline constexpr int CMD_COACH_COMPUTER_OFFERS = 5;
inline constexpr int CMD_COACH_FINISH_ROUND = 6;
inline constexpr int CMD_COACH_FINISH_ALL = 7;
inline constexpr int CMD_COACH_REPORT = 8;
inline constexpr int CMD_COACH_SIGNINGS_LOG = 9;
inline constexpr int CMD_COACH_OFFERS_REPORT = 10;
inline constexpr int CMD_COACH_VIEW_BASE = 10;  // + 1 coaching, 2 scouting, 3 development
inline constexpr int CMD_COACH_REVERSE = 208;
inline constexpr int CMD_SIGN_FREE_AGENTS = 2018;

// The column code of the last sort, 20 before any: one value shared by the
// coach hiring and free-agent pool screens, so "Reverse Order" on either
// sorts again by the column sorted last on both.
extern int g_LastSortColumn;

class CCoachHiringScreen {
public:
    CCoachHiringScreen();
    ~CCoachHiringScreen();
    CCoachHiringScreen(const CCoachHiringScreen&) = delete;
    CCoachHiringScreen& operator=(const CCoachHiringScreen&) = delete;

    void Draw();
    // The modal loop; ends on a main-menu command (2000..2039), a team pick
    // (2200..2299), 9999998 or 9999999, left in g_ScreenCommand.
    void Run();
    void SortCoaches(int column);
    void RebuildList();

    CScreenButtonArray Buttons;  // owned
    std::unique_ptr<CTeam> Team;
    std::unique_ptr<CCoachList> CoachList;
    std::unique_ptr<CMenuBar> TeamMenu;
    int FocusIndex = 0;
    int TeamNumber = 1;

private:
    void DrawLowerPanel();
    void DrawStaffPanel();
    void OnCommand(int command);
    void OnLeftClickOnList();
    void OnRightClick();
    void LoadSigningTeam(int number);
};

// Opens the screen for the first human-managed team (team 1 when there is
// none) and runs it; 9999999 becomes 2010 in g_ScreenCommand.
void RunCoachHiringScreen();
