/*
 * Tests the standings report, the team batting, pitching and fielding totals reports, and
 * SortStandings. SetUp builds one sub-league of three divisions whose slots hold saved team
 * numbers. Only Boston gets full figures, from Boston(), so the other rows print zeros for them.
 * Cell builds the expected name cell of a row, and From cuts a run of lines out of a report, so
 * expectations compare as whole lines or blocks.
 */
#include <gtest/gtest.h>

#include "ReportFixture.h"
#include "reports/LeagueReportWriters.h"

namespace {

// One sub-league "Alpha" of three divisions, East (Denver, Boston), Central
// (an empty first slot, then Chicago) and West (Seattle, Oakland).
class LeagueReportsTest : public ReportTest {
protected:
    void SetUp() override {
        ReportTest::SetUp();
        CopyToFixedBuffer("Test League", g_League.Name);
        g_League.SubLeagueCount = 1;
        CSubLeague& sub = g_League.SubLeagues[0];
        CopyToFixedBuffer("Alpha", sub.Name);
        sub.DivisionCount = 3;
        const char* divisions[] = {"East", "Central", "West"};
        for (int d = 0; d < 3; ++d) CopyToFixedBuffer(divisions[d], sub.DivisionNames[d]);
        // Each row is one division and each value a saved team's number; 0 leaves the slot empty.
        const std::uint8_t slots[3][2] = {{2, 1}, {0, 3}, {4, 5}};
        for (int d = 0; d < 3; ++d)
            for (int i = 0; i < 2; ++i) sub.DivisionTeams[d][i] = slots[d][i];
        Save(1, "Boston", 60, 40, 0, 1);
        Save(2, "Denver", 50, 45, 0, 2);  // level with Boston, a lower percentage
        Save(3, "Chicago", 45, 55, 0, 1);
        // Seattle is stored as 3 games behind in its division.
        Save(4, "Seattle", 55, 45, 3, 2);
        Save(5, "Oakland", 58, 42, 0, 1);
    }

    static void Save(int n, const char* name, int wins, int losses, double gamesBehind, int position) {
        CTeam team;
        CopyToFixedBuffer(name, team.Name);
        team.TeamNumber = static_cast<std::uint8_t>(n);
        team.Wins = static_cast<std::uint8_t>(wins);
        team.Losses = static_cast<std::uint8_t>(losses);
        team.GamesPlayed = static_cast<std::uint8_t>(wins + losses);
        team.WinningPercentage = static_cast<double>(wins) / (wins + losses);
        // The standings print the stored games behind, a 0 printing as "--".
        team.GamesBehind = gamesBehind;
        team.DivisionPosition = static_cast<std::uint8_t>(position);
        // The expanded standings print kNoMagic as "-".
        team.MagicNumber = kNoMagic;
        if (n == 1) Boston(team);
        ASSERT_TRUE(team.Save(n));
    }
    // The checked row's figures.
    static void Boston(CTeam& t) {
        t.TeamAverage = 0.267;
        t.TeamOnBase = 0.330;
        t.TeamSlugging = 0.420;
        t.Batting = {};
        t.Batting.HomeRuns = 150;
        t.Batting.Runs = 700;
        t.Batting.AtBats = 5500;
        t.Batting.Hits = 1470;
        t.Batting.Doubles = 300;
        t.Batting.Triples = 30;
        t.Batting.Walks = 500;
        t.Batting.Strikeouts = 1000;
        t.TeamEra = 3.9;
        t.TeamOpponentAverage = 0.255;
        t.Pitching.Wins = 60;
        t.Pitching.Losses = 40;
        t.Pitching.Saves = 35;
        t.Pitching.InningsPitched = 1450;
        t.Pitching.InningThirds = 2;
        t.Pitching.HitsAllowed = 1400;
        t.Pitching.RunsAllowed = 650;
        t.Pitching.EarnedRuns = 600;
        t.Pitching.Walks = 450;
        t.Pitching.Strikeouts = 1100;
        t.Fielding.FieldingPct = 1.0;
        t.Fielding.PutOuts = 4300;
        t.Fielding.Assists = 1700;
        t.Fielding.TotalChances = 6100;
        t.Fielding.Errors = 100;
        t.Fielding.DoublePlays = 150;
        t.HomeWins = 33;
        t.HomeLosses = 17;
        t.AwayWins = 27;
        t.AwayLosses = 23;
        t.ExtraInningWins = 5;
        t.ExtraInningLosses = 3;
        t.OneRunWins = 12;
        t.OneRunLosses = 10;
        t.MagicNumber = 12;
        // Eight entries of 2 and two of 1 print as 8-2 in the Last10 column, and a Streak of 3
        // prints as W3.
        const std::uint8_t lastTen[10] = {2, 2, 1, 2, 2, 2, 1, 2, 2, 2};
        std::copy(std::begin(lastTen), std::end(lastTen), t.LastTen);
        t.Streak = 3;
    }
    static constexpr std::int16_t kNoMagic = 1000;

