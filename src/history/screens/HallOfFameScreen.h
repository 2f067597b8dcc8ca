#pragma once
// League > VELK Hall of Fame: the retired players who are members, nine
// tiles to a page, each with View and Delete, and "View all retired
// Players", the list where players are inducted. While the screen is open
// g_RetiredPlayers holds every player of "retired.dat"; closing it writes
// them all back (the file whole) and empties the array.
#include "display/ScreenButton.h"
#include "records/ItemArray.h"

constexpr int CMD_HOF_NEXT_PAGE = 1;
constexpr int CMD_HOF_PREVIOUS_PAGE = 2;
constexpr int CMD_HOF_RETIRED_LIST = 3;
constexpr int CMD_HOF_VIEW_BASE = 10000;     // + member index
constexpr int CMD_HOF_DELETE_BASE = 200000;  // + member index
constexpr int kHallOfFameTilesPerPage = 9;

class CHallOfFameScreen : public CObject {
public:
    // Reads "retired.dat" into g_RetiredPlayers ("READING PLAYERS"); a file
    // whose count does not match it is refused with a notice naming it, and
    // then nothing is written back.
    CHallOfFameScreen();
    ~CHallOfFameScreen() override;
    CHallOfFameScreen(const CHallOfFameScreen&) = delete;
    CHallOfFameScreen& operator=(const CHallOfFameScreen&) = delete;

    void Draw();
    // Returns with 9999999, 9999998 or a main-menu code 2000 to 2999.
    void Run();
    void Hover();
    void HandleMouse();
    void FocusNext();
    void FocusPrevious();
    void ActivateFocused();
    // The members again, from g_RetiredPlayers in file order.
    void RefillMembers();

    CScreenButtonArray Buttons;  // owned; rebuilt by every Draw
    int FocusIndex = 0;
    int Page = 0;
    CPlayerArray Members;  // not owned: elements of g_RetiredPlayers
    bool FileRefused = false;

    // Acts on a command that does not end the screen.
    void OnCommand(int command);

private:
    void DrawTile(const CPlayer& member, int memberIndex, int tile);
};

// The year on a member's tile: the year after his last season of history
// (pitching history for a pitcher, batting history otherwise), 0 when none
// holds a year.
int InductionYear(const CPlayer& member);

void RunHallOfFameScreen();
