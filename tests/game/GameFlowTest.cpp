// The end of a plate appearance and of the game, the base runners' moves
// with the walk-off stop, runs and their earned-run rule, and the line
// score beyond its last inning.
#include <algorithm>

#include "GameFixture.h"
#include "ScriptedDraws.h"
#include "game/EventCodes.h"

namespace {

// Fixture for a game in play that records, in order, every event code the game sends through its
// tap, so tests can check which events a call caused.
class GameFlow : public GameInPlayFixture {
protected:
    void SetUp() override {
        GameInPlayFixture::SetUp();
        // The lambda captures the fixture, so each code lands in this test's own events vector.
        game->EventTap = [this](int code) { events.push_back(code); };
    }
    // Sets up a plate appearance in a given half inning: the batter is spot 0 of the batting side
    // and the pitcher is the fielding side's pitcher. Outs, score and runners are left as the test
    // set them.
    void AtBat(int side, int inning) {
        game->Inning = inning;
        game->BattingSide = side;
        game->FieldingSide = 1 - side;
        game->Batter = CGame::SpotPlayer(game->TeamOfSide(side), 0);
        game->Pitcher = game->TeamOfSide(1 - side)->GameFielders[POS_PITCHER];
    }
    // A batting-team player taken by order spot, which tests then put on a base by hand.
    CPlayer* Runner(int spot) const { return CGame::SpotPlayer(game->BattingTeam(), spot); }
    // An event's type is its code divided by 10000 (131000 gives 13). EVT_PAUSE is left out by
    // name, so pauses never add to any type's count.
    int CountOf(int type) const {
        return static_cast<int>(std::count_if(events.begin(), events.end(), [type](int c) { return c / 10000 == type && c != EVT_PAUSE; }));
    }
    // Every code sent through the tap since SetUp, in the order sent.
    std::vector<int> events;
};

// One plate-appearance end: the inning, side, score and outs before it, and what should follow.
// NextInning and NextBattingSide are only checked when the game goes on, so 0 fills them
// otherwise.
struct SEndCase {
    const char* Name;
    int Inning;
    int BattingSide;
    int AwayRuns;
    int HomeRuns;
    int Outs;
    bool Over;
    int NextInning;
    int NextBattingSide;
    int HalfInningEnds;  // reported before the sides change
};

class GameEnds : public GameFlow, public ::testing::WithParamInterface<SEndCase> {};

// A single EndPlateAppearance call must end the game or move to the right half inning, and send
// exactly one game-end event, or none when play goes on.
TEST_P(GameEnds, AtTheRightHalfInning) {
    const SEndCase& c = GetParam();
    AtBat(c.BattingSide, c.Inning);
    game->AwayRuns = c.AwayRuns;
    game->HomeRuns = c.HomeRuns;
    game->Outs = c.Outs;
    game->EndPlateAppearance();
    EXPECT_EQ(game->IsOver, c.Over);
    EXPECT_EQ(CountOf(EVT_GAME_END), c.Over ? 1 : 0);
    EXPECT_EQ(CountOf(EVT_HALF_INNING_END), c.HalfInningEnds);
    if (!c.Over) {
        EXPECT_EQ(game->Inning, c.NextInning);
        EXPECT_EQ(game->BattingSide, c.NextBattingSide);
    }
}

// The cases set the half-inning-end count apart: the home team ahead after the top of the ninth
// ends the game and still reports one; a bottom-ninth or walk-off finish reports none; a tie after
// the bottom of the ninth reports one and goes to the tenth, away batting.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameEnds,
    ::testing::Values(SEndCase{"HomeAheadAfterTopOfNinth", 9, SIDE_AWAY, 2, 3, 3, true, 0, 0, 1},
                      SEndCase{"TiedAfterTopOfNinth", 9, SIDE_AWAY, 3, 3, 3, false, 9, SIDE_HOME, 1},
                      SEndCase{"TiedAfterNinthPlaysTenth", 9, SIDE_HOME, 3, 3, 3, false, 10, SIDE_AWAY, 1},
                      SEndCase{"HomeLeadInNinthEndsAtOnce", 9, SIDE_HOME, 3, 4, 1, true, 0, 0, 0},
                      SEndCase{"HomeBehindAfterNinth", 9, SIDE_HOME, 4, 3, 3, true, 0, 0, 0},
                      SEndCase{"HomeAheadAfterTopOfEighthPlaysOn", 8, SIDE_AWAY, 1, 5, 3, false, 8, SIDE_HOME, 1},
                      SEndCase{"WalkOffInTwelfth", 12, SIDE_HOME, 5, 6, 2, true, 0, 0, 0},
                      SEndCase{"MidInningPlaysOn", 3, SIDE_AWAY, 5, 0, 1, false, 3, SIDE_AWAY, 0}),
    [](const auto& info) { return std::string(info.param.Name); });

