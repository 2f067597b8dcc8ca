/*
 * Implements the shared behaviour of team pages that pair a player list with a table of numbered
 * spots. Subclasses supply spot access and hit testing; this code builds the list, draws its frame
 * and legend, and routes clicks and commands. A click goes to the scrollbar and buttons first,
 * then to a drag, and only a click that started no drag opens a player. Changed, set after a
 * successful drag, decides whether leaving asks to save or reloads the team.
 */
#include "teams/screens/TeamTablePage.h"

#include "display/Boxes.h"
#include "display/Drawing.h"
#include "display/Input.h"
#include "display/MainWindow.h"
#include "display/Panels.h"
#include "display/Text.h"
#include "records/Player.h"
#include "records/Team.h"
#include "teams/TeamSteps.h"
#include "teams/screens/DragTag.h"

// Shared by every page built on this class and passed by reference to HandlePlayerListCommand, so
// a sort chosen on one table page carries over to the next.
int g_TeamListSortColumn = 20;

CTeamTablePage::CTeamTablePage(CTeam& team, int listMode, int listView)
    : CTeamPage(team), listMode_(listMode), listView_(listView) {
    RebuildList();
}

void CTeamTablePage::RebuildList() {
    // The list is replaced whole, and View is reset to the constructor's listView_, not to any
    // view picked since.
    List = std::make_unique<CPlayerList>(100, 150, 650, 25, listMode_, &Team, false, 0);
    List->View = listView_;
}

void CTeamTablePage::DrawListFrame(int buttonPanelHeight) {
    BlitSurface(g_BackgroundPicture, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, 1000);
    Buttons.DeleteAll();
    SelectPanelTile(0);
    DrawPanel(90, 50, 570, buttonPanelHeight, 200);
    AddPlayerListButtons(*List, Buttons);
}

void CTeamTablePage::DrawLegend(int height) {
    SelectPanelTile(0);
    DrawPanel(90, 670, 570, height, 200);
    SetFontNumber(1);
    SetTextAnchor(6);
    SetTextColourIndex(COLOUR_WHITE);
    PaintText(375, 675, "Meaning of player name colors:");
    struct Entry {
        int X;
        int Colour;
        const char* Text;
    };
    static constexpr Entry kEntries[] = {{165, COLOUR_WHITE, "WHITE: Available"},
                                         {305, 6, "YELLOW: Tired"},
                                         {435, 2, "RED: Injured"},
                                         {575, 12, "ORANGE: Day-to-Day"}};
    for (const Entry& e : kEntries) {
        SetTextColourIndex(e.Colour);
        PaintText(e.X, 695, e.Text);
    }
}

bool CTeamTablePage::DragAndDrop() {
    if (!CanEditTeam(Team)) return false;
    const int listId = List->HitTestPlayer();
    // A press on a list row leaves source at 0, so later branches can tell a list drag from a spot
    // drag.
    const int source = listId != 0 ? 0 : HitTestSpot(MouseX(), MouseY());
    const int id = listId != 0 ? listId : GetSpotPlayer(source);
    if (id == 0) return false;
    const CPlayer* player = Team.FindPlayer(id);
    // An id the team cannot find still drags, with an empty tag.
    const DragResult drop = DragNameTag(player ? ShortPlayerName(*player) : std::string());
    if (!drop.Moved) return false;
    const int target = HitTestSpot(drop.X, drop.Y);
    // From the list, a drop outside every spot changes nothing. From spot 3, a drop on no spot
    // clears it, a drop on spot 5 moves it, and a drop back on 3 does nothing. Any of these still
    // redraws and returns true.
    if (listId != 0) {
        if (target != 0) SetSpotPlayer(target, id);
    } else if (target == 0) {
        ClearSpot(source);
    } else if (target != source) {
        MoveSpot(source, target);
    }
    Draw();
    return true;
}

void CTeamTablePage::HandleClick() {
    List->HandleScrollbar();
    if (g_ScreenCommand == 0) ClickButtons();
    if (g_ScreenCommand != 0) return;
    if (DragAndDrop()) {
        Changed = true;
        return;
    }
    int id = List->HitTestPlayer();
    if (id == 0) id = GetSpotPlayer(HitTestSpotForViewer(MouseX(), MouseY()));
    if (id != 0 && Team.FindPlayer(id)) {
        // A false return means the team was read back, so the rows are built again from it.
        if (!OpenPlayerFromTeamPage(Team, id)) RebuildList();  // the team was read back
        Draw();
    }
}

void CTeamTablePage::OnCommand(int command) {
    switch (HandlePlayerListCommand(*List, command, g_TeamListSortColumn)) {
    case PlayerListCommandResult::Sorted: return;
    case PlayerListCommandResult::RedrawPage: Draw(); return;
    case PlayerListCommandResult::NotForList: OnPageCommand(command); return;
    }
}

void CTeamTablePage::OnLeave() {
    if (!Changed) return;
    // Declining reloads the record the team came from, which drops every unsaved edit.
    if (AskYesNo("Save changes ?", "")) SaveTeamAsOneStep(Team);
    else Team.Load(Team.LoadedRecord);
}
