/*
 * Tests the main screen. CurrentPhaseHint turns the league's phase flags into a hint, a button
 * caption and a command. Draw places the title, the date, the display label and one phase button.
 * The standings view selector is built from the sub-leagues. TearDown deletes g_MenuBar because
 * ChangeView leaves a bar built.
 */
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "display/MenuBar.h"
#include "display/ScreenButton.h"
#include "shell/Commands.h"
#include "shell/MainScreen.h"
#include "shell/Standings.h"

namespace {

class MainScreenTest : public ShellFixture {
protected:
    void TearDown() override {
        delete g_MenuBar;
        g_MenuBar = nullptr;
        ShellFixture::TearDown();
    }
};

TEST_F(MainScreenTest, PhaseHintTakesTheFirstMatchingRow) {
    struct Case {
        std::uint8_t coachHiring, coachSystem, seasonOver, replay, initialDraft, freeAgency, draft, spring;
        const char* hint;
        const char* caption;
        int command;
    };
    // The rows go from highest priority to lowest, and each row also sets a flag of a later row,
    // so the first match wins. For example, initial draft beats free agency, and free agency beats
    // the draft. Coach hiring only wins together with the coach system. With every flag off, the
    // result is null texts and command 0.
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, 0, 0, "The preseason is underway!", "Coaches/Scouts Hiring", CMD_PERSONNEL},
        {1, 0, 1, 0, 0, 0, 0, 0, "The season is over!", "Proceed to Next Year", CMD_NEXT_YEAR},
        {0, 0, 1, 1, 0, 0, 0, 0, "The season is over!", "RESET SEASON", CMD_RESET_SEASON},
        {0, 0, 0, 0, 1, 1, 0, 0, "Fill your rosters!", "Continue Fantasy Draft", CMD_INITIAL_DRAFT},
        {0, 0, 0, 0, 0, 1, 1, 0, "The preseason is underway!", "Free Agent Draft", CMD_PERSONNEL},
        {0, 0, 0, 0, 0, 0, 1, 1, "The preseason is underway!", "Amateur Draft", CMD_PERSONNEL},
        {0, 0, 0, 0, 0, 0, 0, 1, "The preseason is underway!", "Spring Training", CMD_SPRING_TRAINING},
        {0, 0, 0, 0, 0, 0, 0, 0, nullptr, nullptr, 0},
    };
    for (const Case& c : cases) {
        g_League.InCoachHiring = c.coachHiring;
        g_League.CoachSystemOn = c.coachSystem;
        g_League.SeasonOver = c.seasonOver;
        g_League.ReplayMode = c.replay;
        g_League.InitialDraft = c.initialDraft;
        g_League.InFreeAgency = c.freeAgency;
        g_League.InDraft = c.draft;
        g_League.SpringTrainingOpen = c.spring;
        const PhaseHint phase = CurrentPhaseHint();
        EXPECT_STREQ(phase.hint, c.hint);
        EXPECT_STREQ(phase.caption, c.caption);
        EXPECT_EQ(phase.command, c.command);
    }
}

TEST_F(MainScreenTest, DrawShowsTitleDateSelectorAndPhaseButton) {
    auto& screen = StartDisplay();
    CopyToFixedBuffer("Test League", g_League.Name);
    NameSubLeague(0, "American League", "AL");
    AddDivision(0, 0, "East", {{1, 3, 2, "Boston"}});
    g_League.Month = 5;
    g_League.Day = 4;
    g_League.Weekday = 3;
    // Season over together with replay mode matches the third row of the phase table. That gives
    // the single button RESET SEASON.
    g_League.SeasonOver = 1;
    g_League.ReplayMode = 1;
    CMainScreen main;
    main.BuildDisplaySelector();
    main.Draw();

    const DrawnText* title = screen.FindText("Test League STANDINGS");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->X, 35);
    EXPECT_EQ(title->Y, 62);
    // Month 5, day 4 and weekday 3 produce "DATE: Wednesday, 5/4/2001".
    const DrawnText* date = screen.FindText("DATE: Wednesday, 5/4/2001");
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->X, 540);
    const DrawnText* display = screen.FindText("DISPLAY:");
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->X, 850);
    EXPECT_EQ(display->Y, 71);
    EXPECT_TRUE(screen.HasText("The season is over!"));
    ASSERT_EQ(main.Buttons.GetSize(), 1);
    EXPECT_EQ(main.Buttons[0]->Command, CMD_RESET_SEASON);
    EXPECT_EQ(main.Buttons[0]->Left, 370);
    EXPECT_EQ(main.Buttons[0]->Bottom, 720);

    // One sub-league: no entry for a second one.
    ASSERT_TRUE(main.Selector);
    const CPullDownMenu& selector = *main.Selector->Menus[0];
    // With a single sub-league, the selector has three items: Standard, its expanded view named
    // with the short name "AL", and Wildcard. The Wildcard command is the view base plus
    // STANDINGS_WILDCARD.
    ASSERT_EQ(selector.Items.GetSize(), 3);
    EXPECT_EQ(selector.Items[1]->Text, "AL expanded");
    EXPECT_EQ(selector.Items[2]->Command, CMD_STANDINGS_VIEW_BASE + STANDINGS_WILDCARD);

    // ChangeView retitles the selector's menu with the chosen view's name and leaves g_MenuBar
    // built.
    main.ChangeView(STANDINGS_EXPANDED_FIRST);
    EXPECT_EQ(main.Selector->Menus[0]->Title, "AL expanded");
    ASSERT_NE(g_MenuBar, nullptr);  // rebuilt with the selector
}

} // namespace
