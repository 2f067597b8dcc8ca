// An idle program uses almost no processor: the main screen (whose news
// ticker moves on its own), the calendar and a modal box, each left alone
// for a while, wake rarely, show nothing again but the ticker's band, one
// step at a time, and take little processor time.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <functional>

#include "MainLoopFixture.h"
#include "display/Boxes.h"
#include "display/MainWindow.h"
#include "shell/MainScreen.h"
#include "news/screens/NewsTicker.h"

namespace {

// Long enough for a hundred ticker steps and many waits; short enough for
// every CI run (three windows of 2 s rather than 10 s each).
constexpr auto kIdleWindow = std::chrono::seconds(2);
// What is counted exactly: the looks at the message queue (two per wake-up)
// and the pictures shown. A screen left alone wakes 20 times a second; the
// main screen once per ticker step (one step per 18 ms at most).
constexpr double kMostLooksPerSecondAlone = 100;
constexpr double kMostLooksPerSecondTicking = 2.6 * 1000 / kTickerStepMilliseconds;
// The processor time of the process: the goal is 2 % of a core, measured
// here at 1-2 % for the screens without a timed step and 5-8 % for the main
// screen in the sanitized test build on a virtual machine, where each
// wake-up costs far more than on a desktop. A machine busy with other test
// processes puts each wake-up's cost up several times over (a box left alone
// was seen at 7 %), so the bounds are generous: the counts above are what
// catch a loop that wakes or draws too often.
constexpr double kMostShareAlone = 0.12;
constexpr double kMostShareTicking = 0.20;

struct IdleUse {
    double ProcessorSeconds = 0;
    double WallSeconds = 0;
    long long Looks = 0;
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
        long long looksStart = 0;
        screen.SetIdleLimit(kIdleWindow * 10, 1 << 30);
        screen.SetIdleInput([&] {
            if (done) return false;
            const auto now = std::chrono::steady_clock::now();
            if (!started) {
                started = true;
                cpuStart = std::clock();
                wallStart = now;
                presentedStart = PresentedSoFar();
                looksStart = screen.IdlePolls();
                return false;
            }
            if (now - wallStart < kIdleWindow) return false;
            done = true;
            use.ProcessorSeconds = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
            use.WallSeconds = std::chrono::duration<double>(now - wallStart).count();
            const PresentCounts end = PresentedSoFar();
            use.Presented = {end.Frames - presentedStart.Frames, end.Strips - presentedStart.Strips};
            use.Looks = screen.IdlePolls() - looksStart;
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

TEST_F(IdleScreensTest, MainScreenCalendarAndABoxWakeRarelyShowOnlyTheTickerAndUseLittleProcessor) {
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
        EXPECT_LT(share, c.TickerMoves ? kMostShareTicking : kMostShareAlone)
            << use.ProcessorSeconds << " s of processor in " << use.WallSeconds << " s";
        EXPECT_LT(use.Looks / use.WallSeconds, c.TickerMoves ? kMostLooksPerSecondTicking : kMostLooksPerSecondAlone)
            << use.Looks << " looks at the queue in " << use.WallSeconds << " s";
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
