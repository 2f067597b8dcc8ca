#pragma once
// The schedule editor: one day of "schedule.dat" at a time with its games;
// steps through the year, adds a game or a series, deletes a game, empties
// the schedule, opens the generator, sets the starting date, the all-star
// date and the weekday of January 1, and writes the schedule report. Shows
// the main menu bar; a main-menu command leaves it.
#include <cstdint>

#include "records/ItemArray.h"

class CScheduleEditorScreen : public CObject {
public:
    // Shows the league's current day; January 1's weekday from day 1.
    CScheduleEditorScreen();
    ~CScheduleEditorScreen() override;
    CScheduleEditorScreen(const CScheduleEditorScreen&) = delete;
    CScheduleEditorScreen& operator=(const CScheduleEditorScreen&) = delete;

    void Draw();
    void DrawDisplayedDay();
    // Returns on Back, quit or a main-menu command (2000-2999), left in
    // g_ScreenCommand.
    void Run();
    void AddGame();
    void AddSeries();
    void DeleteGame(int slot);
    void CycleYearStartWeekday();
    void FocusNext();
    void FocusPrevious();
    void ActivateFocused();
    void HandleMouse();

    CScreenButtonArray Buttons;  // owned
    std::int32_t Focus = 0;
    std::int32_t DisplayedDay = 1;
    std::int32_t YearStartWeekday = 1;

private:
    void OnCommand(int command);
    void AskStartingDate();
    void AskAllStarDate();
    void GenerateSchedule();
};

// Rebuilds the main menu bar with the builder, then creates, draws, runs
// and deletes the editor.
void RunScheduleEditorScreen(void (*buildMainMenu)());

// The "GENERATE SCHEDULE" dialog over the editor.
class CScheduleGenerator;
void DrawScheduleGeneratorDialog(CScheduleGenerator& generator);
// Its loop: the settings, then "CONTINUE" (generates) or "Cancel"/Esc.
void RunScheduleGeneratorDialog(CScheduleGenerator& generator);
