/*
 * Checks the menu bar and its pull-down menus on a headless screen: the layout of titles and
 * items, opening on hover, choosing an item by click, restoring the pixels under a closed menu,
 * and one open menu across all bars. The fixture builds a bar with a File menu of two items around
 * a separator and a League menu of one item. Hover and ClickItem feed mouse events the way a
 * screen's loop does, then call Update or TakeChoice. g_OpenMenu holds the open menu and
 * g_ScreenCommand the command a chosen item issues.
 */
#include <gtest/gtest.h>

#include <vector>

#include "display/Input.h"
#include "display/MainWindow.h"
#include "display/MenuBar.h"
#include "records/League.h"
#include "records/LeagueState.h"
#include "records/TextHelpers.h"
#include "support/Headless.h"

namespace {

class MenuBarScreen : public ::testing::Test {
protected:
    void SetUp() override {
        // A pattern under the menus, so a restore that misses a pixel shows.
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 500; ++x) g_BackBuffer.SetPixel(x, y, static_cast<plat::Pixel>(x * 7919 + y * 104729));
        // Titles are laid out left to right by the widths passed to AddMenu, so File spans 0..150
        // and League 150..300.
        bar_ = new CMenuBar(0, 0, 1024, 20);
        CPullDownMenu* file = bar_->AddMenu("File", 150);
        file->AddItem("Open League", 2001);
        file->AddItem("", 0);
        file->AddItem("Save League", 2002);
        bar_->AddMenu("League", 150)->AddItem("Schedule", 2011);
        file_ = bar_->Menus.GetAt(0);
        league_ = bar_->Menus.GetAt(1);
    }
    void TearDown() override { delete bar_; }

    // Moves the mouse and runs the hover step the way a screen's loop does.
    void Hover(CMenuBar& bar, int x, int y) {
        screen_.MoveMouse(x, y);
        PumpOneMessage();
        bar.Update();
    }
    // A click that a screen's loop sees and hands to the bar.
    void ClickItem(int pressX, int pressY, int releaseX, int releaseY) {
        screen_.Press(pressX, pressY);
        screen_.MoveMouse(releaseX, releaseY);
        screen_.Release(releaseX, releaseY);
        // The press, move and release are all queued before the poll sees the press, so the bar
        // can be handed a release away from the press point.
        ASSERT_TRUE(PollLeftClick());
        g_ScreenCommand = 0;
        bar_->TakeChoice();
    }
    static std::vector<plat::Pixel> Area(int x, int y, int w, int h) {
        std::vector<plat::Pixel> pixels;
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i) pixels.push_back(g_BackBuffer.GetPixel(i, j));
        return pixels;
    }

    HeadlessDisplay screen_;
    CMenuBar* bar_ = nullptr;
    CPullDownMenu* file_ = nullptr;
    CPullDownMenu* league_ = nullptr;
};

TEST_F(MenuBarScreen, TitlesFollowEachOtherAndItemsStackBelow) {
    EXPECT_EQ(league_->X, 150);
    EXPECT_EQ(bar_->NextMenuX, 300);
    // Items stack 20 pixels apart from the bar's bottom at 20: the third item's top is 20 + 2 * 20
    // = 60.
    EXPECT_EQ(file_->Items.GetAt(0)->Y, 20);
    EXPECT_EQ(file_->Items.GetAt(2)->Y, 60);
    EXPECT_EQ(file_->Items.GetAt(1)->Command, -1);  // added with command 0
    bar_->Draw();
    const DrawnText* title = screen_.FindText("League");
    ASSERT_NE(title, nullptr);
    // League's title is centred (anchor 6) on 150 + 150 / 2 = 225; a bar 1024 wide draws no league
    // name.
    EXPECT_EQ(title->X, 225);
    EXPECT_EQ(title->Anchor, 6);
    EXPECT_FALSE(screen_.HasText("LEAGUE: "));
}

