/*
 * Tests the text viewer screen on a headless display. SetUp writes a 100-line report into a
 * temporary folder, gives the back buffer a light fill and points the program folder there. Each
 * test builds a viewer, which already draws its screen. It then queues keys or clicks and calls
 * Run, which works through them. Afterwards it checks the shown text, the scroll position, pixels,
 * exported files and the screen command passed back.
 */
#include <gtest/gtest.h>

#include "records/LeaguePaths.h"

#include <string>

#include "display/Input.h"
#include "display/MainWindow.h"
#include "display/TextViewer.h"
#include "support/Headless.h"
#include "support/TempFolder.h"

namespace {

class TextViewerScreen : public ::testing::Test {
protected:
    void SetUp() override {
        std::string text;
        for (int i = 1; i <= 100; ++i) text += " Line " + std::to_string(i) + "\n";
        // One hundred numbered lines, more than fit on a page, so scrolling and a full export can
        // be told apart from showing only the first page.
        WriteWholeFile(folder_.File("report.txt"), text);
        g_BackBuffer.Fill(0xC0C0C0);  // something for the fade to darken
        g_ProgramDir = folder_.Path();  // exports go to its "export" folder
    }

    HeadlessDisplay screen_;
    TempFolder folder_;
};

TEST_F(TextViewerScreen, ShowsTheTitleAndTheFileAndEndsOnEscape) {
    CTextViewer viewer(folder_.File("report.txt"), "RECORDS");
    // The constructor draws the title, the first line and the buttons, so these checks need no
    // Run.
    EXPECT_TRUE(screen_.HasText("RECORDS"));
    EXPECT_TRUE(screen_.HasText(" Line 1 "));
    EXPECT_TRUE(screen_.HasText("HTML Export"));
    screen_.Key(KEY_ESCAPE);
    viewer.Run();
    EXPECT_EQ(g_ScreenCommand, 0);
}

TEST_F(TextViewerScreen, TheCloseButtonAndAClosedWindowEndIt) {
    CTextViewer viewer(folder_.File("missing.txt"), "Free Agents");
    EXPECT_EQ(viewer.Page->Count(), 2);  // an empty page
    screen_.Click(505, 665);
    viewer.Run();
    EXPECT_EQ(g_ScreenCommand, 0);
    // Run used up the close-button click, so the queue is empty before the window close is sent.
    EXPECT_EQ(screen_.PendingInput(), 0u);
    screen_.CloseWindow();
    viewer.Run();
    EXPECT_EQ(g_ScreenCommand, CMD_QUIT);  // passed up
    // Takes the pending close so it does not reach the tests that follow.
    TakeCloseRequest();
}

TEST_F(TextViewerScreen, KeysScrollThePageAndRedrawOverTheSavedArea) {
    CTextViewer viewer(folder_.File("report.txt"), "Signings Log");
    // Sampled after the constructor's fade and panel, to compare with the screen after five
    // redraws.
    const plat::Rgb outside = screen_.Pixel(50, 50);
    const plat::Rgb popup = screen_.Pixel(150, 105);
    EXPECT_NE(outside, plat::ToRgb(0xC0C0C0));  // the fade darkened the screen once
    screen_.Key(KEY_PAGE_DOWN);
    screen_.Key(KEY_DOWN);
    screen_.Key(KEY_END);
    screen_.Key(KEY_HOME);
    screen_.Key(KEY_PAGE_DOWN);
    screen_.Key(KEY_ESCAPE);
    viewer.Run();
    EXPECT_EQ(viewer.Page->FirstLine, 30);
    EXPECT_EQ(screen_.Pixel(50, 50), outside);  // no second fade
    EXPECT_EQ(screen_.Pixel(150, 105), popup);  // the translucent panel did not pile up
}

TEST_F(TextViewerScreen, HtmlExportButtonWritesThePageAndTheViewerGoesOn) {
    CTextViewer viewer(folder_.File("report.txt"), "RECORDS");
    // Lands under the export folder of g_ProgramDir, which SetUp set to the temporary folder.
    const std::string htm = folder_.File("export/out.htm");
    screen_.Click(645, 632);
    screen_.Type("out");
    screen_.Key(KEY_ENTER);
    screen_.Key(KEY_ENTER);  // the notice
    screen_.Key(KEY_ESCAPE);
    viewer.Run();
    EXPECT_TRUE(screen_.HasText("HTML export complete !"));
    EXPECT_NE(ReadWholeFile(htm).find(" Line 100\n"), std::string::npos);
    EXPECT_EQ(g_ScreenCommand, 0);
}

TEST_F(TextViewerScreen, PrintButtonOpensThePrintBox) {
    CTextViewer viewer(folder_.File("report.txt"), "RECORDS");
    screen_.Click(365, 632);
    screen_.Key(KEY_ESCAPE);  // cancels the print box
    screen_.Key(KEY_ESCAPE);  // closes the viewer
    viewer.Run();
    EXPECT_TRUE(screen_.HasText("Save as PDF"));
    EXPECT_EQ(g_ScreenCommand, 0);
}

} // namespace
