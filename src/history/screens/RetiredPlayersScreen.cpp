/*
 * Lists retired players in a CPlayerList and wires a row of buttons to it. The view buttons switch
 * View between 11 (batting) and 12 (pitching). The column buttons sort by the predicates in the
 * column tables, and the filter buttons rebuild the list for one position class. Left and right
 * clicks on rows open or induct a player. Run reads one input per pass, leaves the commands that
 * end the screen to its caller and hands the rest to OnCommand. The last sort column lives in
 * g_RetiredListSortColumn and the direction in g_SortDescending, so "Reverse Order" can sort again
 * by the last column, and that column survives between openings.
 */
#include "history/screens/RetiredPlayersScreen.h"

#include <algorithm>
#include <span>
#include <string>

#include "display/Boxes.h"
#include "display/Drawing.h"
#include "display/Input.h"
#include "display/MainWindow.h"
#include "display/MenuBar.h"
#include "display/Panels.h"
#include "display/Text.h"
#include "history/screens/HistoryScreenLoop.h"
#include "players/screens/PlayerScreen.h"
#include "records/GlobalPools.h"
#include "records/Player.h"
#include "records/PlayerSortPredicates.h"
#include "records/Sorting.h"
#include "records/TextHelpers.h"

// Starts at 20, the command of the "Pos" column.
int g_RetiredListSortColumn = 20;

namespace {

// The list's left edge, top, right edge and visible row count; the buttons above the list are
// placed from kListLeft and kListTop.
constexpr int kListLeft = 235, kListTop = 230, kListRight = 775, kListRows = 20;

// One sortable header button. Its command doubles as the key ColumnPredicate looks up, and Offset
// and Width are pixels to the right of kListLeft.
struct Column {
    const char* Caption;
    int Command;
    int Offset, Width;
    PlayerSortPredicate Sort;
};

// "Pos" and "Name" open both tables, so their commands (20 and 21) sort in either view.
constexpr Column kPosition = {"Pos", 20, 0, 30, ComparePlayersByPosition};
constexpr Column kName = {"Name", 21, 30, 100, ComparePlayersByLastName};

constexpr Column kBattingColumns[] = {
    kPosition, kName,
    {"Avg", 30, 130, 45, ComparePlayersByCareerBattingAverage},
    {"HR", 28, 175, 50, ComparePlayersByCareerHomeRuns},
    {"Rbi", 29, 225, 50, ComparePlayersByCareerRunsBattedIn},
    {"H", 31, 275, 50, ComparePlayersByCareerHits},
    {"2B", 32, 325, 50, ComparePlayersByCareerDoubles},
    {"3B", 33, 375, 40, ComparePlayersByCareerTriples},
    {"R", 34, 415, 50, ComparePlayersByCareerRuns},
    {"SB", 35, 465, 40, ComparePlayersByCareerStolenBases},
    {"B", 22, 505, 23, ComparePlayersByBats},
};

constexpr Column kPitchingColumns[] = {
    kPosition, kName,
    {"Era", 54, 130, 50, ComparePlayersByCareerEarnedRunAverage},
    {"W", 51, 180, 50, ComparePlayersByCareerWins},
    {"L", 52, 230, 50, ComparePlayersByCareerLosses},
    {"S", 53, 280, 50, ComparePlayersByCareerSaves},
    {"IP", 55, 330, 60, ComparePlayersByCareerInningsPitched},
    {"BB", 57, 390, 50, ComparePlayersByCareerWalksAllowed},
    {"K", 58, 440, 50, ComparePlayersByCareerPitcherStrikeouts},
    {"B", 22, 490, 23, ComparePlayersByBats},
    {"T", 23, 513, 23, ComparePlayersByThrows},
};

struct Filter {
    const char* Caption;
    int PositionClass;
};

// The number is the position class passed to the list and added to CMD_RETIRED_FILTER_BASE. Class
// 1 has no button, and 11 to 13 are the pitching roles.
constexpr Filter kFilters[] = {{"All", 0}, {"C", 2},   {"1B", 3},  {"2B", 4},  {"3B", 5},  {"SS", 6}, {"LF", 7},
                               {"CF", 8},  {"RF", 9},  {"DH", 10}, {"SP", 11}, {"MR", 12}, {"CL", 13}};

// Any column of either view: a sort by a column of the other view stays possible.
PlayerSortPredicate ColumnPredicate(int command) {
    // The batting table is searched first; commands found in both tables (20 to 23) carry the same
    // predicate. An unknown command gives nullptr.
    for (const auto& table : {std::span<const Column>(kBattingColumns), std::span<const Column>(kPitchingColumns)})
        for (const Column& c : table)
            if (c.Command == command) return c.Sort;
    return nullptr;
}

CPlayer* RetiredPlayer(int id) {
    // Ids are 1-based; 0 or anything past the pool gives nullptr, which both callers treat as no
    // player.
    return id >= 1 && id <= g_RetiredPlayers.GetSize() ? g_RetiredPlayers.GetAt(id - 1) : nullptr;
}

void PaintCentred(int y, const std::string& text) {
    SetFontNumber(5);
    SetTextColourIndex(COLOUR_WHITE);
    SetTextAnchor(6);
    // x 510 is the middle of the framed panel drawn from x 210 with width 600.
    PaintShadowText(510, y, text);
}

} // namespace

