#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <utility>
#include <vector>

#include "display/Boxes.h"
#include "display/Drawing.h"
#include "display/Input.h"
#include "display/MainWindow.h"
#include "display/Panels.h"
#include "display/QuitQuestion.h"
#include "display/ScreenState.h"
#include "display/Text.h"
#include "platform/Input.h"
#include "platform/Signals.h"
#include "support/Headless.h"

namespace {

// The box area differs from the untouched black screen around it.
void ExpectSavedScreenShowsBox(HeadlessDisplay& screen, const std::string& name) {
    const plat::Surface saved = plat::Surface::LoadBmp(screen.SaveScreen(name));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved.Width(), SCREEN_WIDTH);
    EXPECT_EQ(saved.Height(), SCREEN_HEIGHT);
    EXPECT_EQ(saved.GetPixel(100, 100), 0u);
    EXPECT_EQ(plat::ToRgb(saved.GetPixel(360, 330)), PaletteColour(4));  // the bevel's left edge
    EXPECT_EQ(plat::ToRgb(saved.GetPixel(400, 350)), PaletteColour(19));  // the white rule
}

TEST(Boxes, NoticeShowsInformationAndEnterAnswersOk) {
    HeadlessDisplay screen;
    screen.Key(KEY_ENTER);
    EXPECT_EQ(ShowNotice("Could not open database !", ""), CMD_BACK);
    EXPECT_EQ(g_ScreenCommand, 0);
    const DrawnText* title = screen.FindText("INFORMATION");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->X, 510);
    EXPECT_EQ(title->Y, 310);
    EXPECT_EQ(title->Colour, 6);
    EXPECT_EQ(title->Font, 2);
    EXPECT_EQ(title->Anchor, 6);
    const DrawnText* ok = screen.FindText("OK");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->X, 511);
    EXPECT_TRUE(screen.HasText("Could not open database !"));
    // An empty second line draws nothing; the third line is always empty.
    for (const DrawnText& t : screen.Texts())
        EXPECT_TRUE(t.Y < 388 || t.Y > 412) << t.Text << " at " << t.Y;
    ExpectSavedScreenShowsBox(screen, "notice");
}

TEST(Boxes, NoticeEndsOnEscapeClickOrClose) {
    HeadlessDisplay screen;
    screen.Key(KEY_ESCAPE);
    EXPECT_EQ(ShowNotice("a", "b"), CMD_BACK);
    screen.Click(510, 460);
    EXPECT_EQ(ShowNotice3("a", "b", "c"), CMD_BACK);
    EXPECT_TRUE(screen.HasText("c"));
    screen.CloseWindow();
    EXPECT_EQ(ShowNotice("a", "b"), CMD_QUIT);
    EXPECT_EQ(g_ScreenCommand, CMD_QUIT);  // passed up to the caller
}

TEST(Boxes, QuestionAnswers) {
    HeadlessDisplay screen;
    screen.Click(585, 460);  // "No"
    EXPECT_FALSE(AskYesNo("QUIT VELK 3?", ""));
    EXPECT_TRUE(screen.HasText("QUESTION"));
    EXPECT_TRUE(screen.HasText("No"));
    ExpectSavedScreenShowsBox(screen, "question");

    screen.Click(435, 460);  // "Yes"
    EXPECT_TRUE(AskYesNo("Sure?", ""));
    screen.Key(KEY_ENTER);  // Yes has the focus
    EXPECT_TRUE(AskYesNo("Sure?", ""));
    screen.Key(KEY_ESCAPE);  // Escape answers Yes
    EXPECT_TRUE(AskYesNo("Sure?", ""));
    screen.Key(KEY_RIGHT);
    screen.Key(KEY_ENTER);  // Enter on No shows the press and issues nothing...
    screen.CloseWindow();   // ...so the box waits until the window is closed
    EXPECT_FALSE(AskYesNo("Sure?", ""));
    EXPECT_EQ(g_ScreenCommand, CMD_QUIT);
}

