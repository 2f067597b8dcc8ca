// The main screen of a finished season: "Proceed to Next Year" carries the
// league into its next year, whose preseason must be finished before
// League > Schedule opens the calendar.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "MainLoopFixture.h"
#include "display/ScreenButton.h"
#include "game/InjuryTable.h"
#include "records/League.h"
#include "shell/Commands.h"
#include "shell/MainScreen.h"
#include "support/SimulatedSeason.h"

namespace {

class SimulatedNextYearMainLoopTest : public MainLoopFixture {
protected:
    void SetUp() override {
        MainLoopFixture::SetUp();
        if (IsSkipped()) return;
        const std::string& season = SimulatedSeasonFolder();
        if (season.empty()) GTEST_SKIP() << "no simulated season";
        namespace fs = std::filesystem;
        const fs::path league = fs::path(ProgramFolder()) / fname::kFallbackLeague;
        fs::remove_all(league);
        fs::copy(fs::path(season) / fname::kFallbackLeague, league, fs::copy_options::recursive);
    }
    void TearDown() override {
        g_InjuryTypes.DeleteAll();
        MainLoopFixture::TearDown();
    }
};

TEST_F(SimulatedNextYearMainLoopTest, ProceedToNextYearOpensThePreseasonAndTheScheduleWaitsForIt) {
    HeadlessDisplay& screen = OpenWithDisplay();
    LoadInjuryTable();
    ASSERT_EQ(g_League.SeasonOver, 1);
    const int year = g_League.Year;
    CMainScreen main;
    main.BuildDisplaySelector();
    main.Draw();
    ASSERT_EQ(main.Buttons.GetSize(), 1);
    const CScreenButton& proceed = *main.Buttons[0];
    ASSERT_EQ(proceed.Command, CMD_NEXT_YEAR);
    EXPECT_TRUE(screen.HasText("Proceed to Next Year"));
    screen.SetIdleLimit(std::chrono::minutes(5), 1 << 30);
    ClickAndSettle(screen, (proceed.Left + proceed.Right) / 2, (proceed.Top + proceed.Bottom) / 2);
    ChooseMenuItem(screen, 1, 1);  // League > Schedule
    screen.Key(KEY_ENTER);         // closes the notice
    QuitWithEscapes(screen);

    RunMainScreen(main);

    EXPECT_TRUE(screen.HasText("PROCEEDING TO NEXT YEAR"));
    EXPECT_TRUE(screen.HasText("GENERATING ROOKIES"));
    EXPECT_TRUE(screen.HasText("Finish preseason first!"));
    EXPECT_TRUE(screen.HasText("The preseason is underway!"));
    EXPECT_TRUE(screen.HasText("Amateur Draft"));
    EXPECT_FALSE(screen.HasText("SIMULATING"));
    EXPECT_EQ(g_League.Year, year + 1);
    EXPECT_EQ(g_League.SeasonOver, 0);
    EXPECT_EQ(g_League.InDraft, 1);
    screen.SaveScreen("next-year-preseason");
}

} // namespace
