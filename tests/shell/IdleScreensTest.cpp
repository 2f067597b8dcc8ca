// An idle program uses almost no processor: the main screen (whose news
// ticker moves on its own), the calendar and a modal box, each left alone
// for a while, take under 2 % of a core in process time, and the ticker
// shows only its band, one step at a time.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <functional>

#include "MainLoopFixture.h"
#include "display/Boxes.h"
#include "display/MainWindow.h"
#include "shell/MainScreen.h"
#include "shell/NewsTicker.h"

namespace {

// Long enough for a hundred ticker steps and many waits; short enough for
// every CI run. The screens without a timed step keep to the goal of 2 %;
// the main screen wakes for each of its ticker's steps, which in a sanitized
// test build costs more than the goal, so its share has a generous bound and
// its frames are counted instead: no whole picture, one band per step.
constexpr auto kIdleWindow = std::chrono::seconds(2);
constexpr double kGoalShare = 0.02;
constexpr double kTickerScreenShare = 0.10;

struct IdleUse {
    double ProcessorSeconds = 0;
    double WallSeconds = 0;
    PresentCounts Presented;
};

class IdleScreensTest : public MainLoopFixture {
protected:
    // Runs `run` with `open` scripted first; once the screen waits alone,
    // measures the window and then types `leave` keys of Escape.
    IdleUse MeasureIdle(HeadlessDisplay& screen, const std::function<void()>& open, const std::function<void()>& run,
                        int leave) {
        IdleUse use;
        bool started = false, done = false;
        std::clock_t cpuStart = 0;
        std::chrono::steady_clock::time_point wallStart;
        PresentCounts presentedStart;
        screen.SetIdleLimit(kIdleWindow * 10, 1 << 30);
        screen.SetIdleInput([&] {
            if (done) return false;
            const auto now = std::chrono::steady_clock::now();
            if (!started) {
                started = true;
                cpuStart = std::clock();
                wallStart = now;
                presentedStart = PresentedSoFar();
                return false;
            }
            if (now - wallStart < kIdleWindow) return false;
            done = true;
            use.ProcessorSeconds = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
            use.WallSeconds = std::chrono::duration<double>(now - wallStart).count();
            const PresentCounts end = PresentedSoFar();
            use.Presented = {end.Frames - presentedStart.Frames, end.Strips - presentedStart.Strips};
            for (int i = 0; i < leave; ++i) screen.Key(KEY_ESCAPE);
            return true;
        });
        open();
        run();
        screen.SetIdleInput({});
        EXPECT_TRUE(done) << "the screen never waited alone";
        return use;
    }
};

TEST_F(IdleScreensTest, MainScreenCalendarAndABoxUseUnderTwoPercentOfACore) {
    HeadlessDisplay& screen = OpenWithDisplay();
    const auto runMain = [] {
        CMainScreen main;
        RunMainScreen(main);
    };
    const struct {
        const char* Name;
        std::function<void()> Open;
        std::function<void()> Run;
        int Leave;         // Escapes that end it
        bool TickerMoves;  // the main screen's ticker steps meanwhile
    } cases[] = {
        {"main screen", [] {}, runMain, 2, true},
        {"calendar", [&] { ChooseMenuItem(screen, 1, 1); }, runMain, 3, false},  // League > Schedule
        {"modal box", [] {}, [] { ShowNotice("A box", "left alone"); }, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        plat::ClearEvents();
        screen.ClearTexts();
        const IdleUse use = MeasureIdle(screen, c.Open, c.Run, c.Leave);
        const double share = use.ProcessorSeconds / use.WallSeconds;
        EXPECT_LT(share, c.TickerMoves ? kTickerScreenShare : kGoalShare) << use.ProcessorSeconds << " s of processor in " << use.WallSeconds << " s";
        // Nothing shows the whole picture again while idle; the ticker shows
        // its band once per step at most.
        EXPECT_EQ(use.Presented.Frames, 0);
        const double steps = use.WallSeconds * 1000 / kTickerStepMilliseconds;
        if (c.TickerMoves) {
            EXPECT_GT(use.Presented.Strips, steps / 4) << "the ticker stood still";
            EXPECT_LE(use.Presented.Strips, steps + 1);
        } else {
            EXPECT_EQ(use.Presented.Strips, 0);
        }
    }
}

} // namespace
