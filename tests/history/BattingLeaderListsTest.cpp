// The batting leader lists: every header lines up with its columns, the
// number formats, the split and period sections, and the streak lists that
// take every player.
#include <sstream>

#include "history/LeaderFixture.h"

namespace {

// The character positions where the labels after "Player" end.
std::vector<std::size_t> LabelEnds(const std::string& header) {
    // A label ends at each non-blank character that is followed by a blank or the end of the
    // header, counted from just past "Player".
    std::vector<std::size_t> ends;
    const std::size_t start = header.find("Player") + 6;
    for (std::size_t i = start; i < header.size(); ++i)
        if (header[i] != ' ' && (i + 1 == header.size() || header[i + 1] == ' ')) ends.push_back(i);
    return ends;
}

// Where each column's values end in a row whose name part fits.
std::vector<std::size_t> ValueEnds(const LeaderList& list) {
    std::vector<std::size_t> ends;
    // Values start right after the name part, one blank between columns. With NameColumnEnd 29 and
    // widths 4 and 3, they end at 32 and 36.
    std::size_t next = static_cast<std::size_t>(list.NameColumnEnd);
    for (const LeaderColumn& column : list.Columns) {
        // A column without a value ends the list of columns.
        if (!column.Value) break;
        ends.push_back(next + static_cast<std::size_t>(column.Width) - 1);
        next += static_cast<std::size_t>(column.Width) + 1;
    }
    return ends;
}

} // namespace

// Checks every list of every batting category, so a header or a column width that drifts from the
// other fails here.
TEST(BattingLeaderLists, EveryHeaderLabelEndsOverItsValues) {
    for (const LeaderCategory& category : BattingLeaderCategories()) {
        for (const LeaderList& list : category.Lists) {
            // The two RBI streak lists end each value two places left of its label.
            const bool rbiStreak = category.Category == 7 && (list.StatIndex == 4 || list.StatIndex == 5);
            std::vector<std::size_t> values = ValueEnds(list);
            if (rbiStreak)
                for (std::size_t& end : values) end += 2;
            EXPECT_EQ(LabelEnds(list.Header), values) << category.Category << "/" << list.StatIndex << " " << list.Title;
        }
    }
}

// The stat indexes of each category's lists, in order; categories 2 to 6 share one split set that
// leaves out 10.
TEST(BattingLeaderLists, CategoriesOfferTheListsOfTheirButtons) {
    struct Case {
        int category;
        std::vector<int> stats;
    };
    const std::vector<int> splitStats = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15};
    for (const Case& c : {Case{0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},
                          Case{1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}, Case{2, splitStats}, Case{3, splitStats},
                          Case{4, splitStats}, Case{5, splitStats}, Case{6, splitStats},
                          Case{7, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}}}) {
        const LeaderCategory* category = FindLeaderCategory(kLeaderBatting, c.category);
        ASSERT_NE(category, nullptr);
        std::vector<int> stats;
        for (const LeaderList& list : category->Lists) stats.push_back(list.StatIndex);
        EXPECT_EQ(stats, c.stats) << c.category;
    }
}

// Values start at character 29. The stolen base percentage prints with two decimals, 6 wide: "
// 75.00" and "100.00". List 7 shows runs created per 27 first with one decimal (6.2), then runs
// created with two (88.46); list 6 reverses both the order and the decimals.
TEST_F(LeaderListTest, StealingPercentageAndRunsCreatedFormats) {
    CPlayer& fast = NewPlayer(1, "Al", "Fast");
    fast.SeasonBatting.StolenBasePct = 75;
    CPlayer& perfect = NewPlayer(1, "Bo", "Perfect");
    perfect.SeasonBatting.StolenBasePct = 100;
    const LeaderList& stealing = *FindLeaderList(*FindLeaderCategory(kLeaderBatting, 0), 19);
    EXPECT_EQ(LeaderRow(1, fast, stealing).substr(29, 7), " 75.00 ");
    EXPECT_EQ(LeaderRow(1, perfect, stealing).substr(29, 7), "100.00 ");

    fast.SeasonBatting.RunsCreatedPer27 = 6.214;
    fast.SeasonBatting.RunsCreated = 88.456;
    const LeaderCategory& overall2 = *FindLeaderCategory(kLeaderBatting, 1);
    EXPECT_EQ(LeaderRow(1, fast, *FindLeaderList(overall2, 7)).substr(29, 12), "  6.2 88.46 ");
    EXPECT_EQ(LeaderRow(1, fast, *FindLeaderList(overall2, 6)).substr(29, 12), " 88.5  6.21 ");
}

