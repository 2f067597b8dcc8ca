// The computer manager's decisions in set situations of a fresh game: the
// offensive and defensive tactics, the pitching change and the reliever it
// brings in, pinch runners, and the lineup repaired after a substitution or
// an injury.
#include <gtest/gtest.h>

#include <vector>

#include "PostGameFixture.h"
#include "ScriptedDraws.h"
#include "game/EventCodes.h"
#include "game/manager/ComputerManager.h"
#include "platform/Random.h"

namespace {

class ComputerManager : public StartedGameFixture {
protected:
    void SetUp() override {
        StartedGameFixture::SetUp();
        game_->CopyManagerTendencies();
    }
    CPlayer& HomeStarter() { return *game_->HomeTeam()->GameFielders[POS_PITCHER]; }
};

TEST_F(ComputerManager, TwoStrikesMeanSwingAway) {
    CGame& g = *game_;
    g.RunnerOnFirst = Runner(45);
    g.Strikes = 2;
    const auto draws = plat::RandomDrawCount();
    ChooseOffensiveTactic(g);
    EXPECT_EQ(g.OffensiveTactic, TACTIC_SWING_AWAY);
    EXPECT_EQ(plat::RandomDrawCount(), draws);
}

// With a catcher's arm of 5 and the steal tendency -2 the runner goes when
// RandomInt(1000) is at most 15 x 3 + 400 - 50 - 300 = 95.
TEST_F(ComputerManager, StealSignOnTheFirstPitch) {
    CGame& g = *game_;
    g.GetFielder(POS_CATCHER)->CatcherArm = 5;
    g.StealTendency[SIDE_AWAY] = -2;
    g.Outs = 2;  // no hit and run, no bunt
    for (const auto& [draw, tactic] : {std::pair{95, TACTIC_STEAL_SECOND}, std::pair{96, TACTIC_SWING_AWAY}}) {
        g.RunnerOnFirst = Runner(45);
        ScriptRandomInts({{1000, draw}});
        ChooseOffensiveTactic(g);
        EXPECT_EQ(g.OffensiveTactic, tactic) << draw;
        EXPECT_EQ(plat::ScriptedDrawsLeft(), 0u);
    }
    g.Balls = 1;  // only on a 0-0 count
    ChooseOffensiveTactic(g);
    EXPECT_EQ(g.OffensiveTactic, TACTIC_SWING_AWAY);
}

TEST_F(ComputerManager, LateDefensiveAlignments) {
    CGame& g = *game_;
    g.Inning = 9;
    g.Outs = 1;
    g.RunnerOnThird = Runner(45);
    ChooseDefensiveAlignment(g);
    EXPECT_EQ(g.DefensiveAlignment, TACTIC_INFIELD_IN);

    g.Inning = 8;
    g.RunnerOnThird = nullptr;
    g.RunnerOnSecond = Runner(45);
    g.HomeRuns = 2;  // the side in the field leads by two
    ChooseDefensiveAlignment(g);
    EXPECT_EQ(g.DefensiveAlignment, TACTIC_GUARD_LINES);
}

TEST_F(ComputerManager, NoHitterStaysUntilHeAllowsAHit) {
    CGame& g = *game_;
    CPlayer& starter = HomeStarter();
    starter.PitchLimit = 100;
    starter.PitchesThrown = 180;
    EXPECT_FALSE(g.ShouldChangePitcher(SIDE_HOME));
    starter.GamePitchingLine.Hits = 1;
    EXPECT_TRUE(g.ShouldChangePitcher(SIDE_HOME));

    // In the all-star game the starter leaves after three innings, a reliever after two.
    starter.PitchesThrown = 30;
    g.GameKey = GAME_KEY_ALL_STAR;
    starter.GamePitchingLine.Innings = 3;
    EXPECT_TRUE(g.ShouldChangePitcher(SIDE_HOME));
}

// A save situation in the ninth: the starter is tired, the closer comes in
// with his save opportunity and the runner he inherits.
TEST_F(ComputerManager, CloserForTheNinth) {
    CGame& g = *game_;
    CTeam& home = *g.HomeTeam();
    home.Closers[0] = 12;
    g.Inning = 9;
    g.HomeRuns = 3;
    g.AwayRuns = 1;
    g.RunnerOnFirst = Runner(45);
    CPlayer& starter = HomeStarter();
    starter.GamePitchingLine.Hits = 6;
    starter.PitchLimit = 100;
    starter.PitchesThrown = 101;

    ASSERT_TRUE(g.ShouldChangePitcher(SIDE_HOME));
    EXPECT_TRUE(g.CloserMode[SIDE_HOME]);
    EXPECT_EQ(GetNeededReliefRole(g, SIDE_HOME), RELIEF_CLOSER);
    g.ChangePitcher(SIDE_HOME);

    CPlayer& closer = Player(12);
    EXPECT_EQ(g.Pitcher, &closer);
    EXPECT_EQ(home.GameFielders[POS_PITCHER], &closer);
    EXPECT_EQ(g.StartingPitcher[SIDE_HOME], &closer);
    ASSERT_EQ(g.PitchersUsed[SIDE_HOME].size(), 2u);
    EXPECT_EQ(starter.GameStatus, GAME_STATUS_REMOVED);
    EXPECT_EQ(closer.GameStatus, GAME_STATUS_IN_LINEUP);
    EXPECT_EQ(closer.InSaveSituation, 1);
    EXPECT_EQ(closer.SeasonPitching.SaveOpportunities, 1);
    EXPECT_EQ(closer.SeasonPitching.InheritedRunners, 1);
    EXPECT_EQ(closer.SeasonPitching.ReliefAppearances, 1);
    EXPECT_EQ(starter.SeasonPitching.RunnersLeft, 1);
    EXPECT_EQ(closer.GamePitchingLine.Games, 1);
    EXPECT_EQ(closer.SeasonPitching.Games, 1);
    EXPECT_EQ(closer.FieldingByPosition[POS_PITCHER].Games, 1);
    EXPECT_TRUE(g.PitchingChangePending);

    g.AnnounceChanges();
    EXPECT_EQ(events_, std::vector<int>{500000});
    EXPECT_FALSE(g.PitchingChangePending);
}

// Without relievers on the staff the fallback takes the bullpen arm with the
// fewest games; the rotation is left alone.
TEST_F(ComputerManager, FallbackRelieverHasTheFewestGames) {
    CGame& g = *game_;
    g.WorkTeam = g.HomeTeam();
    for (int id = 1; id <= 12; ++id) Player(id).SeasonPitching.Games = static_cast<std::uint8_t>(20 - id);
    Player(9).SeasonPitching.Games = 2;
    EXPECT_EQ(FindFallbackReliever(g), 9);
    Player(9).GameStatus = GAME_STATUS_REMOVED;
    EXPECT_EQ(FindFallbackReliever(g), 12);
    EXPECT_EQ(PickReliever(g, RELIEF_SETUP, 2), 12);
}

TEST_F(ComputerManager, DesignatedHitterIsNeverPinchHitFor) {
    CGame& g = *game_;
    g.BattingOrderIndex[SIDE_AWAY] = 8;  // the designated hitter's spot
    g.Batter = CGame::SpotPlayer(g.AwayTeam(), 8);
    g.Inning = 9;
    g.RunnerOnSecond = Runner(45);
    EXPECT_FALSE(g.ShouldPinchHit(SIDE_AWAY));
}

TEST_F(ComputerManager, FasterRunnerForASlowOneInATiedNinth) {
    CGame& g = *game_;
    g.Inning = 9;
    CPlayer* slow = Runner(40);  // the second baseman, whom a bench player can replace
    slow->Speed = 1;
    Player(48).Speed = 5;
    Player(48).BaserunningValue = 100;
    g.RunnerOnFirst = slow;
    ASSERT_TRUE(g.ShouldPinchRun(SIDE_AWAY));
    g.MakePinchRunner(SIDE_AWAY);
    CPlayer& fast = Player(48);
    EXPECT_EQ(g.RunnerOnFirst, &fast);
    EXPECT_EQ(fast.ResponsiblePitcher, slow->ResponsiblePitcher);
    EXPECT_EQ(fast.GamePosition, POS_PINCH_RUNNER);
    EXPECT_EQ(slow->GameStatus, GAME_STATUS_REMOVED);
    EXPECT_EQ(events_, std::vector<int>{530001});
    // Never a runner who is not faster.
    g.RunnerOnFirst = Runner(46);
    Player(46).Speed = 5;
    g.MakePinchRunner(SIDE_AWAY);
    EXPECT_EQ(g.RunnerOnFirst, &Player(46));
}

// A pinch hitter for the designated hitter becomes the designated hitter
// when his side takes the field.
TEST_F(ComputerManager, PinchHitterForTheDesignatedHitterStaysAsIt) {
    CGame& g = *game_;
    CTeam& away = *g.AwayTeam();
    ASSERT_EQ(away.GameLineup[8].Position, POS_DH);
    g.PutPlayerInLineup(8, 48, POS_PINCH_HITTER, &away, SIDE_AWAY);
    ASSERT_EQ(away.GameLineup[8].Position, POS_PINCH_HITTER);
    // The half-inning ends: the away side takes the field.
    std::swap(g.BattingSide, g.FieldingSide);
    g.WorkTeam = &away;
    away.GameLineup[8].Position = POS_NONE;
    g.RepairLineup();
    EXPECT_EQ(away.GameLineup[8].Position, POS_DH);
    EXPECT_EQ(away.GameLineup[8].PlayerId, 48);
    EXPECT_TRUE(g.IsLineupComplete(&away, true));
}

TEST_F(ComputerManager, InjuredFielderLeavesForASubstituteAtHisPosition) {
    CGame& g = *game_;
    CTeam& home = *g.HomeTeam();
    const int slot = 2;
    const int position = home.GameLineup[slot].Position;
    CPlayer* hurt = CGame::SpotPlayer(&home, slot);
    hurt->GameStatus = GAME_STATUS_INJURED;
    g.InjuredPlayer = hurt;
    g.ReplaceInjuredFielder();
    const CPlayer* sub = CGame::SpotPlayer(&home, slot);
    ASSERT_NE(sub, nullptr);
    EXPECT_NE(sub, hurt);
    EXPECT_EQ(home.GameLineup[slot].Position, position);
    EXPECT_EQ(home.GameFielders[position], sub);
    EXPECT_EQ(sub->GameStatus, GAME_STATUS_IN_LINEUP);
    EXPECT_EQ(hurt->GameStatus, GAME_STATUS_INJURED);
}

TEST_F(ComputerManager, InjuredPitcherIsReplacedUnlessTheGameIsOver) {
    CGame& g = *game_;
    CPlayer& starter = HomeStarter();
    starter.GameStatus = GAME_STATUS_INJURED;
    // The third out of the top of the ninth with the home side ahead ends the game.
    g.Inning = 9;
    g.Outs = 3;
    g.HomeRuns = 2;
    g.ReplaceInjuredPitcher();
    EXPECT_EQ(g.Pitcher, &starter);
    // A tie goes on: the pitcher must be replaced.
    g.HomeRuns = 0;
    g.ReplaceInjuredPitcher();
    EXPECT_NE(g.Pitcher, &starter);
    EXPECT_EQ(g.PitchersUsed[SIDE_HOME].size(), 2u);
    EXPECT_FALSE(g.MustChangePitcher[SIDE_HOME]);
    // He comes in between the halves, so he may leave (pinch-hit for, or the
    // game over) before he faces anybody: he is listed all the same, with
    // his line of one appearance and no batter and no out.
    const SplitPitchingLine& line = g.Pitcher->GamePitchingLine;
    EXPECT_EQ(line.Games, 1);
    EXPECT_EQ(line.BattersFaced + line.Innings + line.Thirds, 0);
}

// The ninth, one run ahead, a runner on: the closer's moment. A reliever who
// just came in for a hurt pitcher still pitches to his batter first, unless
// he must leave himself.
TEST_F(ComputerManager, AReliefPitcherFacesABatterBeforeHeIsReplaced) {
    CGame& g = *game_;
    CPlayer& starter = HomeStarter();
    starter.GameStatus = GAME_STATUS_INJURED;
    g.Inning = 9;
    g.HomeRuns = 2;
    g.AwayRuns = 1;
    g.RunnerOnFirst = Runner(45);
    g.ReplaceInjuredPitcher();
    CPlayer* reliever = g.Pitcher;
    ASSERT_NE(reliever, &starter);
    EXPECT_FALSE(g.ShouldChangePitcher(SIDE_HOME));
    reliever->GameStatus = GAME_STATUS_INJURED;
    g.MustChangePitcher[SIDE_HOME] = true;
    EXPECT_TRUE(g.ShouldChangePitcher(SIDE_HOME));
}

// A reliever may throw his pitch limit; the first pitch past it takes him out.
TEST_F(ComputerManager, ARelieverLeavesOnlyPastHisPitchLimit) {
    CGame& g = *game_;
    g.Inning = 3;
    g.ChangePitcher(SIDE_HOME);
    CPlayer& reliever = *g.Pitcher;
    ASSERT_EQ(g.PitchersUsed[SIDE_HOME].size(), 2u);
    g.CloserMode[SIDE_HOME] = false;
    g.LastOutcome = PA_STRIKEOUT;
    reliever.GamePitchingLine.BattersFaced = 1;
    reliever.PitchLimit = 30;
    reliever.PitchesThrown = 30;
    EXPECT_FALSE(g.ShouldChangePitcher(SIDE_HOME));
    reliever.PitchesThrown = 31;
    EXPECT_TRUE(g.ShouldChangePitcher(SIDE_HOME));
}

// A pitcher coming in with a lead of four or more is in a save situation
// when the tying run is on base or at the plate: lead - runners - 2 <= 0.
TEST_F(ComputerManager, ASaveSituationNeedsTheTyingRunOnBaseOrAtThePlate) {
    struct SCase {
        int Lead, Runners;
        bool Save;
    };
    for (const SCase& c : {SCase{3, 0, true}, SCase{4, 2, true}, SCase{5, 2, false}, SCase{5, 3, true},
                           SCase{6, 3, false}, SCase{4, 1, false}}) {
        SCOPED_TRACE(testing::Message() << "lead " << c.Lead << ", " << c.Runners << " on");
        TearDown();
        SetUp();
        CGame& g = *game_;
        g.Inning = 8;
        g.HomeRuns = c.Lead;
        g.AwayRuns = 0;
        CPlayer** bases[] = {&g.RunnerOnFirst, &g.RunnerOnSecond, &g.RunnerOnThird};
        for (int b = 0; b < c.Runners; ++b) *bases[b] = Runner(45 + b);
        const CPlayer* starter = &HomeStarter();
        g.ChangePitcher(SIDE_HOME);
        ASSERT_NE(g.Pitcher, starter);
        EXPECT_EQ(g.Pitcher->InSaveSituation, c.Save ? 1 : 0);
        EXPECT_EQ(g.Pitcher->SeasonPitching.SaveOpportunities, c.Save ? 1 : 0);
    }
}

} // namespace

