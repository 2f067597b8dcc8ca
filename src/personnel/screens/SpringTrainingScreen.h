#pragma once
// The training plan screen: one team's batters or pitchers, 25 a page, with
// the points of each of the four areas, the lesson (a new position or role)
// and the points left; the coaching staff's proposal, the exchange of plans
// in an internet league, and running or cancelling spring training. The
// plans are loaded when it opens and saved when it closes.
#include <memory>
#include <vector>

#include "display/ScreenButton.h"
#include "personnel/TrainingPlans.h"
#include "records/ItemArray.h"
#include "records/Team.h"

class CMenuBar;

inline constexpr int CMD_SPRING_SCROLL_DOWN = 1;
inline constexpr int CMD_SPRING_SCROLL_UP = 2;
inline constexpr int CMD_SPRING_TOGGLE_VIEW = 3;
inline constexpr int CMD_SPRING_RUN = 4;
inline constexpr int CMD_SPRING_CANCEL = 5;
inline constexpr int CMD_SPRING_ASK_STAFF = 6;
inline constexpr int CMD_SPRING_EXPORT = 7;
inline constexpr int CMD_SPRING_IMPORT = 8;
inline constexpr int CMD_SPRING_IMPORT_ALL = 9;
inline constexpr int kSpringRowsPerPage = 25;

class CSpringTrainingScreen {
public:
    CSpringTrainingScreen();
    // Saves the plans ("Saving Spring Data").
    ~CSpringTrainingScreen();
    CSpringTrainingScreen(const CSpringTrainingScreen&) = delete;
    CSpringTrainingScreen& operator=(const CSpringTrainingScreen&) = delete;

    void Draw();
    void Run();
    void ScrollUp();
    void ScrollDown();
    void LoadTeam(int number);
    // The players of the shown kind in the team's list, in list order.
    std::vector<CPlayer*> ShownPlayers() const;

    CScreenButtonArray Buttons;  // owned
    CTrainingPlanSet Plans;
    std::unique_ptr<CTeam> Team;
    std::unique_ptr<CMenuBar> TeamMenu;
    int FocusIndex = 0;
    int TeamNumber = 1;
    int FirstRow = 0;
    int View = 1;  // 1 batters, 2 pitchers
    // The player id of each row on the page: the row buttons carry the row
    // (band + row), so any player id fits the command bands.
    std::vector<int> RowIds;

private:
    void OnCommand(int command);
    void OnPlanCommand(int command);
    void ChooseLesson(CPlayer& player);
};

void RunSpringTrainingScreen();
