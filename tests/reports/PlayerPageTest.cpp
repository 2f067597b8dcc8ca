#include "ReportFixture.h"
#include "reports/site/SiteWriters.h"

namespace {

class PlayerPage : public ReportTest {
protected:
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
    static std::vector<std::string> Page(const CPlayer& p) {
        EXPECT_TRUE(WritePlayerPage(p));
        return Report();
    }
};

TEST_F(PlayerPage, ProfileWithContractAndExtension) {
    CPlayer& p = Batter();
    p.PitcherRole = 2;  // a batter's role still shows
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
    EXPECT_TRUE(Has(lines, "6  OFFENSIVE RATINGS :"));
    EXPECT_TRUE(Has(lines, "6  DEFENSIVE RATINGS :"));
    EXPECT_FALSE(Has(lines, "6  PITCHING RATINGS :"));
}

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
    if (*GetParam().line) EXPECT_EQ(lines[throws + 1], GetParam().line);
    else EXPECT_EQ(lines[throws + 1], "6  DESIRE TO PLAY FOR WINNER:Strong");
}

INSTANTIATE_TEST_SUITE_P(
    Contracts, PlayerContract,
    ::testing::Values(ContractCase{"MinorLeague", 0, 3, 0, 0, ""},
                      ContractCase{"EndsThisYear", 1, 1, 0, 0, "6  CONTRACT : $500.000 through 2001"},
                      ContractCase{"NoYearsLeft", 1, 0, 0, 0, "6  CONTRACT : $500.000 through 2000"},
                      ContractCase{"ExtensionWithoutSalary", 1, 2, 0, 3, "6  CONTRACT : $500.000 through 2002"}),
    [](const auto& info) { return info.param.name; });

TEST_F(PlayerPage, DefensiveRatingsOnlyWhereRated) {
    CPlayer& p = Batter();
    p.FieldingRange[POS_FIRST_BASE] = 3;
    p.FieldingPct[POS_FIRST_BASE] = 0.98;
    p.FieldingRange[POS_THIRD_BASE] = 4;
    p.FieldingPct[POS_THIRD_BASE] = 1.0;
    p.FieldingRange[POS_SECOND_BASE] = 6;
    p.OutfieldArm = 2;
    const std::vector<std::string> lines = Page(p);
    const int head = IndexOf(lines, "6  DEFENSIVE RATINGS :");
    ASSERT_GE(head, 0);
    const std::vector<std::string> rows(lines.begin() + head + 2, lines.begin() + head + 6);
    EXPECT_EQ(rows, (std::vector<std::string>{"3  Range at First Base : C  (Fielding Pct. : .980)",
                                              "3  Range at Second Base : *  (Fielding Pct. : .000)",
                                              "3  Range at Third Base : B  (Fielding Pct. : 1.000)",
                                              "3  Outfield Arm : D"}));
    EXPECT_EQ(lines[head + 6], "~");  // no catcher arm
}

TEST_F(PlayerPage, PitcherComponents) {
    CPlayer& p = Batter();
    p.IsPitcher = 1;
    p.PitcherRole = 0;
    p.PitchingRatings[0] = 6;
    p.PitchingRatingsVsRight[0] = 7;
    p.PitchingRatingsVsLeft[0] = 5;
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
    const std::vector<std::string> second = Page(other);
    EXPECT_EQ(second[0], "6  NAME     : Al Jones");
    EXPECT_FALSE(Has(second, "6  NAME     : Joe Smith"));
}

} // namespace