// The home side of a long extra-inning game: every reliever and bench player
// has been used (removed from the game), only the rotation is left.
class ComputerManagerBenchUsedUp : public ComputerManager {
protected:
    void SetUp() override {
        ComputerManager::SetUp();
        CTeam& home = *game_->HomeTeam();
        for (int id = 1; id <= 25; ++id) {
            CPlayer& p = Player(id);
            const bool pitching = &p == &HomeStarter();
            if (!pitching && IsNotInRotation(home, id) && !IsInGameLineup(id, home))
                p.GameStatus = GAME_STATUS_REMOVED;
        }
        game_->Inning = 12;
    }
};

// A hurt or ejected pitcher must leave even with the bullpen empty: a free
// starter of the rotation takes the mound, else a position player off the
// bench; only with nobody left at all does he stay.
TEST_F(ComputerManagerBenchUsedUp, APitcherWhoMustLeaveIsReplacedFromTheRotationOrTheBench) {
    CGame& g = *game_;
    CTeam& home = *g.HomeTeam();
    CPlayer& starter = HomeStarter();
    g.WorkTeam = &home;
    ASSERT_FALSE(g.IsSubstituteAvailable(POS_PITCHER));

    starter.GameStatus = GAME_STATUS_INJURED;
    starter.InjuredInGame = 1;
    g.ReplaceInjuredPitcher();
    CPlayer* relief = g.Pitcher;
    ASSERT_NE(relief, &starter);
    EXPECT_FALSE(IsNotInRotation(home, relief->PlayerId));
    EXPECT_EQ(relief->GameStatus, GAME_STATUS_IN_LINEUP);
    EXPECT_EQ(home.GameFielders[POS_PITCHER], relief);
    EXPECT_FALSE(g.MustChangePitcher[SIDE_HOME]);

    // The rotation used up too: a position player from the bench pitches.
    for (int id = 1; id <= 12; ++id)
        if (&Player(id) != relief && Player(id).GameStatus == GAME_STATUS_AVAILABLE)
            Player(id).GameStatus = GAME_STATUS_REMOVED;
    CPlayer& bench = Player(25);
    ASSERT_FALSE(IsInGameLineup(25, home));
    bench.GameStatus = GAME_STATUS_AVAILABLE;
    relief->GameStatus = GAME_STATUS_EJECTED;
    g.MustChangePitcher[SIDE_HOME] = true;
    g.ChangePitcher(SIDE_HOME);
    EXPECT_EQ(g.Pitcher, &bench);
    EXPECT_FALSE(IsInGameLineup(relief->PlayerId, home));

    // Nobody left: the hurt pitcher stays, and nobody comes back into the game.
    bench.GameStatus = GAME_STATUS_INJURED;
    bench.InjuredInGame = 1;
    g.MustChangePitcher[SIDE_HOME] = true;
    g.ChangePitcher(SIDE_HOME);
    EXPECT_EQ(g.Pitcher, &bench);
    EXPECT_EQ(g.PitchersUsed[SIDE_HOME].size(), 3u);
}

