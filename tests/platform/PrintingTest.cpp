/*
 * Exercises print output: WrapPrintText is checked against a table of parameterised cases,
 * WriteTextPdf against its page counts, its text conversion and its failures, and PrintPdfFile and
 * PrintTextDocument against a printer that does not exist. WriteTextPdf returns the page count,
 * with 0 meaning nothing was written. Text inside a PDF is checked by running pdftotext; where
 * that tool is missing, the test skips after the checks that do not need it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/Printing.h"
#include "support/TempFolder.h"

// The font configuration the system's font matcher loads once for the PDF
// text stays for the life of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace {

using Lines = std::vector<std::string>;

struct WrapCase {
    const char* name;
    std::string text;
    int columns;
    Lines expected;
};

// Lets gtest name a failing case by its name field rather than dumping the struct's bytes.
void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.name; }

class WrapPrintTextTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapPrintTextTest, BreaksLinesAsPrinted) {
    const WrapCase& c = GetParam();
    // The third argument is the tab width: in "a\tb" the 'a' fills column 0 and the tab pads up to
    // column 8, so the line is 'a', seven blanks, then 'b'.
    EXPECT_EQ(plat::WrapPrintText(c.text, c.columns, 8), c.expected);
}

// The generator names each test after its case, for example
// Cases/WrapPrintTextTest.CutsAWordLongerThanALine; "abcdefghij" at 4 columns has no blank to
// break at, so it is cut into "abcd", "efgh" and "ij".
INSTANTIATE_TEST_SUITE_P(
    Cases, WrapPrintTextTest,
    ::testing::Values(
        WrapCase{"ShortLinesStay", "ab\ncd\n", 10, {"ab", "cd"}},
        WrapCase{"EmptyLinesStay", "a\n\nb", 10, {"a", "", "b"}},
        WrapCase{"WrapsAtTheLastBlankThatFits", "one two three", 8, {"one two", "three"}},
        WrapCase{"ABlankAtTheEdgeKeepsAFullLine", "abcd efgh", 4, {"abcd", "efgh"}},
        WrapCase{"CutsAWordLongerThanALine", "abcdefghij", 4, {"abcd", "efgh", "ij"}},
        WrapCase{"TabsMoveToTheNextStop", "a\tb", 20, {"a       b"}},
        WrapCase{"TrailingBlanksDoNotWrap", std::string(30, ' ') + "\nx", 10, {"", "x"}},
        WrapCase{"ControlCharactersPrintAsBlanks", "a\rb", 10, {"a b"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The PDF's text, as the system's converter reads it (empty when the
// converter is not installed).
std::string PdfText(const TempFolder& folder, const std::string& pdf) {
    const std::string out = folder.File("text.txt");
    // -layout keeps each text line on its own line. Any nonzero exit, including a missing
    // converter, gives empty text, which the callers take as a reason to skip.
    const std::string command = "pdftotext -layout '" + pdf + "' '" + out + "' 2>/dev/null";
    if (std::system(command.c_str()) != 0) return {};
    return ReadWholeFile(out);
}

TEST(Printing, PdfHoldsEveryLineOnAStableNumberOfPages) {
    TempFolder folder;
    std::string text;
    for (int i = 1; i <= 200; ++i) text += "Line " + std::to_string(i) + " of the report\n";
    const std::string pdf = folder.File("report.pdf");
    const int pages = plat::WriteTextPdf(pdf, text, "VELK Report");
    EXPECT_EQ(pages, 3);  // 200 lines of 8-point type on A4 pages
    // The same text written a second time must give the same page count, so pagination depends
    // only on the input.
    EXPECT_EQ(plat::WriteTextPdf(folder.File("again.pdf"), text, "VELK Report"), pages);
    EXPECT_EQ(ReadWholeFile(pdf).substr(0, 5), "%PDF-");
    const std::string extracted = PdfText(folder, pdf);
    // The skip comes after the page and header checks, so those run even without the converter.
    if (extracted.empty()) GTEST_SKIP() << "pdftotext is not installed";
    for (int i = 1; i <= 200; ++i)
        EXPECT_NE(extracted.find("Line " + std::to_string(i) + " of the report"), std::string::npos) << i;
}

TEST(Printing, PdfTextIsConvertedFromWindows1252) {
    TempFolder folder;
    const std::string pdf = folder.File("degree.pdf");
    // Each of the two single bytes is one character in Windows-1252, and in the extracted UTF-8
    // text it must appear as its two-byte form, \xC2\xB0 and \xC2\xA7.
    ASSERT_EQ(plat::WriteTextPdf(pdf, "72\xB0 and sunny \xA7\n", "t"), 1);
    const std::string extracted = PdfText(folder, pdf);
    if (extracted.empty()) GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_NE(extracted.find("72\xC2\xB0 and sunny \xC2\xA7"), std::string::npos);
}

TEST(Printing, AnEmptyDocumentIsOneBlankPage) {
    TempFolder folder;
    // Empty text still produces a document of one page, not 0, which would mean failure.
    EXPECT_EQ(plat::WriteTextPdf(folder.File("empty.pdf"), "", "t"), 1);
}

TEST(Printing, AnUnwritablePathGivesNoPages) {
    TempFolder folder;
    // The parent folders do not exist, so the file cannot be created and the count is 0.
    EXPECT_EQ(plat::WriteTextPdf(folder.File("missing/folder/out.pdf"), "text\n", "t"), 0);
}

TEST(Printing, AMissingPrinterRefusesTheJob) {
    TempFolder folder;
    const std::string pdf = folder.File("job.pdf");
    ASSERT_EQ(plat::WriteTextPdf(pdf, "text\n", "t"), 1);
    // There may be no printers at all; any that are listed must carry a name.
    for (const plat::PrinterInfo& p : plat::ListPrinters()) EXPECT_FALSE(p.Name.empty());
    std::string error;
    // Both ways of printing have to fail and fill in the error text for a printer that does not
    // exist.
    EXPECT_FALSE(plat::PrintPdfFile("velk-no-such-printer", pdf, "VELK Report", &error));
    EXPECT_FALSE(error.empty());
    error.clear();
    EXPECT_FALSE(plat::PrintTextDocument("velk-no-such-printer", "text\n", "VELK Report", &error));
    EXPECT_FALSE(error.empty());
}

} // namespace
