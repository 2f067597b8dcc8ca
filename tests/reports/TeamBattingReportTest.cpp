/*
 * Checks the team batting report: the season table sorted by batting average, the split tables,
 * which month sections appear for a given current month, and that writing the report leaves the
 * team's player list as it was. Each test builds players through the ReportTest fixture, calls
 * WriteTeamBattingReport, then reads the written lines back with Report() and finds them by their
 * exact text.
 */
#include <gtest/gtest.h>

#include "ReportFixture.h"
#include "reports/TeamReportWriters.h"

namespace {

using TeamBattingReportTest = ReportTest;

// Zeller hits .300 and Adams .250, so the season table lists player 2 first. In the "This Week"
// split Adams comes first. Moore has only a pinch-hitting appearance and no season line.
TEST_F(TeamBattingReportTest, SeasonTablesByAverageAndSplitsByName) {
    CPlayer& low = NewPlayer("Al", "Adams");
    low.SeasonBatting.PlateAppearances = 40;
    low.SeasonBatting.Average = 0.250;
    low.SeasonBatting.Games = 12;
    low.SeasonBatting.AtBats = 36;
    low.SeasonBatting.Hits = 9;
    low.SeasonBatting.StolenBasePct = 100.0;
    low.ThisWeekBatting.PlateAppearances = 4;
    CPlayer& high = NewPlayer("Bo", "Zeller");
    high.SeasonBatting.PlateAppearances = 50;
    high.SeasonBatting.Average = 0.3;
    high.ThisWeekBatting.PlateAppearances = 3;
    CPlayer& splitOnly = NewPlayer("Cy", "Moore");  // no season line, one pinch-hit appearance
    splitOnly.PinchHittingBatting.PlateAppearances = 1;

    ASSERT_TRUE(WriteTeamBattingReport(team_));
    const auto lines = Report();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[1], "6  Boston Batting Report :");
    EXPECT_EQ(lines[3], "6   Name            G  AB   H 2B 3B HR RBI   R  BB   K  AVG  OBP  SLG");
    // Highest average first; the row's columns end under their heads.
    EXPECT_EQ(lines[4].substr(0, 5), "\xA7" "2.ht");
    // Only Average was set among the rate fields, so AVG prints .250 and OBP and SLG print .000
    // even though Hits and AtBats are filled in. Rates print without a leading zero.
    EXPECT_EQ(lines[5], "\xA7" "1.htm    $   A Adams\xA7       " + std::string(" 12  36   9  0  0  0   0   0   0   0 .250 .000 .000 "));
    // A stolen-base rate of 100 takes five places in its four.
    EXPECT_NE(lines[IndexOf(lines, "6   Name           GS  PA HP IW CI GDP GW SH SF  TB EBH SB CS  SB%") + 2]
                  .find(" 100.0 "),
              std::string::npos);
    // Moore's single pinch-hit appearance must not put him into the season table or into any other
    // split.
    EXPECT_EQ(CountRows(lines, splitOnly), 1);  // only under "Pinch Hitting"
    const int week = IndexOf(lines, "6   This Week :");
    ASSERT_GT(week, 0);
    // The first row sits two lines below a section title, after that section's column heading.
    EXPECT_EQ(lines[week + 2].substr(0, 6), "\xA7" "1.htm");  // Adams before Zeller
    EXPECT_EQ(lines[week + 3].substr(0, 6), "\xA7" "2.htm");
    // The list is the organisation again.
    EXPECT_EQ(team_.Players.GetSize(), 3);
    // Player 1 must still be at index 0 after the tables are sorted for writing.
    EXPECT_EQ(team_.Players[0]->PlayerId, 1);
}

// A current league month and how many of the six month-section titles the report should then
// contain.
struct MonthCase {
    int month;
    int sections;
};

class BattingMonthSections : public ReportTest, public ::testing::WithParamInterface<MonthCase> {};

// Month sections run from April up to the current month. Month 3 shows none, 4 shows one, 7 shows
// four (April through July), and 9 or 12 show all six. The pinch-hitting section and the split
// column heading appear whatever the month.
TEST_P(BattingMonthSections, RunFromAprilToTheCurrentMonth) {
    g_League.Month = static_cast<std::int16_t>(GetParam().month);
    ASSERT_TRUE(WriteTeamBattingReport(team_));
    const auto lines = Report();
    // March is folded into the first title and October into the last, so these six titles cover
    // March through October.
    const char* months[] = {"6   April/March :", "6   May :",    "6   June :",
                            "6   July :",        "6   August :", "6   September/October :"};
    int shown = 0;
    for (const char* m : months) shown += Has(lines, m) ? 1 : 0;
    EXPECT_EQ(shown, GetParam().sections);
    EXPECT_TRUE(Has(lines, "6   Pinch Hitting :"));
    EXPECT_TRUE(Has(lines, "6   Name           AB   H 2B 3B HR RBI   R  BB   K  AVG  OBP  SLG"));
}

INSTANTIATE_TEST_SUITE_P(Months, BattingMonthSections,
                         ::testing::Values(MonthCase{3, 0}, MonthCase{4, 1}, MonthCase{7, 4}, MonthCase{9, 6},
                                           MonthCase{12, 6}));

} // namespace
