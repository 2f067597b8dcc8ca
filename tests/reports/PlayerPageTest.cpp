/*
 * Checks the player page written by WritePlayerPage. The page holds a profile block, rating
 * sections that depend on whether the player pitches, season rows by category whose count follows
 * the league month, and career history with totals. Batter builds one first baseman; each test
 * changes his fields before Page writes the page and reads the report back. Parameterised suites
 * cover the contract line and the month cases, and each page written replaces the previous one in
 * the report file.
 */
#include "ReportFixture.h"
#include "reports/site/SiteWriters.h"

namespace {

class PlayerPage : public ReportTest {
protected:
    // Each field set here maps to a fixed profile value in the expected lines: S prints as Both, L
    // as Left, desire 2 as Strong and loyalty 1 as Average.
    CPlayer& Batter() {
        CPlayer& p = NewPlayer("Joe", "Smith");
        p.Position = POS_FIRST_BASE;
        p.BirthMonth = 7;
        p.BirthDay = 4;
        p.BirthYear = 1975;
        p.Bats = 'S';
        p.Throws = 'L';
        p.DesireToWin = 2;
        p.Loyalty = 1;
        return p;
    }
    // EXPECT_TRUE records a failed write but still returns whatever lines the report file holds,
    // so the caller's checks run.
    static std::vector<std::string> Page(const CPlayer& p) {
        EXPECT_TRUE(WritePlayerPage(p));
        return Report();
    }
};

TEST_F(PlayerPage, ProfileWithContractAndExtension) {
    CPlayer& p = Batter();
    p.PitcherRole = 2;  // a batter's role still shows
    // The salary prints with dots between thousands, so 1250000 becomes $1.250.000. The end year
    // is 2000 plus YearsLeft, so 3 gives 2003. The extension follows in parentheses with its
    // salary and years.
    p.HasMajorContract() = 1;
    p.Salary() = 1250000;
    p.YearsLeft() = 3;
    p.ExtensionSalary() = 2000000;
    p.ExtensionYears() = 2;
    const std::vector<std::string> lines = Page(p);
    const std::vector<std::string> profile(lines.begin(), lines.begin() + 10);
    EXPECT_EQ(profile, (std::vector<std::string>{
                           "6  NAME     : Joe Smith", "6  BIRTHDAY : 7/4/1975", "6  AGE      : 27",
                           "6  POSITION : First Base", "6  ROLE     : Middle Reliever", "6  BATS     : Both",
                           "6  THROWS   : Left",
                           "6  CONTRACT : $1.250.000 through 2003 (Extention : $2.000.000, 2 years.)",
                           "6  DESIRE TO PLAY FOR WINNER:Strong", "6  LOYALTY: Average"}));
    // A batter gets offensive and defensive sections but no pitching section.
    EXPECT_TRUE(Has(lines, "6  OFFENSIVE RATINGS :"));
    EXPECT_TRUE(Has(lines, "6  DEFENSIVE RATINGS :"));
    EXPECT_FALSE(Has(lines, "6  PITCHING RATINGS :"));
}

// One contract setup and the line expected right after THROWS; name becomes the suffix of the
// generated test name.
struct ContractCase {
    const char* name;
    int major, yearsLeft, extensionSalary, extensionYears;
    const char* line;  // empty: no contract line
};

class PlayerContract : public PlayerPage, public ::testing::WithParamInterface<ContractCase> {};

TEST_P(PlayerContract, Line) {
    CPlayer& p = Batter();
    p.HasMajorContract() = static_cast<std::uint8_t>(GetParam().major);
    p.Salary() = 500000;
    p.YearsLeft() = GetParam().yearsLeft;
    p.ExtensionSalary() = GetParam().extensionSalary;
    p.ExtensionYears() = GetParam().extensionYears;
    const std::vector<std::string> lines = Page(p);
    const int throws = IndexOf(lines, "6  THROWS   : Left");
    ASSERT_GE(throws, 0);
    // With no contract line, the desire line follows THROWS directly.
    if (*GetParam().line) {
        EXPECT_EQ(lines[throws + 1], GetParam().line);
    } else {
        EXPECT_EQ(lines[throws + 1], "6  DESIRE TO PLAY FOR WINNER:Strong");
    }
}

// Years left 1, 0 and 2 give 2001, 2000 and 2002. An extension with years but zero salary adds
// nothing to the line. A player without a major contract gets no line at all.
INSTANTIATE_TEST_SUITE_P(
    Contracts, PlayerContract,
    ::testing::Values(ContractCase{"MinorLeague", 0, 3, 0, 0, ""},
                      ContractCase{"EndsThisYear", 1, 1, 0, 0, "6  CONTRACT : $500.000 through 2001"},
                      ContractCase{"NoYearsLeft", 1, 0, 0, 0, "6  CONTRACT : $500.000 through 2000"},
                      ContractCase{"ExtensionWithoutSalary", 1, 2, 0, 3, "6  CONTRACT : $500.000 through 2002"}),
    [](const auto& info) { return info.param.name; });

TEST_F(PlayerPage, DefensiveRatingsOnlyWhereRated) {
    CPlayer& p = Batter();
    // Ranges map to grades, 3 to C and 4 to B, while 6 prints as *. Rows come in position order
    // (first, second, third base) whatever order they are set in. Second base has no fielding pct
    // set and shows .000.
    p.FieldingRange[POS_FIRST_BASE] = 3;
    p.FieldingPct[POS_FIRST_BASE] = 0.98;
    p.FieldingRange[POS_THIRD_BASE] = 4;
    p.FieldingPct[POS_THIRD_BASE] = 1.0;
    p.FieldingRange[POS_SECOND_BASE] = 6;
    // OutfieldArm 2 prints as D in its own row after the positions.
    p.OutfieldArm = 2;
    const std::vector<std::string> lines = Page(p);
    const int head = IndexOf(lines, "6  DEFENSIVE RATINGS :");
    ASSERT_GE(head, 0);
    // Rating rows start two lines below the heading.
    const std::vector<std::string> rows(lines.begin() + head + 2, lines.begin() + head + 6);
    EXPECT_EQ(rows, (std::vector<std::string>{"3  Range at First Base : C  (Fielding Pct. : .980)",
                                              "3  Range at Second Base : *  (Fielding Pct. : .000)",
                                              "3  Range at Third Base : B  (Fielding Pct. : 1.000)",
                                              "3  Outfield Arm : D"}));
    EXPECT_EQ(lines[head + 6], "~");  // no catcher arm
}

TEST_F(PlayerPage, PitcherComponents) {
    CPlayer& p = Batter();
    // A pitcher with role 0 gets no ROLE line and no offensive section. Each pitching component
    // row shows the rating, its splits against right- and left-handed batters, and a talent word.
    p.IsPitcher = 1;
    p.PitcherRole = 0;
    p.PitchingRatings[0] = 6;
    p.PitchingRatingsVsRight[0] = 7;
    p.PitchingRatingsVsLeft[0] = 5;
    // True talent 4 prints as Good; component 4 has no splits or talent set, so its row shows
    // zeros and a blank talent.
    p.TruePitchingTalent[0] = 4;
    p.PitchingTalent[0] = 1;  // the scouted copy is not shown
    p.PitchingRatings[4] = 9;
    const std::vector<std::string> lines = Page(p);
    EXPECT_EQ(IndexOf(lines, "6  ROLE     : "), -1);
    EXPECT_FALSE(Has(lines, "6  OFFENSIVE RATINGS :"));
    EXPECT_TRUE(Has(lines, "3  Avoiding Hits        : 6  (VS. RHB : 7, VS. LHB : 5, Talent Good)"));
    EXPECT_TRUE(Has(lines, "3  Getting Strikeouts   : 9  (VS. RHB : 0, VS. LHB : 0, Talent  )"));
    // Two pages in a row leave the second alone in the report file.
    CPlayer& other = NewPlayer("Al", "Jones");
    // Page writes again, so the report holds only the second player's page.
    const std::vector<std::string> second = Page(other);
    EXPECT_EQ(second[0], "6  NAME     : Al Jones");
    EXPECT_FALSE(Has(second, "6  NAME     : Joe Smith"));
}

} // namespace

