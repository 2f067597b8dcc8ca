#pragma once
// The loop of the record book and Hall of Fame screens, which stand under
// the main menu: each pass hovers the menus, takes a click or a key, ends
// on a main-menu choice, Escape or a window close, and hands any other
// command to the screen. The screen has Hover, HandleMouse, the focus
// operations and OnCommand.
#include "display/Input.h"

inline bool EndsHistoryScreen(int command) {
    return (command >= 2000 && command <= 2999) || command == CMD_QUIT || command == CMD_BACK;
}

template <class Screen>
void RunHistoryScreenLoop(Screen& screen) {
    for (;;) {
        g_ScreenCommand = 0;
        screen.Hover();
        const bool clicked = PollLeftClick();
        if (clicked) screen.HandleMouse();
        // A command from the click is acted on before the next message.
        switch (clicked && g_ScreenCommand != 0 ? 0 : PumpOneMessage()) {
        case KEY_ENTER: screen.ActivateFocused(); break;
        case KEY_ESCAPE: g_ScreenCommand = CMD_BACK; break;
        case KEY_LEFT: screen.FocusPrevious(); break;
        case KEY_RIGHT: screen.FocusNext(); break;
        default: break;
        }
        if (EndsHistoryScreen(g_ScreenCommand)) return;
        if (g_ScreenCommand != 0) screen.OnCommand(g_ScreenCommand);
        if (EndsHistoryScreen(g_ScreenCommand)) return;  // ended in a box or screen on the way
    }
}

// After a command the screen carried out: a window closed in a box or
// screen on the way goes on up; otherwise the command is done and the
// screen drawn again.
template <class Screen>
void FinishHistoryCommand(Screen& screen) {
    if (CloseRequested()) {
        g_ScreenCommand = CMD_QUIT;
        return;
    }
    g_ScreenCommand = 0;
    screen.Draw();
}
