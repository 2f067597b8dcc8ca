// File > Create New League from the main screen of the whole program.
#include <gtest/gtest.h>

#include <filesystem>

#include "MainLoopFixture.h"
#include "display/Input.h"
#include "records/FileNames.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/TextHelpers.h"
#include "shell/MainScreen.h"

namespace {

namespace fs = std::filesystem;

class NewLeagueMainLoopTest : public MainLoopFixture {};

TEST_F(NewLeagueMainLoopTest, CareerLeagueFromTheFileMenuBecomesTheOpenLeague) {
    const fs::path built = BuiltProgramFolder();
    fs::copy(built / fname::kCreateFolder, fs::path(ProgramFolder()) / fname::kCreateFolder,
             fs::copy_options::recursive);
    HeadlessDisplay& screen = OpenWithDisplay();
    ChooseMenuItem(screen, 0, 2);             // File > "Create New League"
    ClickAndSettle(screen, 330, 420);         // "League Name:"
    screen.Type("Fresh Start");
    screen.Key(KEY_ENTER);
    ClickAndSettle(screen, 430, 500);         // "GENERATE LEAGUE"
    screen.Key(KEY_ESCAPE);                   // "Start league with a draft ?": only its Yes releases the players
    QuitWithEscapes(screen);
    CMainScreen main;
    RunMainScreen(main);

    EXPECT_TRUE(screen.HasText("CREATE NEW LEAGUE"));
    EXPECT_EQ(g_LeagueFolder, "Fresh Start.lg");
    EXPECT_TRUE(fs::is_regular_file(fs::path(ProgramFolder()) / "Fresh Start.lg" / fname::kLeague));
    EXPECT_TRUE(screen.HasText("Fresh Start STANDINGS"));
    EXPECT_TRUE(screen.HasText("Start league with a draft ?"));
    EXPECT_EQ(g_League.InitialDraft, 0);  // Escape kept the teams as generated
}

} // namespace
