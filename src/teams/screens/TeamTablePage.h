#pragma once
// The team pages that edit a table of the team beside a player list of its
// active roster (pitching staff, lineups, depth charts): the list with its
// view and column buttons, the name-colour legend, drag and drop from the
// list into the table and within it, a click that opens a player, and
// "Save changes ?" on the way out when a drag or a button changed the table.
#include <memory>

#include "display/PlayerList.h"
#include "teams/screens/TeamPage.h"

// The column command by which the team pages last sorted their list.
extern int g_TeamListSortColumn;

class CTeamTablePage : public CTeamPage {
public:
    CTeamTablePage(CTeam& team, int listMode, int listView);

    // Spots are numbered from 1; 0 is no spot.
    virtual int GetSpotPlayer(int spot) const = 0;
    virtual void SetSpotPlayer(int spot, int playerId) = 0;
    virtual void ClearSpot(int spot) = 0;
    // A spot's player dropped on another spot.
    virtual void MoveSpot(int from, int to) = 0;
    // The spot whose drop area holds the point, or 0.
    virtual int HitTestSpot(int x, int y) const = 0;
    // The spot a click opens the player of (a wider area on some pages).
    virtual int HitTestSpotForViewer(int x, int y) const { return HitTestSpot(x, y); }

    // Drags a player from the list or a spot; true when the mouse moved.
    bool DragAndDrop();
    // The list made again, after the team's roster was rebuilt.
    void RebuildList();

    std::unique_ptr<CPlayerList> List;
    bool Changed = false;

protected:
    // Background, the panel behind the list's buttons (height as the page
    // has it) and the list's buttons.
    void DrawListFrame(int buttonPanelHeight);
    // The name-colour legend in a panel at (90, 670) of that height.
    void DrawLegend(int height);
    void HandleClick() override;
    void OnCommand(int command) override;
    void OnLeave() override;
    // The page's own commands (after the list's).
    virtual void OnPageCommand(int /*command*/) {}

private:
    int listMode_;
    int listView_;
};
