// The box-score viewer: which file it shows, switching to the game log and
// back, and closing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/Input.h"
#include "display/MainWindow.h"
#include "game/boxscore/BoxScorePaths.h"
#include "game/screens/BoxScoreViewer.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "support/Headless.h"
#include "support/TempLeagueFolder.h"
#include "support/TextBounds.h"

namespace {

class BoxScoreViewerScreen : public TempLeagueTest {
protected:
    // The harness has loaded the pictures and fonts of the program folder;
    // the league lives in a folder of its own.
    BoxScoreViewerScreen() : TempLeagueTest("viewer.lg", {"box"}) {}

    void SetUp() override {
        TempLeagueTest::SetUp();
        WriteWholeFile(BoxScorePath(0), "1   Game No.: 0.\n6  Exhibition\n");
        WriteWholeFile(BoxScorePath(12), "1   Game No.: 12.\n");
        WriteWholeFile(GameLogPath(12), "~\nTop of the 1st\nfirst pitch\n");
        g_BackBuffer.Fill(0xC0C0C0);
    }

    HeadlessDisplay screen_;
};

TEST_F(BoxScoreViewerScreen, KeyZeroShowsTheExhibitionBoxScore) {
    CBoxScoreViewer viewer(0, true);
    EXPECT_TRUE(screen_.HasText("Box Scores"));
    EXPECT_TRUE(screen_.HasText("  Exhibition "));
    EXPECT_EQ(viewer.Page->Count(), 4);  // two lines and the two blank ones
    screen_.Key(KEY_ESCAPE);
    viewer.Run();
    EXPECT_EQ(g_ScreenCommand, 0);
}

TEST_F(BoxScoreViewerScreen, SwitchesToTheGameLogAndBackFromDisk) {
    g_League.GenerateGameLogs = 1;
    CBoxScoreViewer viewer(12, true);
    screen_.Click(350, 632);  // Show Game Log
    screen_.Click(505, 665);  // Close
    viewer.Run();
    EXPECT_EQ(viewer.ShowBoxScore, 0);
    EXPECT_TRUE(screen_.HasText("Game Log"));
    EXPECT_TRUE(screen_.HasText("first pitch "));
    EXPECT_EQ(viewer.Page->Count(), 5);

    WriteWholeFile(BoxScorePath(12), "1   Game No.: 12.\n1   written later\n");
    screen_.ClearTexts();
    screen_.Click(220, 632);  // Show Box Scores
    screen_.Key(KEY_ESCAPE);
    viewer.Run();
    EXPECT_EQ(viewer.ShowBoxScore, 1);
    EXPECT_TRUE(screen_.HasText("Box Scores"));
    EXPECT_TRUE(screen_.HasText("   written later "));
    g_League.GenerateGameLogs = 0;
}

// With game logs off there is no log to show: the viewer says so, as the
// calendar does, and stays on the box score.
TEST_F(BoxScoreViewerScreen, GameLogsOffAreToldInsteadOfAnEmptyPage) {
    g_League.GenerateGameLogs = 0;
    CBoxScoreViewer viewer(12, true);
    screen_.Click(350, 632);  // Show Game Log
    screen_.Key(KEY_ENTER);   // the notice
    screen_.Key(KEY_ESCAPE);
    viewer.Run();
    EXPECT_TRUE(screen_.HasText("Game Logs are disabled !"));
    EXPECT_TRUE(screen_.HasText("Check the Sim-Options."));
    EXPECT_EQ(viewer.ShowBoxScore, 1);
}

// A game without the file shown (an imported game has neither), or with
// nothing but blank lines in it, is told so over the empty page, inside it,
// with game logs on; switching reloads and says it again or no more.
TEST_F(BoxScoreViewerScreen, AGameWithoutTheFileShownIsToldWhyOverThePage) {
    const std::string noBoxScore = "No box score: a game imported from a result file has none.";
    const std::string noGameLog = "No game log: an imported game, or one played with Game Logs off, has none.";
    g_League.GenerateGameLogs = 1;
    WriteWholeFile(BoxScorePath(5), "\n  \n");  // blank lines hold no box score
    const struct {
        int Key;
        bool BoxScore;
        std::string Said;  // "" when the page holds the file
    } cases[] = {{77, true, noBoxScore}, {77, false, noGameLog}, {12, true, ""},       {12, false, ""},
                 {0, true, ""},          {0, false, noGameLog},  {5, true, noBoxScore}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Key) + (c.BoxScore ? " box score" : " game log"));
        screen_.ClearTexts();
        CBoxScoreViewer viewer(c.Key, !c.BoxScore);
        screen_.ClearTexts();
        screen_.Click(c.BoxScore ? 220 : 350, 632);  // Show Box Scores / Show Game Log
        screen_.Key(KEY_ESCAPE);
        viewer.Run();
        EXPECT_EQ(screen_.HasText(noBoxScore), c.Said == noBoxScore);
        EXPECT_EQ(screen_.HasText(noGameLog), c.Said == noGameLog);
        EXPECT_EQ(TextsOutside(screen_, {155, 150, 845, 603},
                               [](const HeadlessDisplay::PlacedText& t) { return t.Drawn.Text.rfind("No ", 0) == 0; }),
                  std::vector<std::string>{});
        if (c.Key == 77 && c.BoxScore) screen_.SaveScreen("box-score-viewer-no-box-score");
    }
    g_League.GenerateGameLogs = 0;
}

// The page is readable whatever lies beneath: the popup's background is the
// same over a white screen as over a black one.
TEST_F(BoxScoreViewerScreen, NothingBeneathShowsThroughThePopup) {
    plat::Rgb seen[2];
    for (int i = 0; i < 2; ++i) {
        g_BackBuffer.Fill(i == 0 ? 0xFFFFFF : 0x000000);
        CBoxScoreViewer viewer(77, true);
        seen[i] = screen_.Pixel(600, 400);  // inside the page, below its lines
        screen_.Key(KEY_ESCAPE);
        viewer.Run();
    }
    EXPECT_EQ(seen[0], seen[1]);
}

TEST_F(BoxScoreViewerScreen, AGameNeverPlayedGivesAnEmptyPageThatStillCloses) {
    CBoxScoreViewer viewer(77, false);
    EXPECT_EQ(viewer.Page->Count(), 2);
    EXPECT_EQ(viewer.Buttons.GetSize(), 5);
    const plat::Rgb outside = screen_.Pixel(50, 50);
    screen_.Key(KEY_DOWN);
    screen_.Click(220, 632);
    screen_.Key(KEY_ESCAPE);
    viewer.Run();
    EXPECT_EQ(viewer.Page->Count(), 2);
    EXPECT_EQ(screen_.Pixel(50, 50), outside);  // darkened only once
}

} // namespace