CRetiredPlayersScreen::CRetiredPlayersScreen() { ReplaceList(); }

CRetiredPlayersScreen::~CRetiredPlayersScreen() { Buttons.DeleteAll(); }

// A new list starts in position order at its first row, in the batting view.
void CRetiredPlayersScreen::ReplaceList() {
    // The old list is destroyed before the new one is built, so the two never exist at once.
    List.reset();
    List = std::make_unique<CPlayerList>(kListLeft, kListTop, kListRight, kListRows, LIST_RETIRED, nullptr, false,
                                         PositionFilter);
    // Because every rebuild sets this, an induction or a filter change also returns the view to
    // batting.
    List->View = 11;
    List->ShowLastYear = false;
}

void CRetiredPlayersScreen::Draw() {
    const int x = kListLeft, y = kListTop;
    BeginScreenUpdate();
    BlitSurface(g_BackgroundPicture, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, 1000);
    SelectPanelTile(14);
    DrawFramedPanel(210, 100, 600, 635, 200);
    Buttons.DeleteAll();
    // This is button 0, so focus returns to "Career Batting Stats" after every redraw.
    Buttons.Add(new CScreenButton(x, y - 91, x + 275, y - 71, CMD_RETIRED_BATTING_VIEW, "Career Batting Stats"));
    Buttons.Add(new CScreenButton(x + 275, y - 91, x + 550, y - 71, CMD_RETIRED_PITCHING_VIEW, "Career Pitching Stats"));
    Buttons.Add(new CScreenButton(420, y - 66, 610, y - 46, CMD_LIST_REVERSE_ORDER, "Reverse Order"));
    // View 12 shows the pitching headers; any other value shows the batting ones.
    for (const Column& c : List->View == 12 ? std::span<const Column>(kPitchingColumns) : kBattingColumns)
        Buttons.Add(new CScreenButton(x + c.Offset, y - 31, x + c.Offset + c.Width, y - 11, c.Command, c.Caption));
    for (int i = 0; i < static_cast<int>(std::size(kFilters)); ++i) {
        // Filter buttons are 40 pixels wide on a 43-pixel step: "2B", the fourth, starts at x 235
        // + 129 = 364.
        const int left = x + 43 * i;
        Buttons.Add(new CScreenButton(left, 110, left + 40, 130, CMD_RETIRED_FILTER_BASE + kFilters[i].PositionClass,
                                      kFilters[i].Caption));
        if (kFilters[i].PositionClass != PositionFilter) continue;
        // The active filter gets two outlines in colour 9, one pixel apart, around its button.
        g_DrawColour = 9;
        DrawBoxOutline(left - 1, 110, left + 39, 130);
        DrawBoxOutline(left - 2, 109, left + 40, 131);
    }
    SelectPanelTile(0);
    DrawPanel(225, 645, 560, 45, 200);
    PaintCentred(650, "Left-click on player to open player viewer.");
    PaintCentred(670, "Right-click on player to induct him to the HoF.");
    Buttons.Add(new CScreenButton(410, 700, 610, 725, CMD_RETIRED_RETURN_TO_HOF, "Return to HoF"));
    Buttons.GetAt(0)->Focus();
    for (int i = 0; i < Buttons.GetSize(); ++i) Buttons.GetAt(i)->Draw();
    FocusIndex = 0;
    List->Draw();
    if (g_MenuBar) g_MenuBar->Draw();
    EndScreenUpdate();
}

void CRetiredPlayersScreen::SortByColumn(int command) {
    if (const PlayerSortPredicate sort = ColumnPredicate(command)) {
        // Only the list is redrawn; the callers set g_SortDescending before calling.
        ShellSortArray(List->Players, sort);
        List->FirstVisible = 0;
        List->Draw();
    }
    // Stored even when no predicate matched; a later "Reverse Order" then only flips the
    // direction.
    g_RetiredListSortColumn = command;
}

