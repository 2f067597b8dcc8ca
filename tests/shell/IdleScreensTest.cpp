// An idle program sleeps: the main screen (whose news ticker moves on its
// own), the calendar and a modal box, each left alone for a while, wake no
// more often than their screen needs and show nothing again but the
// ticker's band, one step at a time. What is held is what the program
// counts (its wake-ups, its looks at the queue, the pictures and strips it
// shows) against what the screen needs (a ticker step, the idle wait), not
// the processor time the machine gives it: a busy machine only makes a
// sleeping program wake less often.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "MainLoopFixture.h"
#include "display/Boxes.h"
#include "display/Input.h"
#include "display/MainWindow.h"
#include "shell/MainScreen.h"
#include "news/screens/NewsTicker.h"
#include "platform/Input.h"

namespace {

// Long enough for a hundred ticker steps and many idle waits.
constexpr auto kIdleWindow = std::chrono::seconds(2);

struct IdleUse {
    double Milliseconds = 0;  // the window, on the clock
    long long WakeUps = 0;    // the program's sleeps that ended
    long long Looks = 0;      // its looks at an empty queue
    PresentCounts Presented;
    bool Shown = false;       // the screen meant was on show at its end
};

// The main screen sleeps until its ticker's next step; the clock counts
// whole milliseconds, so a wait may end one short of the step and take a
// second, short one.
constexpr long long kMostWakeUpsPerTickerStep = 2;

// A screen with nothing timed wakes when its wait for input runs out: a few
// short waits, then one long one after another (each lasts at least its
// time, longer on a busy machine). Two to spare for the window's ends.
long long MostWakeUpsWithNothingToDo(double milliseconds) {
    return kIdleWaitsBeforeLongWaits + static_cast<long long>(milliseconds / kLongIdleWaitMilliseconds) + 2;
}

class IdleScreensTest : public MainLoopFixture {
protected:
    // Runs `run` with `open` scripted first; once the screen waits alone,
    // measures the window, sees whether a text starting with `shows` is to
    // be seen, and then types `leave` keys of Escape.
    IdleUse MeasureIdle(HeadlessDisplay& screen, const std::function<void()>& open, const std::function<void()>& run,
                        const std::string& shows, int leave) {
        IdleUse use;
        bool started = false, done = false;
        std::chrono::steady_clock::time_point start;
        PresentCounts presentedStart;
        long long looksStart = 0;
        std::uint64_t wakeUpsStart = 0;
        screen.SetIdleLimit(kIdleWindow * 10, 1 << 30);
        screen.SetIdleInput([&] {
            if (done) return false;
            const auto now = std::chrono::steady_clock::now();
            if (!started) {
                started = true;
                start = now;
                presentedStart = PresentedSoFar();
                looksStart = screen.IdlePolls();
                wakeUpsStart = plat::WakeUpsSoFar();
                return false;
            }
            if (now - start < kIdleWindow) return false;
            done = true;
            use.Milliseconds = std::chrono::duration<double, std::milli>(now - start).count();
            const PresentCounts end = PresentedSoFar();
            use.Presented = {end.Frames - presentedStart.Frames, end.Strips - presentedStart.Strips};
            use.Looks = screen.IdlePolls() - looksStart;
            use.WakeUps = static_cast<long long>(plat::WakeUpsSoFar() - wakeUpsStart);
            for (const HeadlessDisplay::PlacedText& t : screen.VisibleTexts())
                use.Shown = use.Shown || t.Drawn.Text.starts_with(shows);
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

TEST_F(IdleScreensTest, MainScreenCalendarAndABoxWakeOnlyAsTheirScreenNeedsAndShowOnlyTheTicker) {
    HeadlessDisplay& screen = OpenWithDisplay();
    const auto runMain = [] {
        CMainScreen main;
        RunMainScreen(main);
    };
    const struct {
        const char* Name;
        std::function<void()> Open;
        std::function<void()> Run;
        const char* Shows;  // a text of the screen
        int Leave;          // Escapes that end it
        bool TickerMoves;   // the main screen's ticker steps meanwhile
    } cases[] = {
        {"main screen", [] {}, runMain, "DISPLAY:", 2, true},
        {"calendar", [&] { ChooseMenuItem(screen, 1, 1); }, runMain, "League date :", 3, false},  // League > Schedule
        {"modal box", [] {}, [] { ShowNotice("A box", "left alone"); }, "left alone", 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        plat::ClearEvents();
        g_ScreenCommand = 0;  // the quit that ended the case before is done with
        screen.ClearTexts();
        const IdleUse use = MeasureIdle(screen, c.Open, c.Run, c.Shows, c.Leave);
        EXPECT_TRUE(use.Shown) << "measured another screen than " << c.Name;
        const std::string counts = std::to_string(use.WakeUps) + " wake-ups, " + std::to_string(use.Looks) +
                                   " looks at the queue, " + std::to_string(use.Presented.Strips) + " ticker steps in " +
                                   std::to_string(use.Milliseconds) + " ms";
        // Nothing shows the whole picture again while idle.
        EXPECT_EQ(use.Presented.Frames, 0) << counts;
        // Each wake-up looks at the queue twice (before its sleep and after):
        // a loop that looks without sleeping looks far more often.
        EXPECT_LE(use.Looks, 2 * use.WakeUps + 2) << counts;
        if (c.TickerMoves) {
            // The ticker shows its band once per step, a step no sooner than
            // its time after the last; the loop wakes for the steps.
            EXPECT_GT(use.Presented.Strips, 0) << "the ticker stood still";
            EXPECT_LE(use.Presented.Strips, use.Milliseconds / kTickerStepMilliseconds + 1) << counts;
            EXPECT_LE(use.WakeUps, kMostWakeUpsPerTickerStep * use.Presented.Strips + 2) << counts;
        } else {
            EXPECT_EQ(use.Presented.Strips, 0) << counts;
            EXPECT_LE(use.WakeUps, MostWakeUpsWithNothingToDo(use.Milliseconds)) << counts;
        }
    }
}

} // namespace
