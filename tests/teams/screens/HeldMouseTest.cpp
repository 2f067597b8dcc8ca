// While the mouse button is held (a player dragged on a team page) and
// during a pause, the program sleeps between looks at the queue instead of
// keeping a core busy; a close during a drag drops nothing and goes on up.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

#include "display/Input.h"
#include "display/Panels.h"
#include "support/Headless.h"
#include "teams/screens/DragTag.h"

namespace {

constexpr auto kHold = std::chrono::milliseconds(300);

TEST(HeldMouse, ADragLooksAtTheQueueAboutOncePerWaitAndUsesLittleProcessor) {
    HeadlessDisplay screen;
    screen.MoveMouse(100, 100);
    const auto start = std::chrono::steady_clock::now();
    const long long pollsBefore = screen.IdlePolls();
    const std::clock_t cpuBefore = std::clock();
    screen.SetIdleInput([&] {
        if (std::chrono::steady_clock::now() - start < kHold) return false;
        screen.Release(120, 120);
        return true;
    });
    const DragResult drop = DragNameTag("J. Smith");
    screen.SetIdleInput({});
    const double cpuSeconds = static_cast<double>(std::clock() - cpuBefore) / CLOCKS_PER_SEC;
    EXPECT_EQ(drop.X, 120);
    // Asleep: at most a look per 10 ms wait (and a few more), where a loop
    // that spins looks thousands of times.
    EXPECT_LT(screen.IdlePolls() - pollsBefore, 3 * kHold.count() / 10);
    EXPECT_LT(cpuSeconds, 0.25 * kHold.count() / 1000.0);
}

TEST(HeldMouse, APauseSleeps) {
    HeadlessDisplay screen;
    const std::clock_t cpuBefore = std::clock();
    WaitMilliseconds(static_cast<int>(kHold.count()));
    EXPECT_LT(static_cast<double>(std::clock() - cpuBefore) / CLOCKS_PER_SEC, 0.25 * kHold.count() / 1000.0);
}

TEST(HeldMouse, ACloseDuringADragDropsNothingAndGoesOnUp) {
    HeadlessDisplay screen;
    screen.MoveMouse(100, 100);
    screen.MoveMouse(150, 150);
    screen.CloseWindow();
    const DragResult drop = DragNameTag("J. Smith");
    EXPECT_EQ(drop.X, -1);
    EXPECT_EQ(drop.Y, -1);
    EXPECT_TRUE(CloseRequested());
    EXPECT_EQ(g_ScreenCommand, CMD_QUIT);
}

} // namespace
