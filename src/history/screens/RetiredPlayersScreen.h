#pragma once
// The list of every retired player with his career batting or pitching
// totals, opened from the Hall of Fame: sorted by any column, filtered by
// position, a left click opens the player, a right click inducts him into
// the Hall of Fame. It changes nothing but the players' Hall of Fame flags
// and writes no file.
#include <memory>

#include "display/PlayerList.h"
#include "display/ScreenButton.h"
#include "records/ItemArray.h"

constexpr int CMD_RETIRED_BATTING_VIEW = 10;
constexpr int CMD_RETIRED_PITCHING_VIEW = 11;
constexpr int CMD_RETIRED_FILTER_BASE = 300;  // + position class, 0 all
constexpr int CMD_RETIRED_FILTER_LAST = 319;
// "Return to HoF": the main menu's Hall of Fame command, which the Hall of
// Fame screen takes as the end of the list.
constexpr int CMD_RETIRED_RETURN_TO_HOF = 2015;

// The command of the last sort asked for in the list, kept between openings.
extern int g_RetiredListSortColumn;

class CRetiredPlayersScreen : public CObject {
public:
    CRetiredPlayersScreen();
    ~CRetiredPlayersScreen() override;
    CRetiredPlayersScreen(const CRetiredPlayersScreen&) = delete;
    CRetiredPlayersScreen& operator=(const CRetiredPlayersScreen&) = delete;

    void Draw();
    // Returns with 2015 ("Return to HoF"), 9999999, 9999998 or a main-menu code.
    void Run();
    void SortByColumn(int command);
    void HandleMouse();
    void OpenPlayer(int id);
    void Induct(int id);
    void FocusNext();
    void FocusPrevious();
    void ActivateFocused();

    CScreenButtonArray Buttons;  // owned; rebuilt by every Draw
    std::unique_ptr<CPlayerList> List;
    int FocusIndex = 0;
    int PositionFilter = 0;

private:
    void ReplaceList();
    void OnCommand(int command);
};