// With the last spot (index 8) batting, the third out wraps the away order back to 0 and hands the
// bat to the home team's current spot.
TEST_F(GameFlow, TheBatterAfterTheThirdOutLeadsOffNextTime) {
    AtBat(SIDE_AWAY, 4);
    game->BattingOrderIndex[SIDE_AWAY] = 8;
    game->Outs = 3;
    game->EndPlateAppearance();
    EXPECT_EQ(game->BattingOrderIndex[SIDE_AWAY], 0);
    EXPECT_EQ(game->Batter, CGame::SpotPlayer(game->HomeTeam(), game->BattingOrderIndex[SIDE_HOME]));
    // A caught stealing for the third out keeps the batter for the next inning.
    game->Outs = 3;
    game->EndWithoutPlateAppearance = true;
    // The index is taken before the call so that an unchanged spot can be seen afterwards. The
    // same call also clears first base and resets the outs.
    const int index = game->BattingOrderIndex[SIDE_HOME];
    game->EndPlateAppearance();
    EXPECT_EQ(game->BattingOrderIndex[SIDE_HOME], index);
    EXPECT_EQ(game->RunnerOnFirst, nullptr);
    EXPECT_EQ(game->Outs, 0);
}

// Bottom of the ninth, tied, bases loaded: on a single only the runner from third scores, and the
// others move up one base and stop there.
TEST_F(GameFlow, WinningRunInStopsTheOtherRunners) {
    AtBat(SIDE_HOME, 9);
    game->AwayRuns = game->HomeRuns = 3;
    CPlayer* first = Runner(1);
    CPlayer* second = Runner(2);
    CPlayer* third = Runner(3);
    game->RunnerOnFirst = first;
    game->RunnerOnSecond = second;
    game->RunnerOnThird = third;
    game->Outcome = PA_SINGLE;
    game->AdvanceAllRunners(1);
    // The test puts the batter on first itself, so the bases look as they do after a single.
    game->RunnerOnFirst = game->Batter;
    ASSERT_EQ(game->ScoredRunners.size(), 1u);
    EXPECT_EQ(game->ScoredRunners[0], third);
    EXPECT_EQ(game->RunnerOnThird, second);
    EXPECT_EQ(game->RunnerOnSecond, first);
    // Nobody else runs home: no draw, no event.
    const auto drawsBefore = plat::RandomDrawCount();
    game->RunnerFromThirdTriesToScore(false);
    EXPECT_EQ(plat::RandomDrawCount(), drawsBefore);
    // With the winning run in, moving the runner from second two bases still leaves him on third.
    game->MoveRunnerFromSecond(2);
    EXPECT_EQ(game->ScoredRunners.size(), 1u);
    EXPECT_EQ(game->RunnerOnThird, second);
}

// Tied in the bottom of the ninth with two outs, a double scores both runners. The lead runner is
// moved first, and the runner from first still scores after the winning run is in.
TEST_F(GameFlow, GapDoubleWithTwoOnScoresBothInTheNinth) {
    AtBat(SIDE_HOME, 9);
    game->AwayRuns = game->HomeRuns = 3;
    game->Outs = 2;
    game->RunnerOnFirst = Runner(1);
    game->RunnerOnSecond = Runner(2);
    game->Outcome = PA_DOUBLE;
    game->MoveRunnerFromSecond(2);
    game->MoveRunnerFromFirst(3);
    EXPECT_EQ(game->ScoredRunners.size(), 2u);
}

