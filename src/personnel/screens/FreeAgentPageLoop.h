#pragma once
// The event loop of the two free-agent pages (the period's and the pool's):
// the main menu, the team menu, the list's scroll bar, the buttons and keys.
// A main-menu command, quit or back ends it; any other command goes to the
// page. The page keeps Buttons, PlayerList, TeamMenu and FocusIndex.
#include "display/Input.h"
#include "display/MainWindow.h"
#include "display/MenuBar.h"
#include "display/PlayerList.h"
#include "display/ScreenButton.h"

template <class Page, class ListClick, class RightClick, class Command>
void RunFreeAgentPageLoop(Page& page, ListClick onListClick, RightClick onRightClick, Command onCommand) {
    for (;;) {
        g_ScreenCommand = 0;
        if (g_MenuBar) g_MenuBar->Update();
        page.TeamMenu->Update();
        const bool clicked = PollLeftClick();
        if (clicked) {
            if (g_MenuBar) g_MenuBar->TakeChoice();
            if (g_ScreenCommand == 0) page.TeamMenu->TakeChoice();
            if (g_ScreenCommand == 0) page.PlayerList->HandleScrollbar();
            if (g_ScreenCommand == 0) HandleButtonsMouse(page.Buttons);
            if (g_ScreenCommand == 0) onListClick();
            if (g_ScreenCommand == CMD_QUIT) return;
        }
        if (g_ScreenCommand == 0 && PollRightClick()) {
            WaitRightRelease();
            onRightClick();
            if (g_ScreenCommand == CMD_QUIT) return;
            continue;
        }
        const int key = clicked && g_ScreenCommand != 0 ? 0 : PumpOneMessage();
        if (key == KEY_ESCAPE) g_ScreenCommand = CMD_BACK;
        else if (key == KEY_UP) page.PlayerList->ScrollUp();
        else if (key == KEY_DOWN) page.PlayerList->ScrollDown();
        else if (key != 0 && g_ScreenCommand == 0) HandleButtonKey(page.Buttons, page.FocusIndex, key);
        const int command = g_ScreenCommand;
        if (command == 0) continue;
        if ((command >= 2000 && command <= 2299) || command == CMD_QUIT || command == CMD_BACK) return;
        onCommand(command);
    }
}
