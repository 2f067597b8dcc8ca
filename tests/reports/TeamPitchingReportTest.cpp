/*
 * Checks the team pitching report: the season table sorted by ERA, the tables split by the
 * batter's hand, which period sections follow the current month, and that the player list ends up
 * in last-name order. Each test fills in pitchers through the fixture, writes the report and
 * matches the written lines by exact text.
 */
#include <gtest/gtest.h>

#include "ReportFixture.h"
#include "reports/TeamReportWriters.h"

namespace {

using TeamPitchingReportTest = ReportTest;

// Bum's 9.00 ERA beats Ace's 0.75, so player 2 heads the season table. Bench is not flagged as a
// pitcher, so he must appear in no table.
TEST_F(TeamPitchingReportTest, SeasonTablesHandSplitsAndRows) {
    CPlayer& ace = NewPlayer("Al", "Ace");
    ace.IsPitcher = 1;
    ace.SeasonPitching.BattersFaced = 200;
    ace.SeasonPitching.Era = 0.75;
    ace.SeasonPitching.Innings = 45;
    ace.SeasonPitching.Thirds = 2;
    ace.SeasonPitching.Wins = 5;
    ace.SeasonPitching.QualityStartPct = 100.0;
    ace.PitchingVsLeft.AtBats = 30;
    ace.PitchingVsLeft.OpponentAverage = 0.25;
    CPlayer& bum = NewPlayer("Bo", "Bum");
    bum.IsPitcher = 1;
    bum.SeasonPitching.BattersFaced = 20;
    bum.SeasonPitching.Era = 9.0;
    bum.PitchingVsRight.AtBats = 5;
    NewPlayer("Cy", "Bench");  // never pitched

    ASSERT_TRUE(WriteTeamPitchingReport(team_));
    const auto lines = Report();
    EXPECT_EQ(lines[1], "6  Boston Pitching Report :");
    EXPECT_EQ(lines[3], "6   Name            ERA  W  L  S   G  GS    IP  HA   R  ER  BB   K");
    // The highest earned run average first.
    EXPECT_EQ(lines[4].substr(0, 6), "\xA7" "2.htm");
    // Innings 45 with Thirds 2 print as 45.2 under IP. Stats that were never set print as 0.
    EXPECT_EQ(lines[5], PadRight("\xA7" "1.htm    $   A Ace\xA7", 29) +
                            " 0.75  5  0  0   0   0  45.2   0   0   0   0   0 ");
    // g_Players[2] is Bench, the third player created.
    EXPECT_EQ(CountRows(lines, *g_Players[2]), 0);
    // Each pitcher in the table of the hand he faced at bats.
    const int left = IndexOf(lines, "6  VS LHB :");
    const int right = IndexOf(lines, "6  VS RHB :");
    ASSERT_GT(left, 0);
    EXPECT_EQ(lines[left + 3], PadRight("\xA7" "1.htm    $   A Ace\xA7", 32) +
                                   " 30   0  0  0  0   0   0   0  .250  .000  .000 ");
    // Ace is the only row under VS LHB, so a blank line follows him.
    EXPECT_EQ(lines[left + 4], "");
    EXPECT_EQ(CountRows({lines[right + 3]}, bum), 1);
    // The list is left in last-name order.
    EXPECT_EQ(team_.Players[0]->PlayerId, 1);
    EXPECT_EQ(team_.Players[2]->PlayerId, 2);
}

// A null absent means no period title should be missing for that month.
struct PeriodCase {
    int month;
    const char* last;   // the last period section written
    const char* absent; // the first one left out, if any
};

class PitchingPeriods : public ReportTest, public ::testing::WithParamInterface<PeriodCase> {};

// With no players added, the last period section ends on its column heading. January stops at
// Away, before This Week. April reaches March/April but not May. September and December include
// September/October.
TEST_P(PitchingPeriods, FollowTheCurrentMonth) {
    g_League.Month = static_cast<std::int16_t>(GetParam().month);
    ASSERT_TRUE(WriteTeamPitchingReport(team_));
    const auto lines = Report();
    EXPECT_TRUE(Has(lines, GetParam().last));
    if (GetParam().absent) {
        EXPECT_FALSE(Has(lines, GetParam().absent));
    }
    EXPECT_EQ(lines.back(), "6   Name            ERA  W  L  S   G  GS    IP  HA   R  ER  BB   K");
}

INSTANTIATE_TEST_SUITE_P(Months, PitchingPeriods,
                         ::testing::Values(PeriodCase{1, "6   Away :", "6   This Week :"},
                                           PeriodCase{4, "6   March/April :", "6   May :"},
                                           PeriodCase{9, "6   September/October :", nullptr},
                                           PeriodCase{12, "6   September/October :", nullptr}));

} // namespace