// Every way a question ends, on the plain question (Yes is Escape's command
// and has the focus) and on the question to destroy (Yes has its own
// command, the focus starts on No and Enter presses the focused button).
TEST(Boxes, QuestionsAnswerAsTheirKindSays) {
    enum Kind { kPlain, kToDestroy };
    const struct {
        const char* name;
        Kind kind;
        std::vector<int> keys;  // pressed in order, before the click or close
        bool clickYes, clickNo, close;
        bool answer;
    } cases[] = {
        {"destroy: Escape is No", kToDestroy, {KEY_ESCAPE}, false, false, false, false},
        {"destroy: Enter at once is No", kToDestroy, {KEY_ENTER}, false, false, false, false},
        {"destroy: Right then Enter is Yes", kToDestroy, {KEY_RIGHT, KEY_ENTER}, false, false, false, true},
        {"destroy: Left then Enter is Yes", kToDestroy, {KEY_LEFT, KEY_ENTER}, false, false, false, true},
        {"destroy: Right twice then Enter is No", kToDestroy, {KEY_RIGHT, KEY_RIGHT, KEY_ENTER}, false, false, false,
         false},
        {"destroy: Escape after Right is No", kToDestroy, {KEY_RIGHT, KEY_ESCAPE}, false, false, false, false},
        {"destroy: a click on Yes is Yes", kToDestroy, {}, true, false, false, true},
        {"destroy: a click on No is No", kToDestroy, {}, false, true, false, false},
        {"destroy: a close passes up", kToDestroy, {}, false, false, true, false},
        {"destroy: a close after Right passes up", kToDestroy, {KEY_RIGHT}, false, false, true, false},
        {"plain: Enter at once is Yes", kPlain, {KEY_ENTER}, false, false, false, true},
        {"plain: Escape is Yes", kPlain, {KEY_ESCAPE}, false, false, false, true},
        {"plain: a click on Yes is Yes", kPlain, {}, true, false, false, true},
        {"plain: a click on No is No", kPlain, {}, false, true, false, false},
        // Enter on No shows the press and issues nothing: the box waits on.
        {"plain: Enter on No waits for a close", kPlain, {KEY_RIGHT, KEY_ENTER}, false, false, true, false},
        {"plain: a close passes up", kPlain, {}, false, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessDisplay screen;
        for (int key : c.keys) screen.Key(key);
        if (c.clickYes) screen.Click(435, 460);
        if (c.clickNo) screen.Click(585, 460);
        if (c.close) screen.CloseWindow();
        const bool answer = c.kind == kToDestroy ? AskYesNoToDestroy("Sure?", "") : AskYesNo("Sure?", "");
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(g_ScreenCommand, c.close ? CMD_QUIT : 0);
        EXPECT_TRUE(screen.HasText("QUESTION"));
        if (c.close) EXPECT_TRUE(TakeCloseRequest());
        g_ScreenCommand = 0;
    }
}

// The question to destroy shows which button Enter presses: a frame two
// pixels wide over the focused button's edge, moved with the focus. The
// plain question shows none.
TEST(Boxes, AQuestionToDestroyShowsWhichButtonHasTheFocus) {
    enum Kind { kPlain, kToDestroy };
    enum Marked { kNone, kYes, kNo };
    const struct {
        const char* name;
        Kind kind;
        std::vector<int> keys;  // pressed before the look
        Marked marked;
    } cases[] = {
        {"destroy: at first on No", kToDestroy, {}, kNo},
        {"destroy: Right moves it to Yes", kToDestroy, {KEY_RIGHT}, kYes},
        {"destroy: Left moves it to Yes", kToDestroy, {KEY_LEFT}, kYes},
        {"destroy: Right twice brings it back to No", kToDestroy, {KEY_RIGHT, KEY_RIGHT}, kNo},
        {"plain: none at first", kPlain, {}, kNone},
        {"plain: none after Right", kPlain, {KEY_RIGHT}, kNone},
    };
    const plat::Rgb mark = PaletteColour(CScreenButton::kFocusMarkColour);
    struct Button {
        Marked name;
        int left, top, right, bottom;
    };
    const Button buttons[] = {{kYes, 410, 450, 459, 470}, {kNo, 560, 450, 609, 470}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessDisplay screen;
        std::vector<plat::Rgb> first;  // the picture as the box opened: its buttons' rows
        const auto rows = [&screen] {
            std::vector<plat::Rgb> pixels;
            for (int y = 450; y <= 470; ++y)
                for (int x = 410; x <= 610; ++x) pixels.push_back(screen.Pixel(x, y));
            return pixels;
        };
        bool looked = false;
        long long framesAtFirst = 0;
        screen.SetIdleInput([&] {
            if (first.empty()) {
                first = rows();
                framesAtFirst = PresentedSoFar().Frames;
                for (int key : c.keys) screen.Key(key);
                if (!c.keys.empty()) return true;
            }
            if (std::exchange(looked, true)) return false;
            for (const Button& b : buttons) {
                SCOPED_TRACE(b.name == kYes ? "Yes" : "No");
                const bool marked = b.name == c.marked;
                // Each side of the edge, both pixels deep; the face inside stays.
                const int midX = (b.left + b.right) / 2, midY = (b.top + b.bottom) / 2;
                for (int inset = 0; inset < 2; ++inset) {
                    EXPECT_EQ(screen.Pixel(b.left + inset, midY) == mark, marked) << inset;
                    EXPECT_EQ(screen.Pixel(b.right - inset, midY) == mark, marked) << inset;
                    EXPECT_EQ(screen.Pixel(midX + 15, b.top + inset) == mark, marked) << inset;
                    EXPECT_EQ(screen.Pixel(midX + 15, b.bottom - inset) == mark, marked) << inset;
                }
                EXPECT_NE(screen.Pixel(b.left + 2, midY), mark);
            }
            // A move of the focus is seen at once (shown in the window); no
            // move, no change.
            const bool moved = c.kind == kToDestroy && c.marked == kYes;
            EXPECT_EQ(rows() != first, moved);
            EXPECT_EQ(PresentedSoFar().Frames > framesAtFirst, c.kind == kToDestroy && !c.keys.empty());
            if (moved) screen.SaveScreen("question-to-destroy-focus-on-yes");
            screen.Key(KEY_ESCAPE);
            return true;
        });
        if (c.kind == kToDestroy) EXPECT_FALSE(AskYesNoToDestroy("Sure?", ""));
        else EXPECT_TRUE(AskYesNo("Sure?", ""));
        EXPECT_TRUE(looked);
        screen.SetIdleInput({});
    }
}

// A click answers at once: a key queued behind it is left for the next
// screen, not taken as the answer (an Escape after "No" would say Yes).
TEST(Boxes, AClickAnswersWithoutTakingTheKeyQueuedBehindIt) {
    HeadlessDisplay screen;
    screen.Click(585, 460);  // "No"
    screen.Key(KEY_ESCAPE);
    EXPECT_FALSE(AskYesNo("Sure?", ""));
    EXPECT_EQ(g_ScreenCommand, 0);
    ASSERT_EQ(screen.PendingInput(), 2u);  // the Escape's press and release
    plat::Event next;
    ASSERT_TRUE(plat::PeekEvent(next));
    EXPECT_EQ(next.kind, plat::EventKind::KeyDown);
    EXPECT_EQ(next.key, KEY_ESCAPE);
    // The next box gets it.
    EXPECT_EQ(ShowNotice("next", ""), CMD_BACK);

    screen.Click(510, 460);  // "OK"
    screen.Key(KEY_RIGHT);
    EXPECT_EQ(ShowNotice("a", ""), CMD_BACK);
    EXPECT_EQ(screen.PendingInput(), 2u);
}

// A second request to close the window while the quit question is shown
// ends the program; No still keeps it going.
TEST(Boxes, TheQuitQuestionTakesAWindowCloseAsYes) {
    HeadlessDisplay screen;
    screen.CloseWindow();
    EXPECT_TRUE(AskToQuit("QUIT VELK 3?", ""));
    EXPECT_EQ(g_ScreenCommand, 0);
    screen.Click(585, 460);  // "No"
    EXPECT_FALSE(AskToQuit("QUIT VELK 3?", ""));
    screen.Click(435, 460);  // "Yes"
    EXPECT_TRUE(AskToQuit("QUIT VELK 3?", ""));
}

TEST(Boxes, ResetScreenStateReturnsTheToolkitToItsStart) {
    HeadlessDisplay screen;
    g_ScreenCommand = CMD_BACK;
    g_LeftButtonDown = g_RightButtonDown = true;
    SetText(5, 3, 6);
    g_DrawColour = 7;
    BeginScreenUpdate();
    screen.Key(KEY_ENTER);
    ResetScreenState();
    EXPECT_EQ(g_ScreenCommand, CMD_NONE);
    EXPECT_FALSE(g_LeftButtonDown || g_RightButtonDown);
    EXPECT_EQ(g_FontNumber, 1);
    EXPECT_EQ(GetTextColourIndex(), COLOUR_WHITE);
    EXPECT_EQ(g_TextAnchor, 0);
    EXPECT_EQ(g_DrawColour, 0);
    EXPECT_FALSE(g_PresentSuspended);
    EXPECT_EQ(plat::PendingEvents(), 0u);
}

// A run of the program leaves its termination handler (which may name what
// its test has ended since) and a request it did not act on.
TEST(Boxes, ResetScreenStateForgetsTheTerminationHandlerAndRequest) {
    HeadlessDisplay screen;
    int ended = 0;
    SetTerminationHandler([&] { ++ended; });
    plat::WatchTerminationSignals();
    std::raise(SIGTERM);
    ResetScreenState();
    EXPECT_FALSE(plat::TerminationRequested());
    std::raise(SIGTERM);
    screen.Key(KEY_ESCAPE);
    PumpOneMessage();
    EXPECT_EQ(ended, 0);
    plat::ClearTerminationRequest();
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) std::signal(signal, SIG_DFL);
}

