#include "display/Choosers.h"

#include <algorithm>
#include <utility>

#include "display/Drawing.h"
#include "display/Input.h"
#include "display/MainWindow.h"
#include "display/Panels.h"
#include "display/Text.h"
#include "platform/Files.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/Park.h"
#include "records/Team.h"
#include "records/TextHelpers.h"

namespace {

constexpr int kViewEdit = 1;
constexpr int kDelete = 2;

// The title band of a picker: panel tile 14 under a shadowed font-2 title.
void DrawTitleBand(int x, int y, int width, int textY, const std::string& title) {
    SelectPanelTile(14);
    DrawPanel(x, y, width, 50, 200);
    SetFontNumber(2);
    SetTextColourIndex(6);
    SetTextAnchor(6);
    PaintShadowText(510, textY, title);
}

} // namespace

CChooser::~CChooser() { Buttons.DeleteAll(); }

void CChooser::FocusNext() { FocusNextButton(Buttons, FocusIndex); }
void CChooser::FocusPrevious() { FocusPreviousButton(Buttons, FocusIndex); }
void CChooser::ActivateFocused() { ActivateFocusedButton(Buttons, FocusIndex); }
void CChooser::HandleMouse() { HandleButtonsMouse(Buttons); }

int CChooser::Pass(bool escapeBacks) {
    g_ScreenCommand = 0;
    const bool clicked = PollLeftClick();
    if (clicked) HandleMouse();
    // A command from the click is returned before the next message is read.
    if (!clicked || g_ScreenCommand == 0) {
        const int key = PumpOneMessage();
        if (escapeBacks && key == KEY_ESCAPE && g_ScreenCommand == 0) g_ScreenCommand = CMD_BACK;
        else HandleButtonKey(Buttons, FocusIndex, key);
    }
    return g_ScreenCommand;
}

void CChooser::DrawButtons() {
    for (int i = 0; i < Buttons.GetSize(); ++i) Buttons.GetAt(i)->Draw();
    FocusIndex = 0;
}

// Ballparks.

void CParkChooser::Draw() {
    FadeScreen();
    BeginScreenUpdate();
    SelectPanelTile(1);
    DrawFramedPanel(150, 90, 720, 640, 200);
    DrawTitleBand(160, 100, 700, 110, "SELECT PARK");
    Buttons.DeleteAll();
    int x = 160, y = 170;
    // The count is asked again before every park, as the file may change;
    // a damaged count cannot list more than fits the three columns.
    for (int n = 1; n <= std::min(LoadParkCount(), kMaxParks); ++n) {
        CPark park;
        park.Load(n);
        Buttons.Add(new CScreenButton(x, y, x + 340, y + 20, n, ReadFixedBuffer(park.Name)));
        y += 22;
        if (n == 25 || n == 50) {
            y = 170;
            x += 360;
        }
    }
    DrawButtons();
    if (!Buttons.IsEmpty()) Buttons.GetAt(0)->Focus();
    EndScreenUpdate();
}

int CParkChooser::Run() {
    if (Buttons.IsEmpty()) return 0;  // nothing to choose from
    for (;;) {
        const int command = Pass();
        if (command != 0) return command;  // a close (CMD_QUIT) is passed up
    }
}

int ChooseBallpark() {
    auto* chooser = new CParkChooser();
    chooser->Draw();
    const int result = chooser->Run();
    delete chooser;
    return result;
}

// Teams.

CTeamChooser::CTeamChooser(std::string title, bool withCancel) : Title(std::move(title)), WithCancel(withCancel) {
    Draw();
}

CTeamChooser::~CTeamChooser() { Teams.DeleteAll(); }

void CTeamChooser::Draw() {
    FadeScreen();
    BeginScreenUpdate();
    SelectPanelTile(1);
    DrawFramedPanel(210, 100, 600, 550, 200);
    // The chooser opens over the standings: its title band and headings lie
    // on strips, so no text of the screen below reads through them.
    ShadeTextStrip(14, 220, 110, 580, 50);
    DrawTitleBand(220, 110, 580, 120, Title);
    Buttons.DeleteAll();
    for (int s = 0; s < g_League.ValidSubLeagueCount(); ++s) {
        const CSubLeague& sub = g_League.SubLeagues[s];
        const int x = 230 + 300 * s;
        int y = 170;
        SetFontNumber(2);
        SetTextColourIndex(6);
        SetTextAnchor(6);
        ShadeTextStrip(1, x, y - 2, 260, 34);
        PaintShadowText(x + 130, y, ReadFixedBuffer(sub.Name));
        const int divisions = std::clamp<int>(sub.DivisionCount, 0, kMaxDivisions);
        for (int d = divisions - 1; d >= 0; --d) {
            y += d == divisions - 1 ? 40 : 30;
            SetFontNumber(2);
            SetTextColourIndex(6);
            SetTextAnchor(6);
            ShadeTextStrip(1, x, y - 12, 260, 33);
            PaintShadowText(x + 130, y - 10, ReadFixedBuffer(sub.DivisionNames[d]));
            for (const std::uint8_t number : sub.DivisionTeams[d]) {
                if (number == 0) continue;
                auto* team = new CTeam();
                Teams.Add(team);
                team->Load(number);
                y += 21;
                Buttons.Add(new CScreenButton(x, y, x + 260, y + 20, number,
                                              ReadFixedBuffer(team->Name) + " " + ReadFixedBuffer(team->Nickname)));
            }
            Teams.DeleteAll();
        }
    }
    // In the title band, clear of however many teams a division holds.
    if (WithCancel) Buttons.Add(new CScreenButton(700, 125, 790, 145, CMD_BACK, "Cancel"));
    DrawButtons();
    EndScreenUpdate();
}