    // A team's name cell: its code, link target padded to 13 (or 11) and name.
    static std::string Cell(const std::string& code, int n, const std::string& name, std::size_t target,
                            std::size_t width) {
        // The code and the link target are padded together to target, then the name and its
        // closing byte follow, and the whole cell is padded to width.
        return PadRight(PadRight(JoinText(code, "\xA7team", std::to_string(n), ".htm"), target) + "$   " + name + "\xA7",
                        width);
    }
    // The lines from the first one that is the given one, count of them.
    static std::vector<std::string> From(const std::vector<std::string>& lines, const std::string& first, int count) {
        const int at = IndexOf(lines, first);
        // A missing first line, or too few lines after it, gives an empty block. The comparison
        // then fails instead of reading past the end of the report.
        if (at < 0 || at + count > static_cast<int>(lines.size())) return {};
        return {lines.begin() + at, lines.begin() + at + count};
    }
};

// One row per totals report: its writer, title, column header, division-line prefix, leading code,
// the two cell widths and Boston's expected figures.
struct TotalsCase {
    bool (*Write)();
    const char* Title;
    const char* Header;
    const char* Prefix;
    const char* Code;
    std::size_t Target, Width;
    const char* BostonValues;
};

// Fielding differs from the other two reports: it has no leading code, a one-space-longer prefix
// and narrower cells of 11 and 31.
const TotalsCase kTotalsCases[] = {
    {WriteLeagueBattingReport, "6  Alpha League Batting :",
     "8  (Name             AVG  HR    R   AB    H  2B  3B  BB    K  OBP  SLG)", "6  ", "8", 13, 34,
     ".267 150  700 5500 1470 300  30 500 1000 .330 .420 "},
    {WriteLeaguePitchingReport, "6  Alpha League Pitching :",
     "8  (Name             ERA   W   L  S      IP   HA    R   ER  BB    K  AVG)", "6  ", "8", 13, 34,
     "3.90  60  40 35  1450.2 1400  650  600 450 1100 .255 "},
    {WriteLeagueFieldingReport, "6  Alpha League Fielding :", "3  (Name            PCT    PO     A    TC   E  DP)",
     "6   ", "", 11, 31, "1.000  4300  1700  6100 100 150 "},
};

TEST_F(LeagueReportsTest, TeamTotalsListTheDivisionsFromTheLastInStandingsOrder) {
    // Divisions print from the last to the first, West before East, and teams within each division
    // in their slot order.
    for (const TotalsCase& c : kTotalsCases) {
        SCOPED_TRACE(c.Title);
        ASSERT_TRUE(c.Write());
        const auto lines = Report();
        ASSERT_EQ(lines.size(), 11u);
        EXPECT_EQ(lines[0], "");
        EXPECT_EQ(lines[1], c.Title);
        EXPECT_EQ(lines[2], "");
        EXPECT_EQ(lines[3], c.Header);
        EXPECT_EQ(lines[4], JoinText(c.Prefix, "West"));
        EXPECT_EQ(lines[5].substr(0, c.Width), Cell(c.Code, 5, "Oakland", c.Target, c.Width));
        EXPECT_EQ(lines[6].substr(0, c.Width), Cell(c.Code, 4, "Seattle", c.Target, c.Width));
        // Central has no team in its first slot: no division line.
        EXPECT_EQ(lines[7].substr(0, c.Width), Cell(c.Code, 3, "Chicago", c.Target, c.Width));
        EXPECT_EQ(lines[8], JoinText(c.Prefix, "East"));
        EXPECT_EQ(lines[9], Cell(c.Code, 1, "Boston", c.Target, c.Width) + c.BostonValues);
        EXPECT_EQ(lines[10].substr(0, c.Width), Cell(c.Code, 2, "Denver", c.Target, c.Width));
        // The totals writers leave the sort direction ascending.
        EXPECT_EQ(g_SortDescending, 0);
    }
}

TEST_F(LeagueReportsTest, TheBattingRowByteForByte) {
    ASSERT_TRUE(WriteLeagueBattingReport());
    // The full batting row is compared character by character, which catches padding shifts beyond
    // the width the substr checks cover.
    EXPECT_EQ(Report()[9], "8\xA7team1.htm  $   Boston\xA7          .267 150  700 5500 1470 300  30 500 1000 .330 .420 ");
}

TEST_F(LeagueReportsTest, StandingsTitleDivisionsExpandedAndWildCard) {
    // Weekday 7 prints as Sunday.
    g_League.Weekday = 7;
    g_League.Month = 4;
    g_League.Day = 1;
    g_League.Year = 2001;
    ASSERT_TRUE(WriteStandingsReport());
    const auto lines = Report();
    // Written out by hand, this is the same as Cell with no code for team 1.
    const std::string boston = "\xA7team1.htm   $   Boston\xA7          ";
    const std::vector<std::string> title = {"2  LEAGUE Test League", "", "6  Current Date : Sunday, 4/1/2001", "~", ""};
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 5), title);
    const std::vector<std::string> standings = {
        "6  Alpha Standings :",
        "3  (Name              W   L   PCT    GB   AVG   ERA)",
        "6   West",
        Cell("", 5, "Oakland", 13, 34) + " 58  42  .580    --  .000  0.00 ",
        Cell("", 4, "Seattle", 13, 34) + " 55  45  .550     3  .000  0.00 ",
        "6   Central",
        Cell("", 3, "Chicago", 13, 34) + " 45  55  .450    --  .000  0.00 ",
        "6   East",
        boston + " 60  40  .600    --  .267  3.90 ",
        Cell("", 2, "Denver", 13, 34) + " 50  45  .526    --  .000  0.00 ",
        "",
        "~",
    };
    // Seattle trails Oakland by 3. Denver shows "--" though it trails Boston, because its stored
    // games behind is 0.
    EXPECT_EQ(From(lines, "6  Alpha Standings :", 12), standings);
    const auto expanded = From(lines, "6  Alpha Expanded Standings :", 11);
    ASSERT_EQ(expanded.size(), 11u);
    EXPECT_EQ(expanded[1], "8  (Name              W   L   PCT  HW HL  AW AL  XW XL  1W 1L  Magic Last10 Streak)");
    EXPECT_EQ(expanded[2], "8   West");
    // Boston's expanded row reads home 33-17, away 27-23, extra innings 5-3, one-run games 12-10,
    // magic number 12, last ten 8-2 and streak W3.
    EXPECT_EQ(expanded[8], "8\xA7team1.htm  $   Boston\xA7          " + std::string(" 60  40  .600  33 17  27 23   5  3  12 10     12   8-2     W3  "));
    // A team without these figures shows zeros, "-" for kNoMagic, 0-0 for the last ten and an
    // empty streak.
    EXPECT_EQ(expanded[9], Cell("8", 2, "Denver", 13, 34) + " 50  45  .526   0  0   0  0   0  0   0  0      -   0-0         ");
    // The division leaders are left out; the best of the rest is the mark.
    const std::vector<std::string> wildCard = {
        "6  Alpha Wild Card :",
        "3  (Name              W   L   PCT    GB   AVG   ERA)",
        Cell("", 4, "Seattle", 13, 34) + " 55  45  .550    --  .000  0.00 ",
        Cell("", 2, "Denver", 13, 34) + " 50  45  .526   2.5  .000  0.00 ",
    };
    // Seattle's .550 leads the wild card. Denver is ((55 - 50) + (45 - 45)) / 2 = 2.5 games
    // behind, a figure the report works out rather than reads from the record.
    EXPECT_EQ(From(lines, "6  Alpha Wild Card :", 4), wildCard);
    // The wild card is the last block of the report.
    EXPECT_EQ(lines.back(), wildCard.back());
    EXPECT_EQ(g_SortDescending, 0);
}

