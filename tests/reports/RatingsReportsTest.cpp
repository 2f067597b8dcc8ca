/*
 * Checks the player rating lists: the free agent and rookie reports, top prospects, a team's
 * ratings report and the possible free agents report. FreeAgent builds a free agent whose
 * potential is 1000 minus his value, so ordering by value and ordering by potential run in
 * opposite directions. Tests set league flags such as the initial draft or the coach system before
 * writing. The last parameterised suite ties LeavesAsFreeAgentAfterSeason to whether the player
 * appears in the possible free agents report.
 */
#include <gtest/gtest.h>

#include "ReportFixture.h"
#include "reports/FreeAgentReports.h"
#include "reports/TeamReportWriters.h"

namespace {

// Set only while the scouting-director test runs, so its captureless lambda, which must convert to
// a plain function pointer, can reach the fixture's team; it is reset to null afterwards.
CTeam* s_team = nullptr;  // the fixture's team, for the writers taken as plain functions

class RatingsReportsTest : public ReportTest {
protected:
    CPlayer& FreeAgent(const std::string& last, int service, int value, bool pitcher = false) {
        CPlayer& p = NewPlayer("Free", last);
        p.IsFreeAgent = 1;
        p.YearsOfService = static_cast<std::int16_t>(service);
        p.Value = static_cast<std::uint16_t>(value);
        p.PotentialValue = static_cast<std::uint16_t>(1000 - value);
        p.IsPitcher = pitcher;
        // Position 4 prints as 2B in the rows.
        p.Position = pitcher ? 1 : 4;
        return p;
    }
};

TEST_F(RatingsReportsTest, FreeAgentsHavePlayedRookiesHaveNot) {
    CPlayer& veteran = FreeAgent("Veteran", 3, 300);
    veteran.BattingRatings[0] = 7;
    veteran.Speed = 5;
    veteran.StealingAbility = 9;  // outside 1..5
    veteran.FieldingRange[4] = 4;
    FreeAgent("Better", 1, 400);
    CPlayer& rookie = FreeAgent("Rookie", 0, 100, true);
    rookie.PitcherRole = 2;
    rookie.PitchingTalent[0] = 5;
    rookie.DurationAsReliever = 4;
    FreeAgent("Empty", 2, 500).IsEmptySlot = 1;

    // A player with service 0 appears in the rookie list and the others in the free agent list;
    // the empty slot appears in neither.
    ASSERT_TRUE(WriteFreeAgentsReport(false));
    auto lines = Report();
    EXPECT_EQ(lines[0], "2  FREE AGENTS :");
    EXPECT_EQ(lines[3], "6  BATTERS : ");
    EXPECT_EQ(lines[6].substr(0, 6), "\xA7" "2.htm");  // by value
    // Batting rating 7 shows in the first rating column; speed 5 shows as A, stealing 9 as *, and
    // range 4 as B.
    EXPECT_EQ(lines[7], PadRight("\xA7" "1.htm    $  F. Veteran\xA7", 35) + "27  2B    7  0  0  0  0  0   A    *     B ");
    EXPECT_EQ(lines[8], "~");
    EXPECT_EQ(lines[9], "6  PITCHERS : ");
    EXPECT_EQ(lines.size(), 12u);  // no rookie, no empty slot

    ASSERT_TRUE(WriteFreeAgentsReport(true));
    lines = Report();
    EXPECT_EQ(lines[0], "2  ROOKIES :");
    EXPECT_EQ(lines[5], "6  Name         Age Pos       HITS    HOMERS     WALKS  SP  STA RANGE");
    EXPECT_EQ(lines[7], "6  PITCHERS : ");
    // Role 2 prints as MR, and pitching talent 5 as Brilliant.
    EXPECT_EQ(lines[10], PadRight("\xA7" "3.htm    $  F. Rookie\xA7", 28) +
                             "27   MR  Brilliant" + std::string(33, ' ') + "B ");
}

TEST_F(RatingsReportsTest, DuringTheFirstDraftBothListsHoldEveryFreeAgent) {
    // With the initial draft flag set, the rookie list also holds the veteran, and both are
    // ordered by potential.
    g_League.InitialDraft = 1;
    FreeAgent("Veteran", 3, 300);
    FreeAgent("Rookie", 0, 100);
    ASSERT_TRUE(WriteFreeAgentsReport(true));
    const auto lines = Report();
    // By potential: the rookie (900) before the veteran (700).
    EXPECT_EQ(lines[6].substr(0, 6), "\xA7" "2.htm");
    EXPECT_EQ(lines[7].substr(0, 6), "\xA7" "1.htm");
}

TEST_F(RatingsReportsTest, AnInternetLeagueWithScoutsShowsAnAverageScoutsView) {
    g_League.InternetLeague = 1;
    // Setting both flags together changes the title of the free agent report.
    g_League.CoachSystemOn = 1;
    FreeAgent("Veteran", 3, 300);
    ASSERT_TRUE(WriteFreeAgentsReport(false));
    EXPECT_EQ(Report()[0], "2  FREE AGENTS (Scouted by an average league scout)");
}

TEST_F(RatingsReportsTest, TopProspectsAreRankedOverBatterAndPitcher) {
    // Rank numbers run across both lists: the pitcher is 1) in the pitchers list, and the batters
    // continue from 2). Neither 900-potential batter appears, so the batters list ends after two
    // rows.
    struct { int age, service, potential; bool pitcher; } players[] = {
        {25, 1, 500, false}, {26, 0, 900, false}, {22, 2, 900, false}, {20, 0, 700, true}, {19, 0, 600, false},
    };
    for (const auto& c : players) {
        CPlayer& p = NewPlayer("Pro", "Spect");
        p.Age = static_cast<std::int16_t>(c.age);
        p.YearsOfService = static_cast<std::int16_t>(c.service);
        p.PotentialValue = static_cast<std::uint16_t>(c.potential);
        p.IsPitcher = c.pitcher;
    }
    ASSERT_TRUE(WriteTopProspectsReport(team_));
    const auto lines = Report();
    EXPECT_EQ(lines[0], "2  TOP 10 PROSPECTS");
    // 1) the pitcher (700), 2) the 19-year-old (600), 3) the 25-year-old (500).
    const int batters = IndexOf(lines, "6  BATTERS BY TALENT: ");
    EXPECT_EQ(lines[batters + 3].substr(0, 17), "\xA7" "5.htm    $  2) P");
    EXPECT_EQ(lines[batters + 4].substr(0, 17), "\xA7" "1.htm    $  3) P");
    EXPECT_EQ(lines[batters + 5], "~");
    const int pitchers = IndexOf(lines, "6  PITCHERS BY TALENT: ");
    EXPECT_EQ(lines[pitchers + 3].substr(0, 17), "\xA7" "4.htm    $  1) P");
    EXPECT_EQ(static_cast<int>(lines.size()), pitchers + 4);
    // The writer leaves a SelectionScore on ranked players; the first player's score equals his
    // potential, 500.
    EXPECT_DOUBLE_EQ(g_Players[0]->SelectionScore, 500.0);
}

TEST_F(RatingsReportsTest, TheRatingsReportListsEveryPlayerTwice) {
    NewPlayer("Bat", "One").Position = 3;
    CPlayer& arm = NewPlayer("Arm", "Two");
    arm.IsPitcher = 1;
    ASSERT_TRUE(WriteTeamRatingsReport(team_));
    const auto lines = Report();
    EXPECT_EQ(lines[0], "2  RATINGS REPORT :");
    // Each player appears in two rows, and writing adds no players to the team.
    EXPECT_EQ(CountRows(lines, *g_Players[0]), 2);
    EXPECT_EQ(CountRows(lines, arm), 2);
    EXPECT_TRUE(Has(lines, "6  PITCHERS BY TALENT: "));
    EXPECT_EQ(team_.Players.GetSize(), 2);
}

// With the coach system on, a team sees its players' ratings through its
// scouting director: without one every rating number shows 0, while speed,
// stealing and range keep their grades.
TEST_F(RatingsReportsTest, ATeamWithoutAScoutingDirectorSeesNoRatings) {
    g_League.CoachSystemOn = 1;
    g_League.TeamCount = 1;
    CPlayer& p = NewPlayer("Bat", "One");
    p.Position = 4;
    p.BattingRatings[0] = 7;
    p.Speed = 4;
    p.FieldingRange[4] = 5;
    p.Contract.IsMajorContract = 1;  // a possible free agent too
    p.Contract.Years = 1;
    p.YearsOfService = 6;
    // Saving the team as number 1 with TeamCount 1 lets WritePossibleFreeAgentsReport, which takes
    // no team, find it.
    ASSERT_TRUE(team_.Save(1));
    // The link target padded to 10 characters, then the name, with the whole cell padded to 35.
    const std::string cell = PadRight(PadRight(LinkTarget(p), 10) + "$  B. One\xA7", 35);
    struct Case {
        bool (*Write)();
        std::string Row;
    } cases[] = {
        {[] { return WriteTeamRatingsReport(*s_team); }, cell + "27  2B    0  0  0  0  0  0   B    *     A "},
        {WritePossibleFreeAgentsReport, cell + "27  2B    0  0  0  0  0  0   B    *  A "},
    };
    s_team = &team_;
    for (const Case& c : cases) {
        ASSERT_TRUE(c.Write());
        const auto lines = Report();
        const auto row = std::find_if(lines.begin(), lines.end(),
                                      [&](const std::string& l) { return l.rfind(LinkTarget(p), 0) == 0; });
        ASSERT_NE(row, lines.end());
        EXPECT_EQ(*row, c.Row);
    }
    s_team = nullptr;
}

// A contract setup and whether the player is expected to leave as a free agent.
struct LeavingCase {
    int yearsLeft, service, salary, extensionSalary;
    bool minorExtension, listed;
};

class PossibleFreeAgents : public ReportTest, public ::testing::WithParamInterface<LeavingCase> {};

TEST_P(PossibleFreeAgents, LastYearWithoutExtensionAndServiceOrSalary) {
    const LeavingCase& c = GetParam();
    CPlayer& p = NewPlayer("Lee", "Ving");
    p.Contract.IsMajorContract = 1;
    p.Contract.Years = c.yearsLeft;
    p.Contract.Salary = c.salary;
    p.YearsOfService = static_cast<std::int16_t>(c.service);
    p.Extension.Salary = c.extensionSalary;
    p.Extension.IsMinorLeagueDeal = c.minorExtension;
    // The predicate and the report must agree: a listed player has exactly one row, and otherwise
    // the team section reads NONE!.
    EXPECT_EQ(LeavesAsFreeAgentAfterSeason(p), c.listed);

    g_League.TeamCount = 1;
    ASSERT_TRUE(team_.Save(1));
    ASSERT_TRUE(WritePossibleFreeAgentsReport());
    const auto lines = Report();
    EXPECT_EQ(lines[2], "2 POSSIBLE FREE AGENTS");
    EXPECT_TRUE(Has(lines, "6  BOSTON POSSIBLE FREE AGENTS: :"));
    EXPECT_EQ(Has(lines, "6   NONE!"), !c.listed);
    EXPECT_EQ(CountRows(lines, p), c.listed ? 1 : 0);
}

// With one year left and no extension, 3 years of service lists a salary of 100,001 but not
// 100,000, and 4 years lists even 50,000. Two years left, an extension salary, or a minor league
// extension keep the player off the list.
INSTANTIATE_TEST_SUITE_P(Contracts, PossibleFreeAgents,
                         ::testing::Values(LeavingCase{1, 3, 100'000, 0, false, false},
                                           LeavingCase{1, 3, 100'001, 0, false, true},
                                           LeavingCase{1, 4, 50'000, 0, false, true},
                                           LeavingCase{2, 8, 900'000, 0, false, false},
                                           LeavingCase{1, 8, 900'000, 700'000, false, false},
                                           LeavingCase{1, 8, 900'000, 0, true, false}));

} // namespace
