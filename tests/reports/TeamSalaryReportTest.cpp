/*
 * Checks the team salary report: the major-league contract table sorted by salary, the table of
 * extensions signed, and the list of players who become free agents after the season. Contracts
 * are set up on fresh players, and the written lines are compared with rows built by the same
 * padding rules the report uses.
 */
#include <gtest/gtest.h>

#include "ReportFixture.h"
#include "reports/TeamReportWriters.h"

namespace {

class TeamSalaryReportTest : public ReportTest {
protected:
    // Gives a player with first name "Sal" a major-league contract with a salary, the years left
    // and his years of service.
    CPlayer& Signed(const std::string& last, int salary, int yearsLeft, int service) {
        CPlayer& p = NewPlayer("Sal", last);
        p.Contract.IsMajorContract = 1;
        p.Contract.Salary = salary;
        p.Contract.Years = yearsLeft;
        p.YearsOfService = static_cast<std::int16_t>(service);
        return p;
    }
    // Builds an expected row: "3", the initial and the last name padded to 18, then "$ " and the
    // amount right-aligned in 15, six spaces, and the rest.
    static std::string Row(const std::string& last, const std::string& money, const std::string& rest) {
        return PadRight("3   S " + last, 18) + PadLeft("$ " + money, 15) + "      " + rest;
    }
};

// Amounts print with dots between thousands, for example 5.000.000. Star's 3 years run through
// 2003 with 2 year(s) left, while the one-year contracts end in 2001. Minor has no major-league
// contract, so he appears only among the extensions.
TEST_F(TeamSalaryReportTest, ContractsExtensionsAndLeavingPlayers) {
    Signed("Rookie", 100'000, 1, 2);                    // renewed without negotiation
    Signed("Cheap", 90'000, 1, 2);                      // in his last year, stays
    Signed("Star", 5'000'000, 3, 9);                    // through 2003
    CPlayer& extended = Signed("Ext", 2'000'000, 1, 6);  // last year, extended
    extended.Extension.Salary = 2'500'000;
    extended.Extension.Years = 4;
    Signed("Leaving", 1'500'000, 1, 6);
    CPlayer& minor = NewPlayer("Sal", "Minor");  // no major-league contract, but an extension
    minor.Extension.Salary = 300'000;
    minor.Extension.Years = 2;

    ASSERT_TRUE(WriteTeamSalaryReport(team_));
    const auto lines = Report();
    EXPECT_EQ(lines[1], "6  Boston Salary Report :");
    EXPECT_EQ(lines[3], "6   Name                   Salary   Through       Left");
    EXPECT_EQ(lines[5], Row("Star", "5.000.000", "2003  2 year(s)"));
    EXPECT_EQ(lines[6], Row("Ext", "2.000.000", "2001       NONE"));
    EXPECT_EQ(lines[7], Row("Leaving", "1.500.000", "2001       NONE"));
    EXPECT_EQ(lines[8], Row("Rookie", "100.000", "2001  Automatic"));
    EXPECT_EQ(lines[9], Row("Cheap", "90.000", "2001       NONE"));
    EXPECT_EQ(lines[11], "6  Extentions Signed :");
    EXPECT_EQ(lines[15], Row("Ext", "2.500.000", "   4 "));
    EXPECT_EQ(lines[16], Row("Minor", "300.000", "   2 "));
    // Of the one-year players only Leaving is listed as a free agent. Ext is extended, Rookie
    // renews automatically, and Cheap stays.
    EXPECT_EQ(lines[18], "6  Free Agents after this season :");
    EXPECT_EQ(lines[20], "6   Name");
    EXPECT_EQ(lines[22], PadRight("3   S Leaving", 18));
    // Leaving's padded name is the last of 23 lines.
    EXPECT_EQ(lines.size(), 23u);
    // Star, player 3 with the highest salary, is first.
    EXPECT_EQ(team_.Players[0]->PlayerId, 3);  // left sorted by salary
}

} // namespace