// A home run with the bases loaded scores all three runners and empties the bases, without one
// runner-advance event.
TEST_F(GameFlow, AHomeRunScoresEveryoneWithoutRunnerEvents) {
    AtBat(SIDE_HOME, 9);
    game->AwayRuns = game->HomeRuns = 3;
    game->RunnerOnFirst = Runner(1);
    game->RunnerOnSecond = Runner(2);
    game->RunnerOnThird = Runner(3);
    game->Outcome = PA_HOME_RUN;
    game->AdvanceAllRunners(3);
    EXPECT_EQ(game->ScoredRunners.size(), 3u);
    EXPECT_EQ(CountOf(EVT_RUNNER_ADVANCE), 0);
    EXPECT_TRUE(game->AreBasesEmpty());
}

// With runners on first and third, a walk moves only the forced runner from first. The runner on
// third stays, and exactly one event is sent.
TEST_F(GameFlow, AWalkForcesOnlyForcedRunners) {
    AtBat(SIDE_AWAY, 2);
    CPlayer* first = Runner(1);
    CPlayer* third = Runner(3);
    game->RunnerOnFirst = first;
    game->RunnerOnThird = third;
    game->Outcome = PA_WALK;
    game->MoveRunnerFromFirst(1);
    EXPECT_EQ(game->RunnerOnSecond, first);
    EXPECT_EQ(game->RunnerOnThird, third);
    EXPECT_TRUE(game->ScoredRunners.empty());
    EXPECT_EQ(events, (std::vector<int>{131000}));
}

// The run from third is charged to the pitcher who put that runner on (a second rotation pitcher)
// and counted as earned. The starter on the mound is charged only with the walk, and the batter
// gets the RBI.
TEST_F(GameFlow, ABasesLoadedWalkChargesTheRunToThePitcherWhoPutHimOn) {
    AtBat(SIDE_AWAY, 3);
    CPlayer* starter = game->Pitcher;
    CPlayer* other = game->HomeTeam()->FindPlayer(game->HomeTeam()->Rotation[1]);
    CPlayer* third = Runner(3);
    third->ResponsiblePitcher = other;
    game->RunnerOnFirst = Runner(1);
    game->RunnerOnSecond = Runner(2);
    game->RunnerOnThird = third;
    game->PitchingTactic = TACTIC_PITCH;
    game->OffensiveTactic = TACTIC_SWING_AWAY;
    game->ApplyOutcome(PA_WALK);
    EXPECT_EQ(game->AwayRuns, 1);
    EXPECT_EQ(game->RunsByInning[3][SIDE_AWAY], 1);
    EXPECT_EQ(other->GamePitchingLine.Runs, 1);
    EXPECT_EQ(other->GamePitchingLine.EarnedRuns, 1);
    EXPECT_EQ(starter->GamePitchingLine.Runs, 0);
    EXPECT_EQ(starter->GamePitchingLine.Walks, 1);
    EXPECT_EQ(game->Batter->GameBattingLine.RunsBattedIn, 1);
    EXPECT_EQ(third->GameBattingLine.Runs, 1);
    EXPECT_EQ(game->RunnerOnFirst, game->Batter);
}

// The error state of the inning and the runner, plus whether the play gives an RBI, with the
// earned runs and RBI the pitcher and batter should end up with.
struct SRunCase {
    const char* Name;
    bool TwoOutError;
    bool ErrorOnPlay;
    bool EarnedRunner;
    bool ReachedOnError;
    bool NoRbi;
    int EarnedRuns;
    int RunsBattedIn;
    bool FromThird = false;  // he scores from third, which marks him earned or not by this play
};

class RunsAndRbi : public GameFlow, public ::testing::WithParamInterface<SRunCase> {};

// The runner's run is charged to the pitcher on the mound. He scores either through
// ScoreRunnerFromThird, which sets his earned flag from this play, or by being put straight into
// ScoredRunners with the flags the case gives him.
TEST_P(RunsAndRbi, FollowTheErrorsOfTheInning) {
    const SRunCase& c = GetParam();
    AtBat(SIDE_AWAY, 5);
    CPlayer* runner = Runner(4);
    runner->ResponsiblePitcher = game->Pitcher;
    runner->EarnedRunner = c.EarnedRunner;
    runner->ReachedOnError = c.ReachedOnError;
    game->TwoOutErrorThisInning = c.TwoOutError;
    game->ErrorOnPlay = c.ErrorOnPlay;
    game->NoRbi = c.NoRbi;
    if (c.FromThird) {
        game->RunnerOnThird = runner;
        game->ScoreRunnerFromThird();
        ASSERT_EQ(game->ScoredRunners, std::vector<CPlayer*>{runner});
        // Scoring from third leaves him earned only when the play had no error.
        EXPECT_EQ(runner->EarnedRunner, c.ErrorOnPlay ? 0 : 1);
    } else {
        game->ScoredRunners = {runner};
    }
    game->CreditRuns(true);
    EXPECT_EQ(game->AwayRuns, 1);
    EXPECT_EQ(game->Pitcher->GamePitchingLine.Runs, 1);
    EXPECT_EQ(game->Pitcher->GamePitchingLine.EarnedRuns, c.EarnedRuns);
    EXPECT_EQ(game->Batter->GameBattingLine.RunsBattedIn, c.RunsBattedIn);
}

