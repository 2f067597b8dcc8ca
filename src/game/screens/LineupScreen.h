#pragma once
// The lineup and pitcher screen: where a manager sets his team's batting
// order, fielding positions and pitcher for the game in progress. The
// team's active roster is a sortable player list on the left (position
// players or pitchers), the pitcher panel (or, under the warm-up rule during
// play, the pitcher and the two bullpen slots) and the nine spots on the
// right. Players are dragged from the list, a spot or a bullpen slot onto a
// spot, the pitcher panel or a bullpen slot; a right click on a spot changes
// its position; a click on a player opens his page. Before the first pitch
// the screen edits the game lineup itself, during play every change goes
// through the game's own substitutions, which keep the statistics and
// statuses. A side whose substitutions the computer makes can be looked at
// but not edited. Leaving is refused until the lineup is complete and a
// pitcher is set; a window close too leaves only a legal lineup during play
// (before the first pitch the close cancels the game).
//
//   CLineupScreen screen(game, *game.TeamOfSide(side), false);
//   screen.Draw();
//   screen.Run();
#include <memory>
#include <vector>

#include "display/PlayerList.h"
#include "display/ScreenButton.h"
#include "records/ItemArray.h"

class CGame;
class CTeam;
class CPlayer;

// The column command of the screen's last sort, kept for the program's run.
extern int g_LastLineupSortColumn;

// ---- The lineup operations ----
// Every spot holding the id is emptied (id and position 0).
void RemoveFromGameLineup(CTeam& team, int playerId);
// Every spot holding the position loses it; pinch hitters and pinch
// runners may repeat.
void ClearPositionDuplicates(CTeam& team, int position);
// A spot is empty and no position player of the team is available or
// day-to-day to fill it.
bool IsLineupShortOfBatters(const CTeam& team);

// ---- Screen areas ----
// The spot 1..9 under the point (the lowest on a shared edge), else 0.
int LineupSpotAt(int x, int y);
bool IsOnPitcherArea(const CGame& game, int x, int y);
// The bullpen slot 1..2 under the point, else 0.
int BullpenSlotAt(int x, int y);

constexpr int CMD_LINEUP_SHOW_OPPONENT = 1;
constexpr int CMD_LINEUP_SWITCH_LIST = 6;
constexpr int kPitcherPanelSpot = 10;

class CLineupScreen : public CObject {
public:
    // Refreshes the statuses and builds the player list of the team.
    CLineupScreen(CGame& game, CTeam& team, bool showPitchers);
    ~CLineupScreen() override;
    CLineupScreen(const CLineupScreen&) = delete;
    CLineupScreen& operator=(const CLineupScreen&) = delete;

    void RefreshStatuses();
    void Draw();
    void DrawPanels();
    void Run();
    void FocusNext();
    void FocusPrevious();
    void ActivateFocused();
    void HandleClick();
    void OpenPlayerViewer(int playerId);
    int GetSpotPlayerId(int spotIndex) const;
    static int SpotUnderMouse();

    // ---- Editing (LineupEditing.cpp) ----
    // On a left press: true when the mouse moved while the button was held.
    bool DragPlayer();
    // Spot 1..9, or kPitcherPanelSpot for a pitching change from the panel.
    void PutPlayerInSpot(int spot, int playerId);
    void ChangeSpotPosition(int spot);
    void ExchangeSpots(int indexA, int indexB);
    void ClearSpot(int spot);
    // Before the first pitch: the dropped pitcher starts the game.
    void ChooseStarter(CPlayer& pitcher);

    // The side of the team shown (1 home, 0 away).
    int ShownSide() const;
    bool CanEdit() const;
    bool InPregame() const;

    CScreenButtonArray Buttons;  // owned
    CTeam* Team;                 // the team shown
    CGame& Game;
    int SideIndex;  // the side the screen was opened for
    std::unique_ptr<CPlayerList> PlayerList;
    bool ShowPitchers;
    int FocusIndex = 0;

private:
    void BuildList();
    // The leave checks: the notices that refuse leaving, none when the
    // screen may be left.
    struct Refusal {
        const char* First;
        const char* Second;
    };
    std::vector<Refusal> LeaveRefusals() const;
    // Shows the refusals; true when the screen may be left.
    bool MayLeave();
    // A window close: true when the screen ends with the close passed up.
    bool LeaveOnClose();
    // A close waits for the lineup to be made legal, and goes on up with the
    // leave that follows.
    bool closeWaiting_ = false;
    void DropFromSpot(int fromSpot, int x, int y);
    void DropPlayer(int playerId, int fromBullpenSlot, int x, int y);
    void StopWarming(CPlayer& pitcher);
    // The pitcher panel side's bullpen slots.
    int* BullpenOfShownSide();
};