// Category 2 splits by pitcher hand. With 10 plate appearances against right-handers, the second
// section keeps only its title, blank line and header, and a "~" line separates the sections.
TEST_F(LeaderListTest, SplitCategoriesWriteOneSectionPerSplitWithRulesBetween) {
    CPlayer& p = NewPlayer(1, "Al", "Abcdef");
    p.BattingVsLeft.Average = 0.301;
    p.BattingVsLeft.PlateAppearances = 200;
    p.BattingVsRight.Average = 0.222;
    p.BattingVsRight.PlateAppearances = 10;  // short of the minimum vs RHP
    lists_.Category = 2;
    const auto lines = Build();
    const std::vector<std::string> expected = {
        "6 Combined League Leaders Batting Average vs. LHP:",
        "",
        "6  Pos  Player                AVG  AB   H 2B 3B HR RBI  BB   K",
        "3  1.   A. Abcdef ABC        .301   0   0  0  0  0   0   0   0 ",
        "~",
        "6 Combined League Leaders Batting Average vs. RHP:",
        "",
        "6  Pos  Player                AVG  AB   H 2B 3B HR RBI  BB   K",
    };
    EXPECT_EQ(lines, expected);
}

// Two week sections always come first, then one month section for each month from April up to the
// current one, with September and October sharing one. So month 3 shows no months and month 11
// stops at September/October, with one rule between each pair of sections.
TEST_F(LeaderListTest, PeriodCategoryWritesTheWeeksAndTheMonthsUpToTheCurrentOne) {
    NewPlayer(1, "Al", "Abcdef");
    lists_.Category = 3;
    lists_.StatIndex = 1;  // At Bats: no minimum
    struct Case {
        int month;
        std::vector<std::string> sections;
    };
    for (const Case& c : {Case{3, {"Current Week", "Last Week"}}, Case{4, {"Current Week", "Last Week", "in April"}},
                          Case{7, {"Current Week", "Last Week", "in April", "in May", "in June", "in July"}},
                          Case{9, {"Current Week", "Last Week", "in April", "in May", "in June", "in July",
                                   "in August", "in September/October"}},
                          Case{11, {"Current Week", "Last Week", "in April", "in May", "in June", "in July",
                                    "in August", "in September/October"}}}) {
        g_League.Month = static_cast<std::int16_t>(c.month);
        std::vector<std::string> titles;
        int rules = 0;
        for (const std::string& line : Build()) {
            if (line == "~") ++rules;
            const std::string prefix = "6 Combined League Leaders At Bats ";
            // The title lies between the prefix and the trailing colon.
            if (line.rfind(prefix, 0) == 0) titles.push_back(line.substr(prefix.size(), line.size() - prefix.size() - 1));
        }
        EXPECT_EQ(titles, c.sections) << c.month;
        EXPECT_EQ(rules, static_cast<int>(c.sections.size()) - 1);
    }
}

// Category 4 ranks the home and away lines separately: Homer leads the home section with 9 and
// Roadie the away section with 7, two rows per section.
TEST_F(LeaderListTest, EachSectionRanksItsOwnLine) {
    CPlayer& home = NewPlayer(1, "Al", "Homer");
    home.HomeBatting.HomeRuns = 9;
    home.AwayBatting.HomeRuns = 1;
    CPlayer& road = NewPlayer(2, "Bo", "Roadie");
    road.HomeBatting.HomeRuns = 2;
    road.AwayBatting.HomeRuns = 7;
    lists_.Category = 4;
    lists_.StatIndex = 5;
    const auto rows = Rows(Build());
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_NE(rows[0].find("A. Homer ABC"), std::string::npos);
    EXPECT_NE(rows[2].find("B. Roadie XYZ"), std::string::npos);
    EXPECT_EQ(rows[2].substr(29, 3), " 7 ");
}

// Pinch hitting gives one section: title, blank line, header and one row, with no rule.
TEST_F(LeaderListTest, PinchHittingHasOneSectionAndNoRule) {
    NewPlayer(1, "Al", "Abcdef").PinchHittingBatting.AtBats = 5;
    lists_.Category = 6;
    lists_.StatIndex = 1;
    const auto lines = Build();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "6 Combined League Leaders At Bats as Pinch Hitter:");
}

// Streak lists ignore the rookies-only and position filters, so a 5000-at-bat veteran and a
// pitcher both appear, the pitcher showing 0 and 0.
TEST_F(LeaderListTest, StreakListsTakeEveryPlayerWhateverTheSettings) {
    CPlayer& hitter = NewPlayer(1, "Al", "Abcdef");
    hitter.LongestHittingStreak = 23;
    hitter.CurrentHittingStreak = 4;
    CPlayer& pitcher = NewPlayer(2, "Bo", "Arm");
    pitcher.IsPitcher = 1;
    pitcher.Position = 1;
    lists_.Category = 7;
    lists_.RookiesOnly = true;
    hitter.BattingHistory[0].AtBats = 5000;
    lists_.PositionFilter = 6;
    const auto lines = Build();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "6 Combined League Leaders Longest Hitting Streak :");
    EXPECT_EQ(lines[2], "6  Pos  Player              LHS CHS");
    EXPECT_EQ(lines[3], "3  1.   A. Abcdef ABC        23   4 ");
    EXPECT_EQ(lines[4], "3  2.   B. Arm XYZ            0   0 ");

    lists_.StatIndex = 4;  // the RBI streak: name part to 26, five-wide values
    hitter.LongestRbiStreak = 12;
    // The longest RBI streak of 12 and a current one of 0, each five wide.
    EXPECT_EQ(Rows(Build())[0], "3  1.   A. Abcdef ABC        12     0 ");
}