// A second sub-league with one division and no team: its blocks follow the
// first's; the standings name the empty division, the totals do not.
TEST_F(LeagueReportsTest, TheSecondSubLeagueFollowsTheFirst) {
    // Beta has one division and no team in any of its slots.
    g_League.SubLeagueCount = 2;
    CSubLeague& beta = g_League.SubLeagues[1];
    CopyToFixedBuffer("Beta", beta.Name);
    beta.DivisionCount = 1;
    CopyToFixedBuffer("North", beta.DivisionNames[0]);
    ASSERT_TRUE(WriteStandingsReport());
    auto lines = Report();
    const int alpha = IndexOf(lines, "6  Alpha Standings :");
    const int second = IndexOf(lines, "6  Beta Standings :");
    ASSERT_GT(second, alpha);
    EXPECT_EQ(lines[second + 2], "6   North");
    EXPECT_EQ(lines[second + 3], "");
    EXPECT_EQ(lines[second + 4], "~");
    EXPECT_GT(IndexOf(lines, "6  Beta Expanded Standings :"), IndexOf(lines, "6  Alpha Expanded Standings :"));
    EXPECT_EQ(lines.back(), "3  (Name              W   L   PCT    GB   AVG   ERA)");  // Beta's wild card, no team

    ASSERT_TRUE(WriteLeagueFieldingReport());
    lines = Report();
    // Alpha's 11 lines are followed by Beta's empty line, title, empty line and header; there is
    // no North line because no team follows it.
    ASSERT_EQ(lines.size(), 15u);
    EXPECT_EQ(lines[12], "6  Beta League Fielding :");
    EXPECT_EQ(lines[14], "3  (Name            PCT    PO     A    TC   E  DP)");
}

