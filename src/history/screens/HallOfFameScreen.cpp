/*
 * Shows the Hall of Fame members among the retired players, nine tiles a page in three columns of
 * three, and keeps g_RetiredPlayers loaded for the screen's whole life. The constructor loads and
 * checks the file, RefillMembers gathers the flagged players as borrowed pointers, Draw rebuilds
 * every button and tile, and OnCommand pages, opens the retired list, views or removes a member,
 * then redraws through FinishHistoryCommand. The destructor writes the pool back unless the file
 * was refused. Members must be refilled whenever the pool or the flags change, since it points
 * into the pool.
 */
#include "history/screens/HallOfFameScreen.h"

#include <string>

#include "display/Boxes.h"
#include "display/Drawing.h"
#include "display/Input.h"
#include "display/MainWindow.h"
#include "display/MenuBar.h"
#include "display/Panels.h"
#include "display/Text.h"
#include "history/RetiredPlayersFile.h"
#include "history/screens/HistoryScreenLoop.h"
#include "history/screens/RetiredPlayersScreen.h"
#include "players/screens/PlayerScreen.h"
#include "records/GlobalPools.h"
#include "records/NameTables.h"
#include "records/Player.h"
#include "records/PlayerFiles.h"
#include "records/PlayerStats.h"
#include "records/TextHelpers.h"
#include "records/TextJoin.h"

namespace {

void PaintCentred(int x, int y, int font, int colour, const std::string& text) {
    SetFontNumber(font);
    SetTextColourIndex(colour);
    SetTextAnchor(6);
    PaintShadowText(x, y, text);
}

// Scans every slot and keeps the last non-zero year, so a gap does not stop it; e.g. 2001, 2002,
// 0, 2004 gives 2004, and all zero gives 0.
template <typename Slot>
int LastYear(const Slot (&slots)[kHistorySlots]) {
    int year = 0;
    for (const Slot& slot : slots)
        if (slot.Year != 0) year = slot.Year;
    return year;
}

std::string CareerLine(const CPlayer& p) {
    // Pitchers show wins, losses, saves and ERA to two places; everyone else shows average to
    // three places, hits and home runs.
    if (p.IsPitcher)
        return JoinText(std::string("W : "), IntToString(GetCareerWins(p)), ", L : ", IntToString(GetCareerLosses(p)),
                        ", SV : ", IntToString(GetCareerSaves(p)), ", ERA : ",
                        FormatDecimal(GetCareerEarnedRunAverage(p), 2));
    return JoinText(std::string("AVG : "), FormatDecimal(GetCareerBattingAverage(p), 3), ", Hits : ",
                    IntToString(GetCareerHits(p)), ", HR : ", IntToString(GetCareerHomeRuns(p)));
}

} // namespace

int InductionYear(const CPlayer& member) {
    const int last = member.IsPitcher ? LastYear(member.PitchingHistory) : LastYear(member.BattingHistory);
    // A last season of 2004 gives 2005; 0 stays 0 so the tile shows "-".
    return last == 0 ? 0 : last + 1;
}

CHallOfFameScreen::CHallOfFameScreen() {
    ShowWaitBox("READING PLAYERS");
    if (!LoadCheckedRetiredPlayers()) {
        // Marks the refusal so the destructor does not write the empty pool over the damaged file.
        FileRefused = true;
        ShowNotice(RetiredFileProblem().value_or(std::string()), "The Hall of Fame stays empty.");
    }
    RefillMembers();
}

// Every retired player goes back, the file whole and at once; a refused
// file is left as it is.
CHallOfFameScreen::~CHallOfFameScreen() {
    // Members is cleared before the pool is freed, since its pointers belong to the pool.
    Members.SetSize(0);
    // An empty pool is not written back either.
    if (!FileRefused && !g_RetiredPlayers.IsEmpty()) {
        ShowWaitBox("Saving retired players...");
        SaveAllRetiredPlayers();  // a failure is reported by the file layer
    }
    g_RetiredPlayers.DeleteAll();
    Buttons.DeleteAll();
}

void CHallOfFameScreen::RefillMembers() {
    Members.SetSize(0);
    // Null entries are skipped and pool order kept, so a member's index is not his place in the
    // pool.
    for (int i = 0; i < g_RetiredPlayers.GetSize(); ++i)
        if (CPlayer* p = g_RetiredPlayers.GetAt(i); p && p->InHallOfFame) Members.Add(p);
}

