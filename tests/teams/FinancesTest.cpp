/*
 * Checks the team money rules: how last season's revenue maps to a market level from 1 to 10,
 * which contracts a team's payroll counts, and how InitTeamFinances seeds attendance, the three
 * revenue streams, cash and market for saved teams. The fixture clears the league state and the
 * scripted random draws both before and after each test, so teams one test saves and draws it
 * leaves unused never reach the next. The expected figures are worked from a ticket price of 7, a
 * payroll figured at fifty million when a team has none, and draws that make RandomInt return 1.
 */
#include <gtest/gtest.h>

#include "platform/Random.h"
#include "records/Coach.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/LeagueState.h"
#include "records/Player.h"
#include "records/Team.h"
#include "support/TempLeagueFolder.h"
#include "teams/Finances.h"

namespace {

// Each threshold belongs to the level below it: 30,000,000 stays at 1 and one dollar more gives 2,
// while 80,000,000 is still 9. Negative revenue floors at 1, and 4,000,000,000, past the 32-bit
// range, is taken as a long long and caps at 10.
TEST(MarketLevel, RevenueThresholdsAreExclusive) {
    const struct {
        long long revenue;
        int level;
    } cases[] = {{0, 1},           {30'000'000, 1}, {30'000'001, 2}, {35'000'001, 3}, {45'000'000, 4},
                 {55'000'001, 6},  {65'000'001, 7}, {75'000'000, 8}, {80'000'000, 9}, {80'000'001, 10},
                 {-5'000'000, 1},  {4'000'000'000LL, 10}};
    for (const auto& c : cases) EXPECT_EQ(MarketLevelFromRevenue(c.revenue), c.level) << c.revenue;

    CTeam team;
    team.BroadcastingRevenueLastYear = 20'000'000;
    team.AttendanceRevenueLastYear = 15'000'000;
    // Last season's three streams sum to 20,000,000 + 15,000,000 + 5,000,001 = 40,000,001, which
    // lands on level 4.
    team.MerchandisingRevenueLastYear = 5'000'001;
    team.BroadcastingRevenue = 90'000'000;  // this season's figures do not count
    EXPECT_EQ(GetMarketLevelFromRevenue(team), 4);
}

class FinancesTest : public TempLeagueTest {
protected:
    void SetUp() override {
        TempLeagueTest::SetUp();
        ResetLeagueState();
        plat::ClearScriptedDraws();
    }
    void TearDown() override {
        plat::ClearScriptedDraws();
        ResetLeagueState();
        TempLeagueTest::TearDown();
    }

    // The id is the player's place in g_Players after the add, so the first player made is id 1
    // and matches the slot values the tests store.
    static CPlayer* AddPlayer(int salary, bool major) {
        auto* player = new CPlayer();
        g_Players.Add(player);
        player->PlayerId = static_cast<std::int16_t>(g_Players.GetSize());
        player->HasMajorContract() = major ? 1 : 0;
        player->Contract.Salary = salary;
        return player;
    }
};

// Only the first player and the coach count, 1,000,000 + 250,000; the minor contract, the player
// in slot 260, the one on no slot and the unknown id 99 add nothing.
TEST_F(FinancesTest, PayrollCountsMajorContractsOfTheOrganisationAndTheStaff) {
    AddPlayer(1'000'000, true);
    AddPlayer(400'000, false);    // minor-league contract
    AddPlayer(2'500'000, true);   // on the active roster slot only
    AddPlayer(3'000'000, true);   // not on the team
    CCoach coach;
    coach.Salary = 250'000;
    // The coach is saved as record 1 along with the count, so the staff id 1 below refers to a
    // stored coach.
    coach.Save(1);
    SaveCoachCount(1);

    CTeam team;
    team.PlayerSlots[0] = 1;
    team.PlayerSlots[1] = 2;
    team.PlayerSlots[260] = 3;
    team.PlayerSlots[2] = 99;  // an id beyond the players counts nothing
    team.StaffIds[0] = 1;
    EXPECT_EQ(team.GetPayroll(), 1'000'000 + 250'000);
}

// Team 1 has no crowd, market or loyalty; team 2 has a market of 10, 3,000,000 fans and a loyalty
// of 2. Neither has players, so both are charged the fifty-million figure yet keep no player
// expenses.
TEST_F(FinancesTest, TeamWithoutPayrollIsFiguredAtFiftyMillionAndKeepsNone) {
    g_League.TeamCount = 2;
    CTeam plain;
    plain.Save(1);
    CTeam big;
    big.Market = 10;
    big.TotalAttendanceLastYear = 3'000'000;
    big.FanLoyalty = 2;
    big.Save(2);
    // Two draws per team, four for the two.
    plat::ScriptRandomDraws({0, 0, 0, 0});  // RandomInt gives 1 each time

    g_League.InitTeamFinances();

    CTeam team;
    team.Load(1);
    // An empty team is given loyalty 5, a crowd of 2,300,000 and market 5; at 7 a ticket that
    // crowd brings 16,100,000.
    EXPECT_EQ(team.FanLoyalty, 5);
    EXPECT_EQ(team.TotalAttendanceLastYear, 2'300'000);
    EXPECT_EQ(team.TicketPrice, 7);
    EXPECT_EQ(team.AttendanceRevenueLastYear, 16'100'000);
    // (50,000,000 - 16,100,000) x 0.75 = 25,425,000, then the drawn 1, 950,000 and a flat
    // 2,000,000; market 5 leaves it unscaled.
    EXPECT_EQ(team.BroadcastingRevenueLastYear, 25'425'000 + 1 + 950'000 + 2'000'000);
    EXPECT_EQ(team.MerchandisingRevenueLastYear, 7'093'750 + 1 - 5'000);
    // Cash is the three revenues, 7,088,751 + 28,375,001 + 16,100,000, less the fifty-million
    // figure: 1,563,752.
    EXPECT_EQ(team.Cash, 7'088'751 + 28'375'001 + 16'100'000 - 50'000'000);
    EXPECT_EQ(team.Market, 5);
    EXPECT_EQ(team.PlayerExpensesLastYear, 0);

    team.Load(2);
    EXPECT_EQ(team.FanLoyalty, 2);  // a team with a crowd keeps its loyalty
    // 3,000,000 fans at 7 give 21,000,000.
    EXPECT_EQ(team.AttendanceRevenueLastYear, 21'000'000);
    // (50M - 21M) x 0.75 + 1 + 950,000, times 1.1 for the biggest market.
    EXPECT_EQ(team.BroadcastingRevenueLastYear, 24'970'001 + 2'000'000);
    EXPECT_EQ(team.MerchandisingRevenueLastYear, 6'742'500 + 1 - 5'000);
    // 6,737,501 + 26,970,001 + 21,000,000 - 50,000,000 leaves 4,707,502.
    EXPECT_EQ(team.Cash, 6'737'501 + 26'970'001 + 21'000'000 - 50'000'000);
}

// 2,000,000 fans bring 14,000,000 at the gate. The expected figures show a factor of 1.1 for
// market 10, 1.07 for 7, 1.05 for 6 and 1 for 5, with fractions dropped: 27,950,001 x 1.07 =
// 29,906,501.07 gives 29,906,501.
TEST_F(FinancesTest, BroadcastingFollowsTheMarketAndARealPayrollOfFiftyMillionIsKept) {
    const struct {
        int market;
        int salary;  // one player's, the whole payroll
        int attendance;
        int broadcasting;
        int expenses;
    } cases[] = {
        // (50M - 14M) x 0.75 + 1 + 950,000 = 27,950,001, times the market's factor, then 2M.
        {10, 0, 2'000'000, 30'745'001 + 2'000'000, 0},
        {7, 0, 2'000'000, 29'906'501 + 2'000'000, 0},
        {6, 0, 2'000'000, 29'347'501 + 2'000'000, 0},
        {5, 0, 2'000'000, 27'950'001 + 2'000'000, 0},
        // A real payroll of exactly the no-payroll figure is no marker.
        {5, 50'000'000, 2'000'000, 27'950'001 + 2'000'000, 50'000'000},
        // A crowd beyond reason: the revenue is held at the largest amount.
        {5, 0, 2'100'000'000, 0, 0},
    };
    for (const auto& c : cases) {
        // Clearing the players each round makes the one salaried player id 1 and the whole
        // payroll.
        g_Players.DeleteAll();
        g_League.TeamCount = 1;
        CTeam team;
        team.Market = static_cast<std::uint8_t>(c.market);
        team.TotalAttendanceLastYear = c.attendance;
        if (c.salary > 0) team.PlayerSlots[0] = static_cast<std::uint16_t>(AddPlayer(c.salary, true)->PlayerId);
        team.Save(1);
        plat::ScriptRandomDraws({0, 0});  // RandomInt gives 1 each time

        g_League.InitTeamFinances();

        team.Load(1);
        EXPECT_EQ(team.PlayerExpensesLastYear, c.expenses) << c.market << " " << c.salary;
        // Whatever the market or payroll, the seeded cash stays at or below 5,000,000.
        EXPECT_LE(team.Cash, 5'000'000);
        // 2,100,000,000 fans at 7 overflow 32 bits; the revenue is held at 2,147,483,647, the
        // largest int, and broadcasting is left unchecked for that case.
        if (c.attendance > 1'000'000'000) {
            EXPECT_EQ(team.AttendanceRevenueLastYear, 2'147'483'647);
        } else {
            EXPECT_EQ(team.BroadcastingRevenueLastYear, c.broadcasting) << c.market << " " << c.salary;
        }
    }
}

} // namespace
