/*
 * Checks the team roster report: the heading block with manager, record, standing and team ERA,
 * position groups of active players, rotation and bullpen order, and the disabled list with
 * recovery time and diagnosis. Players are placed into active or disabled slots through the
 * fixture before the report is written and read back.
 */
#include <gtest/gtest.h>

#include "ReportFixture.h"
#include "game/InjuryTable.h"
#include "reports/TeamReportWriters.h"

namespace {

class TeamRosterReportTest : public ReportTest {
protected:
    // Creates a player, sets his position, pitcher role and value, flags him as a pitcher exactly
    // when position is 1, and puts him in the active slots.
    CPlayer& Active(const std::string& first, const std::string& last, int position, int role, int value) {
        CPlayer& p = NewPlayer(first, last);
        p.Position = static_cast<std::int16_t>(position);
        p.PitcherRole = static_cast<std::uint8_t>(role);
        p.Value = static_cast<std::uint16_t>(value);
        p.IsPitcher = position == 1;
        PutAt(p, kActiveSlots);
        return p;
    }
};

// The team is not human controlled, so the stored manager name is replaced by "Computer Manager".
// The winning percentage 10/18 = 0.5556 prints as .556, and 0.5 games behind prints as .5.
TEST_F(TeamRosterReportTest, HeaderGroupsAndAComputerManager) {
    CopyToFixedBuffer("Joe Torre", team_.ManagerName);
    team_.Wins = 10;
    team_.Losses = 8;
    team_.WinningPercentage = 10.0 / 18;
    team_.DivisionPosition = 2;
    team_.GamesBehind = 0.5;
    team_.TeamEra = 0.95;
    CPlayer& catcher = Active("Tom", "Catcher", 2, 0, 100);
    catcher.UniformNumber = 7;
    catcher.BirthMonth = 7;
    catcher.BirthDay = 4;
    catcher.BirthYear = 1975;
    catcher.Bats = 'S';
    Active("Sam", "Short", 6, 0, 100);
    Active("Fay", "First", 3, 0, 100);
    Active("Dee", "Hitter", 10, 0, 100);
    Active("Lo", "Starter", 1, 1, 200);
    Active("Hi", "Ace", 1, 1, 300);
    Active("Cal", "Closer", 1, 3, 250);

    ASSERT_TRUE(WriteTeamRosterReport(team_));
    const auto lines = Report();
    EXPECT_EQ(lines[0], "2  Boston Beans Report :");
    EXPECT_TRUE(Has(lines, "6  MANAGER  : Computer Manager"));
    EXPECT_TRUE(Has(lines, "6  RECORD   : 10 Wins, 8 Losses, .556 Winning Pct."));
    EXPECT_TRUE(Has(lines, "6  POSITION : 2nd in Division, .5 Games behind Leader"));
    EXPECT_TRUE(Has(lines, "3  TEAM ERA           : 0.95"));
    const int catchers = IndexOf(lines, "6  CATCHER");
    ASSERT_GT(catchers, 0);
    // Visible columns line up under the column heads.
    EXPECT_EQ(lines[catchers + 1], PadRight("\xA7" "1.htm    $   7 Tom Catcher\xA7", 38) + " C     7/4/1975   Both  Right ");
    EXPECT_EQ(lines[catchers + 2], "6  INFIELD");
    // g_Players[2] is First, the first-base row that comes right after the INFIELD heading and
    // ahead of Short.
    EXPECT_EQ(CountRows({lines[catchers + 3]}, *g_Players[2]), 1);  // first base before shortstop
    // Five lines down: INFIELD, First, Short, then OUTFIELD, which holds Hitter at position 10.
    EXPECT_EQ(lines[catchers + 5], "6  OUTFIELD");                  // the DH stands with the outfield
    const int starters = IndexOf(lines, "6  STARTERS");
    // g_Players[5] is Ace with value 300, listed ahead of Starter with 200.
    EXPECT_EQ(CountRows({lines[starters + 1]}, *g_Players[5]), 1);  // by value
    EXPECT_EQ(lines[starters + 3], "6  BULLPEN");
    // No disabled list: the report ends with the bullpen.
    EXPECT_EQ(CountRows({lines.back()}, *g_Players[6]), 1);
    EXPECT_FALSE(Has(lines, "6  DISABLED LIST :"));
    EXPECT_EQ(team_.Players.GetSize(), 7);
}

// A human-controlled team shows its manager's own name. A first place prints without a
// games-behind figure, even though GamesBehind is 3.
TEST_F(TeamRosterReportTest, HumanManagerLeaderAndTheDisabledList) {
    team_.IsHumanControlled = 1;
    CopyToFixedBuffer("Joe Torre", team_.ManagerName);
    team_.DivisionPosition = 1;
    team_.GamesBehind = 3;
    // The injury table is loaded empty, so the diagnosis line carries no text.
    LoadInjuryTableFrom("");  // none: no diagnosis text
    CPlayer& hurt = NewPlayer("Ray", "Hurt");
    hurt.InjuryDays = 17;
    hurt.DlDaysLeft = 12;
    hurt.InjuryType = 3;
    PutAt(hurt, kDisabledSlots);

    ASSERT_TRUE(WriteTeamRosterReport(team_));
    const auto lines = Report();
    EXPECT_TRUE(Has(lines, "6  MANAGER  : Joe Torre"));
    EXPECT_TRUE(Has(lines, "6  POSITION : 1st in Division"));
    const int dl = IndexOf(lines, "6  DISABLED LIST :");
    ASSERT_GT(dl, 0);
    EXPECT_EQ(lines[dl - 1], "~");
    EXPECT_EQ(lines[dl + 2], "6  Player                    Recovery Time       Days on DL left ");
    // InjuryDays 17 print as the "2-3 weeks" recovery time, and DlDaysLeft 12 as "12 days".
    EXPECT_EQ(lines[dl + 3], PadRight("\xA7" "1.htm    $  Ray Hurt\xA7", 38) + "      2-3 weeks         12 days ");
    EXPECT_EQ(lines[dl + 4], "3  Diagnosis :  ");
}

} // namespace
