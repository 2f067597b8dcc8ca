/*
 * Tests the year-end contract pass in two ways: AdvancePlayerContract applied to a lone player
 * through a table of before-and-after cases, and ReleaseExpiringContracts run on a small league of
 * two teams, checking players, coaches, team slots, league flags and the team news files.
 */
#include <gtest/gtest.h>

#include <string>

#include "records/Coach.h"
#include "records/Player.h"
#include "records/Team.h"
#include "season/ExpiringContracts.h"
#include "season/SmallLeague.h"

namespace {

// One row gives a player's contract, service and last season before the call, then the contract
// expected after.
struct ContractCase {
    const char* name;
    // Before.
    bool major;
    int years;
    int salary;
    int seasons;
    bool playedLastSeason;
    int extensionYears;
    int extensionSalary;
    bool minorLeagueExtension;
    // After.
    bool majorAfter;
    int yearsAfter;
    int salaryAfter;
};

TEST(AdvancePlayerContract, MovesEveryContractAYearOn) {
    // Rows cover counting down, running out, extensions taking over or waiting, young players sent
    // down, minimum-salary renewals and a negative year count.
    const ContractCase cases[] = {
        {"two years become one", true, 2, 900'000, 6, true, 0, 0, false, true, 1, 900'000},
        {"the last year runs out", true, 1, 900'000, 6, true, 0, 0, false, true, 0, 900'000},
        {"an agreed extension takes over", true, 1, 900'000, 6, true, 3, 1'500'000, false, true, 3, 1'500'000},
        {"a minor-league extension takes over", true, 1, 900'000, 6, true, 0, 0, true, false, 0, 0},
        {"an extension waits while years are left", true, 2, 900'000, 6, true, 3, 1'500'000, false, true, 1, 900'000},
        {"a young player who did not play drops to the minors", true, 1, 300'000, 4, false, 0, 0, false, false, 0, 0},
        {"a young player who played is not kept that way", true, 1, 300'000, 4, true, 0, 0, false, true, 0, 300'000},
        {"minimum salary with four seasons is renewed", true, 1, 100'000, 4, true, 0, 0, false, true, 1, 100'000},
        {"minimum salary with five seasons runs out", true, 1, 100'000, 5, true, 0, 0, false, true, 0, 100'000},
        {"a minor-league contract does not count down", false, 2, 0, 3, true, 0, 0, false, false, 2, 0},
        {"a negative year count is held at zero", true, -3, 500'000, 8, true, 0, 0, false, true, 0, 500'000},
    };
    for (const ContractCase& c : cases) {
        CPlayer p;
        p.HasMajorContract() = c.major;
        p.YearsLeft() = c.years;
        p.Salary() = c.salary;
        p.YearsOfService = static_cast<std::int16_t>(c.seasons);
        // 120 plate appearances count as having played last season; 0 as not having played.
        p.LastYearBatting.PlateAppearances = c.playedLastSeason ? 120 : 0;
        // The extension is major only when it carries a salary, so the minor-league row has none.
        p.Extension.IsMajorContract = c.extensionSalary > 0;
        p.Extension.Years = c.extensionYears;
        p.Extension.Salary = c.extensionSalary;
        p.Extension.IsMinorLeagueDeal = c.minorLeagueExtension;
        // A nonzero best offer checks that the call clears it in every case.
        p.BestOffer.Salary = 700'000;
        AdvancePlayerContract(p);
        EXPECT_EQ(p.HasMajorContract(), c.majorAfter) << c.name;
        EXPECT_EQ(p.YearsLeft(), c.yearsAfter) << c.name;
        EXPECT_EQ(p.Salary(), c.salaryAfter) << c.name;
        EXPECT_EQ(p.BestOffer.Salary, 0) << c.name;
        // The extension is checked as cleared only where it took over: at most one year left and
        // some extension agreed.
        if (c.years <= 1 && (c.extensionSalary > 0 || c.minorLeagueExtension)) {
            EXPECT_EQ(p.Extension.Salary, 0) << c.name;
            EXPECT_EQ(p.Extension.IsMinorLeagueDeal, 0) << c.name;
        }
    }
}

class ExpiringContractsTest : public SmallLeague {
protected:
    void SetUp() override {
        SmallLeague::SetUp();
        MakeLeague(1, 1, 2);
    }
    // Scans the team's organisation slots for the player id.
    static bool InOrganisation(int team, int id) {
        const auto t = Team(team);
        for (int slot = kOrganisationSlots.First; slot < kOrganisationSlots.End; ++slot)
            if (t->PlayerSlots[slot] == id) return true;
        return false;
    }
    // 300 plate appearances last season keep the played-last-season rule from sending the player
    // down.
    static CPlayer& Signed(CPlayer& p, int years, int salary) {
        p.HasMajorContract() = 1;
        p.YearsLeft() = years;
        p.Salary() = salary;
        p.LastYearBatting.PlateAppearances = 300;
        return p;
    }
};

TEST_F(ExpiringContractsTest, PlayersInTheirLastYearBecomeFreeAgentsAndThePeriodsOpen) {
    CPlayer& leaving = Signed(NewPlayer(1, false, POS_SHORTSTOP), 1, 2'000'000);
    CPlayer& staying = Signed(NewPlayer(1, false, POS_CATCHER), 3, 2'000'000);
    CPlayer& extended = Signed(NewPlayer(2, true, 0), 1, 1'000'000);
    extended.Extension.IsMajorContract = 1;
    extended.Extension.Years = 2;
    extended.Extension.Salary = 1'800'000;
    CPlayer& rookie = Signed(NewPlayer(2, false, POS_LEFT_FIELD), 1, 150'000);
    // One season of service and no plate appearances send the rookie to a minor-league contract.
    rookie.YearsOfService = 1;
    rookie.LastYearBatting.PlateAppearances = 0;
    // Team 2 is managed by a person: its contracts run out all the same, and
    // no computer roster pass calls the rookie up again.
    auto human = Team(2);
    human->IsHumanControlled = 1;
    human->Save(2);
    // Rounds and the offers flag are set to other values to check that the pass resets them to 1
    // and 0.
    g_League.CoachSystemOn = 1;
    g_League.FreeAgentRound = 4;
    g_League.CoachHiringRound = 5;
    g_League.ComputerOffersMade = 1;

    ReleaseExpiringContracts(g_League);

    EXPECT_EQ(g_League.InFreeAgency, 1);
    EXPECT_EQ(g_League.InCoachHiring, 1);
    EXPECT_EQ(g_League.FreeAgentRound, 1);
    EXPECT_EQ(g_League.CoachHiringRound, 1);
    EXPECT_EQ(g_League.ComputerOffersMade, 0);

    EXPECT_EQ(leaving.IsFreeAgent, 1);
    EXPECT_EQ(leaving.HasMajorContract(), 0);  // the contract is cleared
    EXPECT_FALSE(InOrganisation(1, leaving.PlayerId));
    // The leaving player is announced in team 1's news file.
    EXPECT_NE(NewsFile("tnews1.txt").find("\n1    First1 Last1 becomes a free agent.\n"), std::string::npos);
    EXPECT_EQ(staying.YearsLeft(), 2);
    EXPECT_EQ(staying.IsFreeAgent, 0);
    EXPECT_EQ(extended.YearsLeft(), 2);
    EXPECT_EQ(extended.Salary(), 1'800'000);
    EXPECT_EQ(extended.IsFreeAgent, 0);
    EXPECT_EQ(rookie.HasMajorContract(), 0);  // a minor-league contract instead of free agency
    EXPECT_EQ(rookie.IsFreeAgent, 0);
    EXPECT_TRUE(InOrganisation(2, rookie.PlayerId));
    EXPECT_TRUE(InOrganisation(2, extended.PlayerId));
    // Team 2's news names no free agent, since neither of its players left.
    EXPECT_EQ(NewsFile("tnews2.txt").find("becomes a free agent"), std::string::npos);
}

TEST_F(ExpiringContractsTest, StaffWhoseContractsRunOutAreDismissedAndAvailable) {
    SaveCoachCount(2);
    for (int id : {1, 2}) {
        CCoach coach;
        coach.CoachId = id;
        coach.ContractYears = id;  // coach 1 in his last year, coach 2 with two
        coach.Salary = 400'000;
        coach.Save(id);
    }
    CTeam team;
    team.Load(1);
    team.StaffIds[STAFF_HITTING_COACH - 1] = 1;
    team.StaffIds[STAFF_PITCHING_COACH - 1] = 2;
    team.Save(1);
    g_League.CoachSystemOn = 0;  // the staff still count down

    ReleaseExpiringContracts(g_League);

    EXPECT_EQ(g_League.InCoachHiring, 0);
    team.Load(1);
    // Only coach 1, in his last year, is removed from his staff slot; slots are indexed by staff
    // constant minus one.
    EXPECT_EQ(team.StaffIds[STAFF_HITTING_COACH - 1], 0);
    EXPECT_EQ(team.StaffIds[STAFF_PITCHING_COACH - 1], 2);
    CCoach first, second;
    first.Load(1);
    second.Load(2);
    EXPECT_EQ(first.Available, 1);
    EXPECT_EQ(first.ContractYears, 0);
    EXPECT_EQ(second.ContractYears, 1);
    EXPECT_EQ(second.Available, 0);
}

} // namespace
