#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/Input.h"
#include "platform/Input.h"
#include "records/League.h"
#include "records/LeagueState.h"
#include "records/TextHelpers.h"
#include "reports/screens/HtmlExportOptionsScreen.h"
#include "support/ButtonCentre.h"
#include "support/Headless.h"

namespace {

class HtmlExportOptions : public ::testing::Test {
protected:
    void SetUp() override {
        ResetLeagueState();
        g_League.IncludeHistory = 1;
        g_League.HtmlBoxScoreDays = 7;
        options_.Draw();
    }
    void TearDown() override {
        g_League.IncludeHistory = 1;
        g_League.GeneratePlayerPages = 1;
        g_League.HtmlBoxScoreDays = 7;
        ResetLeagueState();
        plat::ClearEvents();
    }
    void Click(int command) {
        const auto [x, y] = ButtonCentre(options_, command);
        screen_.Click(x, y);
    }
    // The value drawn right of a row's button.
    std::string ValueOf(int command) const {
        const CScreenButton* button = nullptr;
        for (int i = 0; i < options_.Buttons.GetSize(); ++i)
            if (options_.Buttons[i]->Command == command) button = options_.Buttons[i];
        std::string value = "<none>";
        for (const DrawnText& t : screen_.Texts())
            if (button && t.X == button->Left + 210 && t.Y == button->Top + 2) value = t.Text;
        return value;
    }

