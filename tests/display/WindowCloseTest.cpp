// A window close is a request to quit the program: the boxes, prompts and
// pickers end without an answer (nothing typed after the close is taken)
// and leave the close pending for their caller; one shown while it is
// pending returns at once; the quit question alone takes it.
#include <gtest/gtest.h>

#include <functional>

#include "display/Boxes.h"
#include "display/Choosers.h"
#include "display/Input.h"
#include "display/QuitQuestion.h"
#include "platform/Input.h"
#include "support/Headless.h"

namespace {

TEST(WindowClose, BoxesPromptsAndPickersPassItUpWithoutAnAnswer) {
    const struct {
        const char* Name;
        std::function<bool()> RunsWithoutAnswer;
    } cases[] = {
        {"notice", [] { return ShowNotice("a", "b") == CMD_QUIT; }},
        {"question (Escape after the close would say Yes)", [] { return !AskYesNo("a", "b"); }},
        {"text prompt", [] { return AskText("a", "b").empty(); }},
        {"text prompt for a stored answer", [] { return !AskTextUnlessClosed("a", "b").has_value(); }},
        {"league folder picker", [] { return CLeagueChooser().Run() == CMD_QUIT; }},
        {"view or delete", [] { return ChooseViewOrDelete("Story 12") == CMD_QUIT; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        HeadlessDisplay screen;
        screen.Type("12");
        screen.CloseWindow();
        screen.Type("34");
        screen.Key(KEY_ESCAPE);
        screen.Key(KEY_ENTER);
        EXPECT_TRUE(c.RunsWithoutAnswer());
        EXPECT_EQ(g_ScreenCommand, CMD_QUIT);
        EXPECT_TRUE(CloseRequested());
        // Shown on the way out, the same box or prompt waits for nothing.
        plat::ClearEvents();
        EXPECT_TRUE(c.RunsWithoutAnswer());
        EXPECT_EQ(g_ScreenCommand, CMD_QUIT);
    }
}

TEST(WindowClose, TheQuitQuestionTakesThePendingCloseAndWaitsForItsAnswer) {
    HeadlessDisplay screen;
    screen.CloseWindow();
    EXPECT_EQ(ShowNotice("a", ""), CMD_QUIT);
    screen.Click(585, 460);  // "No"
    EXPECT_FALSE(AskToQuit("QUIT VELK 3?", ""));
    EXPECT_FALSE(CloseRequested());
    EXPECT_EQ(g_ScreenCommand, 0);
}

TEST(WindowClose, AHoldOfTheButtonEndsWithTheCloseForItsCaller) {
    HeadlessDisplay screen;
    plat::Event close{plat::EventKind::Close};
    plat::Event release{plat::EventKind::ButtonUp};
    plat::Event move{plat::EventKind::MouseMove};
    EXPECT_FALSE(EndsHold(move));
    EXPECT_FALSE(CloseRequested());
    EXPECT_TRUE(EndsHold(release));
    EXPECT_FALSE(CloseRequested());
    EXPECT_TRUE(EndsHold(close));
    EXPECT_TRUE(CloseRequested());
    EXPECT_EQ(g_ScreenCommand, CMD_QUIT);
}

} // namespace
