#include <gtest/gtest.h>

#include <filesystem>

#include "ReportFixture.h"

namespace {

TEST(ReportPadding, RightAlignsValuesAndPadsNames) {
    EXPECT_EQ(PadLeft("7", 3), "  7");
    EXPECT_EQ(PadLeft("1234", 3), "1234");
    EXPECT_EQ(PadRight("team3.h", 10), "team3.h   ");
    EXPECT_EQ(PadRight("a long name", 3), "a long name");
}

TEST(ReportNumbers, FormatsOfTheTables) {
    EXPECT_EQ(FormatDecimal(0.3, 3), ".300");
    EXPECT_EQ(FormatDecimal(0.0, 3), ".000");
    EXPECT_EQ(FormatDecimal(0.5, 2), "0.50");
    EXPECT_EQ(FormatDecimal(75.0, 1), "75.0");
    EXPECT_EQ(FormatThousands(-1000), "-1.000");
    EXPECT_EQ(InningsText(45, 2), "45.2");
}

using ReportFileTest = ReportTest;

// The hidden part of a link cell counts towards its width, so the visible
// name cell is the width less 12 for a short id.
TEST_F(ReportFileTest, LinkCellsHideTheirTargetAndKeepTheirWidth) {
    CPlayer& p = NewPlayer("John", "Smith");
    EXPECT_EQ(StatNameCell(p, 29), "\xA7" "1.htm    $   J Smith\xA7" + std::string(7, ' '));
    p.PlayerId = 12345;  // five digits fill the target exactly
    EXPECT_EQ(StatNameCell(p, 10), "\xA7" "12345.htm$   J Smith\xA7");
    CopyToFixedBuffer("Vanderstraatenhof", p.LastName);  // a long name is not cut
    EXPECT_EQ(StatNameCell(p, 29).size(), 10u + 1 + 3 + 2 + 15 + 1);
}

TEST_F(ReportFileTest, EachReportReplacesTheWholeFile) {
    CReportText first;
    first.Line("6  FIRST");
    first.Rule();
    ASSERT_TRUE(first.Save());
    CReportText second;
    second.Line("6  SECOND");
    ASSERT_TRUE(second.Save());
    EXPECT_EQ(ReadWholeFile(ReportFilePath()), "6  SECOND\n");
}

TEST_F(ReportFileTest, AMissingNewsFolderWritesNothing) {
    std::filesystem::remove_all(std::filesystem::path(ReportFilePath()).parent_path());
    CReportText report;
    report.Line("6  TITLE");
    EXPECT_FALSE(report.Save());
    EXPECT_EQ(ReadWholeFile(ReportFilePath()), "");
}

} // namespace
