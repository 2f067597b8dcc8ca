/*
 * Tests three coach reports on coach records saved through AddCoach: the offers report, the
 * available coaches report grouped by job, and a team's coaching staff report. Each test writes a
 * report and reads it back as lines through Report() from the ReportTest base. AddCoach numbers
 * the coaches from 1 in the order they are added and saves the new count after each one, so a
 * coach's id and record number are its position in the test.
 */
#include <gtest/gtest.h>

#include "ReportFixture.h"
#include "records/Coach.h"
#include "reports/CoachReports.h"
#include "teams/TeamLookups.h"

namespace {

class CoachReportsTest : public ReportTest {
protected:
    // Every coach gets the same age, experience, salary, contract and skill figures. Rows
    // therefore differ only by name, job, availability and offering team.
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
        // The id and the record number are the same value, which the staff test relies on when it
        // puts 1 and 2 into StaffIds.
        c.CoachId = ++count_;
        c.Save(count_);
        SaveCoachCount(count_);
    }
    int count_ = 0;
};

TEST_F(CoachReportsTest, OffersAndTheMarketByOccupation) {
    g_League.TeamCount = 1;
    // Saving team 1 lets the offering team 1 show as a team name in the offers row.
    ASSERT_TRUE(team_.Save(1));
    AddCoach("Hank", "Offered", COACH_JOB_HITTING, true, 1);
    AddCoach("Ida", "Free", COACH_JOB_SCOUT, true, 0);
    AddCoach("Jim", "Hired", COACH_JOB_HITTING, false, 1);  // has a team: in neither report

    ASSERT_TRUE(WriteCoachOffersReport());
    auto lines = Report();
    EXPECT_EQ(lines[1], "6   Offers Report :");
    // Five heading lines and one row. Only Hank is both available and offered by a team; Ida has
    // no offering team.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[5], PadRight("3   H.Offered", 23) + "      $ 250.000     3    " +
                            PadLeft(GetTeamNameById(1), 15));

    ASSERT_TRUE(WriteAvailableCoachesReport());
    lines = Report();
    EXPECT_EQ(lines[1], "6   Available Coaches/Scouts :");
    const int hitting = IndexOf(lines, "6   Hitting Coaches:");
    EXPECT_EQ(lines[hitting - 1], "~");
    // A hitting skill of 9 reads Excellent in the hitting coach's row.
    EXPECT_EQ(lines[hitting + 3], PadRight("3   H.Offered", 23) + " 52    7   Excellent    ");
    EXPECT_EQ(lines[hitting + 4], "");
    const int scouts = IndexOf(lines, "6   Scouts:");
    // The scout's hitting-scouting skill of 10 reads BRILLIANT; the pitching-scouting skill of 11
    // leaves 20 blanks in its column.
    EXPECT_EQ(lines[scouts + 3], PadRight("3   I.Free", 23) + " 52    7   " + PadLeft("BRILLIANT", 14) + std::string(20, ' '));
    // No manager: the last section ends with the empty line after its column heads.
    const int managers = IndexOf(lines, "6   Minor League Managers:");
    EXPECT_EQ(lines[managers + 1], "6   Name               Age  Exp   Develop-Hitting  Develop-Pitching");
    // The manager section holds only its heading, the column heads and one empty line.
    EXPECT_EQ(lines.size(), static_cast<std::size_t>(managers + 3));
}

TEST_F(CoachReportsTest, NoCoachFileGivesTheHeadingsOnly) {
    // With no saved coach the report is its five heading lines.
    ASSERT_TRUE(WriteCoachOffersReport());
    EXPECT_EQ(Report().size(), 5u);
}

// The staff's scout (role 3) and AA manager (role 5); the other roles are
// vacant and show their headings alone.
TEST_F(CoachReportsTest, TheCoachingStaffRoleByRole) {
    g_League.CoachSystemOn = 1;
    AddCoach("Sam", "Scout", COACH_JOB_SCOUT, false, 0);
    AddCoach("Moe", "Manager", COACH_JOB_MINORS_MANAGER, false, 0);
    CCoach manager;
    // The manager is record 2, the second coach added. It is loaded, changed and saved back after
    // AddCoach.
    manager.Load(2);
    manager.DevelopHittersSkill = 0;  // outside the scale: one blank
    manager.DevelopPitchersSkill = 4;
    manager.ContractYears = 2;
    manager.Save(2);
    // StaffIds is indexed from zero, so slots 2 and 4 are the roles the test names; they hold
    // coach ids 1 and 2.
    team_.StaffIds[2] = 1;
    team_.StaffIds[4] = 2;
    ASSERT_TRUE(WriteCoachingStaffReport(team_));
    const std::vector<std::string> expected = {
        "",
        "2  Boston Coaching Staff :",
        "",
        "",
        "6  HITTING COACH:",
        "",
        "6  PITCHING COACH:",
        "",
        "6  SCOUTING DIRECTOR:",
        "3   NAME:           Sam Scout",
        "3   AGE:            52",
        "3   EXPERIENCE:     7 years",
        "3   SALARY:         250000",
        "3   SIGNED THROUGH: 2003",
        "3   SKILLS IN SCOUTING HITTING: BRILLIANT",
        "3   SKILLS IN SCOUTING PITCHING:  ",
        "",
        "6  AAA MINORS COACH:",
        "",
        "6  AA MINORS COACH:",
        "3   NAME:           Moe Manager",
        "3   AGE:            52",
        "3   EXPERIENCE:     7 years",
        "3   SALARY:         250000",
        "3   SIGNED THROUGH: 2002",
        "3   SKILLS IN DEVELOPING HITTING:  ",
        "3   SKILLS IN DEVELOPING PITCHING: Fair",
        "",
        "6  A MINORS COACH:",
        "",
    };
    EXPECT_EQ(Report(), expected);
    // The staff report leaves the global sort direction set to descending.
    EXPECT_EQ(g_SortDescending, 1);

    // Without the coach system the staff is not loaded: headings alone.
    g_League.CoachSystemOn = 0;
    CTeam fresh;
    CopyToFixedBuffer("Boston", fresh.Name);
    fresh.StaffIds[2] = 1;
    ASSERT_TRUE(WriteCoachingStaffReport(fresh));
    // Sixteen lines: the staff title lines and the six role headings with their empty lines, and
    // no coach details even though slot 2 holds an id.
    EXPECT_EQ(Report().size(), 16u);
}

} // namespace
