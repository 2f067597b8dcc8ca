#pragma once
// The shipped league opened with the display, for tests that drive the main
// screen's loop through its menus; the menu bar the loop builds goes away
// afterwards.
#include <cstdint>
#include <string>

#include "ShippedLeague.h"
#include "display/Input.h"
#include "display/MenuBar.h"
#include "game/InjuryTable.h"
#include "platform/Input.h"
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
    // The index of the item with the text in the main menu bar's menu.
    static int ItemIndex(int menu, const std::string& text) {
        const CPullDownMenu& m = *g_MenuBar->Menus[menu];
        for (int i = 0; i < m.Items.GetSize(); ++i)
            if (m.Items[i]->Text == text) return i;
        ADD_FAILURE() << "no item " << text;
        return 0;
    }
};

// A main loop that plays games, driven from the idle handler: the handler
// and the injury table go afterwards.
class PlayingMainLoopFixture : public MainLoopFixture {
protected:
    void TearDown() override {
        plat::SetIdleHandler({});
        g_InjuryTypes.DeleteAll();
        MainLoopFixture::TearDown();
    }
    // Nothing calls the user into a game on the way (jumping in has tests
    // of its own).
    // On League Setup: run the computer manager, then generate a schedule
    // with the defaults and leave the editor and League Setup.
    static void GenerateScheduleFromLeagueSetup(HeadlessDisplay& screen) {
        ChooseMenuItem(screen, 3, 5);      // League Setup > "Run Computer Manager"
        ChooseMenuItem(screen, 3, 1);      // League Setup > "Edit Schedule"
        ClickAndSettle(screen, 110, 730);  // "Generate Schedule"
        ClickAndSettle(screen, 510, 487);  // "CONTINUE"
        screen.Key(KEY_ESCAPE);
    }
    // After a simulated week: the run's last poll, leaving the calendar,
    // quitting.
    static void QuitAfterTheWeek(HeadlessDisplay& screen) {
        screen.Key(KEY_ESCAPE);
        screen.Key(KEY_ESCAPE);
        QuitWithEscapes(screen);
    }
    static void TurnOffJumpIns() {
        for (std::uint8_t* jump : {&g_League.JumpHitlessInnings, &g_League.JumpThreeHomers, &g_League.JumpFiveHits,
                                   &g_League.JumpEighteenStrikeouts, &g_League.JumpNineRbi, &g_League.JumpHit3000,
                                   &g_League.JumpHomer500})
            *jump = 0;
    }
};