TEST(Boxes, QuestionIgnoresClicksOutsideItsButtons) {
    HeadlessDisplay screen;
    screen.Click(510, 400);
    screen.Click(500, 460);  // between Yes and No
    screen.Click(585, 460);
    EXPECT_FALSE(AskYesNo("a", ""));
}

// Runs the checks on the open prompt once it waits for input, then ends it
// with Enter.
void WhilePromptIsOpen(HeadlessDisplay& screen, std::function<void()> check) {
    screen.SetIdleInput([&screen, check = std::move(check), done = false]() mutable {
        if (std::exchange(done, true)) return false;
        check();
        screen.Key(KEY_ENTER);
        return true;
    });
}

TEST(Boxes, TextPromptEditsAndReturnsOnEnter) {
    HeadlessDisplay screen;
    screen.Type("abc");
    screen.Key(KEY_BACKSPACE);
    WhilePromptIsOpen(screen, [&screen] {
        // The field is a white box with a black edge.
        EXPECT_EQ(screen.Pixel(377, 410), (plat::Rgb{0, 0, 0}));
        EXPECT_EQ(screen.Pixel(640, 428), (plat::Rgb{255, 255, 255}));
        ExpectSavedScreenShowsBox(screen, "prompt");
    });
    EXPECT_EQ(AskText("Team name:", ""), "ab");
    screen.SetIdleInput({});
    EXPECT_TRUE(screen.HasText("Please enter"));
    EXPECT_TRUE(screen.HasText("ab_"));
    const DrawnText* field = screen.FindText("ab_");
    EXPECT_EQ(field->X, 382);
    EXPECT_EQ(field->Y, 412);
    EXPECT_EQ(field->Colour, 0);
}

