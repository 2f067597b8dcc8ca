/*
 * Tests the scrolling report page and the helpers around it. ParseReportLine reads each stored
 * line's code, LoadFile splits a file into page lines, and BuildPrintText flattens them for
 * printing. CReportPage scrolls, draws, takes scrollbar presses, prints through the print box and
 * exports HTML. Screen tests run on a HeadlessDisplay whose presses, keys and typed text are
 * queued before the call that reads them, so every script must be complete before Print,
 * ExportHtml or HandleScrollbar runs. The fixture points g_ProgramDir at a temporary folder, so
 * exports land under its export folder.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "display/Drawing.h"
#include "display/Input.h"
#include "display/MainWindow.h"
#include "display/PrintDialog.h"
#include "display/ReportPage.h"
#include "records/LeaguePaths.h"
#include "platform/Printing.h"
#include "support/DestroyAnswers.h"
#include "support/Headless.h"
#include "support/TempFolder.h"

// The font configuration the system's font matcher loads once for printed
// text stays for the life of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace {

namespace fs = std::filesystem;

// stored is the line as the page holds it, line end included when it has one; shown is what the
// viewer draws for it.
struct LookCase {
    const char* name;
    std::string stored;
    int font;
    ReportLineLook::Kind kind;
    std::string shown;
};

void PrintTo(const LookCase& c, std::ostream* os) { *os << c.name; }

class ReportLineLooks : public ::testing::TestWithParam<LookCase> {};

TEST_P(ReportLineLooks, ApplyTheLineCode) {
    const LookCase& c = GetParam();
    const ReportLineLook look = ParseReportLine(c.stored);
    EXPECT_EQ(look.Font, c.font);
    EXPECT_EQ(look.Type, c.kind);
    EXPECT_EQ(look.Shown, c.shown);
}

// Traced from the cases: a degree sign comes off before the font digit is read, and a digit comes
// off before a ~ makes the line a rule. A link shows only the text between $ and the closing mark.
// The last character of the stored text becomes a blank whether or not it is a line end ("abc"
// shows "ab ").
INSTANTIATE_TEST_SUITE_P(
    Cases, ReportLineLooks,
    ::testing::Values(
        LookCase{"FontDigitSelectsAndGoes", "5Hello\n", 5, ReportLineLook::Text, "Hello "},
        LookCase{"NoDigitIsFont3", " plain\n", 3, ReportLineLook::Text, " plain "},
        LookCase{"ZeroIsNoCode", "0zero\n", 3, ReportLineLook::Text, "0zero "},
        LookCase{"TildeIsARule", "~\n", 3, ReportLineLook::Rule, ""},
        LookCase{"DigitThenRule", "4~~~\n", 4, ReportLineLook::Rule, ""},
        LookCase{"LinkShowsItsLabel", "3\xA7news.htm    $Breaking News\xA7\n", 3, ReportLineLook::Link,
                 "Breaking News "},
        LookCase{"LinkWithoutDollarShowsNothing", "\xA7news.htm\n", 3, ReportLineLook::Link, ""},
        LookCase{"DegreeSignGoesFirst", "\xB0" "2Deg\n", 2, ReportLineLook::Text, "Deg "},
        LookCase{"ShortLineIsBlank", "\n", 3, ReportLineLook::Text, "  "},
        LookCase{"LastCharacterOfAPieceIsBlanked", "abc", 3, ReportLineLook::Text, "ab "}),
    [](const auto& info) { return std::string(info.param.name); });

// Each line starts with a blank, so none carries a code; once loaded, 100 lines count as 102
// because of the two blank lines LoadFile adds.
std::string NumberedLines(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) text += " Line " + std::to_string(i) + "\n";
    return text;
}

TEST(ReportPageFile, LongLinesContinueAndTwoBlankLinesFollow) {
    TempFolder folder;
    WriteWholeFile(folder.File("r.txt"), std::string(250, 'x') + "\n" + " last without newline");
    CReportPage page(30, 155, 150, 700);
    page.LoadFile(folder.File("r.txt"));
    // The 250 x's are cut at 199 characters and the remaining 51 keep the line end. The
    // unterminated last line gets one, and two lines of 199 blanks close the page.
    ASSERT_EQ(page.Count(), 5);
    EXPECT_EQ(page.Lines.GetAt(0)->Text, std::string(199, 'x'));
    EXPECT_EQ(page.Lines.GetAt(1)->Text, std::string(51, 'x') + "\n");
    EXPECT_EQ(page.Lines.GetAt(2)->Text, " last without newline\n");
    EXPECT_EQ(page.Lines.GetAt(3)->Text, std::string(199, ' '));
    EXPECT_EQ(page.Lines.GetAt(4)->Text, std::string(199, ' '));

    // Loading a missing file replaces the old lines and leaves only the two blank lines.
    page.LoadFile(folder.File("missing.txt"));
    EXPECT_EQ(page.Count(), 2);
    EXPECT_EQ(page.ThumbHeight, page.TrackLength);  // count <= rows: the whole track
}

TEST(ReportPageFile, WindowsLineEndsAndZeroBytesAreRead) {
    TempFolder folder;
    WriteWholeFile(folder.File("r.txt"), std::string(" a\r\n b") + '\0' + "c\r\n");
    CReportPage page(30, 155, 150, 700);
    page.LoadFile(folder.File("r.txt"));
    // A \r\n ends a line as \n does, and the zero byte is read as a blank, so " b" and "c" stay
    // one line; the count of 4 includes the two closing blank lines.
    ASSERT_EQ(page.Count(), 4);
    EXPECT_EQ(page.Lines.GetAt(0)->Text, " a\n");
    EXPECT_EQ(page.Lines.GetAt(1)->Text, " b c\n");
}

TEST(ReportPagePrintText, EveryLineWithItsCodeAppliedWhateverTheScroll) {
    CReportLineArray lines;
    // Traced: "5Bold" prints as "Bold ", "~" as 74 dashes, and the bare link as its label. The
    // digit-led link prints as plain text with only the digit gone, and an empty line prints as
    // one blank. The unterminated piece comes out whole with a newline added, whereas on screen
    // its last character would be blanked.
    for (const char* text : {"5Bold\n", "~\n", "\xA7news.htm  $Breaking News\xA7\n", "3\xA7x$y\xA7\n", "\n",
                             "\xB0" "degree\n", "piece without newline"})
        lines.Add(new CReportLine(text));
    // The code is judged before the font digit comes off, and the degree
    // sign is printed.
    EXPECT_EQ(BuildPrintText(lines), "Bold \n" + std::string(74, '-') + "\nBreaking News \n\xA7x$y\xA7 \n \n\xB0" "degree \n"
                                     "piece without newline\n");
    lines.DeleteAll();
}

// screen_ is declared first, so the headless display is built before the page and destroyed after
// it.
class ReportPageScreen : public ::testing::Test {
protected:
    void SetUp() override {
        WriteWholeFile(folder_.File("r.txt"), NumberedLines(100));
        g_ProgramDir = folder_.Path();  // exports go to its "export" folder
    }

    // Peeks the scripted press the way a screen's loop does before it hands
    // the press to the page.
    static void SeePress() { ASSERT_TRUE(PollLeftClick()); }

    HeadlessDisplay screen_;
    TempFolder folder_;
    CReportPage page_{30, 155, 150, 700};
};

TEST_F(ReportPageScreen, PagingOfAHundredLinesOnThirtyRows) {
    page_.LoadFile(folder_.File("r.txt"));
    ASSERT_EQ(page_.Count(), 102);
    page_.ScrollToEnd();
    EXPECT_EQ(page_.FirstLine, 73);
    EXPECT_TRUE(screen_.HasText(" Line 74 "));
    EXPECT_FALSE(screen_.HasText(" Line 73 "));
    page_.ScrollDown();  // the last line is in the last row already
    EXPECT_EQ(page_.FirstLine, 73);

    page_.ScrollToTop();
    std::vector<int> firsts;
    for (int i = 0; i < 4; ++i) {
        page_.PageDown();
        firsts.push_back(page_.FirstLine);
    }
    // PageDown moves 30 and stops at 73; PageUp from 73 goes to 43, then 13, then stops at 0.
    EXPECT_EQ(firsts, (std::vector<int>{30, 60, 73, 73}));
    page_.PageUp();
    EXPECT_EQ(page_.FirstLine, 43);
    page_.PageUp();
    page_.PageUp();
    EXPECT_EQ(page_.FirstLine, 0);
    page_.ScrollUp();
    EXPECT_EQ(page_.FirstLine, 0);
}

TEST_F(ReportPageScreen, DrawsCodesFontsRulesAndLinks) {
    WriteWholeFile(folder_.File("codes.txt"), "5Hello\n~\n3\xA7news.htm    $Breaking News\xA7\n plain\n");
    page_.LoadFile(folder_.File("codes.txt"));
    page_.Draw();
    // Row 1 is drawn at x 165, y 165 and row 3 at y 195, so rows are 15 pixels apart.
    const DrawnText* hello = screen_.FindText("Hello ");
    ASSERT_NE(hello, nullptr);
    EXPECT_EQ(hello->Font, 5);
    EXPECT_EQ(hello->X, 165);
    EXPECT_EQ(hello->Y, 165);
    EXPECT_EQ(hello->Colour, 0);
    const DrawnText* link = screen_.FindText("Breaking News ");
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->Font, 3);
    EXPECT_EQ(link->Y, 195);
    EXPECT_EQ(screen_.FindText(" plain ")->Font, 3);
    for (const DrawnText& t : screen_.Texts()) {
        EXPECT_EQ(t.Text.find('~'), std::string::npos);
        EXPECT_EQ(t.Text.find("news.htm"), std::string::npos);
    }
    // The rule of row 2: two light grey lines from x + 5.
    EXPECT_EQ(screen_.Pixel(200, 150 + 30 + 6), PaletteColour(4));
    EXPECT_EQ(screen_.Pixel(200, 150 + 30 + 7), PaletteColour(4));
}

TEST_F(ReportPageScreen, ThumbLengthAndTrackPresses) {
    page_.LoadFile(folder_.File("r.txt"));
    // Here 102 / 30 is 3.4, so 400 / 3.4 = 117.6 comes out as 118.
    EXPECT_EQ(page_.ThumbHeight, 118);  // 400 / (102 / 30)
    page_.Draw();
    screen_.Press(850, 400);  // in the track below the thumb
    screen_.Release(850, 400);
    SeePress();
    page_.HandleScrollbar();
    // A press in the track pages by the full 30 rows; the arrow below then moves one line.
    EXPECT_EQ(page_.FirstLine, 30);

    PumpWindowMessages();
    screen_.Press(850, 590);  // the down arrow
    screen_.Release(850, 590);
    SeePress();
    page_.HandleScrollbar();
    EXPECT_EQ(page_.FirstLine, 31);

    PumpWindowMessages();
    screen_.Press(840, 590);  // left of the scrollbar
    screen_.Release(840, 590);
    SeePress();
    page_.HandleScrollbar();
    EXPECT_EQ(page_.FirstLine, 31);
    PumpWindowMessages();
}

TEST_F(ReportPageScreen, DraggingTheThumb) {
    page_.LoadFile(folder_.File("r.txt"));
    page_.Draw();
    screen_.Press(850, 200);
    screen_.MoveMouse(850, 300);
    screen_.Release(850, 300);
    SeePress();
    page_.HandleScrollbar();
    EXPECT_EQ(page_.FirstLine, 26);  // thumb top 280: 100 / 400 x 102, halves up
    // HandleScrollbar follows the drag itself, taking the move and the release, so nothing stays
    // queued.
    EXPECT_EQ(screen_.PendingInput(), 0u);

    page_.ScrollToTop();
    screen_.Press(850, 200);
    screen_.MoveMouse(850, 650);  // below the track
    screen_.Release(850, 650);
    SeePress();
    page_.HandleScrollbar();
    EXPECT_EQ(page_.FirstLine, 72);  // one short of the end that ScrollToEnd gives
}

TEST_F(ReportPageScreen, AShortPageIgnoresTheScrollbar) {
    WriteWholeFile(folder_.File("short.txt"), NumberedLines(28));
    page_.LoadFile(folder_.File("short.txt"));
    page_.Draw();
    // 28 lines plus the two blank ones exactly fill the 30 rows, so the down arrow has nothing to
    // scroll.
    screen_.Press(850, 590);
    screen_.Release(850, 590);
    SeePress();
    page_.HandleScrollbar();
    EXPECT_EQ(page_.FirstLine, 0);
    PumpWindowMessages();
}

// Where the print box puts "Save as PDF" for the printers this system has.
int SaveAsPdfY() {
    // The box lists at most kMaxPrinters printers from y 290, 25 pixels each, then leaves 15
    // pixels; 10 more lands inside the Save as PDF row. With one printer that is 290 + 25 + 15 +
    // 10 = 340.
    const int printers = std::min<int>(static_cast<int>(plat::ListPrinters().size()), CPrintDialog::kMaxPrinters);
    return 290 + 25 * printers + 15 + 10;
}

TEST_F(ReportPageScreen, PrintingSavesEveryLineAsAPdfWhateverTheScroll) {
    page_.LoadFile(folder_.File("r.txt"));
    // The page is scrolled to the end first, since the PDF must still hold every line and not only
    // the rows in view.
    page_.ScrollToEnd();
    const std::string pdf = folder_.File("export/box1.pdf");
    // The box choice, the name, Enter for the name and Enter for the notice are all queued before
    // Print reads them.
    screen_.Click(400, SaveAsPdfY());
    screen_.Type("box1");
    screen_.Key(KEY_ENTER);
    screen_.Key(KEY_ENTER);  // the closing notice
    page_.Print();
    EXPECT_TRUE(screen_.HasText("PRINT"));
    EXPECT_TRUE(screen_.HasText("PRINTING"));
    EXPECT_TRUE(screen_.HasText("PDF export complete !"));
    EXPECT_TRUE(screen_.HasText("Saved as export/box1.pdf in the program folder."));
    EXPECT_EQ(g_ScreenCommand, 0);
    const std::string text = folder_.File("printed.txt");
    // pdftotext -layout turns the PDF back into text; each line is searched for without its
    // leading blank.
    if (std::system(("pdftotext -layout '" + pdf + "' '" + text + "' 2>/dev/null").c_str()) != 0)
        GTEST_SKIP() << "pdftotext is not installed";
    const std::string printed = ReadWholeFile(text);
    for (int i = 1; i <= 100; ++i)
        EXPECT_NE(printed.find("Line " + std::to_string(i) + "\n"), std::string::npos) << i;
}

TEST(PrintBox, ListsThePrintersAndHandsBackTheChoice) {
    HeadlessDisplay screen;
    const std::vector<plat::PrinterInfo> printers = {{"Office", true}, {"Lab", false}};
    // Rows start at y 290 and are 25 pixels high, so y 320 falls in "Lab". Below the two printers
    // and a 15-pixel gap, one row holds Save as PDF at x 400 and Cancel at x 600.
    screen.Click(400, 290 + 25 + 5);
    const PrintTarget lab = ChoosePrintTarget(printers);
    EXPECT_EQ(lab.Kind, PrintTarget::ToPrinter);
    EXPECT_EQ(lab.Printer, "Lab");
    EXPECT_TRUE(screen.HasText("Office (default)"));
    EXPECT_TRUE(screen.HasText("Choose a printer:"));

    screen.Click(400, 290 + 2 * 25 + 15 + 5);
    EXPECT_EQ(ChoosePrintTarget(printers).Kind, PrintTarget::SaveAsPdf);
    screen.Click(600, 290 + 2 * 25 + 15 + 5);
    EXPECT_EQ(ChoosePrintTarget(printers).Kind, PrintTarget::Cancel);
    // With the window closed and an empty list, the box says no printer is set up and hands back
    // Cancel.
    screen.CloseWindow();
    EXPECT_EQ(ChoosePrintTarget({}).Kind, PrintTarget::Cancel);
    EXPECT_TRUE(screen.HasText("No printer is set up."));
    EXPECT_EQ(g_ScreenCommand, 0);
}

// A click chooses at once; an Escape queued behind it stays queued.
TEST(PrintBox, AClickChoosesWithoutTakingTheKeyQueuedBehindIt) {
    HeadlessDisplay screen;
    screen.Click(400, 290 + 5);  // "Office"
    screen.Key(KEY_ESCAPE);
    const PrintTarget office = ChoosePrintTarget({{"Office", true}});
    EXPECT_EQ(office.Kind, PrintTarget::ToPrinter);
    EXPECT_EQ(office.Printer, "Office");
    EXPECT_EQ(screen.PendingInput(), 2u);
    // The Escape left queued reaches the next box and cancels it.
    EXPECT_EQ(ChoosePrintTarget({{"Office", true}}).Kind, PrintTarget::Cancel);
}

TEST_F(ReportPageScreen, CancellingThePrintBoxWritesNothing) {
    page_.LoadFile(folder_.File("r.txt"));
    // Because Escape is queued before Print, the box opens and closes before any printing or name
    // prompt.
    screen_.Key(KEY_ESCAPE);
    page_.Print();
    EXPECT_TRUE(screen_.HasText("Save as PDF"));
    EXPECT_FALSE(screen_.HasText("PRINTING"));
    EXPECT_FALSE(screen_.HasText("Enter file name :"));
}

TEST_F(ReportPageScreen, HtmlExportAsksForAFileAndReportsCompletion) {
    page_.LoadFile(folder_.File("r.txt"));
    const std::string htm = folder_.File("export/page.htm");
    // "page" gets .htm and is written under export; the second Enter closes the completion notice.
    screen_.Type("page");
    screen_.Key(KEY_ENTER);
    screen_.Key(KEY_ENTER);
    page_.ExportHtml();
    EXPECT_TRUE(screen_.HasText("Enter file name :"));
    EXPECT_TRUE(screen_.HasText("HTML export complete !"));
    const std::string written = ReadWholeFile(htm);
    EXPECT_EQ(written.rfind("<!doctype html public", 0), 0u);
    EXPECT_NE(written.find("<title>VELK V3 REPORT</title></head>\n<body bgcolor=\"#EFEFDF\">"), std::string::npos);
    EXPECT_NE(written.find(" Line 100\n"), std::string::npos);

    screen_.ClearTexts();
    screen_.Key(KEY_ESCAPE);  // no name: nothing more
    page_.ExportHtml();
    EXPECT_FALSE(screen_.HasText("HTML export complete !"));

    fs::create_directories(folder_.File("export/no/such"));
    // A name with a slash is refused even though the folders it names exist.
    screen_.Type("no/such/folder.htm");
    screen_.Key(KEY_ENTER);
    screen_.Key(KEY_ENTER);  // the refusal
    page_.ExportHtml();
    EXPECT_FALSE(screen_.HasText("HTML export complete !"));
    EXPECT_FALSE(fs::exists(folder_.File("export/no/such/folder.htm")));
}

// Export names are bare file names in the export folder: anything that
// names another place is refused, and an existing file needs a yes.
TEST_F(ReportPageScreen, ExportNamesStayInTheExportFolder) {
    page_.LoadFile(folder_.File("r.txt"));
    // These are the forms a name can take to leave the export folder: parent steps, either slash
    // and an absolute path.
    for (const char* typed : {"../x", "a/b", "..", "x\\y", "/etc/passwd"}) {
        screen_.ClearTexts();
        screen_.Type(typed);
        screen_.Key(KEY_ENTER);
        screen_.Key(KEY_ENTER);  // the refusal
        page_.ExportHtml();
        EXPECT_TRUE(screen_.HasText("Not saved: a file name cannot hold / \\ : or ..")) << typed;
        EXPECT_FALSE(screen_.HasText("HTML export complete !")) << typed;
    }
    // None of the refused names left a file beside the export folder.
    EXPECT_FALSE(fs::exists(folder_.File("x")));
    EXPECT_FALSE(fs::exists(folder_.File("x.htm")));

    // An existing file is replaced only on a click on Yes.
    const std::string existing = folder_.File("export/old.htm");
    fs::create_directories(folder_.File("export"));
    WriteWholeFile(existing, "keep me");
    for (const SDestroyAnswer& a : DestroyAnswers()) {
        SCOPED_TRACE(a.Name);
        screen_.ClearTexts();
        screen_.Type("OLD");
        screen_.Key(KEY_ENTER);
        // QueueDestroyAnswer scripts one way of answering the overwrite question; only the answers
        // marked Yes go on to write, and only they need Enter for the notice.
        QueueDestroyAnswer(screen_, a);
        if (a.Yes) screen_.Key(KEY_ENTER);  // the notice
        page_.ExportHtml();
        EXPECT_TRUE(screen_.HasText("\"export/OLD.htm\" exists."));  // found whatever its case
        EXPECT_EQ(screen_.HasText("HTML export complete !"), a.Yes);
        EXPECT_EQ(ReadWholeFile(existing) == "keep me", !a.Yes);
        PumpWindowMessages();  // a key the answer left is nobody's
    }
    EXPECT_NE(ReadWholeFile(existing).find(" Line 100\n"), std::string::npos);
    // ExportFileName trims surrounding blanks and adds the extension only when the name does not
    // already end with it in any case.
    EXPECT_EQ(ExportFileName(" box1 ", ".pdf"), "box1.pdf");
    EXPECT_EQ(ExportFileName("Box1.PDF", ".pdf"), "Box1.PDF");
}

// Typed text is Windows-1252; the export's file is named in UTF-8 as every
// name on disk is. A name too long for a file is told so.
TEST_F(ReportPageScreen, ExportNamesAreUtf8AndTooLongIsSaid) {
    page_.LoadFile(folder_.File("r.txt"));
    screen_.Type("R\xE9" "cord");
    screen_.Key(KEY_ENTER);
    screen_.Key(KEY_ENTER);  // the notice
    page_.ExportHtml();
    EXPECT_TRUE(fs::exists(folder_.File("export/R\xC3\xA9" "cord.htm")));
    EXPECT_FALSE(fs::exists(folder_.File("export/R\xE9" "cord.htm")));

    screen_.ClearTexts();
    // 210 characters is over the limit, and the refusal names the length rather than a bad
    // character.
    screen_.Type(std::string(210, 'a'));
    screen_.Key(KEY_ENTER);
    screen_.Key(KEY_ENTER);  // the refusal
    page_.ExportHtml();
    EXPECT_TRUE(screen_.HasText("Not saved: the file name is too long."));
    EXPECT_TRUE(ExportFileNameTooLong(std::string(210, 'a'), ".htm"));
    EXPECT_FALSE(screen_.HasText("Not saved: a file name cannot hold / \\ : or .."));
    // The limit is on the whole name: 196 characters plus ".htm" makes 200 and is taken, while 197
    // plus ".htm" makes 201 and gives an empty name.
    EXPECT_EQ(ExportFileName(std::string(196, 'a'), ".htm"), std::string(196, 'a') + ".htm");
    EXPECT_EQ(ExportFileName(std::string(197, 'a'), ".htm"), "");
}

} // namespace