// In "FromThirdOnACleanPlay" the runner starts unearned, but the clean play marks him earned,
// giving 1 earned run. A two-out error earlier in the inning leaves the run unearned yet keeps the
// RBI. A double play keeps the run earned but gives no RBI.
INSTANTIATE_TEST_SUITE_P(
    Cases, RunsAndRbi,
    ::testing::Values(SRunCase{"Clean", false, false, true, false, false, 1, 1},
                      SRunCase{"AfterTwoOutError", true, false, true, false, false, 0, 1},
                      SRunCase{"OnThisError", false, true, false, false, false, 0, 0},
                      SRunCase{"EarnedRunnerOnAnError", false, true, true, false, false, 1, 1},
                      SRunCase{"RunnerWhoReachedOnError", false, false, true, true, false, 0, 1},
                      SRunCase{"DoublePlay", false, false, true, false, true, 1, 0},
                      SRunCase{"FromThirdOnThisError", false, true, true, false, false, 0, 0, true},
                      SRunCase{"FromThirdOnACleanPlay", false, false, false, false, false, 1, 1, true},
                      SRunCase{"FromThirdAfterReachingOnAnError", false, false, true, true, false, 0, 1, true}),
    [](const auto& info) { return std::string(info.param.Name); });

// In inning 85 the run, the hit and the error all go on the line score's last row. The error is
// booked on the fielding (away) side.
TEST_F(GameFlow, InningsPastTheLineScoreAreBookedOnItsLastRow) {
    AtBat(SIDE_HOME, 85);
    game->ScoredRunners = {Runner(3)};
    game->CreditRuns(true);
    game->RecordFielding(POS_SHORTSTOP, 0, 0, 1, 0);
    game->RecordBatting(SBattingEvent{.pa = 1, .ab = 1, .h = 1, .single = 1});
    EXPECT_EQ(game->LineScoreRow(), MAX_LINE_SCORE_INNINGS - 1);
    EXPECT_EQ(game->RunsByInning[MAX_LINE_SCORE_INNINGS - 1][SIDE_HOME], 1);
    EXPECT_EQ(game->HitsByInning[MAX_LINE_SCORE_INNINGS - 1][SIDE_HOME], 1);
    EXPECT_EQ(game->ErrorsByInning[MAX_LINE_SCORE_INNINGS - 1][SIDE_AWAY], 1);
}

// Plays a whole game and checks every code except a pause: none is negative and none has a type
// beyond EVT_LAST_TYPE. The game-end event comes last and only once.
TEST_F(GameFlow, EveryEventCodeHasDigitsAndAKnownType) {
    game->Play();
    ASSERT_TRUE(game->IsOver);
    ASSERT_FALSE(events.empty());
    for (int code : events) {
        if (code == EVT_PAUSE) continue;
        EXPECT_GE(code, 0);
        EXPECT_LE(code / 10000, EVT_LAST_TYPE) << code;
    }
    EXPECT_EQ(events.back(), MakeEventCode(EVT_GAME_END));
    EXPECT_EQ(CountOf(EVT_GAME_END), 1);
}

} // namespace