// A long name stays inside its field: the field shows the end being typed,
// the whole text is still returned.
TEST(Boxes, TextPromptClipsALongTextToItsField) {
    HeadlessDisplay screen;
    const std::string name(200, 'W');
    screen.Type(name);
    WhilePromptIsOpen(screen, [&screen] { ExpectSavedScreenShowsBox(screen, "prompt-long"); });
    EXPECT_EQ(AskText("Name:", ""), name);
    screen.SetIdleInput({});
    const DrawnText* last = nullptr;
    for (const DrawnText& t : screen.Texts())
        if (t.Y == 412 && t.Text.ends_with("_")) last = &t;
    ASSERT_NE(last, nullptr);
    EXPECT_LT(last->Text.size(), name.size());
    SetFontNumber(1);
    EXPECT_LE(last->X + TextWidth(last->Text), 377 + CTextPrompt::kFieldWidth);
}

TEST(Boxes, TextPromptEdgeCases) {
    HeadlessDisplay screen;
    screen.Key(KEY_BACKSPACE);  // on an empty text: nothing
    screen.Type("X y,1");
    screen.Key(KEY_ESCAPE);
    EXPECT_EQ(AskText("a", "b"), "");
    screen.Key(KEY_ENTER);
    EXPECT_EQ(AskText("a", "b"), "");
    screen.Type("\xE9t\xE9");  // Windows-1252 characters pass through
    screen.Key(KEY_ENTER);
    EXPECT_EQ(AskText("a", "b"), "\xE9t\xE9");
    g_ScreenCommand = 0;
}

