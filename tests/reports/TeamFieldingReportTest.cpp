/*
 * Checks the team fielding report: a section for each position from pitcher to right field, the
 * catcher table's throw-out columns, the defensive-innings column the other positions use, and
 * that rows follow the players' slot order.
 */
#include <gtest/gtest.h>

#include "ReportFixture.h"
#include "reports/TeamReportWriters.h"

namespace {

using TeamFieldingReportTest = ReportTest;

// Zane is player 1 and Adams is player 2, and both played shortstop. The shortstop rows therefore
// run Zane, Adams, even though Adams sorts first by name.
TEST_F(TeamFieldingReportTest, EveryPositionWithItsPlayersInSlotOrder) {
    CPlayer& utility = NewPlayer("Ut", "Zane");
    // FieldingByPosition is indexed by position number; the headings show 2 is the catcher and 6
    // the shortstop.
    FieldingLine& atShort = utility.FieldingByPosition[6];
    atShort.Games = 10;
    atShort.Putouts = 12;
    atShort.FieldingPct = 1.0;
    atShort.Innings = 80;
    atShort.Thirds = 1;
    utility.FieldingByPosition[2].Games = 3;
    utility.FieldingByPosition[2].StolenBaseAttempts = 4;
    utility.FieldingByPosition[2].RunnersThrownOut = 1;
    // A throw-out rate of 0.25 prints as 25.0 in the catcher's last PCT column, while a
    // FieldingPct of 0.985 prints as .985.
    utility.FieldingByPosition[2].ThrowOutPct = 0.25;
    utility.FieldingByPosition[2].FieldingPct = 0.985;
    NewPlayer("Ab", "Adams").FieldingByPosition[6].Games = 1;

    ASSERT_TRUE(WriteTeamFieldingReport(team_));
    const auto lines = Report();
    for (const char* name : {"6   Pitcher", "6   Catcher", "6   First Base", "6   Second Base", "6   Third Base",
                             "6   Shortstop", "6   Leftfield", "6   Centerfield", "6   Rightfield"})
        EXPECT_TRUE(Has(lines, name)) << name;
    const int catcher = IndexOf(lines, "6   Catcher");
    EXPECT_EQ(lines[catcher + 1], "6   Name              G  GS   PO   A   TC  DP  E   PCT PB SBA TO  PCT");
    EXPECT_EQ(lines[catcher + 2], PadRight("\xA7" "1.htm    $   U Zane\xA7", 31) +
                                      "  3   0    0   0    0   0  0  .985  0   4  1 25.0 ");
    const int shortstop = IndexOf(lines, "6   Shortstop");
    EXPECT_EQ(lines[shortstop + 1], "6   Name              G  GS   PO   A   TC  DP  E   PCT Def.Inn.");
    EXPECT_EQ(lines[shortstop + 2], PadRight("\xA7" "1.htm    $   U Zane\xA7", 31) +
                                        " 10   0   12   0    0   0  0 1.000   80.1 ");
    EXPECT_EQ(lines[shortstop + 3].substr(0, 6), "\xA7" "2.htm");  // slot order, not by name
    // A "~" line closes the section after its last row.
    EXPECT_EQ(lines[shortstop + 4], "~");
}

} // namespace