namespace {

// A league month, whether the player pitches, the expected count of non-empty rows after Overall,
// and the label the last of them starts with.
struct MonthCase {
    int month;
    bool pitcher;
    int rows;  // category rows after "Overall"
    const char* last;
};

class PlayerSeasonRows : public PlayerPage, public ::testing::WithParamInterface<MonthCase> {};

// The month decides how many category rows follow the season line.
TEST_P(PlayerSeasonRows, FollowTheMonth) {
    CPlayer& p = Batter();
    p.IsPitcher = GetParam().pitcher ? 1 : 0;
    g_League.Month = static_cast<std::int16_t>(GetParam().month);
    const std::vector<std::string> lines = Page(p);
    // Finds the Overall row; if none exists, overall equals the line count and the assertion stops
    // the test.
    const int overall = static_cast<int>(
        std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("3  Overall"); }) -
        lines.begin());
    ASSERT_LT(overall, static_cast<int>(lines.size()));
    int rows = 0;
    while (!lines[overall + 1 + rows].empty()) ++rows;
    EXPECT_EQ(rows, GetParam().rows);
    // overall + rows is the last category row, since rows counts only the lines after Overall.
    EXPECT_TRUE(lines[overall + rows].starts_with(GetParam().last)) << lines[overall + rows];
}

