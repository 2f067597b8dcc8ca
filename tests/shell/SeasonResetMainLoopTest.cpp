// The main screen's season commands on a shipped league: "RESET SEASON" of a
// finished replay league replays it from its opening day, and "Spring
// Training" can be cancelled so that a new year starts.
#include <gtest/gtest.h>

#include "MainLoopFixture.h"
#include "display/ScreenButton.h"
#include "records/League.h"
#include "records/ScheduleDay.h"
#include "shell/Commands.h"
#include "shell/MainScreen.h"

namespace {

class SeasonResetMainLoopTest : public MainLoopFixture {
protected:
    // Clicks the phase button of the main screen, then runs the loop with
    // the rest of the script.
    void ClickPhaseButton(HeadlessDisplay& screen, CMainScreen& main, int command) {
        main.BuildDisplaySelector();
        main.Draw();
        ASSERT_EQ(main.Buttons.GetSize(), 1);
        const CScreenButton& button = *main.Buttons[0];
        ASSERT_EQ(button.Command, command);
        ClickAndSettle(screen, (button.Left + button.Right) / 2, (button.Top + button.Bottom) / 2);
    }
};

TEST_F(SeasonResetMainLoopTest, ResetSeasonReplaysTheSeasonFromItsOpeningDay) {
    HeadlessDisplay& screen = OpenWithDisplay();
    const int opening = g_League.SeasonStartDay;
    CScheduleDay day;
    day.Load(opening);
    int slot = 0;
    while (slot < kGameSlotsPerDay && day.Games[slot].GameId == 0) ++slot;
    ASSERT_LT(slot, kGameSlotsPerDay);
    day.Games[slot].Played = 1;
    day.Games[slot].HomeRuns = 7;
    day.Save(opening);
    g_League.ReplayMode = 1;
    g_League.SeasonOver = 1;
    g_League.CurrentDay = 300;
    g_League.Month = 10;
    const int year = g_League.Year;
    CMainScreen main;
    ClickPhaseButton(screen, main, CMD_RESET_SEASON);
    QuitWithEscapes(screen);

    RunMainScreen(main);

    EXPECT_TRUE(screen.HasText("Resetting..."));
    EXPECT_EQ(g_League.SeasonOver, 0);
    EXPECT_EQ(g_League.CurrentDay, opening);
    EXPECT_EQ(g_League.Year, year);
    day.Load(opening);
    EXPECT_EQ(day.Games[slot].Played, 0);
    EXPECT_EQ(day.Games[slot].HomeRuns, 0);
    CLeague saved;
    saved.Load();
    EXPECT_EQ(saved.CurrentDay, opening);
}

TEST_F(SeasonResetMainLoopTest, SpringTrainingCanBeCancelledToStartTheSeason) {
    HeadlessDisplay& screen = OpenWithDisplay();
    g_League.SpringTrainingOpen = 1;
    CMainScreen main;
    ClickPhaseButton(screen, main, CMD_SPRING_TRAINING);
    ClickAndSettle(screen, 855, 701);  // "Cancel Spring Training" on the training plan screen
    ClickAndSettle(screen, 435, 460);  // "ARE YOU SURE?" Yes
    QuitWithEscapes(screen);

    RunMainScreen(main);

    EXPECT_TRUE(screen.HasText("SPRING TRAINING"));
    EXPECT_TRUE(screen.HasText("ARE YOU SURE?"));
    EXPECT_EQ(g_League.SpringTrainingOpen, 0);
    CLeague saved;
    saved.Load();
    EXPECT_EQ(saved.SpringTrainingOpen, 0);
}

} // namespace
