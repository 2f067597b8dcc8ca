/*
 * Asks for one player's position in a small box placed under the mouse, with codes 1 (P) to 10
 * (DH) as buttons whose command equals the code. RunPositionPicker builds the picker, which draws
 * itself, then runs its input loop. The loop ends when a code is chosen or the question is closed,
 * and RunPositionPicker returns the code or 0. The picker owns the buttons and frees them on
 * redraw and in its destructor.
 */
#include "teams/screens/PositionPicker.h"

#include <utility>

#include "display/Drawing.h"
#include "display/Input.h"
#include "display/MainWindow.h"
#include "display/Panels.h"
#include "display/Text.h"

namespace {

constexpr const char* kLabels[] = {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH"};

} // namespace

CPositionPicker::CPositionPicker(std::string name, bool allowPitcher, bool allowDh)
    : Name(std::move(name)), AllowPitcher(allowPitcher), AllowDh(allowDh) {
    Draw();
}

CPositionPicker::~CPositionPicker() { Buttons.DeleteAll(); }

void CPositionPicker::Draw() {
    BeginScreenUpdate();
    // The box sits 25 pixels below the current mouse position.
    const int top = MouseY() + 25;
    SelectPanelTile(3);
    DrawPanel(675, top, 330, 95, 200);
    SetFontNumber(3);
    SetTextColourIndex(6);
    SetTextAnchor(0);
    PaintShadowText(690, top + 10, "Position for " + Name + " :");
    Buttons.DeleteAll();
    for (int code = 1; code <= 10; ++code) {
        if ((code == 1 && !AllowPitcher) || (code == 10 && !AllowDh)) continue;
        // The pitcher's place stays empty when he is not offered.
        const int x = 690 + 30 * (code - 1);
        // kLabels is indexed by code minus 1; code 10 lands at x 960.
        Buttons.Add(new CScreenButton(x, top + 50, x + 28, top + 70, code, kLabels[code - 1]));
    }
    FocusIndex = 0;
    // Codes 2 to 9 are always added, so the first focus goes to P when it is offered, else to C.
    if (!Buttons.IsEmpty()) Buttons[0]->Focus();
    for (int i = 0; i < Buttons.GetSize(); ++i) Buttons[i]->Draw();
    EndScreenUpdate();
}

int CPositionPicker::Run() {
    for (;;) {
        g_ScreenCommand = 0;
        if (PollLeftClick()) HandleClick();
        // Keys are read only when a click gave no command.
        if (g_ScreenCommand == 0) {
            const int key = PumpOneMessage();
            if (key == KEY_ENTER) PressFocused();
            else if (key == KEY_LEFT || key == KEY_UP) FocusPrevious();
            else if (key == KEY_RIGHT || key == KEY_DOWN) FocusNext();
        }
        const int command = g_ScreenCommand;
        // Button commands equal the position codes.
        if (command >= 1 && command <= 10) return command;
        // A window close or a redraw request ends the question without a choice.
        if (command == CMD_BACK || command == CMD_QUIT || command == CMD_REDRAW) return 0;
    }
}

void CPositionPicker::HandleClick() { HandleButtonsMouse(Buttons); }
void CPositionPicker::FocusNext() { FocusNextButton(Buttons, FocusIndex); }
void CPositionPicker::FocusPrevious() { FocusPreviousButton(Buttons, FocusIndex); }
void CPositionPicker::PressFocused() { ActivateFocusedButton(Buttons, FocusIndex); }

int RunPositionPicker(const std::string& name, bool allowPitcher, bool allowDh) {
    int result;
    {
        CPositionPicker picker(name, allowPitcher, allowDh);
        result = picker.Run();
    }
    g_ScreenCommand = 0;
    return result;
}
