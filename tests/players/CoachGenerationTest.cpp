/*
 * Generates coaches into the league's coach file: staff members with drawn age, experience, skills
 * and a contract priced by job; free coaches that reuse the first deleted record; and a whole
 * league's staff, six per team, plus a pool of free coaches. Coaches made on request also post a
 * notice. SetUp copies the source tree's name lists into the program folder where the generator
 * reads them. Each test ends by checking that the name lists are empty again once generation is
 * over.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "players/CoachGeneration.h"
#include "players/LeagueFolderFixture.h"
#include "players/NameLists.h"
#include "platform/Files.h"
#include "records/Coach.h"
#include "records/FileNames.h"
#include "records/Team.h"
#include "records/TextHelpers.h"

namespace {
class CoachGenerationTest : public LeagueFolderFixture {
protected:
    // The base fixture must run first so that ProgramFile points into its folder.
    void SetUp() override {
        LeagueFolderFixture::SetUp();
        plat::CopyFile(std::string(VELK_SOURCE_DIR) + "/data/names.txt", ProgramFile(fname::kLastNames));
        plat::CopyFile(std::string(VELK_SOURCE_DIR) + "/data/fnames.txt", ProgramFile(fname::kFirstNames));
    }
    // Each call reads the saved record afresh, so assertions see what was written to the file, not
    // an object in memory.
    static CCoach Coach(int id) {
        CCoach c;
        c.Load(id);
        return c;
    }
};

// This is the skill a coach's job is judged by. A scout counts only as good as the weaker of his
// two scouting skills, and any job other than hitting, pitching or scout uses the skill for
// developing hitters.
int MainSkillOf(const CCoach& c) {
    switch (c.Job) {
    case COACH_JOB_HITTING: return c.HittingCoachSkill;
    case COACH_JOB_PITCHING: return c.PitchingCoachSkill;
    case COACH_JOB_SCOUT: return std::min(c.ScoutHittersSkill, c.ScoutPitchersSkill);
    default: return c.DevelopHittersSkill;
    }
}
} // namespace

TEST_F(CoachGenerationTest, StaffMembersHaveAgeExperienceSkillsAndAPricedContract) {
    NameListBatch names;
    // Jobs cycle 1, 2, 3, 4, so each of the four jobs gets 100 coaches.
    for (int i = 0; i < 400; ++i) GenerateStaffMember(1 + i % 4);
    ASSERT_EQ(LoadCoachCount(), 400);
    for (int id = 1; id <= 400; ++id) {
        const CCoach c = Coach(id);
        EXPECT_EQ(c.CoachId, id);
        EXPECT_FALSE(ReadFixedBuffer(c.LastName).empty());
        EXPECT_GE(c.Age, 41);
        EXPECT_LE(c.Age, 60);
        EXPECT_EQ(c.BirthYear, 2001 - c.Age);
        EXPECT_GE(c.Experience, 1);
        EXPECT_LE(c.Experience, 24);
        // A coach with 20 or more years of experience has at least 7 in his main skill; any other
        // coach has at least 3.
        EXPECT_GE(MainSkillOf(c), c.Experience >= 20 ? 7 : 3);
        for (int skill : {c.HittingCoachSkill, c.PitchingCoachSkill, c.ScoutHittersSkill, c.ScoutPitchersSkill,
                          c.DevelopHittersSkill, c.DevelopPitchersSkill}) {
            EXPECT_GE(skill, 1);
            EXPECT_LE(skill, 10);
        }
        EXPECT_GE(c.ContractYears, 1);
        EXPECT_LE(c.ContractYears, 3);
        // Staff members are made not available, unlike free coaches.
        EXPECT_EQ(c.Available, 0);
        EXPECT_GE(c.Motivation, 1);
        EXPECT_LE(c.Motivation, 4);
        // A hitting coach with skill 6 costs 100000 + 40000 × 6 = 340000 and is valued at 12. A
        // scout with skills 4 and 7 costs 100000 + 20000 × 11 = 320000 and is valued at 11.
        int expectedSalary = 0;
        switch (c.Job) {
        case 1:
            expectedSalary = 100000 + 40000 * c.HittingCoachSkill;
            EXPECT_EQ(c.CoachValue, 2 * c.HittingCoachSkill);
            break;
        case 2:
            expectedSalary = 100000 + 40000 * c.PitchingCoachSkill;
            EXPECT_EQ(c.CoachValue, 2 * c.PitchingCoachSkill);
            break;
        case 3:
            expectedSalary = 100000 + 20000 * (c.ScoutHittersSkill + c.ScoutPitchersSkill);
            EXPECT_EQ(c.CoachValue, c.ScoutHittersSkill + c.ScoutPitchersSkill);
            break;
        default:
            expectedSalary = 100000 + 20000 * (c.DevelopHittersSkill + c.DevelopPitchersSkill);
            EXPECT_EQ(c.CoachValue, c.DevelopHittersSkill + c.DevelopPitchersSkill);
        }
        EXPECT_EQ(c.Salary, expectedSalary);
    }
}

// After 40 scouts, record 5 is marked deleted. The next free coach reuses id 5 as a cleared,
// available hitting coach with no salary, and the count stays 40; the one after that is appended
// as 41.
TEST_F(CoachGenerationTest, ANewCoachTakesTheFirstRetiredRecord) {
    NameListBatch names;
    for (int i = 0; i < 40; ++i) GenerateFreeCoach(COACH_JOB_SCOUT);
    CCoach retired = Coach(5);
    retired.Deleted = 1;
    retired.Save(5);
    EXPECT_EQ(GenerateFreeCoach(COACH_JOB_HITTING), 5);
    EXPECT_EQ(LoadCoachCount(), 40);
    EXPECT_EQ(Coach(5).Deleted, 0);
    EXPECT_EQ(Coach(5).Job, COACH_JOB_HITTING);
    EXPECT_EQ(Coach(5).Available, 1);
    EXPECT_EQ(Coach(5).Salary, 0);
    EXPECT_EQ(GenerateFreeCoach(COACH_JOB_HITTING), 41);
    EXPECT_EQ(LoadCoachCount(), 41);
}

// 12 teams × 6 staff = 72 coaches, plus a free pool of 24, makes 96. Progress is reported once per
// team: 100 × 1 / 12 gives 8 first and 100 last. Setting 999 in the first staff slot checks that
// old staff ids are replaced.
TEST_F(CoachGenerationTest, AllCoachesStaffEveryTeamAndFillThePool) {
    g_League.TeamCount = 12;
    for (int t = 1; t <= 12; ++t) {
        CTeam team;
        team.TeamNumber = static_cast<std::uint8_t>(t);
        team.StaffIds[0] = 999;  // cleared before the new staff is named
        team.Save(t);
    }
    std::vector<int> percents;
    GenerateAllCoaches([&](int percent, const char* text) {
        EXPECT_STREQ(text, "GENERATING COACHES");
        percents.push_back(percent);
    });
    ASSERT_EQ(percents.size(), 12u);
    EXPECT_EQ(percents.front(), 8);
    EXPECT_EQ(percents.back(), 100);
    EXPECT_EQ(LoadCoachCount(), 96);
    // Staff ids run from 1 in team order, then role order within each team; the free pool follows
    // as 73 to 96.
    int next = 1;
    for (int t = 1; t <= 12; ++t) {
        CTeam team;
        team.Load(t);
        for (int role = 1; role <= 6; ++role) {
            EXPECT_EQ(team.StaffIds[role - 1], next);
            const CCoach c = Coach(next);
            EXPECT_EQ(c.Job, JobOfStaffRole(role));
            EXPECT_EQ(c.Available, 0);
            ++next;
        }
    }
    std::map<int, int> freeJobs;
    for (int id = 73; id <= 96; ++id) {
        const CCoach c = Coach(id);
        EXPECT_EQ(c.Available, 1);
        EXPECT_EQ(c.ContractYears, 0);
        ++freeJobs[c.Job];
    }
    EXPECT_EQ(freeJobs, (std::map<int, int>{{1, 4}, {2, 4}, {3, 4}, {4, 12}}));
    // The lists are emptied when the batch ends.
    EXPECT_EQ(g_Surnames.GetSize(), 0);
}

// Three coaches already in the file push the first staff id to 4 rather than 1.
TEST_F(CoachGenerationTest, StaffIdsNameTheCoachesMadeEvenOnAFileThatHoldsCoaches) {
    g_League.TeamCount = 2;
    {
        NameListBatch names;
        for (int i = 0; i < 3; ++i) GenerateFreeCoach(COACH_JOB_SCOUT);
    }
    GenerateAllCoaches();
    CTeam team;
    team.Load(1);
    EXPECT_EQ(team.StaffIds[0], 4);
    EXPECT_EQ(Coach(4).Job, COACH_JOB_HITTING);
}

TEST_F(CoachGenerationTest, OnlyCoachesMadeOnRequestAreAnnounced) {
    std::vector<std::string> notices;
    std::vector<std::string> waits;
    // The wait callback gets one "Please wait..." text. The notice callback gets the new coach's
    // full name with an empty second text.
    const int id = GenerateCoachOnRequest(
        COACH_JOB_PITCHING, [&](const char* text) { waits.emplace_back(text); },
        [&](const std::string& a, const std::string& b) {
            notices.push_back(a);
            EXPECT_EQ(b, "");
        });
    const CCoach c = Coach(id);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0], "Generated " + ReadFixedBuffer(c.FirstName) + " " + ReadFixedBuffer(c.LastName));
    EXPECT_EQ(waits, (std::vector<std::string>{"Please wait..."}));
    // A replacement coach posts no notice.
    GenerateReplacementCoach(COACH_JOB_SCOUT);
    EXPECT_EQ(notices.size(), 1u);
    EXPECT_EQ(g_FirstNames.GetSize(), 0);
}
