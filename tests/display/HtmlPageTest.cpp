/*
 * Checks how coded text lines become HTML pages. WriteTextFileAsHtml turns a source file into a
 * page in the league's colours, and WriteReportLinesAsHtml turns a list of lines into a page with
 * a fixed background. The first character of each line is a code that chooses a heading, bold, a
 * rule or plain text. A link sits between two A7 bytes, with its target before a $ and its label
 * after it. Tests compare whole pages or only the body inside the font element, and one runs both
 * kinds of page through xmllint when it is installed.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "display/HtmlPage.h"
#include "records/League.h"
#include "records/LeagueState.h"
#include "records/TextHelpers.h"
#include "support/FileErrorLog.h"
#include "support/TempFolder.h"

namespace {

const std::string kHead =
    "<!doctype html public \"-//w3c//dtd html 4.0 transitional//en\">\n"
    "<html>\n"
    "<head>\n"
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\n"
    "<title>VELK V3 REPORT</title></head>\n";
const std::string kTail = "</pre>\n<hr WIDTH=\"100%\">\n</body>\n</html>\n";

class SiteColours : public ::testing::Test {
protected:
    void SetUp() override {
        ResetLeagueState();
        // These three colours reach the page: the text colour in the font element, the background
        // in body, and the link colour around each link label.
        CopyToFixedBuffer("#FFFFFF", g_League.HtmlTextColour);
        CopyToFixedBuffer("#353585", g_League.HtmlBackgroundColour);
        CopyToFixedBuffer("#00FFFF", g_League.HtmlLinkColour);
    }
    void TearDown() override { ResetLeagueState(); }

    // The page made from a source file with these bytes, between the
    // opening font element and its end.
    std::string ConvertBody(const std::string& source) {
        WriteWholeFile(folder_.File("in.txt"), source);
        WriteTextFileAsHtml(folder_.File("in.txt"), folder_.File("out.htm"));
        const std::string page = ReadWholeFile(folder_.File("out.htm"));
        const std::string open = "<pre>\n<font color=\"#FFFFFF\">\n";
        const std::size_t start = page.find(open);
        // Searched from the end, since link labels inside the body also close font elements.
        const std::size_t end = page.rfind("</font>\n</pre>");
        // A page without either marker is returned whole behind a marker, so the failing
        // comparison shows what was written.
        if (start == std::string::npos || end == std::string::npos) return "<no body> " + page;
        return page.substr(start + open.size(), end - start - open.size());
    }

    TempFolder folder_;
};

TEST_F(SiteColours, PageHasTheHeaderColoursAndTrailer) {
    WriteWholeFile(folder_.File("in.txt"), " x\n");
    WriteTextFileAsHtml(folder_.File("in.txt"), folder_.File("out.htm"));
    EXPECT_EQ(ReadWholeFile(folder_.File("out.htm")),
              kHead + "<body bgcolor=\"#353585\">\n<hr WIDTH=\"100%\">\n<pre>\n<font color=\"#FFFFFF\">\n x\n</font>\n" +
                  kTail);
}

struct LineCase {
    const char* name;
    std::string source;
    std::string body;
};

// Names each case in test output by its name instead of dumping its strings.
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class SiteLines : public SiteColours, public ::testing::WithParamInterface<LineCase> {};

// Each case's source goes through the site converter and only the body between the font tags is
// compared.
TEST_P(SiteLines, ConvertsByTheLineCode) { EXPECT_EQ(ConvertBody(GetParam().source), GetParam().body); }

// A digit without a meaning is dropped, and after an 8 the next character is read as the code. A
// link keeps what precedes its mark outside the anchor and loses blanks around its target and
// label. A target holding a quote, a scheme, a tab or control byte, another site or a parent
// folder shows only its escaped label. A line ending inside a link closes it, and an empty line
// becomes one blank.
INSTANTIATE_TEST_SUITE_P(
    Cases, SiteLines,
    ::testing::Values(
        LineCase{"HeadingOfCode2", "2BATTING\n", "<b><font size=\"5\">BATTING</font></b>\n"},
        LineCase{"BoldOfCode5And6", "5Bold\n6Also\n", "<b>Bold</b>\n<b>Also</b>\n"},
        LineCase{"RuleOfTilde", "~\n", "<hr WIDTH=\"100%\">\n"},
        LineCase{"LeadingBlankIsKept", " plain\n", " plain\n"},
        LineCase{"FontDigitIsDropped", "3plain\n", "plain\n"},
        LineCase{"EmptyLineIsOneBlank", "\n", " \n"},
        LineCase{"LeadingEightIsDropped", "85Bold\n", "<b>Bold</b>\n"},
        LineCase{"LinkKeepsItsIndentOutsideTheAnchorAndLosesItsPadding", "\xA7team12.htm  $   Boston\xA7\n",
                 "   <a href=\"team12.htm\"><font color=\"#00FFFF\">Boston</font></a>\n"},
        LineCase{"EightIntroducesALink", "8\xA7news.htm$News\xA7\n",
                 "<a href=\"news.htm\"><font color=\"#00FFFF\">News</font></a>\n"},
        LineCase{"NamesAreEscaped", " <script>alert(1)</script> & co\n",
                 " &lt;script&gt;alert(1)&lt;/script&gt; &amp; co\n"},
        LineCase{"ForeignTargetIsPlainEscapedText", "\xA7x.htm\"onclick=\"y$<b>\xA7\n", "&lt;b&gt;\n"},
        LineCase{"ScriptTargetIsPlainText", "\xA7javascript:alert(1)$Click\xA7\n", "Click\n"},
        LineCase{"TabbedSchemeIsPlainText", "\xA7java\tscript:alert(1).htm$Click\xA7\n", "Click\n"},
        LineCase{"ControlPrefixIsPlainText", "\xA7\x01javascript:x.htm$Click\xA7\n", "Click\n"},
        LineCase{"OtherSiteIsPlainText", "\xA7http://example.com/a.htm$Click\xA7\n", "Click\n"},
        LineCase{"FolderClimbIsPlainText", "\xA7../a.htm$Click\xA7\n", "Click\n"},
        LineCase{"UnclosedLinkIsClosed", "\xA7x.htm$Label\n", "<a href=\"x.htm\"><font color=\"#00FFFF\">Label</font></a>\n"},
        LineCase{"LinkWithoutLabelIsText", "\xA7x.htm\n", "x.htm\n"},
        LineCase{"AnchorIsClosedOnceAndALaterMarkIsABlank", "\xA7x.htm$Jo\xA7" "e Smith\xA7 .300\n",
                 "<a href=\"x.htm\"><font color=\"#00FFFF\">Jo</font></a>e Smith  .300\n"},
        LineCase{"Windows1252IsUtf8", " 72\xB0 \xA7 caf\xE9\n", " 72\xC2\xB0 \xC2\xA7 caf\xC3\xA9\n"},
        LineCase{"WindowsLineEndsAreRead", " a\r\n b\r\n", " a\n b\n"},
        LineCase{"LastLineWithoutBreak", " a\n b", " a\n b\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// A source that cannot be read still gives a full page, only without the font element and its
// lines.
TEST_F(SiteColours, MissingSourceGivesAnEmptyPage) {
    WriteTextFileAsHtml(folder_.File("none.txt"), folder_.File("out.htm"));
    EXPECT_EQ(ReadWholeFile(folder_.File("out.htm")),
              kHead + "<body bgcolor=\"#353585\">\n<hr WIDTH=\"100%\">\n<pre>\n" + kTail);
}

TEST_F(SiteColours, EmptyDestinationWritesNothing) {
    WriteWholeFile(folder_.File("in.txt"), " x\n");
    // Neither an empty destination nor one in a missing folder produces a file.
    WriteTextFileAsHtml(folder_.File("in.txt"), "");
    WriteTextFileAsHtml(folder_.File("in.txt"), folder_.File("no/such/folder.htm"));
    EXPECT_EQ(ReadWholeFile(folder_.File("no/such/folder.htm")), "");
}

TEST(ReportPageHtml, LinesAreWrittenByTheirCodes) {
    TempFolder folder;
    WriteWholeFile(folder.File("news.htm"), "");  // the page the link names; "x.htm" was never written
    const std::vector<std::string> lines = {
        "\xA7news.htm$Breaking News\xA7\n", " blank kept\n", "1digit dropped\n", "5bold\n", "~\n",
        "\n",  "8xdropped too\n", "\xA7x.htm\"$<i>\xA7\n"};
    // This writer differs from the site one: a fixed background, no colour font around the body or
    // link labels, and an empty line becomes <p> rather than a blank.
    ASSERT_TRUE(WriteReportLinesAsHtml(lines, folder.File("page.htm")));
    EXPECT_EQ(ReadWholeFile(folder.File("page.htm")),
              kHead + "<body bgcolor=\"#EFEFDF\">\n<hr WIDTH=\"100%\">\n<pre>\n" +
                  "<a href=\"news.htm\">Breaking News</a>\n"
                  " blank kept\n"
                  "digit dropped\n"
                  "<b>bold</b>\n"
                  "<hr WIDTH=\"100%\">\n"
                  "<p>\n"
                  "dropped too\n"
                  "&lt;i&gt;\n" +
                  kTail);
    // Collects file error messages for the rest of the test, so the failed write below can be
    // checked for naming its path.
    FileErrorLog errors;
    EXPECT_FALSE(WriteReportLinesAsHtml(lines, folder.File("missing/page.htm")));
    EXPECT_TRUE(errors.Mentions("missing/page.htm"));
}

// Both kinds of page pass an HTML checker (xmllint's HTML parser reports
// mis-nested and stray end tags), whatever the lines hold.
TEST_F(SiteColours, PagesValidate) {
    // Needs the xmllint command; without it the test is skipped rather than failed.
    if (std::system("xmllint --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "xmllint is not installed";
    // One line of each kind the converter handles, including a script target, an unclosed link, a
    // link without a label and a Windows-1252 byte.
    const std::string everyKind =
        "2HEADING\n5bold\n6bold\n~\n plain <x> & \"y\"\n3digit\n\n85bold link\n"
        "\xA7team12.htm  $   Boston\xA7\n8\xA7news.htm$News\xA7\n\xA7javascript:x$Click\xA7\n\xA7x.htm$Unclosed\n"
        "\xA7x.htm\n caf\xE9\n";
    WriteWholeFile(folder_.File("in.txt"), everyKind);
    ASSERT_TRUE(WriteTextFileAsHtml(folder_.File("in.txt"), folder_.File("site.htm")));
    std::vector<std::string> lines;
    // Each line read back is given a line break again, as the report writer's lines carry one.
    for (const std::string& line : FileLines(folder_.File("in.txt"))) lines.push_back(line + "\n");
    // A link to the page just written, so the report also holds an anchor that must come out as a
    // link.
    lines.push_back("\xA7site.htm$Existing page\xA7\n");
    ASSERT_TRUE(WriteReportLinesAsHtml(lines, folder_.File("page.htm")));
    for (const char* page : {"site.htm", "page.htm"}) {
        const std::string report = folder_.File(std::string(page) + ".errors");
        // xmllint's messages go to a file per page; a clean page gives exit status 0 and an empty
        // file.
        const std::string command = "xmllint --html --noout '" + folder_.File(page) + "' 2>'" + report + "'";
        EXPECT_EQ(std::system(command.c_str()), 0) << page;
        EXPECT_EQ(ReadWholeFile(report), "") << page;
    }
    EXPECT_NE(ReadWholeFile(folder_.File("page.htm")).find("<a href=\"site.htm\">Existing page</a>"),
              std::string::npos);
}

} // namespace
