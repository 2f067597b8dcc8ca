#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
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

// The notice that opens with the line, as drawn from that line to its
// button, each row once (its shadow is drawn first, in the same letters, a
// pixel or two off),
// joined without blanks: the blanks at a wrap are dropped, so the text does
// not depend on where the rows break.
std::string NoticeWithoutBlanks(const std::vector<DrawnText>& texts, const std::string& firstLine) {
    const auto first = std::find_if(texts.rbegin(), texts.rend(), [&](const DrawnText& t) {
        return t.Text == firstLine;
    });
    if (first == texts.rend()) return {};
    std::string joined;
    const DrawnText* last = nullptr;
    for (auto t = first.base() - 1; t != texts.end() && t->Text != "OK"; ++t) {
        // A shadow lies a pixel or two from its row; two rows alike (a long
        // path of one letter) lie a row apart, and both are read.
        const bool shadow = last != nullptr && last->Text == t->Text && std::abs(last->Y - t->Y) <= 2;
        if (!shadow) joined += t->Text;
        last = &*t;
    }
    std::erase(joined, ' ');
    return joined;
}

// A notice shows a long path whole or with letters of its middle left out
// ("..."), keeping its start and its end.
bool ShowsWholeOrShortenedInMiddle(const std::string& shown, const std::string& text) {
    const std::size_t mark = shown.find("...");
    if (mark == std::string::npos || text.find("...") != std::string::npos) return shown == text;
    const std::string head = shown.substr(0, mark), tail = shown.substr(mark + 3);
    return head.size() + tail.size() < text.size() && text.starts_with(head) && text.ends_with(tail);
}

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
    std::string notice;
    bool noticed = false;
    screen.SetIdleInput([&] {
        if (noticed || !screen.HasText("Export complete !")) return false;
        noticed = true;
        misplaced = screen.TextsOffScreen();
        notice = NoticeWithoutBlanks(screen.Texts(), "Export complete !");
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
    // The file as it was written (names are case-sensitive) and its folder,
    // however long the folder's path and wherever its rows break.
    const std::filesystem::path site = std::filesystem::path(ProgramFolder()) / "site";
    std::string told = "Export complete !The index file is league.htmin " + site.string();
    std::erase(told, ' ');
    EXPECT_TRUE(ShowsWholeOrShortenedInMiddle(notice, told)) << notice << "\n" << told;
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
