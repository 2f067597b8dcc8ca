// Texts kept inside their boxes: a notice's lines fitted or wrapped into the
// box (a long path keeps its start and its file name), the text prompt's
// lines, and a report page's lines clipped at its scrollbar.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "display/Boxes.h"
#include "display/Drawing.h"
#include "display/FittedText.h"
#include "display/MainWindow.h"
#include "display/NoticeText.h"
#include "display/Input.h"
#include "display/ReportPage.h"
#include "display/Text.h"
#include "support/Headless.h"
#include "support/TempFolder.h"
#include "support/TextBounds.h"

namespace {

// The notice box: 300 x 180 at 360, 305; its texts (shadows too) keep 4
// pixels inside it.
constexpr TextArea kNoticeInside{364, 305, 656, 485};

const std::string kLongFolder = "/home/player/" + std::string(180, 'f') + "/league";

struct NoticeCase {
    const char* Name;
    std::string Line1, Line2, Line3;
    std::vector<std::string> Shows;  // pieces some row of the box holds
};

void PrintTo(const NoticeCase& c, std::ostream* os) { *os << c.Name; }

class NoticeFit : public ::testing::TestWithParam<NoticeCase> {};

TEST_P(NoticeFit, EveryRowStaysInsideTheBox) {
    const NoticeCase& c = GetParam();
    HeadlessDisplay screen;
    screen.Key(KEY_ENTER);
    EXPECT_EQ(ShowNotice3(c.Line1, c.Line2, c.Line3), CMD_BACK);
    screen.SaveScreen(std::string("notice-fit-") + c.Name);
    EXPECT_EQ(TextsOutside(screen, kNoticeInside), std::vector<std::string>{});
    ExpectTextsApartAndWhole(screen);
    for (const std::string& piece : c.Shows) {
        bool shown = false;
        for (const auto& t : screen.VisibleTexts()) shown = shown || t.Drawn.Text.find(piece) != std::string::npos;
        EXPECT_TRUE(shown) << piece;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, NoticeFit,
    ::testing::Values(
        NoticeCase{"ShortLinesStayInTheirPlaces", "Export complete !", "The index file is league.htm", "",
                   {"Export complete !", "The index file is league.htm"}},
        NoticeCase{"ALineJustTooWideTakesTheSmallerFont", "PDF export complete !",
                   "Saved as export/box1.pdf in the program folder.", "",
                   {"Saved as export/box1.pdf in the program folder."}},
        NoticeCase{"SavePathOf200Characters",
                   "Could not save " + kLongFolder + "/players.dat: No space left on device",
                   "Check the free disk space and the folder's permissions.", "",
                   {"Could not save /home/player/", "players.dat: No space left on device", "..."}},
        NoticeCase{"ExportCompleteWithALongName", "HTML export complete !",
                   "Saved as " + std::string(60, 'n') + ".htm in the program folder.", "",
                   {"HTML export complete !", "folder."}},
        NoticeCase{"ThreeLongLines", std::string(120, 'a'), std::string(120, 'b'), std::string(120, 'c'), {}},
        NoticeCase{"AWordLongerThanTheBox", std::string(70, 'w'), "", "", {}}),
    [](const auto& info) { return std::string(info.param.Name); });

// A notice whose lines fit keeps them where the box has always drawn them.
TEST(NoticeFitPlaces, FittingLinesKeepTheirRows) {
    HeadlessDisplay screen;
    screen.Key(KEY_ENTER);
    ShowNotice3("one", "", "three");
    ASSERT_NE(screen.FindText("one"), nullptr);
    ASSERT_NE(screen.FindText("three"), nullptr);
    EXPECT_EQ(screen.FindText("one")->Y, 370);
    EXPECT_EQ(screen.FindText("three")->Y, 410);
    EXPECT_EQ(screen.FindText("three")->Font, 10);
}

// A number stays on the row of the word before it, at every width where
// another break falls in the row: no row starts with a number ("RHP" at the
// end of one row and a lone "1" on the next), and nothing is lost.
TEST(NoticeFitPlaces, ANumberStaysWithItsWord) {
    HeadlessDisplay screen;
    const std::string line = "empty lineup spots: RHP 1, LHP 0, RHP+DH 9, LHP+DH 12";
    SetFontNumber(11);
    for (int width = TextWidth("LHP+DH 12") + 1; width <= kNoticeTextWidth; ++width) {
        const std::vector<std::string> rows = WrapTextToWidth(line, width);
        std::string joined;
        for (const std::string& row : rows) {
            EXPECT_FALSE(row.front() >= '0' && row.front() <= '9') << width << ": " << row;
            EXPECT_LE(TextWidth(row), width) << row;
            joined += (joined.empty() ? "" : " ") + row;
        }
        EXPECT_EQ(joined, line) << width;
    }
    // The season's notice of what a team lacks, in its box.
    screen.Key(KEY_ENTER);
    ShowNotice3("Silver Bay lacks for the new season:", "22 of 25 active players, no starting pitcher",
                "empty lineup spots: RHP 1, LHP 1, RHP+DH 1, LHP+DH 1");
    screen.SaveScreen("notice-fit-numbers-with-their-words");
    for (const auto& t : screen.VisibleTexts())
        EXPECT_FALSE(t.Drawn.Text.front() >= '0' && t.Drawn.Text.front() <= '9' && t.Drawn.Text.size() <= 2)
            << t.Drawn.Text;
    EXPECT_TRUE(screen.HasTextOverRows("empty lineup spots: RHP 1, LHP 1, RHP+DH 1, LHP+DH 1"));
}

// Checks the open prompt once it waits for input, then types the rest.
void WhilePromptIsOpen(HeadlessDisplay& screen, std::function<void()> check, std::string then = "") {
    screen.SetIdleInput([&screen, check = std::move(check), then = std::move(then), done = false]() mutable {
        if (std::exchange(done, true)) return false;
        check();
        screen.Type(then);
        screen.Key(KEY_ENTER);
        return true;
    });
}

TEST(TextPromptFit, LongQuestionLinesStayInsideTheBox) {
    HeadlessDisplay screen;
    screen.Type("x");
    WhilePromptIsOpen(screen, [&screen] {
        EXPECT_EQ(TextsOutside(screen, {360, 305, 660, 470}), std::vector<std::string>{});
        ExpectTextsApartAndWhole(screen);
        EXPECT_TRUE(screen.HasText("x_"));
    });
    EXPECT_EQ(AskText("Enter number of games: " + std::string(60, 'q'), std::string(80, 'r')), "x");
    screen.SetIdleInput({});
}

// A field of a fixed size takes what it holds and no more: a character typed
// or pasted past it is refused with a word under the field, so an answer is
// never cut afterwards without the user knowing. Control characters (a
// pasted line end) are refused in every prompt, and a name refuses what a
// name may not hold, typed or pasted.
struct PromptLimitCase {
    const char* Name;
    bool NameOnly;
    std::size_t MaxLength;
    std::string Typed, Pasted;
    std::string Answer;
    const char* Word;  // the refusal shown under the field, or null
};

void PrintTo(const PromptLimitCase& c, std::ostream* os) { *os << c.Name; }

class PromptLimit : public ::testing::TestWithParam<PromptLimitCase> {};

TEST_P(PromptLimit, RefusesVisiblyWhatTheFieldCannotHold) {
    const PromptLimitCase& c = GetParam();
    HeadlessDisplay screen;
    screen.Type(c.Typed);
    screen.Paste(c.Pasted);
    std::vector<std::string> words;
    WhilePromptIsOpen(screen, [&] {
        screen.SaveScreen(std::string("prompt-limit-") + c.Name);
        ExpectTextsApartAndWhole(screen);
        EXPECT_EQ(TextsOutside(screen, {360, 305, 660, 470}), std::vector<std::string>{});
        for (const auto& t : screen.VisibleTexts())
            if (t.Drawn.Y > 430) words.push_back(t.Drawn.Text);
        EXPECT_EQ(screen.TextsHardToRead(3.0), std::vector<std::string>{});
    });
    const std::string answer = c.NameOnly ? AskName("Enter Name:", "", c.MaxLength) : AskText("Enter Folder:", "", c.MaxLength);
    screen.SetIdleInput({});
    EXPECT_EQ(answer, c.Answer);
    EXPECT_EQ(words, c.Word ? std::vector<std::string>{c.Word} : std::vector<std::string>{});
}

const std::string kPath150 = "/home/player/" + std::string(137, 'p');

INSTANTIATE_TEST_SUITE_P(
    Entries, PromptLimit,
    ::testing::Values(
        PromptLimitCase{"APathLongerThanTheFieldStopsAtItsEnd", false, 40, kPath150, "", kPath150.substr(0, 40),
                        "No more than 40 characters"},
        PromptLimitCase{"APathWithoutALimitIsTakenWhole", false, 0, kPath150, "", kPath150, nullptr},
        PromptLimitCase{"ANameLongerThanItsFieldStopsAtItsEnd", true, 15, "Christopherson Jr", "", "Christopherson ",
                        "No more than 15 characters"},
        PromptLimitCase{"ANameThatFillsItsFieldIsTakenWhole", true, 15, "Christopherson ", "", "Christopherson ", nullptr},
        PromptLimitCase{"ALineEndPastedIntoANameIsRefused", true, 40, "", "Smith\nJones", "SmithJones",
                        "Line ends and tabs are not taken"},
        PromptLimitCase{"ALineEndPastedIntoAPathIsRefused", false, 0, "/home/", "me\r\nsite", "/home/mesite",
                        "Line ends and tabs are not taken"},
        PromptLimitCase{"TheLinkMarkTypedIntoANameIsRefused", true, 0, "Ab\xA7" "c", "", "Abc",
                        "A name cannot hold that character"}),
    [](const auto& info) { return std::string(info.param.Name); });

// The prompt leaves nothing behind when it closes: what lay under it is back,
// so a translucent screen redrawn over it shows no ghost of its lines.
TEST(TextPromptFit, ThePromptPutsBackWhatLayUnderIt) {
    HeadlessDisplay screen;
    g_DrawColour = 7;
    FillBox(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    const plat::Rgb under = screen.Pixel(510, 420);
    screen.Type("abc");
    screen.Key(KEY_ENTER);
    EXPECT_EQ(AskText("Enter Destination Folder :", "Example : /home/me/site"), "abc");
    EXPECT_TRUE(screen.HasText("Please enter"));
    for (const auto& t : screen.VisibleTexts()) ADD_FAILURE() << "still shown: " << t.Drawn.Text;
    for (const auto& [x, y] : {std::pair{370, 320}, {510, 420}, {650, 460}})
        EXPECT_EQ(screen.Pixel(x, y), under) << x << "," << y;
}

// Refused as typed: a line end, a tab and the link mark never reach a name.
TEST(NamePrompt, RefusesWhatANameMayNotHold) {
    HeadlessDisplay screen;
    screen.Type("Ab\xA7" "c\x01\td\x7F");
    screen.Key(KEY_ENTER);
    EXPECT_EQ(AskName("Enter Name:", ""), "Abcd");
    screen.Type("Ab\xA7" "c");
    screen.Key(KEY_ENTER);
    EXPECT_EQ(AskText("Enter file name :", ""), "Ab\xA7" "c");  // other prompts take every character
}

TEST(ReportPageFit, ALineWiderThanThePageEndsBeforeTheScrollbar) {
    TempFolder folder;
    const std::string path = folder.File("wide.txt");
    std::ofstream(path) << "1" << std::string(190, 'W') << "\n3 short line\n6" << std::string(150, 'B') << "\n";
    HeadlessDisplay screen;
    CReportPage page(10, 155, 150, 400);
    page.LoadFile(path);
    page.Draw();
    screen.SaveScreen("report-page-wide-lines");
    EXPECT_EQ(TextsOutside(screen, {page.X + 10, page.Y, page.ScrollbarLeft, page.Y + 15 * page.Rows}),
              std::vector<std::string>{});
    EXPECT_TRUE(screen.HasText(" short line "));
    ExpectTextsApartAndWhole(screen);
}

} // namespace
