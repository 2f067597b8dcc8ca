#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "HistoryScreenFixture.h"
#include "display/PrintDialog.h"
#include "history/screens/LeagueHistoryScreen.h"
#include "platform/Printing.h"
#include "records/LeaguePaths.h"

namespace {

class LeagueHistoryScreenTest : public HistoryScreenTest {
protected:
    static void WriteNews(const std::string& name, const std::string& text) {
        std::ofstream(LeagueSubPath(fname::kNewsFolder, name)) << text;
    }
    // The section menu: title at (435, 155), items 17 high below it.
    void ChooseSection(int item) {
        const int y = 155 + 17 * (item + 1) + 8;
        Screen().MoveMouse(510, 163);
        Screen().MoveMouse(510, y);
        ClickAndSettle(510, y);
    }
};

// Each section loads its file in the page, from its first line.
TEST_F(LeagueHistoryScreenTest, EverySectionShowsItsFile) {
    if (!Loaded()) return;
    const char* files[] = {"lhistory.txt", "lnohit.txt", "l3hr.txt", "l6h.txt", "l15k.txt", "l50hr.txt", "l20w.txt"};
    for (int i = 0; i < 7; ++i) WriteNews(files[i], "1 Line of section " + std::to_string(i + 1) + "\n");
    CLeagueHistoryScreen screen;
    EXPECT_TRUE(Screen().HasText("LEAGUE HISTORY"));
    EXPECT_TRUE(Screen().HasText("Select Section"));
    EXPECT_TRUE(Screen().HasText(" Line of section 1 "));
    for (int section = 1; section <= 7; ++section) {
        screen.ShowSection(section);
        ASSERT_GE(screen.Page->Count(), 1);
        EXPECT_EQ(screen.Page->Lines.GetAt(0)->Text, "1 Line of section " + std::to_string(section) + "\n") << section;
    }
    screen.ShowSection(0);  // the separator
    EXPECT_EQ(screen.Page->Lines.GetAt(0)->Text, "1 Line of section 7\n");
}

// The board is written afresh each time it is chosen, under the wait box.
TEST_F(LeagueHistoryScreenTest, CareerLeadersBoardIsWrittenWhenChosen) {
    if (!Loaded()) return;
    std::filesystem::remove(LeagueSubPath(fname::kNewsFolder, "report.txt"));
    ChooseSection(8);  // "Career Leaders Board"
    Screen().Key(KEY_ESCAPE);
    {
        CLeagueHistoryScreen screen;
        screen.Run();
        EXPECT_EQ(g_ScreenCommand, 0);
        ASSERT_GE(screen.Page->Count(), 1);
        EXPECT_EQ(screen.Page->Lines.GetAt(0)->Text, "2  Career Batting Leaders \n");
    }
    EXPECT_TRUE(Screen().HasText("Reading retired players..."));
    EXPECT_TRUE(Screen().HasText("  BATTING AVG TOP 25 (Minimum 2000 AB) "));
    Screen().SaveScreen("league-history-career-leaders");
}

TEST_F(LeagueHistoryScreenTest, HtmlExportWritesThePage) {
    if (!Loaded()) return;
    WriteNews("lhistory.txt", "1 The 2001 season\n");
    std::filesystem::create_directories(ExportFolderPath());
    ClickAndSettle(645, 632);  // "HTML Export"
    Screen().Type("history");
    Screen().Key(KEY_ENTER);
    Screen().Key(KEY_ENTER);  // the notice that it is saved
    Screen().Key(KEY_ESCAPE);
    CLeagueHistoryScreen screen;
    screen.Run();
    const std::string page = ReadWholeFile(ExportPath("history.htm"));
    EXPECT_NE(page.find("The 2001 season"), std::string::npos);
}

// Print, as a PDF: the section shown and its scroll stay as they were.
TEST_F(LeagueHistoryScreenTest, PrintSavesThePage) {
    if (!Loaded()) return;
    WriteNews("lhistory.txt", "1 The 2001 season\n");
    std::filesystem::create_directories(ExportFolderPath());
    const int printers = std::min<int>(static_cast<int>(plat::ListPrinters().size()), CPrintDialog::kMaxPrinters);
    ClickAndSettle(365, 632);                       // "Print"
    Screen().Click(400, 290 + 25 * printers + 25);  // "Save as PDF"
    Screen().Type("history");
    Screen().Key(KEY_ENTER);
    Screen().Key(KEY_ENTER);  // the notice that it is saved
    Screen().Key(KEY_ESCAPE);
    CLeagueHistoryScreen screen;
    screen.Run();
    EXPECT_TRUE(Screen().HasText("PDF export complete !"));
    EXPECT_TRUE(std::filesystem::exists(ExportPath("history.pdf")));
    EXPECT_EQ(screen.Page->Lines.GetAt(0)->Text, "1 The 2001 season\n");
}

// A window close ends the screen and goes on up.
TEST_F(LeagueHistoryScreenTest, AWindowCloseGoesOnUp) {
    if (!Loaded()) return;
    Screen().CloseWindow();
    RunLeagueHistoryScreen();
    EXPECT_EQ(g_ScreenCommand, CMD_QUIT);
    EXPECT_TRUE(TakeCloseRequest());
}

} // namespace