int CTeamChooser::Run() {
    if (Buttons.IsEmpty()) return 0;
    for (;;) {
        const int command = Pass(WithCancel);
        if (command == CMD_BACK && WithCancel) {
            g_ScreenCommand = 0;
            return 0;
        }
        if (command != 0) return command;  // a close (CMD_QUIT) is passed up
    }
}

int ChooseTeam(const std::string& title, bool withCancel) {
    auto* chooser = new CTeamChooser(title, withCancel);
    const int result = chooser->Run();
    delete chooser;
    return result;
}

// League folders.

CLeagueChooser::CLeagueChooser() { Draw(); }

void CLeagueChooser::Draw() {
    FadeScreen();
    BeginScreenUpdate();
    SelectPanelTile(1);
    DrawFramedPanel(290, 150, 440, 400, 200);
    DrawTitleBand(300, 160, 420, 170, "LOAD LEAGUE");
    Buttons.DeleteAll();
    FolderNames = plat::ListFolders(g_ProgramDir, "*.lg");
    int x = 300, y = 220;
    for (std::size_t i = 0; i < FolderNames.size(); ++i) {
        Buttons.Add(
            new CScreenButton(x, y, x + 200, y + 20, static_cast<int>(i) + 1, LeagueFolderLabel(FolderNames[i])));
        y += 25;
        if (y > 500) {
            y = 220;
            x += 210;
        }
    }
    Buttons.Add(new CScreenButton(410, 520, 610, 540, CMD_BACK, "Cancel"));
    DrawButtons();
    EndScreenUpdate();
}

int CLeagueChooser::Run() {
    for (;;) {
        const int command = Pass();
        if (command == CMD_BACK) return 0;
        if (command != 0) return command;  // a close (CMD_QUIT) is passed up
    }
}

// The view-or-delete popup.

namespace {
constexpr int kViewDeleteWidth = 200, kViewDeleteHeight = 75;
}

// At the mouse, inside the window.
CViewDeleteChoice::CViewDeleteChoice(std::string title)
    : Title(std::move(title)),
      Left(std::clamp(MouseX() + 2, 5, SCREEN_WIDTH - kViewDeleteWidth - 5)),
      Top(std::clamp(MouseY() + 2, 5, SCREEN_HEIGHT - kViewDeleteHeight - 5)) {
    Draw();
}

void CViewDeleteChoice::Draw() {
    BeginScreenUpdate();
    Backdrop.Lay();
    g_DrawColour = 1;
    SelectPanelTile(14);
    DrawPanel(Left, Top, kViewDeleteWidth, kViewDeleteHeight, 220);
    // The title on a strip: the screen below does not read through it.
    ShadeTextStrip(14, Left + 5, Top + 7, kViewDeleteWidth - 10, FontHeight(5) + 6);
    SetFontNumber(5);
    SetTextColourIndex(COLOUR_WHITE);
    SetTextAnchor(0);
    PaintText(Left + 10, Top + 10, Title);
    Buttons.DeleteAll();
    Buttons.Add(new CScreenButton(Left + 10, Top + 40, Left + 95, Top + 60, kViewEdit, "View / Edit"));
    Buttons.Add(new CScreenButton(Left + 105, Top + 40, Left + 190, Top + 60, kDelete, "Delete"));
    Buttons.GetAt(0)->Focus();
    DrawButtons();
    EndScreenUpdate();
}

int CViewDeleteChoice::Run() {
    for (;;) {
        const int command = Pass();
        if (command == CMD_BACK) return 0;
        if (command != 0) return command;
    }
}

int ChooseViewOrDelete(const std::string& title) {
    auto* popup = new CViewDeleteChoice(title);
    const int result = popup->Run();
    // What follows (the editor, the player's page, the list) lies on the
    // screen below, not on this popup.
    popup->Backdrop.Lift();
    PresentBackBuffer();
    delete popup;
    ClearScreenCommand();
    return result;
}
