#include <gtest/gtest.h>

#include <csignal>

#include "display/Input.h"
#include "display/MainWindow.h"
#include "platform/Signals.h"
#include "support/Headless.h"

namespace {

// A termination signal is acted on where the program waits for input, but
// not while work that ends itself first (a run of simulated days, a shown
// game) defers it: there it reads as a window close, which ends the work.
TEST(Input, ATerminationRequestWaitsWhileDeferred) {
    HeadlessDisplay screen;
    int ended = 0;
    SetTerminationHandler([&] { ++ended; });
    plat::WatchTerminationSignals();
    std::raise(SIGTERM);
    {
        const plat::TerminationDeferral run;
        screen.Key(KEY_ESCAPE);
        PumpOneMessage();
        EXPECT_EQ(ended, 0);
        EXPECT_TRUE(CloseRequested());
        EXPECT_EQ(g_ScreenCommand, CMD_QUIT);
        TakeCloseRequest();
    }
    screen.Key(KEY_ESCAPE);
    PumpOneMessage();
    EXPECT_EQ(ended, 1);
    plat::ClearTerminationRequest();
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) std::signal(signal, SIG_DFL);
}

TEST(Input, WindowCloseSetsQuit) {
    HeadlessDisplay screen;
    screen.CloseWindow();
    EXPECT_EQ(PumpOneMessage(), 0);
    EXPECT_EQ(g_ScreenCommand, CMD_QUIT);
}

TEST(Input, PressSeenByThePollIsAClick) {
    HeadlessDisplay screen;
    screen.Press(10, 20);
    EXPECT_TRUE(PollLeftClick());
    EXPECT_EQ(MouseX(), 10);
    EXPECT_EQ(MouseY(), 20);
    EXPECT_FALSE(g_LeftButtonDown);  // the poll clears the flag
    EXPECT_EQ(screen.PendingInput(), 1u);  // the message stays queued
}

TEST(Input, PressAndReleaseBetweenPollsAreNoClick) {
    HeadlessDisplay screen;
    screen.Press(10, 20);
    screen.Release(10, 20);
    PumpWindowMessages();
    EXPECT_FALSE(PollLeftClick());
    screen.RightClick(5, 5);
    PumpWindowMessages();
    EXPECT_FALSE(PollRightClick());
}

TEST(Input, PressDispatchedAgainByThePumpIsSeenAgain) {
    HeadlessDisplay screen;
    screen.Press(3, 4, plat::MouseButton::Right);
    EXPECT_TRUE(PollRightClick());
    PumpWindowMessages();  // the same press dispatched again by the pump
    EXPECT_TRUE(PollRightClick());
    EXPECT_FALSE(PollRightClick());
}

TEST(Input, WaitLeftReleaseWaitsForTheNextRelease) {
    HeadlessDisplay screen;
    screen.Press(1, 1);
    screen.Release(1, 1);
    PumpWindowMessages();  // the button is up already
    screen.MoveMouse(2, 2);
    screen.Press(2, 2);
    screen.Release(2, 2);
    screen.KeyDown(KEY_ENTER);
    WaitLeftRelease();
    EXPECT_FALSE(g_LeftButtonDown);
    EXPECT_EQ(screen.PendingInput(), 1u);  // stopped at the release
}

TEST(Input, WaitKeyUpDropsEverythingUpToTheRelease) {
    HeadlessDisplay screen;
    screen.Press(5, 5);
    screen.CloseWindow();
    screen.KeyUp(KEY_ENTER);
    screen.KeyDown(KEY_ESCAPE);
    WaitKeyUp();
    EXPECT_FALSE(g_LeftButtonDown);  // dropped, not dispatched
    EXPECT_EQ(g_ScreenCommand, 0);
    EXPECT_EQ(screen.PendingInput(), 1u);
}

TEST(Input, MousePositionsAreScaledToTheBackBuffer) {
    HeadlessDisplay screen;
    g_MouseScaleX = 1.28;
    g_MouseScaleY = 1.28;
    plat::Event e{plat::EventKind::ButtonDown};
    e.x = 799;
    e.y = 599;
    plat::PostEvent(e);
    EXPECT_TRUE(PollLeftClick());
    EXPECT_EQ(MouseX(), 1023);
    EXPECT_EQ(MouseY(), 767);
    // A full-screen desktop of other proportions shows the picture between bars.
    g_ViewLeft = 448;
    g_MouseScaleX = g_MouseScaleY = 0.8;
    e.x = 448 + 640;
    e.y = 0;
    plat::PostEvent(e);
    PumpWindowMessages();
    EXPECT_TRUE(PollLeftClick());
    EXPECT_EQ(MouseX(), 512);
    g_ViewLeft = 0;
}

TEST(Input, KeyPressesComeBackAsTheirCodes) {
    HeadlessDisplay screen;
    screen.Key(KEY_ESCAPE);
    screen.MoveMouse(3, 3);
    EXPECT_EQ(PumpOneMessage(), KEY_ESCAPE);
    EXPECT_EQ(PumpOneMessage(), 0);  // the key release
    EXPECT_EQ(PumpOneMessage(), 0);  // the move
    EXPECT_EQ(PumpOneMessage(), 0);  // nothing left
}

TEST(Input, ScriptThatRunsOutEndsTheWaitWithAClose) {
    HeadlessDisplay screen;
    screen.QuitWhenIdle();
    // Without a release the wait would never end; the harness closes the
    // window and the release wait still needs a release, so it gives up.
    screen.Press(1, 1);
    EXPECT_THROW(WaitLeftRelease(), HeadlessInputExhausted);
}

} // namespace
