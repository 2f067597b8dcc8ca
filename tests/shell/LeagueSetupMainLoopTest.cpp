// The whole program as a commissioner starts a custom league: File > Create
// New League (Custom), League > League Setup, League Setup > Edit Schedule,
// "Generate Schedule", then League > Schedule shows the new schedule's games.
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

class LeagueSetupMainLoopTest : public MainLoopFixture {
protected:
    void TearDown() override {
        plat::SetIdleHandler({});
        g_InjuryTypes.DeleteAll();
        MainLoopFixture::TearDown();
    }

    static int ItemIndex(int menu, const std::string& text) {
        const CPullDownMenu& m = *g_MenuBar->Menus[menu];
        for (int i = 0; i < m.Items.GetSize(); ++i)
            if (m.Items[i]->Text == text) return i;
        ADD_FAILURE() << "no item " << text;
        return 0;
    }
};

TEST_F(LeagueSetupMainLoopTest, CustomLeagueGetsItsScheduleFromLeagueSetup) {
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

    screen.SetIdleLimit(std::chrono::seconds(30), 1 << 30);
    int stage = 0;
    bool sawSetup = false;
    bool sawGames = false;
    plat::SetIdleHandler([&] {
        if (stage == 0 && screen.HasText("Setup Test STANDINGS")) {
            stage = 1;
            ChooseMenuItem(screen, 1, ItemIndex(1, "League Setup"));
            ChooseMenuItem(screen, 3, 5);      // League Setup > "Run Computer Manager"
            ChooseMenuItem(screen, 3, 1);      // League Setup > "Edit Schedule"
            ClickAndSettle(screen, 110, 730);  // "Generate Schedule"
            ClickAndSettle(screen, 510, 487);  // "CONTINUE"
            screen.Key(KEY_ESCAPE);            // leaves the editor and League Setup
            ChooseMenuItem(screen, 1, 1);      // League > "Schedule"
        } else if (stage == 1 && g_League.NextGameId > 1) {
            // The calendar shows the new schedule's first day, or, while the new
            // league's fantasy draft is still to be held, says the preseason comes first.
            stage = 2;
            sawSetup = screen.HasText("League Options:") && screen.HasText("GENERATE SCHEDULE");
            sawGames = g_League.InitialDraft
                           ? screen.HasText("Finish preseason first!")
                           : screen.HasText("Displayed date :  Thursday, 4/1/2001") && screen.HasText("Sim");
            screen.ClearTexts();
            screen.Key(KEY_ESCAPE);  // leaves the calendar
            QuitWithEscapes(screen);
        }
    });
    CMainScreen main;
    RunMainScreen(main);
    plat::SetIdleHandler({});

    EXPECT_EQ(stage, 2);
    EXPECT_EQ(g_LeagueFolder, "Setup Test.lg");
    EXPECT_TRUE(sawSetup);
    ASSERT_EQ(g_League.TeamCount, 16);
    EXPECT_EQ(g_League.GamesPerTeam, 162);

    // The calendar showed the first day's games of the new schedule (or waits for the draft).
    EXPECT_TRUE(sawGames);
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
