#pragma once
// League > Schedule: the calendar of one day at a time with its game cards,
// and the "Simulate" menu that plays or simulates the current day, a week, a
// month or the season behind the SIMULATING screen.
#include <optional>

#include "records/ItemArray.h"
#include "season/DaySimulation.h"
#include "season/RecordBookVisit.h"
#include "season/screens/SimulatingScreen.h"

// The calendar's own commands (the menu bar's 2000..2999 leave it).
constexpr int kCalendarNextDay = 1;
constexpr int kCalendarPreviousDay = 2;
constexpr int kCalendarSimulateDay = 3;
constexpr int kCalendarSimulateWeek = 4;
constexpr int kCalendarSimulateMonth = 5;
constexpr int kCalendarSimulateSeason = 6;
constexpr int kCalendarSimOptions = 7;
constexpr int kCalendarImportAll = 8;
// Button ranges: "Sim", "Play" and "Import" carry the slot (0..19), so every
// card's command stays inside its range whatever the game's id; "Box" and
// "Log" carry the game id.
constexpr int kCalendarSimBase = 3000;
constexpr int kCalendarImportBase = 5000;
constexpr int kCalendarBoxBase = 8000;
constexpr int kCalendarLogBase = 30000;
constexpr int kCalendarPlayBase = 100000;

class CCalendarScreen : public CObject {
public:
    CCalendarScreen();
    ~CCalendarScreen() override;
    CCalendarScreen(const CCalendarScreen&) = delete;
    CCalendarScreen& operator=(const CCalendarScreen&) = delete;

    void DrawFrame();
    // The modal loop; returns with a menu command (2000..2999), 9999998 or 9999999.
    void Run();

    CScreenButtonArray Buttons;
    int FocusIndex = 0;

private:
    void DrawDay();
    void AddButton(int left, int top, int right, int bottom, int command, const std::string& caption);
    void ActOn(int command);
    void AfterRun();
    void ShowGamePage(int gameKey, bool boxScore);

    CRecordBookVisit book_;
    CSimulatingView view_;

public:
    // The displayed day and the stop flag of the runs.
    CDaySimulation Simulation;
};

// The handler of League > Schedule. Refuses during the preseason with
// "Finish preseason first!"; otherwise rebuilds the main menu bar with
// buildMainMenu, adds the "Simulate" menu and runs the calendar. Returns with
// the main loop's command in g_ScreenCommand; a run that handed a team page
// on leaves its team in g_League.HandOffTeam.
void RunSimulateMenu(void (*buildMainMenu)());