// A starter of the rotation sent in as a runner and left in right field is
// in the lineup: the rotation fallback of a forced change passes him over
// instead of moving him to the mound while he still holds his batting spot.
TEST_F(ComputerManagerBenchUsedUp, APlayerInTheLineupIsNeverTakenForTheMound) {
    CGame& g = *game_;
    CTeam& home = *g.HomeTeam();
    ASSERT_TRUE(g.UseDH);
    g.WorkTeam = &home;
    const int rightField = FindSlotOfPosition(g, POS_RIGHT_FIELD);
    ASSERT_GE(rightField, 0);
    home.NextStarter = 4;  // the forced change's rotation spot is 2
    const int fielder = home.Rotation[1];
    ASSERT_NE(&Player(fielder), &HomeStarter());
    g.PutPlayerInLineup(rightField, fielder, POS_RIGHT_FIELD, &home, SIDE_HOME);
    ASSERT_EQ(CGame::SpotPlayer(&home, rightField), &Player(fielder));

    CPlayer& starter = HomeStarter();
    starter.GameStatus = GAME_STATUS_EJECTED;
    g.MustChangePitcher[SIDE_HOME] = true;
    g.ChangePitcher(SIDE_HOME);
    ASSERT_NE(g.Pitcher, &starter);
    EXPECT_NE(g.Pitcher, &Player(fielder));
    EXPECT_EQ(home.GameLineup[rightField].PlayerId, fielder);
    EXPECT_EQ(Player(fielder).GameStatus, GAME_STATUS_IN_LINEUP);
}

// With the designated hitter the starting pitcher holds no batting spot; a
// hole in the field at set-up is never filled with him, even when he is the
// only player left who is free.
TEST_F(ComputerManagerBenchUsedUp, TheStartingPitcherIsNeverPutInTheField) {
    CGame& g = *game_;
    CTeam& home = *g.HomeTeam();
    ASSERT_TRUE(g.UseDH);
    g.WorkTeam = &home;
    for (int id = 1; id <= 12; ++id) Player(id).GameStatus = GAME_STATUS_REMOVED;
    HomeStarter().GameStatus = GAME_STATUS_AVAILABLE;  // as before the statuses are marked
    EXPECT_NE(g.ChooseSetupPlayer(POS_RIGHT_FIELD), HomeStarter().PlayerId);
    const int other = HomeStarter().PlayerId == 2 ? 3 : 2;
    Player(other).GameStatus = GAME_STATUS_AVAILABLE;
    EXPECT_EQ(g.ChooseSetupPlayer(POS_RIGHT_FIELD), other);
}