// In April and January a batter gets five rows more than a pitcher. Months 11 and 12 both end at
// Sep/Oct. In January the list stops at Away for a pitcher and at Close/Late for a batter.
INSTANTIATE_TEST_SUITE_P(Months, PlayerSeasonRows,
                         ::testing::Values(MonthCase{4, true, 5, "3  Apr/Mar"}, MonthCase{4, false, 10, "3  Apr/Mar"},
                                           MonthCase{11, true, 10, "3  Sep/Oct"},
                                           MonthCase{12, false, 15, "3  Sep/Oct"}, MonthCase{1, true, 2, "3  Away"},
                                           MonthCase{1, false, 7, "3  Close/Late"}));

// Values end where their column labels end; a wide value pushes the row.
TEST_F(PlayerPage, SeasonRowsLineUpWithTheirHeader) {
    CPlayer& p = Batter();
    p.IsPitcher = 1;
    p.SeasonPitching.Era = 3.5;
    p.SeasonPitching.Innings = 150;
    p.SeasonPitching.Thirds = 1;
    p.SeasonPitching.Strikeouts = 123;
    p.HomePitching.Era = 108;
    const std::vector<std::string> lines = Page(p);
    // The ERA label ends 19 characters after the leading 3 and two spaces, and so does 3.50 in the
    // Overall row. The value 108.00 is one character wider and shifts the rest of the At Home row
    // one place right.
    const int header = IndexOf(lines, "3  Category        ERA  W  L  S   G GS    IP  HA   R  ER  BB   K");
    ASSERT_GE(header, 0);
    // 150 innings and one third print as 150.1 under IP, and 123 strikeouts fill the K column.
    EXPECT_EQ(lines[header + 1], "3  Overall        3.50  0  0  0   0  0 150.1   0   0   0   0 123 ");
    EXPECT_EQ(lines[header + 2], "3  At Home       108.00  0  0  0   0  0   0.0   0   0   0   0   0 ");
}

} // namespace

namespace {

// Filled history slots give their rows in slot order, the teams as a list;
// the totals count the current season; a pitcher's page ends with the walks.
TEST_F(PlayerPage, PitchingCareer) {
    CPlayer& p = Batter();
    p.IsPitcher = 1;
    // Slots 0, 1 and 3 are filled and slot 2 is left unset; slot 3 carries the earliest year, yet
    // its row comes last.
    const struct { int slot, year; const char* teams; } seasons[] = {
        {0, 1998, " NYA BOS"}, {1, 1999, "NYA BOS"}, {3, 1997, "SEA"}};
    for (const auto& s : seasons) {
        PitchingHistorySlot& h = p.PitchingHistory[s.slot];
        h.Year = static_cast<std::uint16_t>(s.year);
        h.Era = 3.5;
        h.Wins = 10;
        h.Innings = 150;
        h.Thirds = 1;
        h.Walks = 40;
        CopyToFixedBuffer(s.teams, h.Teams);
    }
    p.SeasonPitching.Wins = 5;
    p.SeasonPitching.Walks = 7;
    const std::vector<std::string> lines = Page(p);
    const int head = IndexOf(lines, "3  YEAR    ERA  W  L  S   G CG SHO    IP  ER  BB   K  TEAMS");
    ASSERT_GE(head, 0);
    const std::vector<std::string> rows(lines.begin() + head + 1, lines.begin() + head + 5);
    // Team lists print comma-separated, so " NYA BOS" with its leading blank and "NYA BOS" both
    // give NYA,BOS. An empty line follows the three rows.
    EXPECT_EQ(rows, (std::vector<std::string>{"3  1998   3.50 10  0  0   0  0   0 150.1   0  40   0  NYA,BOS",
                                              "3  1999   3.50 10  0  0   0  0   0 150.1   0  40   0  NYA,BOS",
                                              "3  1997   3.50 10  0  0   0  0   0 150.1   0  40   0  SEA", ""}));
    // Totals add the current season to the history: wins 3 × 10 + 5 = 35, and walks 3 × 40 + 7 =
    // 127.
    EXPECT_TRUE(Has(lines, "3  Total Wins  : 35"));
    EXPECT_EQ(lines.back(), "3  Total BB's  : 127");
}

// A rookie: the header, an empty line and totals of his season alone; the
// page ends with an empty line.
TEST_F(PlayerPage, BattingCareerOfARookie) {
    CPlayer& p = Batter();
    p.SeasonBatting.AtBats = 4;
    p.SeasonBatting.Hits = 1;
    const std::vector<std::string> lines = Page(p);
    const int head = IndexOf(lines, "3  YEAR   AVG HR RBI   G  AB   H 2B 3B   R SB CS  BB   K  OBP  SLG   TEAMS");
    ASSERT_GE(head, 0);
    // With no history rows, an empty line follows the header directly; the average is 1 hit in 4
    // at bats, .250.
    EXPECT_EQ(lines[head + 1], "");
    EXPECT_EQ(lines[head + 2], "3  Total AB  : 4");
    EXPECT_EQ(lines[head + 3], "3  Total AVG : .250");
    EXPECT_EQ(lines[lines.size() - 2], "3  Total SB  : 0");
    EXPECT_EQ(lines.back(), "");
}

} // namespace
