// Steals, the hit and run, the plays that happen to the defense, and bunts,
// each set up on a fresh game and driven by scripted draws.
#include <gtest/gtest.h>

#include <vector>

#include "PostGameFixture.h"
#include "ScriptedDraws.h"
#include "game/EventCodes.h"
#include "platform/Random.h"

namespace {

class PrePitchPlays : public StartedGameFixture {
protected:
    void SetUp() override {
        StartedGameFixture::SetUp();
        game_->PitchingTactic = TACTIC_PITCH;
        game_->DefensiveAlignment = TACTIC_NORMAL_DEFENSE;
        game_->OffensiveTactic = TACTIC_SWING_AWAY;
    }
    bool Reported(int code) const { return std::find(events_.begin(), events_.end(), code) != events_.end(); }
};

TEST_F(PrePitchPlays, StealPitchAndPitchOut) {
    CGame& g = *game_;
    g.RunnerOnFirst = Runner(45);
    g.OffensiveTactic = TACTIC_STEAL_SECOND;
    g.Balls = 3;
    const int pitches = g.Pitcher->PitchesThrown;
    // Covering fielder (batter bats right: no draw), pitch 90 (a ball unless three
    // balls), jump 1 (goes), clean throw, steal draw 1: safe.
    ScriptRandomInts({{100, 90}, {100, 1}, {100, 1}, {100, 1}});
    EXPECT_TRUE(g.StealSecond());
    EXPECT_EQ(g.RunnerOnSecond, &Player(45));
    EXPECT_EQ(g.RunnerOnFirst, nullptr);
    EXPECT_TRUE(Reported(281000));
    EXPECT_EQ(g.Balls, 3);
    EXPECT_EQ(g.Strikes, 1);  // with three balls the steal pitch is a strike
    EXPECT_EQ(Player(45).GameBattingLine.StolenBases, 1);
    EXPECT_EQ(g.Pitcher->PitchesThrown, pitches + 1);

    // Against a pitch out no pitch is counted.
    g.RunnerOnFirst = Runner(46);
    g.RunnerOnSecond = nullptr;
    g.Balls = g.Strikes = 0;
    g.PitchingTactic = TACTIC_PITCH_OUT;
    ScriptRandomInts({{100, 90}, {100, 1}, {100, 1}, {100, 100}});
    EXPECT_TRUE(g.StealSecond());
    EXPECT_EQ(g.Balls + g.Strikes, 0);
    EXPECT_EQ(g.Pitcher->PitchesThrown, pitches + 1);
}

TEST_F(PrePitchPlays, ComputerRunnerWithoutAJumpCostsAPitchOnly) {
    CGame& g = *game_;
    g.RunnerOnFirst = Runner(45);
    ScriptRandomInts({{100, 90}, {100, 100}});  // a ball, no jump
    EXPECT_FALSE(g.StealSecond());
    EXPECT_TRUE(g.StealDecided);
    EXPECT_EQ(g.Balls, 1);
    EXPECT_EQ(g.RunnerOnFirst, &Player(45));
    EXPECT_TRUE(events_.empty());
}

TEST_F(PrePitchPlays, CaughtStealingForTheThirdOut) {
    CGame& g = *game_;
    g.Outs = 2;
    g.RunnerOnFirst = Runner(45);
    ScriptRandomInts({{100, 10}, {100, 1}, {100, 1}, {100, 100}});
    EXPECT_TRUE(g.StealSecond());
    EXPECT_TRUE(Reported(282000));
    EXPECT_EQ(g.Outs, 3);
    EXPECT_TRUE(g.EndWithoutPlateAppearance);
    EXPECT_EQ(g.RunnerOnFirst, nullptr);
    EXPECT_EQ(g.RunnerOnSecond, nullptr);
    EXPECT_EQ(Player(45).GameBattingLine.CaughtStealing, 1);
    EXPECT_EQ(g.Pitcher->GamePitchingLine.Thirds, 1);
    EXPECT_EQ(g.FieldingTeam()->GameFielders[POS_CATCHER]->FieldingByPosition[POS_CATCHER].RunnersThrownOut, 1);
}

TEST_F(PrePitchPlays, FailedDoubleStealStillMovesTheTrailingRunner) {
    CGame& g = *game_;
    g.RunnerOnFirst = Runner(45);
    g.RunnerOnSecond = Runner(46);
    // Pitch, clean throw (6 or more), steal draw 100: caught.
    ScriptRandomInts({{100, 10}, {150, 1}, {100, 50}, {100, 100}});
    EXPECT_TRUE(g.StealThird(true));
    EXPECT_TRUE(Reported(302010));
    EXPECT_EQ(g.Outs, 1);
    EXPECT_EQ(g.RunnerOnSecond, &Player(45));
    EXPECT_EQ(g.RunnerOnFirst, nullptr);
    EXPECT_EQ(g.RunnerOnThird, nullptr);
}

TEST_F(PrePitchPlays, ThrowAwayOnTheStealOfThirdScoresAnUnearnedRun) {
    CGame& g = *game_;
    g.RunnerOnSecond = Runner(46);
    ScriptRandomInts({{100, 10}, {150, 1}, {100, 3}});
    EXPECT_TRUE(g.StealThird(false));
    EXPECT_TRUE(Reported(301001));
    EXPECT_EQ(g.AwayRuns, 1);
    EXPECT_EQ(g.HomeErrors, 1);
    EXPECT_EQ(g.Pitcher->GamePitchingLine.Runs, 1);
    EXPECT_EQ(g.Pitcher->GamePitchingLine.EarnedRuns, 0);
    EXPECT_EQ(Player(46).GameBattingLine.Runs, 1);
}

TEST_F(PrePitchPlays, NoPlayAgainstTheDefenseWithThreeBallsOrEmptyBases) {
    CGame& g = *game_;
    const auto draws = plat::RandomDrawCount();
    for (int kind = 0; kind < 3; ++kind) EXPECT_FALSE(g.TryComputerPrePitchPlay(kind));
    g.RunnerOnFirst = Runner(45);
    g.Balls = 3;
    for (int kind = 0; kind < 3; ++kind) EXPECT_FALSE(g.TryComputerPrePitchPlay(kind));
    EXPECT_EQ(plat::RandomDrawCount(), draws);
}

TEST_F(PrePitchPlays, WildPitchMovesEveryRunner) {
    CGame& g = *game_;
    g.RunnerOnFirst = Runner(45);
    g.RunnerOnThird = Runner(46);
    g.Pitcher->PitchingRatesVsLeft.WildPitches = 20;
    g.Pitcher->PitchingRatesVsRight.WildPitches = 20;
    // The wild pitch draw, then the count: a plain ball in play count of 1-1.
    ScriptRandomInts({{500, 1}, {100, 10}, {4, 2}, {3, 2}});
    ASSERT_TRUE(g.TryComputerPrePitchPlay(0));
    EXPECT_TRUE(Reported(370000));
    EXPECT_EQ(g.RunnerOnSecond, &Player(45));
    EXPECT_EQ(g.RunnerOnThird, nullptr);
    EXPECT_EQ(g.AwayRuns, 1);
    EXPECT_EQ(g.Balls, 2);
    EXPECT_EQ(g.Pitcher->GamePitchingLine.WildPitches, 1);
}

// A squeeze that puts the side ahead: the run counts, the runner from
// second stops at third, and the pitcher charged with the run loses it.
TEST_F(PrePitchPlays, SqueezeThatTakesTheLead) {
    CGame& g = *game_;
    g.Inning = 5;
    g.AwayRuns = g.HomeRuns = 2;
    g.RunnerOnThird = Runner(45);
    g.RunnerOnSecond = Runner(46);
    g.OffensiveTactic = TACTIC_SQUEEZE;
    // Count 0-0 made up, fielder: third base, e 70 (between the missed 51 and the score 82).
    ScriptRandomInts({{2, 1}, {2, 1}, {100, 50}, {100, 70}});
    ASSERT_TRUE(g.Bunt(2));
    EXPECT_TRUE(Reported(350000));
    EXPECT_EQ(g.AwayRuns, 3);
    EXPECT_EQ(g.AwayHits, 1);
    EXPECT_EQ(g.RunnerOnThird, &Player(46));
    EXPECT_EQ(g.RunnerOnFirst, g.Batter);
    ASSERT_EQ(g.ScoredRunners.size(), 1u);
    g.TrackLeadChanges();
    EXPECT_EQ(g.LosingPitcher, Player(45).ResponsiblePitcher);
    EXPECT_EQ(g.WinningPitcher, g.AwayTeam()->GameFielders[POS_PITCHER]);
}

TEST_F(PrePitchPlays, BuntHitScoresTheRunnerFromThird) {
    CGame& g = *game_;
    g.Outs = 2;
    g.RunnerOnFirst = Runner(44);
    g.RunnerOnSecond = Runner(45);
    g.RunnerOnThird = Runner(46);
    g.Balls = 1;  // no made-up count
    // Fielder: pitcher (20..39), e 1, no foul: safe.
    ScriptRandomInts({{100, 30}, {100, 1}, {100, 1}});
    ASSERT_TRUE(g.Bunt(1));
    EXPECT_TRUE(Reported(340000));
    EXPECT_EQ(g.AwayRuns, 1);
    EXPECT_EQ(g.RunsByInning[1][SIDE_AWAY], 1);
    EXPECT_EQ(g.Batter->GameBattingLine.RunsBattedIn, 1);
    EXPECT_EQ(g.RunnerOnThird, &Player(45));
    EXPECT_EQ(g.RunnerOnFirst, g.Batter);
}

TEST_F(PrePitchPlays, SacrificeWithRunnersOnFirstAndThird) {
    CGame& g = *game_;
    g.RunnerOnFirst = Runner(45);
    g.RunnerOnThird = Runner(46);
    g.Balls = 1;
    // Fielder: pitcher (20..59), f 40: the bunt is down; no foul (draw 1); the
    // batter is out (f not below twice his speed); the covering fielder's coin.
    ScriptRandomInts({{100, 30}, {100, 40}, {100, 1}, {2, 2}});
    ASSERT_TRUE(g.Bunt(0));
    EXPECT_TRUE(Reported(320000));
    EXPECT_EQ(g.RunnerOnSecond, &Player(45));
    EXPECT_EQ(g.RunnerOnThird, &Player(46));
    EXPECT_EQ(g.Outs, 1);
    EXPECT_EQ(g.Batter->GameBattingLine.SacrificeHits, 1);
    EXPECT_EQ(g.Batter->GameBattingLine.AtBats, 0);
    EXPECT_EQ(g.Batter->GameBattingLine.PlateAppearances, 1);
    EXPECT_EQ(g.AwayRuns, 0);
}

TEST_F(PrePitchPlays, TwoStrikeBuntFoulIsAStrikeoutNeverAFoul) {
    CGame& g = *game_;
    g.RunnerOnFirst = Runner(45);
    g.Strikes = 2;
    ScriptRandomInts({{100, 100}});
    ASSERT_TRUE(g.Bunt(0));
    EXPECT_TRUE(Reported(720000));
    EXPECT_EQ(g.Outs, 1);
    EXPECT_EQ(g.Batter->GameBattingLine.Strikeouts, 1);
    EXPECT_FALSE(g.PlayEndedStep);
}

TEST_F(PrePitchPlays, MissedSqueezeKeepsTheBatterUp) {
    CGame& g = *game_;
    g.RunnerOnThird = Runner(46);
    g.Balls = 1;
    ScriptRandomInts({{100, 50}, {100, 10}});
    ASSERT_TRUE(g.Bunt(2));
    EXPECT_TRUE(Reported(350002));
    EXPECT_EQ(g.Outs, 1);
    EXPECT_EQ(g.Strikes, 1);
    EXPECT_TRUE(g.PlayEndedStep);
    EXPECT_EQ(g.Batter->GameBattingLine.PlateAppearances, 0);
    // With nobody on third there is nothing to squeeze: the plate appearance goes on.
    EXPECT_FALSE(g.Bunt(2));
}

} // namespace
