// File > Create New League from the main screen of the whole program.
#include <gtest/gtest.h>

#include <filesystem>

#include "ShippedLeague.h"
#include "display/Input.h"
#include "display/MenuBar.h"
#include "records/FileNames.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/TextHelpers.h"
#include "shell/MainScreen.h"

namespace {

namespace fs = std::filesystem;

class NewLeagueMainLoopTest : public ShippedLeagueFixture {
protected:
    void TearDown() override {
        delete g_MenuBar;
        g_MenuBar = nullptr;
        ShippedLeagueFixture::TearDown();
    }
    // A click, then a move the same pass takes, so the next scripted key is
    // read by the next box.
    static void ClickAndSettle(HeadlessDisplay& screen, int x, int y) {
        screen.Click(x, y);
        screen.MoveMouse(x, y);
    }
};

TEST_F(NewLeagueMainLoopTest, CareerLeagueFromTheFileMenuBecomesTheOpenLeague) {
    const fs::path built = BuiltProgramFolder();
    fs::copy(built / fname::kCreateFolder, fs::path(ProgramFolder()) / fname::kCreateFolder,
             fs::copy_options::recursive);
    HeadlessDisplay& screen = OpenWithDisplay();
    screen.MoveMouse(78, 30);                 // the File menu
    ClickAndSettle(screen, 78, 22 + 18 * 3 + 9);  // "Create New League"
    ClickAndSettle(screen, 330, 420);         // "League Name:"
    screen.Type("Fresh Start");
    screen.Key(KEY_ENTER);
    ClickAndSettle(screen, 430, 500);         // "GENERATE LEAGUE"
    screen.Key(KEY_ESCAPE);
    screen.Key(KEY_ESCAPE);                   // quit, answered Yes
    CMainScreen main;
    main.BuildDisplaySelector();
    main.Draw();
    main.RunMainLoop();

    EXPECT_TRUE(screen.HasText("CREATE NEW LEAGUE"));
    EXPECT_EQ(g_LeagueFolder, "Fresh Start.lg");
    EXPECT_TRUE(fs::is_regular_file(fs::path(ProgramFolder()) / "Fresh Start.lg" / fname::kLeague));
    EXPECT_TRUE(screen.HasText("Fresh Start STANDINGS"));
}

} // namespace
