/*
 * Checks the minor league report. The farm level names set in SetUp head its three sections, in
 * AAA, AA, A order. Each farmhand's row ends with a readiness comment that depends on his level
 * and value. A player with minor league statistics gets a row for each level where he has numbers.
 * Farmhand places a player on a level, and Comment reads back the text after a row's fixed
 * columns.
 */
#include <gtest/gtest.h>

#include "ReportFixture.h"
#include "reports/TeamReportWriters.h"

namespace {

class MinorLeagueReportTest : public ReportTest {
protected:
    void SetUp() override {
        ReportTest::SetUp();
        CopyToFixedBuffer("Rivertown", team_.LevelAAAName);
        CopyToFixedBuffer("Millbrook", team_.LevelAAName);
        CopyToFixedBuffer("Stonefield", team_.LevelAName);
    }
    // Position 6 prints as SS, so every farmhand row has the same two-character position column
    // that Comment skips.
    CPlayer& Farmhand(const std::string& last, int value, int age, CSlotRange level) {
        CPlayer& p = NewPlayer("Far", last);
        p.Value = static_cast<std::uint16_t>(value);
        p.Age = static_cast<std::int16_t>(age);
        p.Position = 6;
        PutAt(p, level);
        return p;
    }
    // Searches from index from, usually a level's header, for the first line that starts with the
    // player's link target, so each player is looked up within or after his own section. The
    // offset 42 covers the 31-wide name cell, the two-letter position, a space, a four-wide age
    // and four spaces. In "SS   30    NOT ready for AAA !" after the name cell, it lands on the N.
    // A missing row gives (missing), so the comparison fails rather than reading past the vector.
    static std::string Comment(const std::vector<std::string>& lines, const CPlayer& p, int from) {
        const std::string target = LinkTarget(p);
        for (std::size_t i = static_cast<std::size_t>(from); i < lines.size(); ++i)
            if (lines[i].rfind(target, 0) == 0) return lines[i].substr(31 + 2 + 1 + 4 + 4);
        return "(missing)";
    }
};

// Ready for AAA above 270, for AA above 240 (a position player).
TEST_F(MinorLeagueReportTest, ReadinessCommentsByLevel) {
    CPlayer& aaaSlow = Farmhand("Aslow", 250, 30, kLevelAAASlots);
    CPlayer& aaaReady = Farmhand("Aready", 280, 24, kLevelAAASlots);
    CPlayer& aaLow = Farmhand("Blow", 200, 22, kLevelAASlots);
    CPlayer& aaHigh = Farmhand("Bhigh", 300, 23, kLevelAASlots);
    CPlayer& aaMid = Farmhand("Bmid", 250, 21, kLevelAASlots);
    CPlayer& aHigh = Farmhand("Chigh", 300, 19, kLevelASlots);
    CPlayer& aMid = Farmhand("Cmid", 250, 20, kLevelASlots);
    CPlayer& aLow = Farmhand("Clow", 100, 18, kLevelASlots);

    ASSERT_TRUE(WriteMinorLeagueReport(team_));
    const auto lines = Report();
    EXPECT_EQ(lines[0], "6   Boston MINOR LEAGUE REPORT :");
    const int aaa = IndexOf(lines, "6  Rivertown AAA Minor League Roster:");
    const int aa = IndexOf(lines, "6  Millbrook AA Minor League :");
    const int a = IndexOf(lines, "6  Stonefield A Minor League :");
    ASSERT_TRUE(aaa > 0 && aa > aaa && a > aa);
    // A rule of 65 dashes sits on the line just above the AAA header.
    EXPECT_EQ(lines[aaa - 1], "6   " + std::string(65, '-'));
    // Oldest first.
    EXPECT_EQ(lines[aaa + 4], PadRight("\xA7" "1.htm    $   F Aslow\xA7", 31) + "SS   30    NOT ready for AAA !");
    EXPECT_EQ(Comment(lines, aaaReady, aaa), "");
    EXPECT_EQ(Comment(lines, aaLow, aa), "NOT ready for AA !");
    EXPECT_EQ(Comment(lines, aaHigh, aa), "Ready for AAA.");
    EXPECT_EQ(Comment(lines, aaMid, aa), "");
    EXPECT_EQ(Comment(lines, aHigh, a), "Ready for AAA.");
    EXPECT_EQ(Comment(lines, aMid, a), "Ready for AA.");
    EXPECT_EQ(Comment(lines, aLow, a), "");
    (void)aaaSlow;
    // Writing the report leaves the roster at the eight players added.
    EXPECT_EQ(team_.Players.GetSize(), 8);
}

TEST_F(MinorLeagueReportTest, StatisticsOfEveryLevelWhereAPlayerPlayed) {
    CPlayer& p = NewPlayer("Mo", "Ver");  // on no farm roster now
    // Only batting slot 0 and pitching slot 2 get numbers, and the report gives him exactly one
    // batting row and one pitching row.
    p.MinorLeagueBatting[0].PlateAppearances = 10;
    p.MinorLeagueBatting[0].Average = 1.0;
    p.MinorLeaguePitching[2].BattersFaced = 4;
    p.MinorLeaguePitching[2].Thirds = 1;
    p.MinorLeaguePitching[2].Era = 0.5;

    ASSERT_TRUE(WriteMinorLeagueReport(team_));
    const auto lines = Report();
    EXPECT_EQ(CountRows(lines, p), 2);
    const int aaaBatting = IndexOf(lines, "6   BATTING :");
    // An average of 1.0 prints as 1.000 and every other shown column stays zero; the ten plate
    // appearances do not appear as a value.
    EXPECT_EQ(lines[aaaBatting + 2], PadRight("\xA7" "1.htm    $   M Ver\xA7", 29) +
                                         "  0   0   0  0  0  0   0   0   0   0 1.000 .000 .000 ");
    // The pitching row is the report's last line: ERA 0.5 prints as 0.50, and one third with no
    // whole innings prints as 0.1.
    EXPECT_EQ(lines.back(), PadRight("\xA7" "1.htm    $   M Ver\xA7", 29) +
                                "  0  0  0  0  0  0.50   0.1   0   0   0   0   0 ");
}

} // namespace
