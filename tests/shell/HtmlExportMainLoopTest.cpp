#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "MainLoopFixture.h"
#include "display/Input.h"
#include "records/League.h"
#include "records/TextHelpers.h"
#include "shell/MainMenu.h"

namespace {

class HtmlExportMainLoopTest : public MainLoopFixture {
protected:
    void TearDown() override {
        for (std::uint8_t* flag : {&g_League.IncludeTeamNews, &g_League.IncludeTeamReports,
                                   &g_League.IncludeBattingReport, &g_League.IncludePitchingReport,
                                   &g_League.IncludeFieldingReport})
            *flag = 1;
        MainLoopFixture::TearDown();
    }
};

// League > "Master HTML Export": the options, CONTINUE, yes to the missing
// folder, and the site is in the program folder's "site" with the closing
// notice shown.
TEST_F(HtmlExportMainLoopTest, TheMenuCommandWritesTheSite) {
    HeadlessDisplay& screen = OpenWithDisplay();
    // The team pages alone keep the test short.
    for (std::uint8_t* flag : {&g_League.IncludeTeamNews, &g_League.IncludeTeamReports, &g_League.IncludeBattingReport,
                               &g_League.IncludePitchingReport, &g_League.IncludeFieldingReport})
        *flag = 0;
    BuildMainMenu();
    ChooseMenuItem(screen, 1, ItemIndex(1, "Master HTML Export"));
    ClickAndSettle(screen, 510, 597);  // "CONTINUE"
    screen.Key(KEY_ENTER);             // "Couldn't find folder !" "Create it?" Yes
    // The closing notice, looked at before Enter closes it (its lines are
    // drawn inside the window).
    std::vector<std::string> misplaced;
    bool noticed = false;
    screen.SetIdleInput([&] {
        if (noticed || !screen.HasText("Export complete !")) return false;
        noticed = true;
        misplaced = screen.TextsOffScreen();
        screen.SaveScreen("site-export-complete");
        screen.Key(KEY_ENTER);
        QuitWithEscapes(screen);
        return true;
    });
    CMainScreen main;
    RunMainScreen(main);
    screen.SetIdleInput({});
    EXPECT_TRUE(noticed);
    EXPECT_EQ(misplaced, std::vector<std::string>{});
    EXPECT_TRUE(screen.HasText("MASTER HTML EXPORT OPTIONS"));
    EXPECT_TRUE(screen.HasText("Couldn't find folder !"));
    EXPECT_TRUE(screen.HasText("GENERATING REPORTS"));
    // The file as it was written (names are case-sensitive) and its folder.
    const std::filesystem::path site = std::filesystem::path(ProgramFolder()) / "site";
    EXPECT_TRUE(screen.HasText("The index file is league.htm"));
    EXPECT_TRUE(screen.HasText("in " + site.string()));
    EXPECT_TRUE(std::filesystem::exists(site / "league.htm"));
    EXPECT_TRUE(std::filesystem::exists(site / "team1.htm"));
    EXPECT_EQ(ReadFixedBuffer(g_League.HtmlFolder), "site/");
}

// Cancel leaves without a page.
TEST_F(HtmlExportMainLoopTest, CancelWritesNothing) {
    HeadlessDisplay& screen = OpenWithDisplay();
    BuildMainMenu();
    ChooseMenuItem(screen, 1, ItemIndex(1, "Master HTML Export"));
    ClickAndSettle(screen, 510, 625);  // "Cancel"
    QuitWithEscapes(screen);
    CMainScreen main;
    RunMainScreen(main);
    EXPECT_TRUE(screen.HasText("MASTER HTML EXPORT OPTIONS"));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(ProgramFolder()) / "site"));
}

} // namespace