TEST(Boxes, TextPromptEndsAtOnceWhenBackIsPending) {
    HeadlessDisplay screen;
    g_ScreenCommand = CMD_BACK;
    screen.Type("z");
    EXPECT_EQ(AskText("a", "b"), "");
    g_ScreenCommand = 0;
}

TEST(Boxes, WaitAndProgressBoxes) {
    HeadlessDisplay screen;
    ShowWaitBox("Saving League");
    EXPECT_TRUE(screen.HasText("Please wait ..."));
    const DrawnText* text = screen.FindText("Saving League");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Y, 400);
    EXPECT_EQ(text->Font, 7);
    EXPECT_FALSE(g_PresentSuspended);

    for (auto [percent, lastLit] : {std::pair{0.0, -1}, {50.0, 508}, {100.0, 608}}) {
        ShowProgressBox("LOADING LEAGUE", percent);
        const plat::Rgb cyan = PaletteColour(7);
        int last = -1;
        for (int x = 410; x < 640; ++x)
            if (screen.Pixel(x, 460) == cyan) last = x;
        EXPECT_EQ(last, lastLit) << percent;
    }
    EXPECT_EQ(screen.FindText("LOADING LEAGUE")->Y, 390);
    screen.SaveScreen("progress");
}

// A box restores nothing; the fade that opens the next popup puts back what
// the finished box covered, unless a new screen was drawn over it since.
TEST(Boxes, APopupsFadeTakesAFinishedBoxAway) {
    HeadlessDisplay screen;
    const auto fill = [](int colour) {
        g_DrawColour = colour;
        FillBox(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    };
    const std::pair<int, int> inTheBox[] = {{510, 400}, {362, 307}, {655, 480}};
    for (const bool newScreen : {false, true}) {
        const int below = newScreen ? 7 : 3;
        fill(below);
        FadeScreen();
        std::vector<plat::Rgb> faded;
        for (auto [x, y] : inTheBox) faded.push_back(screen.Pixel(x, y));

        fill(3);
        ShowWaitBox("SAVING LEAGUE");
        if (newScreen) fill(7);
        FadeScreen();
        for (std::size_t i = 0; i < faded.size(); ++i)
            EXPECT_EQ(screen.Pixel(inTheBox[i].first, inTheBox[i].second), faded[i])
                << (newScreen ? "a new screen since the box" : "the box") << " at " << inTheBox[i].first << ","
                << inTheBox[i].second;
    }
}

} // namespace