namespace {

// The throw home and the throw to third on a hit: out when the draw of
// RandomInt(1000) is below the fielder's arm against the runner's speed,
// 35 x arm - 20 x speed + 55 from third (centre field 5 less, right field
// 25 less), 23 x arm - 10 x speed + 60 from second (20 and 60 less).
struct SThrowCase {
    // FromThird picks the throw home over the throw to third.
    bool FromThird;
    // Draw is the value the scripted RandomInt(1000) returns.
    int Fielder, Arm, Speed, Draw;
    bool Out;
};

class RunnerThrows : public GameFlow, public ::testing::WithParamInterface<SThrowCase> {};

// A single with FlyBallDepth 0 is fielded by the case's outfielder, whose arm and the runner's
// speed are set to the case's values, and the draws the throw makes are scripted.
TEST_P(RunnerThrows, OutWhenTheDrawIsBelowTheArmAgainstTheSpeed) {
    const SThrowCase& c = GetParam();
    AtBat(SIDE_AWAY, 3);
    game->Outcome = PA_SINGLE;
    game->FlyBallDepth = 0;
    game->PlayFielder = c.Fielder;
    // Each value is cast to the field's own type.
    game->GetFielder(c.Fielder)->OutfieldArm = static_cast<decltype(game->GetFielder(c.Fielder)->OutfieldArm)>(c.Arm);
    CPlayer* runner = Runner(4);
    runner->Speed = static_cast<decltype(runner->Speed)>(c.Speed);
    // Draws left over from SetUp are cleared, so the scripted values are the very next ones the
    // game reads.
    plat::ClearScriptedDraws();
    if (c.FromThird) {
        game->RunnerOnThird = runner;
        ScriptRandomInts({{1000, c.Draw}, {4, 2}});  // no play on the runner from first
        game->RunnerFromThirdTriesToScore(false);
        EXPECT_EQ(game->ScoredRunners.size(), c.Out ? 0u : 1u);
    } else {
        game->RunnerOnSecond = runner;
        if (c.Fielder == POS_LEFT_FIELD) ScriptRandomInts({{2, 2}});  // he tries
        ScriptRandomInts({{1000, c.Draw}});
        game->RunnerFromSecondTriesForThird(false);
        EXPECT_EQ(game->RunnerOnThird, c.Out ? nullptr : runner);
    }
    EXPECT_EQ(game->Outs, c.Out ? 1 : 0);
    // None left over shows the throw made exactly the scripted draws.
    EXPECT_EQ(plat::ScriptedDrawsLeft(), 0u);
    plat::ClearScriptedDraws();
}

// From third, left field, arm 5, speed 3: 35×5 − 20×3 + 55 = 170, so a draw of 169 is out and 170
// is safe. Centre field gives 165 and right field 145. From second: 23×5 − 10×3 + 60 = 145, centre
// field 125, right field 85. Right field, arm 4, speed 5: 92 − 50 = 42. A negative result (arm 0,
// speed 5: −45) is never out, even on a draw of 1.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, RunnerThrows,
    ::testing::Values(SThrowCase{true, POS_LEFT_FIELD, 5, 3, 169, true}, SThrowCase{true, POS_LEFT_FIELD, 5, 3, 170, false},
                      SThrowCase{true, POS_CENTER_FIELD, 5, 3, 164, true},
                      SThrowCase{true, POS_CENTER_FIELD, 5, 3, 165, false},
                      SThrowCase{true, POS_RIGHT_FIELD, 5, 3, 144, true}, SThrowCase{true, POS_RIGHT_FIELD, 5, 3, 145, false},
                      SThrowCase{true, POS_LEFT_FIELD, 3, 5, 59, true}, SThrowCase{true, POS_LEFT_FIELD, 3, 5, 60, false},
                      SThrowCase{true, POS_LEFT_FIELD, 0, 5, 1, false},  // never below 0
                      SThrowCase{false, POS_LEFT_FIELD, 5, 3, 144, true}, SThrowCase{false, POS_LEFT_FIELD, 5, 3, 145, false},
                      SThrowCase{false, POS_CENTER_FIELD, 5, 3, 124, true},
                      SThrowCase{false, POS_CENTER_FIELD, 5, 3, 125, false},
                      SThrowCase{false, POS_RIGHT_FIELD, 5, 3, 84, true}, SThrowCase{false, POS_RIGHT_FIELD, 5, 3, 85, false},
                      SThrowCase{false, POS_RIGHT_FIELD, 4, 5, 41, true}, SThrowCase{false, POS_RIGHT_FIELD, 4, 5, 42, false},
                      SThrowCase{false, POS_RIGHT_FIELD, 1, 5, 1, false}));

} // namespace

