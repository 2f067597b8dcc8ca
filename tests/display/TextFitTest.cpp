// Texts kept inside their boxes: a notice's lines fitted or wrapped into the
// box (a long path keeps its start and its file name), the text prompt's
// lines, and a report page's lines clipped at its scrollbar.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "display/Boxes.h"
#include "display/Input.h"
#include "display/ReportPage.h"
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

TEST(TextPromptFit, LongQuestionLinesStayInsideTheBox) {
    HeadlessDisplay screen;
    screen.Type("x");
    screen.Key(KEY_ENTER);
    EXPECT_EQ(AskText("Enter number of games: " + std::string(60, 'q'), std::string(80, 'r')), "x");
    EXPECT_EQ(TextsOutside(screen, {360, 305, 660, 470}), std::vector<std::string>{});
    ExpectTextsApartAndWhole(screen);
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
