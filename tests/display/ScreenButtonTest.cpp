/*
 * Tests CScreenButton and the free functions that drive a button array. A press released inside a
 * button sets g_ScreenCommand to its command, Enter acts through the focused button, focus moves
 * with wrap-around, and faces and captions are drawn at the pinned places and colours. The
 * fixture's Pass copies the first steps of a screen loop: it clears the command, offers a left
 * click to HandleButtonsMouse, then hands one pumped message to HandleButtonKey with the fixture's
 * focus index.
 */
#include <gtest/gtest.h>

#include "display/Drawing.h"
#include "display/Input.h"
#include "display/MainWindow.h"
#include "display/ScreenButton.h"
#include "support/Headless.h"

namespace {

struct ButtonFixture : ::testing::Test {
    HeadlessDisplay screen;
    CScreenButtonArray buttons;
    int focus = 0;

    // Each button is drawn as soon as it is added, because the look tests read the headless
    // screen; the fixture's destructor deletes the array's entries.
    CScreenButton* Add(int left, int top, int right, int bottom, int command, const char* caption) {
        auto* b = new CScreenButton(left, top, right, bottom, command, caption);
        buttons.Add(b);
        b->Draw();
        return b;
    }
    // The first steps of a standard loop pass.
    void Pass() {
        g_ScreenCommand = 0;
        if (PollLeftClick()) HandleButtonsMouse(buttons);
        HandleButtonKey(buttons, focus, PumpOneMessage());
    }
    // Passes until a command is issued or the script is used up.
    void Run() {
        while (screen.PendingInput() > 0) {
            Pass();
            // Run stops at the first command, so later scripted input stays queued for the next
            // check.
            if (g_ScreenCommand != 0) return;
        }
    }
    ~ButtonFixture() override { buttons.DeleteAll(); }
};

using ScreenButton = ButtonFixture;

TEST_F(ScreenButton, ConstructionDerivesSize) {
    CScreenButton* b = Add(100, 200, 180, 230, 7, "Go");
    // Width and Height are right - left and bottom - top: 180 - 100 = 80 and 230 - 200 = 30.
    EXPECT_EQ(b->Width, 80);
    EXPECT_EQ(b->Height, 30);
    EXPECT_FALSE(b->Armed);
    EXPECT_FALSE(b->AlignLeft);
}

TEST_F(ScreenButton, ClickReleasedInsideIssuesTheCommandEdgesIncluded) {
    Add(100, 200, 180, 230, 7, "Go");
    // Both corners count as inside, while x 181 is one past the right edge and issues nothing.
    for (auto [x, y] : {std::pair{100, 200}, {180, 230}, {140, 215}}) {
        screen.Click(x, y);
        Run();
        EXPECT_EQ(g_ScreenCommand, 7) << x << "," << y;
    }
    screen.Click(181, 215);
    Run();
    EXPECT_EQ(g_ScreenCommand, 0);
}

TEST_F(ScreenButton, DraggingOutCancelsBeforeTheRelease) {
    Add(100, 200, 180, 230, 7, "Go");
    screen.Press(150, 210);
    screen.MoveMouse(300, 300);
    screen.MoveMouse(150, 210);  // coming back does not restore the click
    screen.Release(150, 210);
    Pass();
    EXPECT_EQ(g_ScreenCommand, 0);
    EXPECT_EQ(screen.PendingInput(), 1u);  // tracking ended before the release
}

TEST_F(ScreenButton, EarlierButtonWinsOnOverlap) {
    // At (160, 110) both buttons lie under the click, and the one added first takes it.
    Add(100, 100, 200, 130, 1, "First");
    Add(150, 100, 250, 130, 2, "Second");
    screen.Click(160, 110);
    Run();
    EXPECT_EQ(g_ScreenCommand, 1);
}

TEST_F(ScreenButton, EnterIssuesOnlyFromAnArmedBackButton) {
    Add(100, 100, 200, 130, 2, "No");
    Add(300, 100, 400, 130, CMD_BACK, "Yes");
    // Enter on the focused "No" issues nothing; KEY_RIGHT moves the focus to the CMD_BACK button,
    // and Enter then issues it.
    buttons[0]->Focus();
    screen.Key(KEY_ENTER);
    Run();
    EXPECT_EQ(g_ScreenCommand, 0);  // shown pressed, nothing issued
    screen.Key(KEY_RIGHT);
    screen.Key(KEY_ENTER);
    Run();
    EXPECT_EQ(focus, 1);
    EXPECT_EQ(g_ScreenCommand, CMD_BACK);
}

TEST_F(ScreenButton, ArmedStaysArmedButEnterActsOnTheFocusedOne) {
    Add(100, 100, 200, 130, CMD_BACK, "Back");
    Add(300, 100, 400, 130, 5, "Other");
    buttons[0]->Focus();
    // The focus moves to the second button while Armed stays on the first; Enter goes to the
    // focused one, whose command 5 is not issued.
    FocusNextButton(buttons, focus);
    EXPECT_TRUE(buttons[0]->Armed);
    EXPECT_FALSE(buttons[1]->Armed);
    screen.Key(KEY_ENTER);
    Run();
    EXPECT_EQ(g_ScreenCommand, 0);
}

TEST_F(ScreenButton, FocusWrapsBothWays) {
    Add(0, 0, 10, 10, 1, "a");
    Add(20, 0, 30, 10, 2, "b");
    Add(40, 0, 50, 10, 3, "c");
    // From 0, previous wraps to the last index, 2, and next from 2 wraps back to 0.
    FocusPreviousButton(buttons, focus);
    EXPECT_EQ(focus, 2);
    FocusNextButton(buttons, focus);
    EXPECT_EQ(focus, 0);
    CScreenButtonArray none;
    int noFocus = 0;
    FocusNextButton(none, noFocus);  // an empty array has nothing to focus
    ActivateFocusedButton(none, noFocus);
    EXPECT_EQ(noFocus, 0);
}

TEST_F(ScreenButton, CaptionCentredOrTwentyPixelsFromTheLeft) {
    CScreenButton* centred = Add(100, 100, 200, 130, 1, "Centre");
    CScreenButton* left = new CScreenButton(100, 200, 200, 230, 1, "Left");
    buttons.Add(left);
    left->AlignLeft = true;
    left->Draw();
    left->DrawPressed();
    (void)centred;
    const auto& texts = screen.Texts();
    ASSERT_EQ(texts.size(), 3u);
    // The centred caption uses anchor 6 at x 151, one right of the middle of 100 and 200; the
    // left-aligned one uses anchor 0 at 100 + 20. DrawPressed redraws it in colour 5 at the same
    // x.
    EXPECT_EQ(texts[0].X, 151);
    EXPECT_EQ(texts[0].Y, 108);
    EXPECT_EQ(texts[0].Anchor, 6);
    EXPECT_EQ(texts[0].Colour, 0);
    EXPECT_EQ(texts[1].X, 120);
    EXPECT_EQ(texts[1].Anchor, 0);
    EXPECT_EQ(texts[2].X, 120);
    EXPECT_EQ(texts[2].Colour, 5);  // pressed caption
}

TEST_F(ScreenButton, RaisedFaceHasTheLightEdgeAtTopAndLeft) {
    Add(100, 100, 200, 130, 1, "Face");
    // A raised face has its top row and left column in palette 4 and its right edge in 5; pressing
    // turns the top row to 5.
    EXPECT_EQ(screen.Pixel(150, 100), PaletteColour(4));
    EXPECT_EQ(screen.Pixel(101, 115), PaletteColour(4));
    EXPECT_EQ(screen.Pixel(199, 115), PaletteColour(5));  // right edge of the outer frame
    buttons[0]->DrawPressed();
    EXPECT_EQ(screen.Pixel(150, 100), PaletteColour(5));
}

} // namespace
