#include "teams/screens/TradePlayerPicker.h"

#include <string>

#include "display/Drawing.h"
#include "display/Input.h"
#include "display/MainWindow.h"
#include "display/Panels.h"
#include "display/PopupBackdrop.h"
#include "display/Text.h"
#include "players/screens/PlayerScreen.h"
#include "records/Player.h"
#include "records/Team.h"
#include "records/TextHelpers.h"

namespace {

// The popup over the trade screen, wide enough to cover the trade screen's
// second column of weaknesses whole. The list's own buttons (views, order,
// year, column headings) take the 93 pixels above its top, so the filter
// row lies above them; the list with its scrollbar lies inside the frame.
constexpr int kPopupLeft = CTradePlayerPicker::kArea.x, kPopupTop = CTradePlayerPicker::kArea.y;
constexpr int kPopupWidth = CTradePlayerPicker::kArea.w, kPopupHeight = CTradePlayerPicker::kArea.h;
// Nearly opaque: little of the trade screen is left to read through.
constexpr int kPopupAlpha = 240;
constexpr int kTitleTop = 138;
constexpr int kHintTop = 175;
constexpr int kFilterTop = 200;
constexpr int kListLeft = 235;
constexpr int kListTop = 320;
constexpr int kListWidth = 550;  // the width every view's columns take
constexpr int kListRows = 15;
constexpr int kCancelTop = 642;
constexpr int kFilterStep = 43;
// "All", then the roster positions 2..13.
constexpr const char* kFilterCaptions[] = {"All", "C", "1B", "2B", "3B", "SS", "LF", "CF",
                                           "RF",  "DH", "SP", "MR", "CL"};

int FilterCommand(int index) { return PICKER_CMD_FILTER_BASE + (index == 0 ? 0 : index + 1); }

} // namespace

CTradePlayerPicker::CTradePlayerPicker(CTeam& team, CTeam& scoutTeam) : Team(team), ScoutTeam(scoutTeam) {
    ScoutTeam.LoadStaff();
    Team.BuildRoster();
    Rebuild();
}

CTradePlayerPicker::~CTradePlayerPicker() { Buttons.DeleteAll(); }

void CTradePlayerPicker::Rebuild() {
    List = std::make_unique<CPlayerList>(kListLeft, kListTop, kListLeft + kListWidth, kListRows, LIST_ORGANISATION,
                                         &Team, false, Filter);
    List->ApplyScout(ScoutTeam.FindStaff(STAFF_SCOUTING_DIRECTOR));
}

void CTradePlayerPicker::Draw() {
    BeginScreenUpdate();
    // Laid first at every drawing: the faded trade screen, never what a
    // player's page opened from here left.
    Backdrop.Lay();
    SelectPanelTile(1);
    DrawFramedPanel(kPopupLeft, kPopupTop, kPopupWidth, kPopupHeight, kPopupAlpha);
    // Each line on a strip: nothing of the trade screen reads through it.
    const int lineLeft = kPopupLeft + 15, lineWidth = kPopupWidth - 30, centre = kPopupLeft + kPopupWidth / 2;
    ShadeTextStrip(1, lineLeft, kTitleTop - 3, lineWidth, FontHeight(2) + 6);
    SetFontNumber(2);
    SetTextColourIndex(6);
    SetTextAnchor(6);
    PaintShadowText(centre, kTitleTop, ReadFixedBuffer(Team.Name) + " Players");
    ShadeTextStrip(1, lineLeft, kHintTop - 3, lineWidth, FontHeight(1) + 6);
    SetFontNumber(1);
    SetTextColourIndex(COLOUR_WHITE);
    PaintText(centre, kHintTop, "RIGHT-CLICK ON PLAYER TO MAKE CHOICE!");
    SetTextAnchor(0);
    Buttons.DeleteAll();
    AddPlayerListButtons(*List, Buttons);
    for (int i = 0; i < static_cast<int>(std::size(kFilterCaptions)); ++i) {
        const int x = kListLeft + kFilterStep * i;
        Buttons.Add(new CScreenButton(x, kFilterTop, x + kFilterStep - 3, kFilterTop + 18, FilterCommand(i),
                                      kFilterCaptions[i]));
    }
    Buttons.Add(new CScreenButton(centre - 50, kCancelTop, centre + 50, kCancelTop + 20, CMD_BACK, "Cancel"));
    List->Draw();
    for (int i = 0; i < Buttons.GetSize(); ++i) Buttons[i]->Draw();
    // The current filter's button is outlined.
    for (int i = 0; i < Buttons.GetSize(); ++i) {
        const CScreenButton& b = *Buttons[i];
        if (b.Command != PICKER_CMD_FILTER_BASE + Filter) continue;
        g_DrawColour = 6;
        DrawBoxOutline(b.Left - 2, b.Top - 2, b.Right + 2, b.Bottom + 2);
    }
    FocusIndex = 0;
    if (!Buttons.IsEmpty()) Buttons[0]->Focus();
    EndScreenUpdate();
}

int CTradePlayerPicker::Run() {
    const int chosen = Choose();
    // A notice that follows lies on the trade screen, not on this popup.
    Backdrop.Lift();
    return chosen;
}

int CTradePlayerPicker::Choose() {
    Draw();
    for (;;) {
        g_ScreenCommand = 0;
        if (PollLeftClick()) {
            List->HandleScrollbar();
            HandleButtonsMouse(Buttons);
            // A click on a row opens the player's page.
            if (g_ScreenCommand == 0) {
                if (CPlayer* p = Team.FindPlayer(List->HitTestPlayer())) {
                    // A failed step there read the league and the team back.
                    if (!ShowPlayerScreen(*p, &Team, 1, 1)) {
                        ScoutTeam.LoadStaff();
                        Rebuild();
                    }
                    Draw();
                }
            }
        }
        if (PollRightClick()) {
            const int id = List->HitTestPlayer();
            WaitRightRelease();
            if (id != 0) return id;
        }
        const int key = g_ScreenCommand == 0 ? PumpOneMessage() : 0;
        if (key == KEY_ESCAPE) g_ScreenCommand = CMD_BACK;
        else if (key == KEY_UP) List->ScrollUp();
        else if (key == KEY_DOWN) List->ScrollDown();
        else if (key == KEY_LEFT) FocusPreviousButton(Buttons, FocusIndex);
        else if (key == KEY_RIGHT) FocusNextButton(Buttons, FocusIndex);
        else if (key == KEY_ENTER) ActivateFocusedButton(Buttons, FocusIndex);
        const int command = g_ScreenCommand;
        if (command == CMD_BACK || command == CMD_QUIT) return 0;
        if (command >= PICKER_CMD_FILTER_BASE && command < PICKER_CMD_FILTER_BASE + 20) {
            Filter = command - PICKER_CMD_FILTER_BASE;
            Rebuild();
            Draw();
            continue;
        }
        if (HandlePlayerListCommand(*List, command, lastSortCommand_) == PlayerListCommandResult::RedrawPage) Draw();
    }
}