TEST_F(MenuBarScreen, HoverOpensAndAChosenItemIssuesItsCommandAndRestoresTheScreen) {
    // The File menu opens over part of this area, which is saved first to be compared after the
    // menu closes.
    const std::vector<plat::Pixel> under = Area(0, 0, 151, 82);
    Hover(*bar_, 75, 10);
    EXPECT_TRUE(file_->IsOpen);
    EXPECT_EQ(g_OpenMenu, file_);
    EXPECT_TRUE(screen_.HasText("Save League"));
    EXPECT_NE(Area(0, 0, 151, 82), under);
    // y 70 falls in the third item's row, 60..80, which is highlighted and redrawn in colour 12.
    Hover(*bar_, 75, 70);
    EXPECT_TRUE(file_->Items.GetAt(2)->Highlighted);
    EXPECT_EQ(screen_.Texts().back().Colour, 12);

    // Closing puts back the pixels saved when the menu opened, so this later change is undone as
    // well.
    g_BackBuffer.SetPixel(10, 50, 0x123456);  // the screen below changes meanwhile
    ClickItem(75, 70, 75, 70);
    EXPECT_EQ(g_ScreenCommand, 2002);
    EXPECT_FALSE(file_->IsOpen);
    EXPECT_EQ(g_OpenMenu, nullptr);
    EXPECT_FALSE(file_->Items.GetAt(2)->Highlighted);
    EXPECT_EQ(Area(0, 0, 151, 82), under);
}

TEST_F(MenuBarScreen, ReleasingElsewhereIssuesNothingAndASeparatorIssuesMinusOne) {
    Hover(*bar_, 75, 10);
    // Pressed on the first item and released on the third: nothing is issued and the menu closes.
    ClickItem(75, 30, 75, 70);  // pressed on one item, released on another
    EXPECT_EQ(g_ScreenCommand, 0);
    EXPECT_FALSE(file_->IsOpen);

    Hover(*bar_, 76, 10);
    // y 45 is in the separator's row, 40..60, so its stored command, -1, is issued.
    ClickItem(75, 45, 75, 45);
    EXPECT_EQ(g_ScreenCommand, -1);

    Hover(*bar_, 75, 10);
    screen_.Press(400, 400);  // on no item: the menu stays open
    screen_.Release(400, 400);
    ASSERT_TRUE(PollLeftClick());
    g_ScreenCommand = 0;
    bar_->TakeChoice();
    EXPECT_EQ(g_ScreenCommand, 0);
    EXPECT_TRUE(file_->IsOpen);
    PumpWindowMessages();
}

TEST_F(MenuBarScreen, ThirtyPixelsOfSlackBelowTheOpenMenu) {
    Hover(*bar_, 75, 10);
    // The menu ends at 20 + 3 * 20 = 80; the pointer may go 30 pixels further, to 110, before the
    // menu closes.
    Hover(*bar_, 75, 20 * 4 + 30);
    EXPECT_TRUE(file_->IsOpen);
    Hover(*bar_, 75, 20 * 4 + 31);
    EXPECT_FALSE(file_->IsOpen);
    EXPECT_EQ(g_OpenMenu, nullptr);
}

TEST_F(MenuBarScreen, OnlyOneMenuOfAllBarsIsOpen) {
    CMenuBar other(0, 300, 1024, 320);
    CPullDownMenu* view = other.AddMenu("View", 150);
    view->AddItem("Standings", 3001);

    Hover(*bar_, 75, 10);
    Hover(*bar_, 225, 10);  // straight to the neighbouring title
    EXPECT_FALSE(file_->IsOpen);
    EXPECT_TRUE(league_->IsOpen);
    Hover(other, 75, 310);  // another bar's title closes it too
    EXPECT_FALSE(league_->IsOpen);
    EXPECT_TRUE(view->IsOpen);
    EXPECT_EQ(g_OpenMenu, view);

    // A bar rebuilt while a menu is open leaves no open menu behind.
    bar_->AddMenu("Teams", 150);
    EXPECT_EQ(g_OpenMenu, nullptr);
    // Closes the other bar's menu, so g_OpenMenu no longer points into `other` once it goes out of
    // scope.
    view->Close();
}

TEST_F(MenuBarScreen, TheWindowedBarNamesTheLeague) {
    ResetLeagueState();
    CopyToFixedBuffer("Heartland League", g_League.Name);
    // A bar 1022 wide shows the league's name right-anchored (anchor 2) at x 1000.
    CMenuBar windowed(0, 0, 1022, 20);
    windowed.Draw();
    const DrawnText* name = screen_.FindText("LEAGUE: Heartland League");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->X, 1000);
    EXPECT_EQ(name->Anchor, 2);
    ResetLeagueState();
}

} // namespace
