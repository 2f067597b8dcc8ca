// Each line code of the report file as its three readers take it: the
// viewer's page, the site page and the viewer's own HTML export.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/HtmlPage.h"
#include "display/ReportPage.h"
#include "records/League.h"
#include "records/LeagueState.h"
#include "records/TextHelpers.h"
#include "support/TempFolder.h"

namespace {

// CodeCase holds one stored line and what each reader should make of it; Line has no line end
// because every reader here is given Line plus "\n".
struct CodeCase {
    const char* Name;
    std::string Line;  // without its line end
    int Font;
    ReportLineLook::Kind Kind;
    std::string Shown;   // on screen, the line end shown as a blank
    std::string Site;    // in the site page
    std::string Export;  // in the viewer's export
};

// Lets gtest name a failing case by its Name instead of dumping the struct's bytes.
void PrintTo(const CodeCase& c, std::ostream* os) { *os << c.Name; }

const std::string kRule = "<hr WIDTH=\"100%\">\n";

class ReportLineCodes : public ::testing::TestWithParam<CodeCase> {
protected:
    // The text colour must be #FFFFFF because Site cuts the page body from the font tag of that
    // colour, and the link colour is the one TeamLinkRow expects around its label.
    void SetUp() override {
        ResetLeagueState();
        CopyToFixedBuffer("#FFFFFF", g_League.HtmlTextColour);
        CopyToFixedBuffer("#00FFFF", g_League.HtmlLinkColour);
        WriteWholeFile(folder_.File("team3.htm"), "");  // the page the export's links name
    }
    // The state is reset again so the colours set here do not reach later tests.
    void TearDown() override { ResetLeagueState(); }

    // The page's text between the two markers.
    std::string Between(const std::string& page, const std::string& open, const std::string& close) {
        // The opening marker is found from the front and the closing one from the back, so
        // "<pre>\nLEAGUE\n</pre>\n" gives "LEAGUE\n".
        const std::size_t start = page.find(open);
        const std::size_t end = page.rfind(close);
        // A missing marker returns the whole page after a tag, so the failing EXPECT_EQ shows what
        // was written.
        if (start == std::string::npos || end == std::string::npos) return "<no body> " + page;
        return page.substr(start + open.size(), end - start - open.size());
    }
    // Each call rewrites the same two files, so a case's page holds only its own line.
    std::string Site(const std::string& line) {
        WriteWholeFile(folder_.File("report.txt"), line + "\n");
        WriteTextFileAsHtml(folder_.File("report.txt"), folder_.File("site.htm"));
        return Between(ReadWholeFile(folder_.File("site.htm")), "<font color=\"#FFFFFF\">\n", "</font>\n</pre>");
    }
    std::string Export(const std::string& line) {
        WriteReportLinesAsHtml({line + "\n"}, folder_.File("export.htm"));
        return Between(ReadWholeFile(folder_.File("export.htm")), "<pre>\n", "</pre>\n");
    }

    TempFolder folder_;
};

TEST_P(ReportLineCodes, EachReaderAppliesTheCode) {
    const CodeCase& c = GetParam();
    const ReportLineLook look = ParseReportLine(c.Line + "\n");
    EXPECT_EQ(look.Font, c.Font);
    EXPECT_EQ(look.Type, c.Kind);
    EXPECT_EQ(look.Shown, c.Shown);
    EXPECT_EQ(Site(c.Line), c.Site);
    EXPECT_EQ(Export(c.Line), c.Export);
}

// The readers differ. "0zero" and "Letter" keep their first character on screen but lose it in
// both pages, while a leading blank survives everywhere. Font 2 is bold size 5 only on the site
// page, and an empty line becomes one blank on the site but "<p>" in the export. In the link row
// the site page leaves the label's blanks outside the anchor, while the export puts them inside.
INSTANTIATE_TEST_SUITE_P(
    Codes, ReportLineCodes,
    ::testing::Values(
        CodeCase{"LargeHeading", "2LEAGUE", 2, ReportLineLook::Text, "LEAGUE ",
                 "<b><font size=\"5\">LEAGUE</font></b>\n", "LEAGUE\n"},
        CodeCase{"Bold6", "6  Name", 6, ReportLineLook::Text, "  Name ", "<b>  Name</b>\n", "<b>  Name</b>\n"},
        CodeCase{"Bold5", "5Title", 5, ReportLineLook::Text, "Title ", "<b>Title</b>\n", "<b>Title</b>\n"},
        CodeCase{"PlainFontDigit", "3  row", 3, ReportLineLook::Text, "  row ", "  row\n", "  row\n"},
        CodeCase{"Font8Text", "8  (Name)", 8, ReportLineLook::Text, "  (Name) ", "  (Name)\n", "  (Name)\n"},
        CodeCase{"RuleDropsItsText", "~ text", 3, ReportLineLook::Rule, "", kRule, kRule},
        CodeCase{"BlankIsKept", " blank", 3, ReportLineLook::Text, " blank ", " blank\n", " blank\n"},
        CodeCase{"ZeroIsText", "0zero", 3, ReportLineLook::Text, "0zero ", "zero\n", "zero\n"},
        CodeCase{"LetterIsText", "Letter", 3, ReportLineLook::Text, "Letter ", "etter\n", "etter\n"},
        CodeCase{"EmptyLine", "", 3, ReportLineLook::Text, "  ", " \n", "<p>\n"},
        CodeCase{"TeamLinkRow", "8\xA7team3.htm  $   Boston\xA7 .267", 8, ReportLineLook::Link, "   Boston .267 ",
                 "   <a href=\"team3.htm\"><font color=\"#00FFFF\">Boston</font></a> .267\n",
                 "<a href=\"team3.htm\">   Boston</a> .267\n"}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
