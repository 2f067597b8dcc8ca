#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "MainLoopFixture.h"
#include "display/Input.h"
#include "platform/FileErrors.h"
#include "platform/Files.h"
#include "records/League.h"
#include "records/TextHelpers.h"
#include "shell/MainMenu.h"
#include "shell/Program.h"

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

// A site folder that takes no page (the disk fills as the first page is
// saved): one notice says so, with the page and the reason, instead of one
// notice per page.
TEST_F(HtmlExportMainLoopTest, AFolderThatTakesNoPageIsToldInOneNotice) {
    HeadlessDisplay& screen = OpenWithDisplay();
    ShowFileErrors();
    std::filesystem::create_directory(std::filesystem::path(ProgramFolder()) / "site");
    plat::SetFileOpenTap([](const std::string& path, bool forWriting) {
        if (forWriting && path.find("/site/") != std::string::npos) plat::FailFileWritesFromNth(1);
    });
    BuildMainMenu();
    ChooseMenuItem(screen, 1, ItemIndex(1, "Master HTML Export"));
    ClickAndSettle(screen, 510, 597);  // "CONTINUE"
    // The notice, once: the disk has room again from then on.
    bool answered = false;
    screen.SetIdleInput([&] {
        if (answered || !screen.HasText("Export incomplete !")) return false;
        answered = true;
        plat::SetFileOpenTap({});
        plat::FailNthFileWrite(0);
        screen.Key(KEY_ENTER);
        QuitWithEscapes(screen);
        return true;
    });
    CMainScreen main;
    RunMainScreen(main);
    screen.SetIdleInput({});
    plat::SetFileOpenTap({});
    plat::FailNthFileWrite(0);
    plat::SetFileErrorReporter({});
    EXPECT_TRUE(screen.HasText(std::strerror(ENOSPC)));
    for (const DrawnText& t : screen.Texts()) EXPECT_FALSE(t.Text.starts_with("Could not save ")) << t.Text;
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
