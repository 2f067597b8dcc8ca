#include <gtest/gtest.h>

#include "ReportFixture.h"
#include "records/Coach.h"
#include "reports/CoachReports.h"
#include "teams/TeamLookups.h"

namespace {

class CoachReportsTest : public ReportTest {
protected:
    void AddCoach(const std::string& first, const std::string& last, int job, bool available, int offeringTeam) {
        CCoach c;
        CopyToFixedBuffer(first, c.FirstName);
        CopyToFixedBuffer(last, c.LastName);
        c.Job = job;
        c.Available = available;
        c.OfferingTeam = offeringTeam;
        c.Age = 52;
        c.Experience = 7;
        c.Salary = 250'000;
        c.ContractYears = 3;
        c.HittingCoachSkill = 9;
        c.ScoutHittersSkill = 10;
        c.ScoutPitchersSkill = 11;  // outside the scale
        c.CoachId = ++count_;
        c.Save(count_);
        SaveCoachCount(count_);
    }
    int count_ = 0;
};

TEST_F(CoachReportsTest, OffersAndTheMarketByOccupation) {
    g_League.TeamCount = 1;
    ASSERT_TRUE(team_.Save(1));
    AddCoach("Hank", "Offered", COACH_JOB_HITTING, true, 1);
    AddCoach("Ida", "Free", COACH_JOB_SCOUT, true, 0);
    AddCoach("Jim", "Hired", COACH_JOB_HITTING, false, 1);  // has a team: in neither report

    ASSERT_TRUE(WriteCoachOffersReport());
    auto lines = Report();
    EXPECT_EQ(lines[1], "6   Offers Report :");
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[5], PadRight("3   H.Offered", 23) + "      $ 250.000     3    " +
                            PadLeft(GetTeamNameById(1), 15));

    ASSERT_TRUE(WriteAvailableCoachesReport());
    lines = Report();
    EXPECT_EQ(lines[1], "6   Available Coaches/Scouts :");
    const int hitting = IndexOf(lines, "6   Hitting Coaches:");
    EXPECT_EQ(lines[hitting - 1], "~");
    EXPECT_EQ(lines[hitting + 3], PadRight("3   H.Offered", 23) + " 52    7   Excellent    ");
    EXPECT_EQ(lines[hitting + 4], "");
    const int scouts = IndexOf(lines, "6   Scouts:");
    EXPECT_EQ(lines[scouts + 3], PadRight("3   I.Free", 23) + " 52    7   " + PadLeft("BRILLIANT", 14) + std::string(20, ' '));
    // No manager: the last section ends with the empty line after its column heads.
    const int managers = IndexOf(lines, "6   Minor League Managers:");
    EXPECT_EQ(lines[managers + 1], "6   Name               Age  Exp   Develop-Hitting  Develop-Pitching");
    EXPECT_EQ(lines.size(), static_cast<std::size_t>(managers + 3));
}

TEST_F(CoachReportsTest, NoCoachFileGivesTheHeadingsOnly) {
    ASSERT_TRUE(WriteCoachOffersReport());
    EXPECT_EQ(Report().size(), 5u);
}

} // namespace
