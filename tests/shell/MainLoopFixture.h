#pragma once
// The shipped league opened with the display, for tests that drive the main
// screen's loop through its menus; the menu bar the loop builds goes away
// afterwards.
#include "ShippedLeague.h"
#include "display/Input.h"
#include "display/MenuBar.h"
#include "shell/MainScreen.h"

class MainLoopFixture : public ShippedLeagueFixture {
protected:
    void TearDown() override {
        delete g_MenuBar;
        g_MenuBar = nullptr;
        ShippedLeagueFixture::TearDown();
    }

    // Where the windowed main menu puts things: titles 150 wide from x 3,
    // the bar from y 22 to 40, items 18 high below it.
    static constexpr int kMenuTitleY = 30;
    static int MenuTitleX(int menu) { return 3 + 150 * menu + 75; }
    static int MenuItemY(int item) { return 22 + 18 * (item + 1) + 9; }

    // A click, then a move that the pass of the click takes, so that a key
    // scripted next is not read in the same pass (where Escape would replace
    // the clicked command, as it does for a real user only much later).
    static void ClickAndSettle(HeadlessDisplay& screen, int x, int y) {
        screen.Click(x, y);
        screen.MoveMouse(x, y);
    }
    // Hover the menu's title, then click its item.
    static void ChooseMenuItem(HeadlessDisplay& screen, int menu, int item) {
        screen.MoveMouse(MenuTitleX(menu), kMenuTitleY);
        ClickAndSettle(screen, MenuTitleX(menu), MenuItemY(item));
    }
    static void QuitWithEscapes(HeadlessDisplay& screen) {
        screen.Key(KEY_ESCAPE);
        screen.Key(KEY_ESCAPE);  // Escape answers the question Yes
    }
    static void RunMainScreen(CMainScreen& main) {
        main.BuildDisplaySelector();
        main.Draw();
        main.RunMainLoop();
    }
};
