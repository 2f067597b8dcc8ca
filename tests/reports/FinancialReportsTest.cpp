/*
 * Tests the team and league financial reports against a Boston team whose attendance, revenue,
 * expenses, cash and ticket price are set in SetUp. Amounts print with '.' as the thousands
 * separator, this season's value first and last year's in parentheses. The league report writes
 * one such team block after another.
 */
#include <gtest/gtest.h>

#include "ReportFixture.h"
#include "reports/TeamReportWriters.h"

namespace {

class FinancialReportsTest : public ReportTest {
protected:
    void SetUp() override {
        ReportTest::SetUp();
        team_.TotalAttendance = 30000;
        team_.TotalAttendanceLastYear = 2'430'000;
        team_.AttendanceRevenue = 300000;
        team_.AttendanceRevenueLastYear = 24'300'000;
        team_.BroadcastingRevenue = 1000;
        team_.MerchandisingRevenue = 2000;
        team_.PlayerExpenses = 5'000'000;
        team_.PlayerExpensesLastYear = 1'000'000;
        team_.Cash = 1234;
        team_.TicketPrice = 9;
    }
};

TEST_F(FinancialReportsTest, ThisSeasonBesideLastYearAndTheMoneyLeft) {
    // Two home wins and one loss make three home games. Attendance per game is then 30.000 / 3 =
    // 10.000, and revenue per game is 300.000 / 3 = 100.000.
    team_.HomeWins = 2;
    team_.HomeLosses = 1;
    ASSERT_TRUE(WriteTeamFinancialReport(team_));
    const auto lines = Report();
    EXPECT_EQ(lines[1], "6   Boston This Season (Last Year):");
    EXPECT_EQ(lines[2], "3    Attendance            : 30.000 (2.430.000)");
    EXPECT_EQ(lines[3], "3    Attendance/Game       : 10.000 (30.000)");  // 162 games: 81 at home
    EXPECT_EQ(lines[6], "3    Revenue/Game          : $ 100.000 (300.000)");
    EXPECT_EQ(lines[11], "3    Total Revenue         : $ 303.000 (24.300.000)");
    // This season's 303.000 revenue less 5.000.000 in player expenses gives -4.697.000; last
    // year's 24.300.000 less 1.000.000 gives 23.300.000.
    EXPECT_EQ(lines[13], "3    Total + / -           : $ -4.697.000 (23.300.000)");
    EXPECT_EQ(lines[15], "3    Cash                  : $ 1.234");
    EXPECT_EQ(lines[16], "3    Ticket Price          : $ 9");
    EXPECT_EQ(lines[21], "3    Money left for contract extentions : $ " + FormatThousands(team_.GetSpendingRoom(true)));
    EXPECT_EQ(lines.back(), "");
}

TEST_F(FinancialReportsTest, NoHomeGameAndNoScheduleGiveZeroPerGame) {
    // With no home game played and GamesPerTeam at zero, both per-game figures print 0.
    g_League.GamesPerTeam = 0;
    ASSERT_TRUE(WriteTeamFinancialReport(team_));
    EXPECT_EQ(Report()[3], "3    Attendance/Game       : 0 (0)");
}

TEST_F(FinancialReportsTest, TheLeagueReportHasABlockPerTeam) {
    g_League.TeamCount = 2;
    ASSERT_TRUE(team_.Save(1));
    CopyToFixedBuffer("Denver", team_.Name);
    ASSERT_TRUE(team_.Save(2));
    ASSERT_TRUE(WriteLeagueFinancialReport());
    const auto lines = Report();
    EXPECT_EQ(lines[1], "6  League Financial Report : ");
    EXPECT_EQ(lines[4], "6   Boston This Season (Last Year):");
    // Each team block is 18 lines long, so Denver's title comes 18 lines after Boston's.
    EXPECT_EQ(lines[4 + 18], "6   Denver This Season (Last Year):");
}

} // namespace
