#pragma once
// The push button of the interface. Pressing it writes its command into
// g_ScreenCommand for the owning screen's loop to act on; the functions
// below are the focus and hit-test protocol every owner follows.
#include <string>

#include "records/ItemArray.h"

class CScreenButton : public CObject {
public:
    CScreenButton(int left, int top, int right, int bottom, int command, std::string caption);
    ~CScreenButton() override = default;

    // Raised face, with the focus mark when it shows; does not present.
    void Draw();
    // Pressed face; presents.
    void DrawPressed();
    // Follows a left click that landed on the button until the release
    // (g_ScreenCommand = Command) or until the mouse leaves it (0).
    void TrackClick();
    // Enter on the focused button: shows the press, waits for the key to be
    // released and issues Command only when the button is armed.
    void PressByKey();
    // Focus arriving arms Back/OK/Yes-type buttons (command 9999999) for good.
    // A button that shows its focus draws the mark on arriving (and
    // presents) and takes it away on leaving (shown by the Focus that
    // follows); any other draws nothing.
    void Focus();
    void Unfocus();

    bool Contains(int x, int y) const { return Left <= x && x <= Right && Top <= y && y <= Bottom; }

    int Left, Top, Right, Bottom;  // inclusive for hit tests
    int Command;
    int Width, Height;             // Right - Left, Bottom - Top
    std::string Caption;
    bool Armed = false;            // Enter fires it; an owner may arm a button of another command
    bool AlignLeft = false;        // caption 20 pixels from the left edge instead of centred
    // Set by an owner whose Enter decides between answers (a question to
    // destroy), so the user sees which one Enter presses: the focused button
    // wears a frame of kFocusMarkColour over its edge.
    bool ShowsFocus = false;
    bool HasFocus = false;         // between Focus and Unfocus

    static constexpr int kFocusMarkColour = 6;  // yellow, on the grey face and any panel
    static constexpr int kFocusMarkWidth = 2;   // pixels, inside the button's rectangle

private:
    void DrawFace(bool pressed);
};

// The owner protocol over a button array and its focus index. An empty
// array has no focus: these do nothing on it.
void FocusNextButton(CScreenButtonArray& buttons, int& focus);
void FocusPreviousButton(CScreenButtonArray& buttons, int& focus);
void ActivateFocusedButton(CScreenButtonArray& buttons, int focus);
// The first button under the mouse (array order) tracks the click.
void HandleButtonsMouse(CScreenButtonArray& buttons);
// Enter activates the focused button, Left/Up and Right/Down move the
// focus; returns false for any other key.
bool HandleButtonKey(CScreenButtonArray& buttons, int& focus, int key);
// The next key of a page of buttons, taken only when the pass's click left no
// command (a click's command stands): Escape backs out with CMD_BACK, the
// others as HandleButtonKey.
void TakeButtonPageKey(CScreenButtonArray& buttons, int& focus);
// One pass of a page of buttons' loop: a click on a button, then the next key
// as TakeButtonPageKey. A command the click poll's look at the next message
// gave (a window close) leaves that message queued for the page's caller.
void TakeButtonPageInput(CScreenButtonArray& buttons, int& focus);
// One pass of a box's loop: a click on a button; unless the click gave a
// command, the next message is taken and dispatched (a window close among
// them), Escape giving CMD_BACK and the other keys as HandleButtonKey. A key
// queued behind a click that answered is left for whatever comes next.
void TakeButtonBoxInput(CScreenButtonArray& buttons, int& focus);
