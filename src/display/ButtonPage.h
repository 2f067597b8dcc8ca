#pragma once
// A screen or box made of one array of buttons with a keyboard focus: the
// owner protocol of ScreenButton.h over its own Buttons and FocusIndex.
#include "display/Input.h"
#include "display/ScreenButton.h"
#include "records/ItemArray.h"

class CButtonPage : public CObject {
public:
    CButtonPage() = default;
    ~CButtonPage() override { Buttons.DeleteAll(); }
    CButtonPage(const CButtonPage&) = delete;
    CButtonPage& operator=(const CButtonPage&) = delete;

    void FocusNext() { FocusNextButton(Buttons, FocusIndex); }
    void FocusPrevious() { FocusPreviousButton(Buttons, FocusIndex); }
    void ActivateFocused() { ActivateFocusedButton(Buttons, FocusIndex); }
    void HandleMouse() { HandleButtonsMouse(Buttons); }
    // One pass of the page's loop (TakeButtonPageInput).
    void TakeInput() { TakeButtonPageInput(Buttons, FocusIndex); }
    // Passes until one gives a command; returns it with g_ScreenCommand 0.
    int WaitCommand() {
        for (;;) {
            g_ScreenCommand = 0;
            TakeInput();
            if (const int command = g_ScreenCommand) {
                g_ScreenCommand = 0;
                return command;
            }
        }
    }

    CScreenButtonArray Buttons;  // owned
    int FocusIndex = 0;
};
