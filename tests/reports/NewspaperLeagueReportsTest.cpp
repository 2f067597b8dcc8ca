// The league reports of the newspaper's sections: every team's totals and
// the division standings, divisions from the last to the first, the leader
// of each first.
#include <gtest/gtest.h>

#include "ReportFixture.h"
#include "reports/NewspaperLeagueReports.h"

namespace {

class NewspaperLeagueReports : public ReportTest {
protected:
    void SetUp() override {
        ReportTest::SetUp();
        // One sub-league with two divisions; the day, month and weekday fields give the Sunday,
        // 4/1 part of the standings date line.
        g_League.SubLeagueCount = 1;
        CopyToFixedBuffer("Test League", g_League.Name);
        g_League.Day = 1;
        g_League.Month = 4;
        g_League.Weekday = 7;
        CSubLeague& sub = g_League.SubLeagues[0];
        CopyToFixedBuffer("Coastal", sub.Name);
        sub.DivisionCount = 2;
        CopyToFixedBuffer("East", sub.DivisionNames[0]);
        CopyToFixedBuffer("West", sub.DivisionNames[1]);
        // East: team 1 trails team 2; West: team 3 alone, in its second slot.
        sub.DivisionTeams[0][0] = 1;
        sub.DivisionTeams[0][1] = 2;
        sub.DivisionTeams[1][1] = 3;
        // Team 1 has 1450 innings and 2 thirds, which prints as 1450.2 and widens its pitching
        // row; team 2 leads East at 10-5 with zero games behind.
        SaveTeam(1, "Trailers", 8, 7, 2.5, 1450, 2, 0.5);
        SaveTeam(2, "Leaders", 10, 5, 0, 10, 0, 3.25);
        SaveTeam(3, "Loners", 3, 3, 0, 5, 1, 1.0);
    }
    static void SaveTeam(int n, const char* name, int wins, int losses, double behind, int innings, int thirds,
                         double era) {
        CTeam team;
        team.TeamNumber = static_cast<std::uint8_t>(n);
        CopyToFixedBuffer(name, team.Name);
        team.Wins = static_cast<std::uint8_t>(wins);
        team.Losses = static_cast<std::uint8_t>(losses);
        // The percentage is wins over games: 10-5 gives .667, 8-7 gives .533 and 3-3 gives .500 in
        // the standings.
        team.WinningPercentage = static_cast<double>(wins) / (wins + losses);
        team.GamesBehind = behind;
        team.TeamAverage = 0.271;
        team.TeamEra = era;
        team.Pitching.InningsPitched = static_cast<std::uint16_t>(innings);
        team.Pitching.InningThirds = static_cast<std::uint16_t>(thirds);
        // Only team 3 has a perfect 1.0, which its fielding row prints as 1.000.
        team.Fielding.FieldingPct = n == 3 ? 1.0 : 0.985;
        // Saves under number n, the same number the division slots hold.
        team.Save(n);
    }
};

TEST_F(NewspaperLeagueReports, TotalsGoDivisionByDivisionFromTheLastAndTheLeaderFirst) {
    ASSERT_TRUE(WriteNewsLeaguePitchingReport());
    const auto lines = Report();
    ASSERT_GE(lines.size(), 7u);
    // The first line is blank and the sub-league title follows; the West division, listed before
    // East, opens the rows.
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "6  Coastal League Pitching :");
    EXPECT_EQ(lines[3], "8  (Name             ERA   W   L  S      IP   HA    R   ER  BB    K  AVG)");
    // West has no team in its first slot: no division line.
    EXPECT_EQ(lines[4], "8\xA7team3.htm  $   Loners\xA7          1.00   0   0  0     5.1    0    0    0   0    0 .000 ");
    EXPECT_EQ(lines[5], "6  East");
    // Team 2 comes first although team 1 holds East's first slot, since team 2 leads the division.
    EXPECT_TRUE(lines[6].starts_with("8\xA7team2.htm  $   Leaders\xA7")) << lines[6];
    // Trailers' row is checked by search rather than as a full row: 1450 innings and 2 thirds show
    // as 1450.2, and ERA 0.5 shows as 0.50.
    EXPECT_NE(lines[7].find("  1450.2 "), std::string::npos) << lines[7];
    EXPECT_NE(lines[7].find(" 0.50 "), std::string::npos) << lines[7];
}

TEST_F(NewspaperLeagueReports, BattingAndFieldingShareTheWalk) {
    ASSERT_TRUE(WriteNewsLeagueBattingReport());
    auto lines = Report();
    EXPECT_EQ(lines[1], "6  Coastal League Batting :");
    EXPECT_EQ(lines[3], "8  (Name             AVG  HR    R   AB    H  2B  3B  BB    K  OBP  SLG)");
    // Fielding rows have no leading 8, and their division heading has three spaces after the 6,
    // unlike the pitching report.
    ASSERT_TRUE(WriteNewsLeagueFieldingReport());
    lines = Report();
    EXPECT_EQ(lines[3], "3  (Name            PCT    PO     A    TC   E  DP)");
    EXPECT_EQ(lines[4], "\xA7team3.htm $   Loners\xA7         1.000     0     0     0   0   0 ");
    EXPECT_EQ(lines[5], "6   East");
}

TEST_F(NewspaperLeagueReports, StandingsShowGamesBehindAsWholeOrHalfGames) {
    // Standings walk the divisions in the same order, West before East, with the leader first
    // within each.
    ASSERT_TRUE(WriteNewsStandingsReport());
    const auto lines = Report();
    EXPECT_EQ(lines[0], "2  LEAGUE Test League");
    EXPECT_EQ(lines[2], "6  Current Date : Sunday, 4/1/2001");
    EXPECT_EQ(lines[3], "~");
    EXPECT_EQ(lines[5], "6  Coastal Standings :");
    EXPECT_EQ(lines[7], "6   West");
    // A team with zero games behind shows -- instead of a number, while team 1's 2.5 prints as
    // 2.5.
    EXPECT_EQ(lines[8], "\xA7team3.htm   $   Loners\xA7            3   3  .500    --  .271  1.00 ");
    EXPECT_EQ(lines[9], "6   East");
    EXPECT_EQ(lines[10], "\xA7team2.htm   $   Leaders\xA7          10   5  .667    --  .271  3.25 ");
    EXPECT_EQ(lines[11], "\xA7team1.htm   $   Trailers\xA7          8   7  .533   2.5  .271  0.50 ");
}

} // namespace