void CRetiredPlayersScreen::HandleMouse() {
    // The scrollbar sees every click first; the menu and the buttons get the click only while no
    // command is set.
    List->HandleScrollbar();
    if (g_ScreenCommand == 0 && g_MenuBar) g_MenuBar->TakeChoice();
    if (g_ScreenCommand == 0) HandleButtonsMouse(Buttons);
}

// The player screen writes nothing of a retired player (he is no record of "players.dat").
void CRetiredPlayersScreen::OpenPlayer(int id) {
    CPlayer* player = RetiredPlayer(id);
    if (!player) return;
    ShowPlayerScreen(*player, nullptr, PLAYER_PAGE_GENERAL, PLAYER_SUBPAGE_OVERALL);
    // After a quit nothing is drawn; otherwise the whole screen is repainted, because the player
    // screen covered it.
    if (g_ScreenCommand == CMD_QUIT) return;
    Draw();
}

void CRetiredPlayersScreen::Induct(int id) {
    CPlayer* player = RetiredPlayer(id);
    if (!player) return;
    // Only the flag changes; the list is then rebuilt with the current filter.
    player->InHallOfFame = 1;
    ReplaceList();
    ShowNotice(ReadFixedBuffer(player->FirstName) + " " + ReadFixedBuffer(player->LastName),
               "has been inducted to the HoF !");
}

void CRetiredPlayersScreen::OnCommand(int command) {
    if (command == CMD_LIST_REVERSE_ORDER) {
        // Toggles between 1 and 0; any other stored value becomes 1.
        g_SortDescending = g_SortDescending == 1 ? 0 : 1;
        SortByColumn(g_RetiredListSortColumn);
    } else if (command == CMD_RETIRED_BATTING_VIEW || command == CMD_RETIRED_PITCHING_VIEW) {
        List->View = command == CMD_RETIRED_BATTING_VIEW ? 11 : 12;
        // A full redraw, since the header buttons change with the view.
        Draw();
    } else if (command >= CMD_LIST_FIRST_SORT && command <= 109) {
        // Commands up to 23 (position, name, bats, throws) sort with g_SortDescending 0. The stat
        // columns sort with 1, so "HR" (28) starts descending.
        g_SortDescending = command <= 23 ? 0 : 1;
        SortByColumn(command);
    } else if (command >= CMD_RETIRED_FILTER_BASE && command <= CMD_RETIRED_FILTER_LAST) {
        // Command 311, for example, gives filter class 11 ("SP").
        PositionFilter = command - CMD_RETIRED_FILTER_BASE;
        ReplaceList();
        Draw();
    }
}

void CRetiredPlayersScreen::Run() {
    for (;;) {
        // Cleared on every pass, so a command lives only for the pass that set it.
        g_ScreenCommand = 0;
        if (g_MenuBar) g_MenuBar->Update();
        const bool clicked = PollLeftClick();
        if (clicked) {
            HandleMouse();
            // A left click that hit no scrollbar, menu or button is tried as a click on a player
            // row.
            if (g_ScreenCommand == 0) OpenPlayer(List->HitTestPlayer());
        }
        // Skipped once the left click has set a command.
        if (g_ScreenCommand == 0 && PollRightClick()) {
            WaitRightRelease();
            Induct(List->HitTestPlayer());
            // The induction rebuilt the list, so the screen is redrawn to show it.
            if (g_ScreenCommand != CMD_QUIT) Draw();
        }
        // When a left click has already set a command, no message is pumped this pass, so a
        // keystroke cannot replace that command before it is acted on.
        switch (clicked && g_ScreenCommand != 0 ? 0 : PumpOneMessage()) {
        case KEY_ENTER: ActivateFocused(); break;
        case KEY_ESCAPE: g_ScreenCommand = CMD_BACK; break;
        case KEY_LEFT: FocusPrevious(); break;
        case KEY_RIGHT: FocusNext(); break;
        case KEY_UP: List->ScrollUp(); break;
        case KEY_DOWN: List->ScrollDown(); break;
        default: break;
        }
        const int command = g_ScreenCommand;
        // These commands go back to the caller unhandled; any other non-zero command is this
        // screen's own.
        if (command == CMD_RETIRED_RETURN_TO_HOF || EndsHistoryScreen(command)) return;
        if (command != 0) OnCommand(command);
    }
}

void CRetiredPlayersScreen::FocusNext() { FocusNextButton(Buttons, FocusIndex); }
void CRetiredPlayersScreen::FocusPrevious() { FocusPreviousButton(Buttons, FocusIndex); }
void CRetiredPlayersScreen::ActivateFocused() { ActivateFocusedButton(Buttons, FocusIndex); }
