/*
 * Checks the coaches file of a temporary league and the coach value rule. Coach records are 124
 * bytes long: record 0 holds the coach count as a 32-bit value in its first four bytes, and coach
 * N sits at record N, so Save and SaveCoachCount write into one file that Load and LoadCoachCount
 * read back. The count tests fix how a stored count is limited to the records present, and the
 * value tests fix how ComputeCoachValue combines skills for each job.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "records/Coach.h"
#include "records/FileNames.h"
#include "records/TextHelpers.h"
#include "TempLeague.h"

namespace {

using CoachFile = TempLeagueFixture;

TEST_F(CoachFile, FileForNCoachesHoldsCountAndRecords) {
    const int n = 6;
    for (int id = 1; id <= n; ++id) {
        CCoach coach;
        coach.CoachId = id;
        CopyToFixedBuffer("Coach" + std::to_string(id), coach.LastName);
        coach.Save(id);
    }
    SaveCoachCount(n);
    const std::string file = ReadWholeFile(LeagueFile(fname::kCoaches));
    // Six coaches plus record 0 for the count make 7 × 124 = 868 bytes.
    ASSERT_EQ(file.size(), (n + 1) * 124u);
    std::int32_t count = 0;
    std::memcpy(&count, file.data(), 4);
    EXPECT_EQ(count, n);
    EXPECT_EQ(LoadCoachCount(), n);

    CCoach loaded;
    loaded.Load(4);
    EXPECT_EQ(loaded.CoachId, 4);
    EXPECT_EQ(ReadFixedBuffer(loaded.LastName), "Coach4");
}

TEST_F(CoachFile, FullWidthNamesDoNotRunOn) {
    CCoach coach;
    CopyToFixedBuffer("Abcdefghijklmnopq", coach.LastName);  // 17 characters into 15
    CopyToFixedBuffer("Firstname", coach.FirstName);
    coach.Save(1);
    CCoach loaded;
    loaded.Load(1);
    // The cut name reads back as its first 15 characters, and FirstName is left intact.
    EXPECT_EQ(ReadFixedBuffer(loaded.LastName), "Abcdefghijklmno");
    EXPECT_EQ(ReadFixedBuffer(loaded.FirstName), "Firstname");
}

TEST_F(CoachFile, CountIsZeroWithoutAFileAndNeverExceedsTheRecords) {
    EXPECT_EQ(LoadCoachCount(), 0);

    // The expected count is the stored count limited to the records after record 0, where a
    // partial record counts as one: 4 × 124 + 10 bytes hold three whole records and a partial one,
    // so 50 becomes 4. Negative counts, and files shorter than four bytes, give 0.
    struct Case { std::int32_t stored; std::size_t fileSize; int expected; };
    const Case cases[] = {
        {3, 4 * 124, 3},         // exact
        {3, 10 * 124, 3},        // spare records beyond the count
        {50, 4 * 124, 3},        // count larger than the records present
        {50, 4 * 124 + 10, 4},   // a cut-off last record still counts
        {-7, 4 * 124, 0},
        {INT_MAX, 124, 0},       // record 0 only
        {2, 3, 0},               // not even a whole count
    };
    for (const Case& c : cases) {
        std::string bytes(c.fileSize, '\0');
        // A file shorter than four bytes gets only as many count bytes as fit in it.
        std::memcpy(bytes.data(), &c.stored, std::min<std::size_t>(4, c.fileSize));
        WriteWholeFile(LeagueFile(fname::kCoaches), bytes);
        EXPECT_EQ(LoadCoachCount(), c.expected) << c.stored << " in " << c.fileSize << " bytes";
    }
}

TEST_F(CoachFile, RecordBeyondTheFileLeavesTheCoach) {
    CCoach stored;
    stored.CoachId = 1;
    stored.Save(1);
    CCoach coach;
    coach.Load(2);
    // Loading a record past the file's end, or a negative index, leaves the coach's record as zero
    // bytes.
    EXPECT_EQ(BytesOf(coach.Record()), std::string(124, '\0'));
    coach.Load(-1);
    EXPECT_EQ(BytesOf(coach.Record()), std::string(124, '\0'));
}

TEST_F(CoachFile, SavingTheCountKeepsTheRecords) {
    CCoach coach;
    // Writing the count into record 0 must not touch the bytes of record 1.
    FillWithPattern(coach.Record(), 4);
    coach.Save(1);
    SaveCoachCount(1);
    CCoach loaded;
    loaded.Load(1);
    EXPECT_EQ(BytesOf(loaded.Record()), BytesOf(coach.Record()));
}

TEST(CoachValue, FollowsTheJob) {
    struct Case { int job, hit, pitch, scoutH, scoutP, devH, devP, expected; };
    // The expected values fit twice the hitting skill, twice the pitching skill, the sum of the
    // two scout skills and the sum of the two develop skills; jobs 0 and 5 keep the preset -1.
    const Case cases[] = {
        {COACH_JOB_HITTING, 7, 3, 1, 1, 1, 1, 14},
        {COACH_JOB_PITCHING, 7, 3, 1, 1, 1, 1, 6},
        {COACH_JOB_SCOUT, 1, 1, 7, 4, 1, 1, 11},
        {COACH_JOB_MINORS_MANAGER, 1, 1, 1, 1, 10, 10, 20},
        {0, 9, 9, 9, 9, 9, 9, -1},  // unknown job: left as it was
        {5, 9, 9, 9, 9, 9, 9, -1},
    };
    for (const Case& c : cases) {
        CCoach coach;
        coach.CoachValue = -1;
        coach.Job = c.job;
        coach.HittingCoachSkill = c.hit;
        coach.PitchingCoachSkill = c.pitch;
        coach.ScoutHittersSkill = c.scoutH;
        coach.ScoutPitchersSkill = c.scoutP;
        coach.DevelopHittersSkill = c.devH;
        coach.DevelopPitchersSkill = c.devP;
        ComputeCoachValue(coach);
        EXPECT_EQ(coach.CoachValue, c.expected) << "job " << c.job;
    }
}

TEST(CoachValue, ForeignSkillsDoNotOverflow) {
    CCoach coach;
    coach.Job = COACH_JOB_SCOUT;
    coach.ScoutHittersSkill = INT_MAX;
    coach.ScoutPitchersSkill = INT_MAX;
    ComputeCoachValue(coach);  // summed wide, then kept modulo 2^32
    // INT_MAX + INT_MAX is 2^32 - 2, which as a signed 32-bit value is -2; doubling INT_MIN gives
    // -2^32, which is 0 modulo 2^32.
    EXPECT_EQ(coach.CoachValue, -2);
    coach.Job = COACH_JOB_HITTING;
    coach.HittingCoachSkill = INT_MIN;
    ComputeCoachValue(coach);
    EXPECT_EQ(coach.CoachValue, 0);
}

} // namespace