void CHallOfFameScreen::Draw() {
    BeginScreenUpdate();
    BlitSurface(g_BackgroundPicture, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, 1000);
    SelectPanelTile(1);
    DrawFramedPanel(40, 100, 940, 610, 200);
    SelectPanelTile(14);
    DrawPanel(50, 110, 920, 110, 200);
    PaintCentred(510, 120, 13, COLOUR_WHITE, "VELK HALL OF FAME");
    g_DrawColour = COLOUR_WHITE;
    DrawLineSegment(130, 185, 890, 185);
    Buttons.DeleteAll();
    // The three fixed buttons are added first, so Buttons[0], the one focused below, is Next Page.
    Buttons.Add(new CScreenButton(150, 192, 350, 212, CMD_HOF_NEXT_PAGE, "Next Page"));
    Buttons.Add(new CScreenButton(360, 192, 560, 212, CMD_HOF_PREVIOUS_PAGE, "Previous Page"));
    Buttons.Add(new CScreenButton(670, 192, 870, 212, CMD_HOF_RETIRED_LIST, "View all retired Players"));
    for (int tile = 0; tile < kHallOfFameTilesPerPage; ++tile) {
        // Page p shows members 9p to 9p + 8; e.g. page 1 with 12 members draws indexes 9, 10 and
        // 11, then stops.
        const int index = kHallOfFameTilesPerPage * Page + tile;
        if (index >= Members.GetSize()) break;
        DrawTile(*Members.GetAt(index), index, tile);
    }
    Buttons.GetAt(0)->Focus();
    for (int i = 0; i < Buttons.GetSize(); ++i) Buttons.GetAt(i)->Draw();
    FocusIndex = 0;
    if (g_MenuBar) g_MenuBar->Draw();
    EndScreenUpdate();
}

void CHallOfFameScreen::DrawTile(const CPlayer& member, int memberIndex, int tile) {
    // Tiles run down columns: tile 4 is column 1, row 1, at x 360, y 390.
    const int x = 50 + 310 * (tile / 3);
    const int y = 230 + 160 * (tile % 3);
    BlitSurface(g_HallOfFamePicture, x, y, 300, 150, 0);
    const int centre = x + 150;
    PaintCentred(centre, y + 10, 2, COLOUR_WHITE,
                 ReadFixedBuffer(member.FirstName) + " " + ReadFixedBuffer(member.LastName));
    PaintCentred(centre, y + 40, 5, COLOUR_WHITE, GetPositionName(member.Position));
    PaintCentred(centre, y + 70, 5, 6, CareerLine(member));
    const int year = InductionYear(member);
    PaintCentred(centre, y + 90, 5, 7, "Inducted : " + (year > 0 ? IntToString(year) : std::string("-")));
    // The commands carry the member index, not the tile, so they stay valid on any page until
    // Members changes.
    Buttons.Add(new CScreenButton(x + 220, y + 122, x + 290, y + 140, CMD_HOF_VIEW_BASE + memberIndex, "View"));
    Buttons.Add(new CScreenButton(x + 10, y + 122, x + 80, y + 140, CMD_HOF_DELETE_BASE + memberIndex, "Delete"));
}

void CHallOfFameScreen::Run() { RunHistoryScreenLoop(*this); }

void CHallOfFameScreen::Hover() {
    if (g_MenuBar) g_MenuBar->Update();
}

void CHallOfFameScreen::OnCommand(int command) {
    if (command == CMD_HOF_NEXT_PAGE) {
        // Next Page moves only if a member lies beyond this page; with exactly 9 members, 9 < 9
        // fails and the page stays 0.
        if (kHallOfFameTilesPerPage * (Page + 1) < Members.GetSize()) ++Page;
    } else if (command == CMD_HOF_PREVIOUS_PAGE) {
        if (Page > 0) --Page;
    } else if (command == CMD_HOF_RETIRED_LIST) {
        {
            // The inner block ends the list screen before the members are gathered again.
            CRetiredPlayersScreen list;
            list.Draw();
            list.Run();
        }
        // Players may have been inducted in the list, so members are rebuilt and paging starts
        // over.
        RefillMembers();
        Page = 0;
        // Any other ending (a main-menu choice, a close) ends this screen too.
        if (g_ScreenCommand != CMD_BACK && g_ScreenCommand != CMD_RETIRED_RETURN_TO_HOF) return;
    } else if (command >= CMD_HOF_VIEW_BASE && command < CMD_HOF_DELETE_BASE) {
        const int index = command - CMD_HOF_VIEW_BASE;
        // An index from an older drawing that no longer names a member is ignored.
        if (index >= Members.GetSize()) return;
        ShowPlayerScreen(*Members.GetAt(index), nullptr, PLAYER_PAGE_GENERAL, PLAYER_SUBPAGE_OVERALL);
    } else if (command >= CMD_HOF_DELETE_BASE && command < CMD_QUIT) {
        const int index = command - CMD_HOF_DELETE_BASE;
        if (index >= Members.GetSize()) return;
        if (AskYesNoToDestroy("Are you sure ?", "")) {
            // Only the flag is cleared; the player stays in the pool and is written back as a
            // retired player.
            Members.GetAt(index)->InHallOfFame = 0;
            RefillMembers();
            Page = 0;
        }
    } else {
        return;  // not this screen's: dropped at the next pass
    }
    FinishHistoryCommand(*this);
}

void CHallOfFameScreen::HandleMouse() {
    if (g_MenuBar) g_MenuBar->TakeChoice();
    // Buttons are checked only when the menu bar produced no command.
    if (g_ScreenCommand == 0) HandleButtonsMouse(Buttons);
}

void CHallOfFameScreen::FocusNext() { FocusNextButton(Buttons, FocusIndex); }
void CHallOfFameScreen::FocusPrevious() { FocusPreviousButton(Buttons, FocusIndex); }
void CHallOfFameScreen::ActivateFocused() { ActivateFocusedButton(Buttons, FocusIndex); }

void RunHallOfFameScreen() {
    CHallOfFameScreen screen;
    screen.Draw();
    screen.Run();
}
