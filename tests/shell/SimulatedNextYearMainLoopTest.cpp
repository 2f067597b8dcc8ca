// The main screen of a finished season: "Proceed to Next Year" carries the
// league into its next year, whose preseason must be finished before
// League > Schedule opens the calendar.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "MainLoopFixture.h"
#include "display/ScreenButton.h"
#include "game/InjuryTable.h"
#include "records/FileNames.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/TextHelpers.h"
#include "records/Team.h"
#include "shell/Commands.h"
#include "shell/MainScreen.h"
#include "support/FileErrorLog.h"
#include "support/SimulatedSeason.h"

namespace {

class SimulatedNextYearMainLoopTest : public MainLoopFixture {
protected:
    void SetUp() override {
        MainLoopFixture::SetUp();
        if (IsSkipped()) return;
        if (!CopySimulatedLeagueInto(ProgramFolder())) GTEST_SKIP() << "no simulated season";
    }
    void TearDown() override {
        g_InjuryTypes.DeleteAll();
        MainLoopFixture::TearDown();
    }
    // The finished season's only button, "Proceed to Next Year", clicked;
    // its run may take a while.
    static void ClickProceed(HeadlessDisplay& screen, CMainScreen& main) {
        main.BuildDisplaySelector();
        main.Draw();
        ASSERT_EQ(main.Buttons.GetSize(), 1);
        const CScreenButton& proceed = *main.Buttons[0];
        ASSERT_EQ(proceed.Command, CMD_NEXT_YEAR);
        screen.SetIdleLimit(std::chrono::minutes(5), 1 << 30);
        ClickAndSettle(screen, (proceed.Left + proceed.Right) / 2, (proceed.Top + proceed.Bottom) / 2);
    }
};

TEST_F(SimulatedNextYearMainLoopTest, ProceedToNextYearOpensThePreseasonAndTheScheduleWaitsForIt) {
    HeadlessDisplay& screen = OpenWithDisplay();
    LoadInjuryTable();
    ASSERT_EQ(g_League.SeasonOver, 1);
    const int year = g_League.Year;
    CMainScreen main;
    ClickProceed(screen, main);
    EXPECT_TRUE(screen.HasText("Proceed to Next Year"));
    ChooseMenuItem(screen, 1, 1);  // League > Schedule
    screen.Key(KEY_ENTER);         // closes the notice
    QuitWithEscapes(screen);

    RunMainScreen(main);

    EXPECT_TRUE(screen.HasText("PROCEEDING TO NEXT YEAR"));
    EXPECT_TRUE(screen.HasText("GENERATING ROOKIES"));
    EXPECT_TRUE(screen.HasText("Finish preseason first!"));
    EXPECT_TRUE(screen.HasText("The preseason is underway!"));
    // With the coach system on the coaches are hired before the draft.
    EXPECT_TRUE(screen.HasText(g_League.CoachSystemOn ? "Coaches/Scouts Hiring" : "Amateur Draft"));
    EXPECT_FALSE(screen.HasText("SIMULATING"));
    EXPECT_EQ(g_League.Year, year + 1);
    EXPECT_EQ(g_League.SeasonOver, 0);
    EXPECT_EQ(g_League.InDraft, 1);
    screen.SaveScreen("next-year-preseason");

    // The hiring screen finishes every round on a click on Yes; Escape
    // closes the signing notices, leaves the screen and quits.
    if (!g_League.CoachSystemOn) return;
    g_ScreenCommand = 0;
    main.Draw();
    ASSERT_EQ(main.Buttons.GetSize(), 1);
    const CScreenButton& hiring = *main.Buttons[0];
    screen.ClearTexts();
    ClickAndSettle(screen, (hiring.Left + hiring.Right) / 2, (hiring.Top + hiring.Bottom) / 2);
    ClickAndSettle(screen, 485, 700);  // "Finish all Rounds"
    ClickAndSettle(screen, 435, 460);  // "Are you sure?" Yes
    int escapes = 0;
    screen.SetIdleInput([&] {
        if (++escapes > 400) return false;
        screen.Key(KEY_ESCAPE);
        return true;
    });
    RunMainScreen(main);
    screen.SetIdleInput({});
    EXPECT_TRUE(screen.HasText("SIGN COACHES/SCOUTS"));
    EXPECT_TRUE(screen.HasText("The coaches hiring period is over!"));
    EXPECT_EQ(g_League.InCoachHiring, 0);
    EXPECT_EQ(g_League.CoachHiringRound, 6);
    g_ScreenCommand = 0;
    main.Draw();
    EXPECT_TRUE(screen.HasText(g_League.InFreeAgency ? "Free Agent Draft" : "Amateur Draft"));
}

// The new season tells a human manager what his team lacks, once, and not
// only when the first run stops on it.
TEST_F(SimulatedNextYearMainLoopTest, AManagerWithoutAStarterIsToldAsTheNewSeasonOpens) {
    HeadlessDisplay& screen = OpenWithDisplay();
    LoadInjuryTable();
    ASSERT_EQ(g_League.SeasonOver, 1);
    // The only human-managed team, without a rotation.
    for (int n = 1; n <= g_League.ValidTeamCount(); ++n) {
        CTeam team;
        team.Load(n);
        team.IsHumanControlled = n == 2 ? 1 : 0;
        if (n == 2)
            for (std::uint16_t& starter : team.Rotation) starter = 0;
        team.Save(n);
    }
    CTeam managed;
    managed.Load(2);
    const std::string lacks = ReadFixedBuffer(managed.Name) + " lacks for the new season:";

    CMainScreen main;
    ClickProceed(screen, main);
    int told = 0;
    bool quit = false;
    std::vector<std::string> offScreen;
    std::string what;
    screen.SetIdleInput([&] {
        bool notice = false;
        for (const HeadlessDisplay::PlacedText& t : screen.VisibleTexts()) notice = notice || t.Drawn.Text == lacks;
        if (notice) {
            ++told;
            for (const HeadlessDisplay::PlacedText& t : screen.VisibleTexts())
                if (t.Drawn.Text.find("starting pitcher") != std::string::npos) what = t.Drawn.Text;
            offScreen = screen.TextsOffScreen();
            screen.SaveScreen("season-opening-notice");
            screen.Key(KEY_ENTER);
            screen.ClearTexts();
            return true;
        }
        if (quit) return false;
        quit = true;
        QuitWithEscapes(screen);
        return true;
    });
    RunMainScreen(main);
    screen.SetIdleInput({});

    EXPECT_EQ(told, 1);
    EXPECT_NE(what.find("no starting pitcher"), std::string::npos) << what;
    EXPECT_EQ(offScreen, std::vector<std::string>{});
    EXPECT_EQ(g_League.SeasonOver, 0);
}

// A change of year that cannot be committed (a folder where "retired.dat"
// goes) is told, the file named by the file layer; the league is read again from its
// folder, so it stands at the end of its season, ready to proceed again.
TEST_F(SimulatedNextYearMainLoopTest, AChangeOfYearThatCannotBeSavedIsToldAndTheSeasonStaysOver) {
    HeadlessDisplay& screen = OpenWithDisplay();
    LoadInjuryTable();
    ASSERT_EQ(g_League.SeasonOver, 1);
    const int year = g_League.Year;
    const std::filesystem::path retired = std::filesystem::path(LeagueFolderPath()) / fname::kRetired;
    std::filesystem::remove(retired);
    std::filesystem::create_directory(retired);

    CMainScreen main;
    ClickProceed(screen, main);
    FileErrorLog errors;  // the program shows each in a notice
    bool told = false, quit = false;
    screen.SetIdleInput([&] {
        for (const HeadlessDisplay::PlacedText& t : screen.VisibleTexts()) {
            told = told || t.Drawn.Text == "The new year could not be saved.";
        }
        if (!told && !quit) {
            screen.Key(KEY_ENTER);
            return true;
        }
        if (quit) return false;
        quit = true;
        screen.Key(KEY_ENTER);
        QuitWithEscapes(screen);
        return true;
    });
    RunMainScreen(main);
    screen.SetIdleInput({});

    EXPECT_TRUE(errors.Mentions(fname::kRetired));
    EXPECT_TRUE(told);
    EXPECT_EQ(g_League.Year, year);
    EXPECT_EQ(g_League.SeasonOver, 1);
    g_ScreenCommand = 0;
    main.BuildDisplaySelector();
    main.Draw();
    ASSERT_EQ(main.Buttons.GetSize(), 1);
    EXPECT_EQ(main.Buttons[0]->Command, CMD_NEXT_YEAR);
}

} // namespace
