/*
 * Checks era and spring training plan records on disk, and the two era setting steps. Eras are
 * 80-byte records in the program folder's eras file, with era N at record N and zero-filled
 * records below it; plans are 40-byte records in the league's spring file, with the plan of player
 * N at record N. A load from a missing file, or from past the file's end, leaves the object as it
 * was.
 */
#include <gtest/gtest.h>

#include <string>

#include "records/Era.h"
#include "records/FileNames.h"
#include "records/TextHelpers.h"
#include "records/TrainingPlan.h"
#include "TempLeague.h"

namespace {

using EraFile = TempLeagueFixture;

TEST_F(EraFile, ErasLiveInTheProgramFolder) {
    CEra era;
    CopyToFixedBuffer(std::string(60, 'E'), era.EraName);  // cut to 50
    era.PitcherEndurance = -2;
    era.TypicalRotation = 5;
    era.PinchHitting = 1;
    era.Save(5);
    const std::string file = ReadWholeFile(ProgramFile(fname::kEras));
    // Saving era 5 into an empty folder creates records 0 to 5, 6 × 80 bytes, of which the first
    // five are zero-filled.
    ASSERT_EQ(file.size(), 6u * 80);
    EXPECT_EQ(file.substr(0, 400), std::string(400, '\0'));
    EXPECT_EQ(file.substr(400), BytesOf(era.Record()));
    // The league folder gets no eras file.
    EXPECT_FALSE(std::filesystem::exists(LeagueFile(fname::kEras)));

    CEra loaded;
    loaded.Load(5);
    EXPECT_EQ(ReadFixedBuffer(loaded.EraName), std::string(50, 'E'));
    EXPECT_EQ(loaded.PitcherEndurance, -2);
    EXPECT_EQ(loaded.TypicalRotation, 5);
    EXPECT_EQ(loaded.PinchHitting, 1);
}

TEST_F(EraFile, MissingFileLeavesTheEraZero) {
    CEra era;
    era.Load(2);
    EXPECT_EQ(BytesOf(era.Record()), std::string(80, '\0'));
}

TEST(EraSteps, ScalesAndRotationWrap) {
    struct Case { int from, to; };
    // StepEraScale moves up by one within -2 to 2 and wraps 2 back to -2, and any value outside
    // that range goes to -2.
    for (const Case c : {Case{-2, -1}, Case{1, 2}, Case{2, -2}, Case{7, -2}, Case{-9, -2}})
        EXPECT_EQ(StepEraScale(c.from), c.to) << c.from;
    // StepTypicalRotation cycles through 3, 4 and 5 and sends any other value to 3.
    for (const Case c : {Case{3, 4}, Case{4, 5}, Case{5, 3}, Case{0, 3}, Case{9, 3}})
        EXPECT_EQ(StepTypicalRotation(c.from), c.to) << c.from;
}

using SpringFile = TempLeagueFixture;

TEST_F(SpringFile, PlanOfPlayerNIsRecordN) {
    for (int id = 1; id <= 300; ++id) {
        CTrainingPlan plan;
        plan.PlanPlayerId = id;
        plan.Power = id % 7;
        plan.Save(id);
    }
    const std::string file = ReadWholeFile(LeagueFile(fname::kSpring));
    // 300 plans plus the unused record 0 make 301 × 40 bytes.
    ASSERT_EQ(file.size(), 301u * 40);
    EXPECT_EQ(file.substr(0, 40), std::string(40, '\0'));

    CTrainingPlan plan;
    plan.Load(123);
    EXPECT_EQ(plan.PlanPlayerId, 123);
    EXPECT_EQ(plan.Power, 123 % 7);
}

TEST_F(SpringFile, MissingFileOrRecordLeavesThePlan) {
    CTrainingPlan plan;
    plan.Load(4);
    EXPECT_EQ(BytesOf(plan.Record()), std::string(40, '\0'));
    CTrainingPlan other;
    other.Save(1);
    // Stamina, set after the load from the missing file, must survive loading record 2, which lies
    // past the end of the file of records 0 and 1.
    plan.Stamina = 5;
    plan.Load(2);
    EXPECT_EQ(plan.Stamina, 5);
}

} // namespace