namespace {

// Under the warm-up rule, after each plate appearance a reliever warming up
// throws one more warm-up pitch and one sitting down loses one; he is warm
// from 3 to 9 and, from 10 on, has warmed up too long (a pitch limit of 15).
struct SWarmupCase {
    // Whether the reliever is warming up, his warm-up count before and after the call, and whether
    // he should end up warm or past his limit.
    const char* Name;
    bool Warming;
    int Before;
    int After;
    bool Warm;
    bool TooLong;
};

// Away team batting in the fifth, with the warm-up rule on and substitutions for the home side in
// a person's hands, so home relievers are the ones tested.
class BullpenWarmups : public GameFlow, public ::testing::WithParamInterface<SWarmupCase> {
protected:
    void SetUp() override {
        GameFlow::SetUp();
        AtBat(SIDE_AWAY, 5);
        game->WarmupRule = true;
        game->HumanSubstitutions[SIDE_HOME] = true;
    }
    // The first home player who is a pitcher, is not on the mound and is available. It returns
    // nullptr if there is none.
    CPlayer* Reliever() const {
        CTeam* home = game->HomeTeam();
        for (int i = 0; i < home->Players.GetSize(); ++i)
            if (CPlayer* p = home->Players[i];
                p && p->IsPitcher && p != game->Pitcher && p->GameStatus == GAME_STATUS_AVAILABLE)
                return p;
        return nullptr;
    }
};

TEST_P(BullpenWarmups, AReliefPitcherIsWarmFromThreeToNinePitches) {
    const SWarmupCase& c = GetParam();
    CPlayer* reliever = Reliever();
    ASSERT_NE(reliever, nullptr);
    reliever->WarmingUp = c.Warming;
    reliever->WarmupPitches = static_cast<std::uint16_t>(c.Before);
    // WarmedUp starts as the opposite of the expected value, so a pass shows the call itself set
    // it.
    reliever->WarmedUp = !c.Warm;
    game->AdvanceWarmups();
    EXPECT_EQ(reliever->WarmupPitches, c.After);
    EXPECT_EQ(reliever->WarmedUp != 0, c.Warm);
    // A limit of 15 must appear only when the count is 10 or more.
    EXPECT_EQ(reliever->PitchLimit == 15, c.TooLong) << reliever->PitchLimit;
}

// The limit follows the count after the step: sitting down from 11 gives 10, still too long. The
// tenth pitch is no longer warm but too long. Sitting down from 4 gives 3, which is still warm.
INSTANTIATE_TEST_SUITE_P(
    Cases, BullpenWarmups,
    ::testing::Values(SWarmupCase{"SecondPitch", true, 1, 2, false, false},
                      SWarmupCase{"ThirdPitch", true, 2, 3, true, false},
                      SWarmupCase{"NinthPitch", true, 8, 9, true, false},
                      SWarmupCase{"TenthPitch", true, 9, 10, false, true},
                      SWarmupCase{"SittingDownFromFour", false, 4, 3, true, false},
                      SWarmupCase{"SittingDownFromThree", false, 3, 2, false, false},
                      SWarmupCase{"SittingDownFromEleven", false, 11, 10, false, true},
                      SWarmupCase{"SittingDownFromOne", false, 1, 0, false, false},
                      SWarmupCase{"RestedStaysAtNothing", false, 0, 0, false, false}),
    [](const auto& info) { return std::string(info.param.Name); });

// The pitcher on the mound adds warm-up pitches until he has more than 3,
// and is warm from then on.
TEST_F(BullpenWarmups, ThePitcherOnTheMoundIsWarmAboveThreePitches) {
    // At 3 pitches the call adds one and leaves him cold. The next call adds none and marks him
    // warm, so warmth comes one plate appearance after the count passes 3.
    CPlayer* pitcher = game->Pitcher;
    ASSERT_NE(pitcher, nullptr);
    pitcher->WarmupPitches = 3;
    pitcher->WarmedUp = 0;
    game->AdvanceWarmups();
    EXPECT_EQ(pitcher->WarmupPitches, 4);
    EXPECT_EQ(pitcher->WarmedUp, 0);
    game->AdvanceWarmups();
    EXPECT_EQ(pitcher->WarmupPitches, 4);
    EXPECT_EQ(pitcher->WarmedUp, 1);
}

} // namespace
