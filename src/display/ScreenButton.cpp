/*
 * Draws bevelled push buttons on the back buffer and turns a click or an Enter on one into a
 * command in g_ScreenCommand. A click is followed by TrackClick's loop, which pumps window
 * messages until g_LeftButtonDown is cleared or the pointer leaves. Enter goes through PressByKey,
 * which waits for the key release and fires only an armed button. Owners keep a button array and
 * an int focus index, which the free functions move with wrap-around, calling Unfocus on the old
 * button before Focus on the new one. The per-pass input functions pair one polled click with one
 * pumped message, Escape giving CMD_BACK.
 */
#include "display/ScreenButton.h"

#include <utility>

#include "display/Drawing.h"
#include "display/Input.h"
#include "display/MainWindow.h"
#include "display/Text.h"

// Width and Height are worked out only here, so they do not follow later changes to the corners;
// corners 100, 50, 220, 75 give Width 120 and Height 25.
CScreenButton::CScreenButton(int left, int top, int right, int bottom, int command, std::string caption)
    : Left(left), Top(top), Right(right), Bottom(bottom), Command(command), Width(right - left),
      Height(bottom - top), Caption(std::move(caption)) {}

void CScreenButton::DrawFace(bool pressed) {
    BlitSurface(pressed ? g_ButtonFacePressed : g_ButtonFace, Left, Top, Width - 1, Height, 1000);
    // Colours 4 and 5 swap between the raised and the pressed face: the double frame takes one and
    // the top and left edges the other, so the bevel appears to flip.
    g_DrawColour = pressed ? 4 : 5;
    DrawBoxOutline(Left, Top, Left + Width - 1, Top + Height);
    DrawBoxOutline(Left + 1, Top + 1, Left + Width - 2, Top + Height - 1);
    // The light edge reads two pixels thick over the frame.
    g_DrawColour = pressed ? 5 : 4;
    DrawLineSegment(Left, Top, Left + Width, Top);
    DrawLineSegment(Left, Top + 1, Left + Width - 1, Top + 1);
    DrawLineSegment(Left, Top, Left, Top + Height + 1);
    DrawLineSegment(Left + 1, Top, Left + 1, Top + Height);
    SetFontNumber(1);
    SetTextColourIndex(pressed ? 5 : 0);
    // The caption's top sits 7 pixels above the middle, so Height 25 puts it at Top + 5; anchor 6
    // centres it on x, by PaintText's anchor bits.
    if (AlignLeft) {
        SetTextAnchor(0);
        PaintText(Left + 20, Top + Height / 2 - 7, Caption);
    } else {
        SetTextAnchor(6);
        PaintText(Left + Width / 2 + 1, Top + Height / 2 - 7, Caption);
    }
}

void CScreenButton::Draw() {
    DrawFace(false);
    if (!ShowsFocus || !HasFocus) return;
    // Over the bevel, inside the rectangle the face covers: drawing the face
    // again takes the mark away.
    g_DrawColour = kFocusMarkColour;
    // Each pass draws one frame a pixel further in: insets 0 and 1 for kFocusMarkWidth 2.
    for (int inset = 0; inset < kFocusMarkWidth; ++inset)
        DrawBoxOutline(Left + inset, Top + inset, Left + Width - 1 - inset, Top + Height - inset);
}

void CScreenButton::DrawPressed() {
    DrawFace(true);
    PresentBackBuffer();
}

void CScreenButton::TrackClick() {
    // The command is set at once and stands unless the pointer leaves; the bounds are checked
    // after every wait, even one that returned no message.
    DrawPressed();
    g_ScreenCommand = Command;
    g_LeftButtonDown = true;
    while (g_LeftButtonDown) {
        plat::Event e;
        if (WaitWindowMessage(e)) DispatchWindowMessage(e);
        // Leaving the button cancels the click for good.
        if (!Contains(MouseX(), MouseY())) {
            g_ScreenCommand = 0;
            break;
        }
    }
    g_LeftButtonDown = false;
    Draw();
    PresentBackBuffer();
}

void CScreenButton::PressByKey() {
    DrawPressed();
    // Every Enter shows the press, but only an armed button issues its command.
    WaitKeyUp();
    if (Armed) g_ScreenCommand = Command;
}

void CScreenButton::Focus() {
    if (Command == CMD_BACK) Armed = true;
    HasFocus = true;
    if (!ShowsFocus) return;
    Draw();
    PresentBackBuffer();
}

void CScreenButton::Unfocus() {
    HasFocus = false;
    // The Focus of the next button follows and shows both at once.
    if (ShowsFocus) Draw();
}

void FocusNextButton(CScreenButtonArray& buttons, int& focus) {
    const int count = buttons.GetSize();
    if (count == 0) return;
    if (CScreenButton* b = buttons.GetAt(focus)) b->Unfocus();
    // Wraps past the end and also resets a negative index: with 3 buttons, 2 and -1 both become 0,
    // and 0 becomes 1.
    focus = focus + 1 >= count || focus < 0 ? 0 : focus + 1;
    if (CScreenButton* b = buttons.GetAt(focus)) b->Focus();
}

void FocusPreviousButton(CScreenButtonArray& buttons, int& focus) {
    const int count = buttons.GetSize();
    if (count == 0) return;
    if (CScreenButton* b = buttons.GetAt(focus)) b->Unfocus();
    // With 3 buttons, 0 becomes 2, and an index above 3 is also reset to 2.
    focus = focus - 1 < 0 || focus > count ? count - 1 : focus - 1;
    if (CScreenButton* b = buttons.GetAt(focus)) b->Focus();
}

void ActivateFocusedButton(CScreenButtonArray& buttons, int focus) {
    if (CScreenButton* b = buttons.GetAt(focus)) b->PressByKey();
}

void HandleButtonsMouse(CScreenButtonArray& buttons) {
    const int x = MouseX(), y = MouseY();
    for (int i = 0; i < buttons.GetSize(); ++i) {
        CScreenButton* b = buttons.GetAt(i);
        if (b && b->Contains(x, y)) {
            b->TrackClick();
            return;
        }
    }
}

void TakeButtonPageKey(CScreenButtonArray& buttons, int& focus) {
    if (g_ScreenCommand != 0) return;
    const int key = PumpOneMessage();
    if (key == KEY_ESCAPE) g_ScreenCommand = CMD_BACK;
    else HandleButtonKey(buttons, focus, key);
}

void TakeButtonPageInput(CScreenButtonArray& buttons, int& focus) {
    if (PollLeftClick()) HandleButtonsMouse(buttons);
    TakeButtonPageKey(buttons, focus);
}

void TakeButtonBoxInput(CScreenButtonArray& buttons, int& focus) {
    const bool clicked = PollLeftClick();
    if (clicked) HandleButtonsMouse(buttons);
    // Unlike TakeButtonPageKey, a command already pending without a click in this pass does not
    // stop the key from being taken.
    if (clicked && g_ScreenCommand != 0) return;
    const int key = PumpOneMessage();
    if (key == KEY_ESCAPE) g_ScreenCommand = CMD_BACK;
    else HandleButtonKey(buttons, focus, key);
}

bool HandleButtonKey(CScreenButtonArray& buttons, int& focus, int key) {
    switch (key) {
    case KEY_ENTER: ActivateFocusedButton(buttons, focus); return true;
    case KEY_LEFT:
    case KEY_UP: FocusPreviousButton(buttons, focus); return true;
    case KEY_RIGHT:
    case KEY_DOWN: FocusNextButton(buttons, focus); return true;
    default: return false;
    }
}