    HeadlessDisplay screen_;
    CHtmlExportOptionsScreen options_;
};

TEST_F(HtmlExportOptions, ShowsEveryRowWithItsValue) {
    EXPECT_TRUE(screen_.HasText("MASTER HTML EXPORT OPTIONS"));
    const std::vector<std::string> captions = {
        "Destination Folder : ",    "Generate Player Pages : ",  "Include League News :",
        "Include History :",        "Include League Reports :",  "Include League Leaders :",
        "Include Record Book :",    "Show Box Scores of :",      "Include Team News :",
        "Include Team History :",   "Include Team Reports :",    "Include Batting Report :",
        "Include Pitching Report :", "Include Fielding Report :", "Text Color Tag :",
        "Background Color Tag :",   "Links Color Tag :",         "CONTINUE",
        "Cancel"};
    ASSERT_EQ(options_.Buttons.GetSize(), static_cast<int>(captions.size()));
    for (int i = 0; i < options_.Buttons.GetSize(); ++i) EXPECT_EQ(options_.Buttons[i]->Caption, captions[i]);
    EXPECT_EQ(ValueOf(1), "site");
    EXPECT_EQ(ValueOf(4), "YES");
    EXPECT_EQ(ValueOf(8), "Last 7 Days");
    EXPECT_EQ(ValueOf(15), "#353585");
    EXPECT_EQ(ValueOf(16), "#FFFFFF");
    EXPECT_TRUE(screen_.TextOverlaps().empty());
    EXPECT_TRUE(screen_.TextsOffScreen().empty());
    screen_.SaveScreen("html_export_options");
    screen_.Key(KEY_ESCAPE);
    EXPECT_EQ(options_.Run(), 0);
}

// A flag toggles and the screen is drawn again; Escape keeps the change and
// exports nothing.
TEST_F(HtmlExportOptions, AFlagTogglesAndStaysChangedAfterEscape) {
    Click(4);  // Include History
    screen_.Key(KEY_ESCAPE);
    EXPECT_EQ(options_.Run(), 0);
    EXPECT_EQ(g_League.IncludeHistory, 0);
    EXPECT_EQ(ValueOf(4), "NO");
    Click(4);
    Click(4);
    Click(4);
    Click(HTML_EXPORT_CONTINUE);
    EXPECT_EQ(options_.Run(), HTML_EXPORT_CONTINUE);
    EXPECT_EQ(g_League.IncludeHistory, 1);
}

// The keyboard walks the buttons in table order, wrapping at both ends;
// Enter presses only the button of Escape's command (Cancel).
TEST_F(HtmlExportOptions, KeysMoveTheFocusAndEnterPressesOnlyCancel) {
    screen_.Key(KEY_DOWN);
    screen_.Key(KEY_ENTER);  // Generate Player Pages: not armed
    screen_.Key(KEY_UP);
    screen_.Key(KEY_UP);     // wraps to Cancel
    screen_.Key(KEY_ENTER);
    EXPECT_EQ(options_.Run(), 0);
    EXPECT_EQ(g_League.GeneratePlayerPages, 1);
    EXPECT_EQ(screen_.PendingInput(), 0u);
}

struct AnswerCase {
    const char* name;
    int command;
    std::string typed;
    std::string shown;
};

class HtmlExportAnswers : public HtmlExportOptions, public ::testing::WithParamInterface<AnswerCase> {};

// Answers are stored as typed; the prompt takes no more than the field
// holds (40 characters of a folder, 10 of a colour tag) and says so; the
// days are the answer's leading number.
TEST_P(HtmlExportAnswers, AreStoredAndShown) {
    Click(GetParam().command);
    screen_.Type(GetParam().typed);
    screen_.Key(KEY_ENTER);
    screen_.Key(KEY_ESCAPE);
    EXPECT_EQ(options_.Run(), 0);
    EXPECT_EQ(ValueOf(GetParam().command), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Prompts, HtmlExportAnswers,
    ::testing::Values(AnswerCase{"Folder", 1, std::string(35, 'f'), std::string(35, 'f')},
                      AnswerCase{"Days", 8, "12 days", "Last 12 Days"},
                      AnswerCase{"AYearOfDays", 8, "365", "Last 365 Days"},
                      AnswerCase{"LettersAreNoDays", 8, "abc", "NONE"},
                      AnswerCase{"Background", 15, "#000000", "#000000"},
                      AnswerCase{"LongTextColour", 16, "#0123456789AB", "#012345678"},
                      AnswerCase{"Links", 17, "#0000FF", "#0000FF"}),
    [](const auto& info) { return info.param.name; });

struct RefusedDaysCase {
    const char* name;
    std::string typed;
    const char* word;  // under the prompt's field, or null
};

class HtmlExportRefusedDays : public HtmlExportOptions, public ::testing::WithParamInterface<RefusedDaysCase> {};

// Box scores go back a year at most: the prompt takes three digits and says
// so, a number past a year or below none is refused with a notice, and the
// days stay as they were, drawn before the button beside them.
TEST_P(HtmlExportRefusedDays, AreRefusedWithAWord) {
    Click(8);
    screen_.Type(GetParam().typed);
    screen_.Key(KEY_ENTER);
    screen_.Key(KEY_ENTER);  // the notice
    screen_.Key(KEY_ESCAPE);
    EXPECT_EQ(options_.Run(), 0);
    EXPECT_EQ(g_League.HtmlBoxScoreDays, 7);
    EXPECT_EQ(ValueOf(8), "Last 7 Days");
    EXPECT_TRUE(screen_.HasText("Box scores go back 365 days at most."));
    if (GetParam().word) {
        EXPECT_TRUE(screen_.HasText(GetParam().word));
    }
    else EXPECT_FALSE(screen_.HasText("No more than 3 characters"));
}

INSTANTIATE_TEST_SUITE_P(Prompts, HtmlExportRefusedDays,
                         ::testing::Values(RefusedDaysCase{"ADayPastAYear", "366", nullptr},
                                           RefusedDaysCase{"NegativeDays", "-2", nullptr},
                                           RefusedDaysCase{"TwentyNines", std::string(20, '9'), "No more than 3 characters"}),
                         [](const auto& info) { return info.param.name; });

// The most days drawn stay left of the "Include Fielding Report :" button.
TEST_F(HtmlExportOptions, AYearOfDaysStaysBeforeTheButtonBesideIt) {
    Click(8);
    screen_.Type("365");
    screen_.Key(KEY_ENTER);
    screen_.Key(KEY_ESCAPE);
    EXPECT_EQ(options_.Run(), 0);
    screen_.SaveScreen("html_export_options_year_of_days");
    for (const auto& t : screen_.VisibleTexts())
        if (t.Drawn.Text == "Last 365 Days") {
            EXPECT_LT(t.Left + t.Width, 540);
        }
    EXPECT_EQ(screen_.TextOverlaps(), std::vector<std::string>{});
}

// Days a league file from elsewhere may hold past a year are drawn before
// the button beside them too, shortened in their middle.
TEST_F(HtmlExportOptions, DaysFromAFileStayBeforeTheButtonBesideThem) {
    g_League.HtmlBoxScoreDays = 2147483647;
    screen_.ClearTexts();
    options_.Draw();
    const std::string shown = ValueOf(8);
    EXPECT_NE(shown.find("..."), std::string::npos) << shown;
    for (const auto& t : screen_.VisibleTexts())
        if (t.Drawn.Text == shown) {
            EXPECT_LT(t.Left + t.Width, 540);
        }
    EXPECT_EQ(screen_.TextOverlaps(), std::vector<std::string>{});
    screen_.Key(KEY_ESCAPE);
    EXPECT_EQ(options_.Run(), 0);
}

// A folder longer than the field: the prompt stops at the field's 40
// characters and says so; the value keeps its start and its end inside the
// panel; nothing of the prompt stays under the redrawn panel, nor the value
// a toggle replaced.
TEST_F(HtmlExportOptions, ALongFolderStopsAtTheFieldAndFitsThePanel) {
    const std::string folder = "/home/player/" + std::string(137, 'f');
    Click(1);
    screen_.Type(folder);
    screen_.Key(KEY_ENTER);
    Click(4);  // Include History: YES to NO
    screen_.Key(KEY_ESCAPE);
    EXPECT_EQ(options_.Run(), 0);
    screen_.SaveScreen("html_export_options_long_folder");
    EXPECT_EQ(ReadFixedBuffer(g_League.HtmlFolder), folder.substr(0, 40));
    EXPECT_TRUE(screen_.HasText("No more than 40 characters"));
    const std::string shown = ValueOf(1);
    EXPECT_TRUE(shown.starts_with("/home/")) << shown;
    EXPECT_NE(shown.find("..."), std::string::npos) << shown;
    for (const auto& t : screen_.VisibleTexts()) {
        EXPECT_LE(t.Left + t.Width, 820) << t.Drawn.Text;
        EXPECT_NE(t.Drawn.Text, "Please enter");
        EXPECT_NE(t.Drawn.Text, "Enter Destination Folder :");
    }
    EXPECT_EQ(screen_.TextOverlaps(), std::vector<std::string>{});
    EXPECT_EQ(screen_.TextsCut(), std::vector<std::string>{});
}

// A window close ends the screen without an export and goes on up.
TEST_F(HtmlExportOptions, AWindowCloseEndsTheScreen) {
    Click(1);
    screen_.CloseWindow();
    EXPECT_EQ(options_.Run(), 0);
    EXPECT_TRUE(CloseRequested());
    EXPECT_EQ(ReadFixedBuffer(g_League.HtmlFolder), "site");
    TakeCloseRequest();
}

} // namespace
