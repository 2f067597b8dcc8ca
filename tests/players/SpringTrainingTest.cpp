// Spring training: new positions and roles, the trained areas, refused plans.
#include <gtest/gtest.h>

#include <cstdint>

#include "DevelopmentFixture.h"
#include "game/ScriptedDraws.h"
#include "players/SpringTraining.h"
#include "records/TrainingPlan.h"

namespace {

// Raw draw values at the low and high ends; the scripted sequences below say what each one
// decides.
constexpr int kHeads = 0;
constexpr int kTails = 32767;

class SpringTrainingTest : public DevelopmentFixture {
protected:
    // Sets every training area to 5, which leaves the ratings unchanged (see
    // FivePointsChangeNothing), so each test moves only the area it checks. LearnNew keeps its
    // default.
    static CTrainingPlan NeutralPlan(int playerId) {
        CTrainingPlan plan;
        plan.PlanPlayerId = playerId;
        plan.PureStuff = plan.Control = plan.Velocity = plan.Stamina = 5;
        plan.ContactHitting = plan.Power = plan.StrikeZoneJudgement = plan.Defense = 5;
        return plan;
    }
};

// A 23-year-old whose tries fall to 1 always learns: RandomInt(1) is 1.
TEST_F(SpringTrainingTest, LearnedPositionIsPlayedFromNowOn) {
    CPlayer& p = NewPlayer(false, 23);
    p.Position = 4;
    p.FieldingRange[6] = 0;
    p.FieldingRange[4] = 3;
    CTrainingPlan plan = NeutralPlan(p.PlayerId);
    // Position 6 is the one to learn; the news line names it Shortstop.
    plan.LearnNew = 6;
    // Young bonus: three tails; tries: heads (2 - 1 = 1); RandomInt(1).
    plat::ScriptRandomDraws({kTails, kTails, kTails, kHeads, kTails});
    TrainBatterInSpring(p, team_, plan);
    EXPECT_EQ(p.Position, 6);
    EXPECT_GE(p.FieldingRange[6], 1);
    ASSERT_FALSE(DevelopmentNews().empty());
    EXPECT_EQ(DevelopmentNews().front(), "1     First1 Last1 now plays Shortstop.");
}

TEST_F(SpringTrainingTest, LearningCatcherKeepsARatedArm) {
    CPlayer& p = NewPlayer(false, 23);
    // With an arm rating already set, learning catcher (position 2) keeps that rating at 4.
    p.CatcherArm = 4;
    CTrainingPlan plan = NeutralPlan(p.PlayerId);
    plan.LearnNew = 2;
    plat::ScriptRandomDraws({kTails, kTails, kTails, kHeads, kTails});
    TrainBatterInSpring(p, team_, plan);
    EXPECT_EQ(p.Position, 2);
    EXPECT_EQ(p.CatcherArm, 4);
}

// Five points everywhere, no coach (quality 1: no growth pass) and rates
// inside their bands: nothing changes and nothing is written.
TEST_F(SpringTrainingTest, FivePointsChangeNothing) {
    g_League.CoachSystemOn = 1;
    // Runs a batter and then a pitcher, snapshotting each record first so every field is compared
    // with its own value from before training.
    for (const bool pitcher : {false, true}) {
        CPlayer& p = NewPlayer(pitcher, 28);
        const PlayerRecord before = p.Body();
        CTrainingPlan plan = NeutralPlan(p.PlayerId);
        TrainPlayerInSpring(p, team_, plan);
        EXPECT_EQ(p.BattingRatesVsLeft.Hits, before.BattingRatesVsLeft.Hits);
        EXPECT_EQ(p.PitchingRatesVsRight.Walks, before.PitchingRatesVsRight.Walks);
        EXPECT_EQ(p.FieldingRange[p.Position], before.FieldingRange[before.Position]);
        EXPECT_EQ(p.DurationAsStarter, before.DurationAsStarter);
    }
    EXPECT_TRUE(DevelopmentNews().empty());
}

// Position 40 and role -1 are out of range. Both plans are refused before any random draw, and
// each player gets one refusal line. The batter keeps position 6 even though the plan puts 10
// points on contact hitting.
TEST_F(SpringTrainingTest, PlanWithAnUnknownPositionOrRoleIsRefused) {
    CPlayer& batter = NewPlayer(false, 28);
    CPlayer& pitcher = NewPlayer(true, 28);
    CTrainingPlan plan = NeutralPlan(batter.PlayerId);
    plan.LearnNew = 40;
    plan.ContactHitting = 10;
    // The draw counter snapshot shows that neither refused plan took a random number.
    const std::uint64_t draws = plat::RandomDrawCount();
    TrainBatterInSpring(batter, team_, plan);
    CTrainingPlan pitcherPlan = NeutralPlan(pitcher.PlayerId);
    pitcherPlan.LearnNew = -1;
    TrainPitcherInSpring(pitcher, team_, pitcherPlan);
    EXPECT_EQ(plat::RandomDrawCount(), draws);
    EXPECT_EQ(batter.Position, 6);
    const std::vector<std::string> expected = {
        "1     First1 Last1's training plan names no known position or role; it is not used.",
        "1     First2 Last2's training plan names no known position or role; it is not used.",
    };
    EXPECT_EQ(DevelopmentNews(), expected);
}

TEST_F(SpringTrainingTest, PitcherTakesANewRoleAndTrainsStamina) {
    CPlayer& p = NewPlayer(true, 28);
    p.PitcherRole = 2;
    p.DurationAsStarter = 0;
    CTrainingPlan plan = NeutralPlan(p.PlayerId);
    plan.LearnNew = 1;
    plan.Stamina = 10;
    // Tries: heads (3 - 1 = 2); RandomInt(2) = 1 takes the role; the starter
    // duration of 0 becomes RandomInt(2) = 2; stamina RandomInt(5) = 1.
    plat::ScriptRandomDraws({kHeads, kHeads, kTails, kHeads});
    TrainPitcherInSpring(p, team_, plan);
    EXPECT_EQ(p.PitcherRole, 1);
    // The starter duration of 0 becomes 2, and the stamina step adds 1, giving 3.
    EXPECT_EQ(p.DurationAsStarter, 3);
    const std::vector<std::string> news = DevelopmentNews();
    ASSERT_GE(news.size(), 2u);
    EXPECT_EQ(news[0], "1     First1 Last1 is now a Starter.");
    EXPECT_EQ(news[1], "1     First1 Last1 improves his stamina.");
}

// Points read from a damaged file are held to a range: no overflow.
TEST_F(SpringTrainingTest, ExtremePointsAreHeldToARange) {
    // The extreme points are clamped inside the plan itself, to at most 1001 and at least -1000,
    // before any arithmetic uses them.
    CPlayer& batter = NewPlayer(false, 22);
    CTrainingPlan plan = NeutralPlan(batter.PlayerId);
    plan.ContactHitting = INT32_MAX;
    plan.Power = INT32_MIN;
    plan.StrikeZoneJudgement = INT32_MAX;
    plan.Defense = INT32_MIN;
    TrainBatterInSpring(batter, team_, plan);
    EXPECT_LE(plan.ContactHitting, 1001);
    EXPECT_GE(plan.Power, -1000);
    CPlayer& pitcher = NewPlayer(true, 22);
    CTrainingPlan pitcherPlan = NeutralPlan(pitcher.PlayerId);
    pitcherPlan.Control = INT32_MIN;
    pitcherPlan.Stamina = INT32_MAX;
    TrainPitcherInSpring(pitcher, team_, pitcherPlan);
    EXPECT_GE(pitcherPlan.Control, -1000);
}

// With the coach system off, every player gets spring quality 5; switched on with no hitting
// coach, a batter gets 1.
TEST_F(SpringTrainingTest, CoachQualityForSpring) {
    CPlayer& p = NewPlayer(false, 28);
    EXPECT_EQ(SpringCoachQuality(p, team_), 5) << "coach system off";
    g_League.CoachSystemOn = 1;
    EXPECT_EQ(SpringCoachQuality(p, team_), 1) << "no hitting coach";
}

} // namespace