TEST_F(LeagueReportsTest, WritingTwiceLeavesOneCopy) {
    ASSERT_TRUE(WriteStandingsReport());
    const auto once = Report();
    // A second write replaces the report rather than adding to it.
    ASSERT_TRUE(WriteStandingsReport());
    EXPECT_EQ(Report(), once);
}

TEST(SortStandingsTest, GamesBehindTheBestAndTiesByPercentage) {
    struct Case {
        std::vector<std::pair<int, int>> Records;  // wins, losses
        std::vector<std::pair<int, double>> Expected;  // wins, games behind, in order
    };
    // The teams end up sorted by percentage: 9-3 (.750), 10-5 (.667), 8-7 (.533). Games behind is
    // ((leader wins - wins) + (losses - leader losses)) / 2, so 10-5 is 0.5 and 8-7 is 2.5. In the
    // second case both teams are 0 behind and percentage alone decides. An empty list stays empty.
    const Case cases[] = {
        {{{10, 5}, {8, 7}, {9, 3}}, {{9, 0.0}, {10, 0.5}, {8, 2.5}}},
        {{{10, 5}, {9, 4}}, {{9, 0.0}, {10, 0.0}}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        CTeamList teams;
        for (const auto& [wins, losses] : c.Records) {
            // The teams are allocated with new and freed by DeleteAll at the end of each case.
            auto* team = new CTeam();
            team->Wins = static_cast<std::uint8_t>(wins);
            team->Losses = static_cast<std::uint8_t>(losses);
            team->GamesPlayed = static_cast<std::uint8_t>(wins + losses);
            team->WinningPercentage = static_cast<double>(wins) / (wins + losses);
            teams.Add(team);
        }
        // The sort direction is set to ascending beforehand and checked to be the same afterwards.
        g_SortDescending = 0;
        SortStandings(teams);
        std::vector<std::pair<int, double>> order;
        for (int i = 0; i < teams.GetSize(); ++i) order.emplace_back(teams[i]->Wins, teams[i]->GamesBehind);
        EXPECT_EQ(order, c.Expected);
        EXPECT_EQ(g_SortDescending, 0);
        teams.DeleteAll();
    }
}

} // namespace
