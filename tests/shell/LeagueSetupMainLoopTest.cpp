// The whole program as a commissioner starts a custom league: File > Create
// New League (Custom), the fantasy draft finished by the computer, League >
// League Setup, League Setup > Edit Schedule, "Generate Schedule", then
// League > Schedule shows the new schedule's games and a week is simulated.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "MainLoopFixture.h"
#include "game/InjuryTable.h"
#include "platform/Input.h"
#include "records/FileNames.h"
#include "records/League.h"
#include "records/ScheduleDay.h"
#include "records/Team.h"
#include "shell/MainScreen.h"

namespace {

namespace fs = std::filesystem;

class LeagueSetupMainLoopTest : public PlayingMainLoopFixture {};

TEST_F(LeagueSetupMainLoopTest, CustomLeagueDraftsGetsItsScheduleFromLeagueSetupAndPlaysItsFirstWeek) {
    const fs::path built = BuiltProgramFolder();
    fs::copy(built / fname::kCreateFolder, fs::path(ProgramFolder()) / fname::kCreateFolder,
             fs::copy_options::recursive);
    for (const char* name : {fname::kCities, fname::kLastNames, fname::kFirstNames, fname::kEras})
        fs::copy_file(built / name, fs::path(ProgramFolder()) / name);
    HeadlessDisplay& screen = OpenWithDisplay();
    LoadInjuryTable();

    ChooseMenuItem(screen, 0, 2);      // File > "Create New League"
    ClickAndSettle(screen, 495, 190);  // "Custom League"
    ClickAndSettle(screen, 450, 490);  // "Players:" Fictional Players
    ClickAndSettle(screen, 415, 595);  // "League Name:"
    screen.Type("Setup Test");
    screen.Key(KEY_ENTER);
    ClickAndSettle(screen, 510, 655);  // "GENERATE LEAGUE"
    screen.Key(KEY_ENTER);             // "Now generate a schedule. Please go to" ...

    screen.SetIdleLimit(std::chrono::minutes(10), 1 << 30);
    int stage = 0;
    int firstDay = 0;
    bool hiringStarted = false;
    bool backFromHiring = false;
    bool sawSetup = false;
    bool sawGames = false;
    plat::SetIdleHandler([&] {
        if (stage == 0 && !hiringStarted && g_League.InCoachHiring && screen.HasText("Setup Test STANDINGS")) {
            // The new league's coach hiring comes first: the hiring screen
            // finishes every round.
            hiringStarted = true;
            screen.ClearTexts();
            ClickAndSettle(screen, 510, 702);  // "Coaches/Scouts Hiring"
            ClickAndSettle(screen, 485, 700);  // "Finish all Rounds"
            ClickAndSettle(screen, 435, 460);  // "Are you sure?" Yes
        } else if (stage == 0 && hiringStarted && !backFromHiring) {
            // Escape closes the signing notices and leaves the screen, until
            // the main screen is drawn again.
            if (!g_League.InCoachHiring && screen.HasText("Setup Test STANDINGS")) {
                backFromHiring = true;
            } else {
                screen.ClearTexts();
                screen.Key(KEY_ESCAPE);
            }
        } else if (stage == 0 && screen.HasText("Setup Test STANDINGS") && !g_League.InCoachHiring) {
            stage = 1;
            ChooseMenuItem(screen, 1, ItemIndex(1, "Initial Draft"));
            ClickAndSettle(screen, 925, 725);  // "CONTINUE DRAFT"
            ClickAndSettle(screen, 433, 725);  // "Computer finish Draft"
            ClickAndSettle(screen, 435, 460);  // "Are you sure ?" Yes
            ClickAndSettle(screen, 585, 460);  // "Fill each team's minor leagues" No
            screen.Key(KEY_ESCAPE);            // leaves the draft
        } else if (stage == 1 && !g_League.InitialDraft) {
            stage = 2;
            ChooseMenuItem(screen, 1, ItemIndex(1, "League Setup"));
            GenerateScheduleFromLeagueSetup(screen);
            ChooseMenuItem(screen, 1, 1);      // League > "Schedule"
        } else if (stage == 2 && g_League.NextGameId > 1 && screen.HasText("Sim")) {
            // The calendar shows the new schedule's first day; a week is simulated.
            stage = 3;
            sawSetup = screen.HasText("League Options:") && screen.HasText("GENERATE SCHEDULE");
            sawGames = screen.HasText("Displayed date :  Thursday, 4/1/2001");
            firstDay = g_League.CurrentDay;
            TurnOffJumpIns();
            g_League.NoticeInjuries = 0;
            ChooseMenuItem(screen, 3, 1);  // Simulate > "Simulate WEEK"
        } else if (stage == 3 && g_League.CurrentDay > firstDay && g_League.Weekday == 1) {
            stage = 4;
            QuitAfterTheWeek(screen);
        }
    });
    CMainScreen main;
    RunMainScreen(main);
    plat::SetIdleHandler({});

    EXPECT_EQ(stage, 4);
    EXPECT_EQ(g_LeagueFolder, "Setup Test.lg");
    EXPECT_TRUE(sawSetup);
    ASSERT_EQ(g_League.TeamCount, 16);
    EXPECT_EQ(g_League.GamesPerTeam, 162);

    // The calendar showed the first day's games of the new schedule, and the
    // first week was played.
    EXPECT_TRUE(sawGames);
    EXPECT_EQ(g_League.InitialDraft, 0);
    // The run ends with the week: the league stands on a Monday.
    EXPECT_GT(g_League.CurrentDay, firstDay);
    EXPECT_EQ(g_League.Weekday, 1);
    int played = 0;
    for (int d = firstDay; d < g_League.CurrentDay; ++d) {
        CScheduleDay day;
        day.Load(d);
        for (const CGameSlot& slot : day.Games) {
            if (slot.GameId == 0 || slot.GameId == GAME_KEY_ALL_STAR) continue;
            EXPECT_EQ(slot.Played, 1) << "day " << d;
            ++played;
        }
    }
    EXPECT_GT(played, 0);
    int games = 0;
    for (int d = 1; d <= kDaysPerYear; ++d) {
        CScheduleDay day;
        day.Load(d);
        for (const CGameSlot& slot : day.Games)
            if (slot.GameId != 0 && slot.GameId != GAME_KEY_ALL_STAR) ++games;
    }
    EXPECT_EQ(games, 16 * 162 / 2);
}

} // namespace
