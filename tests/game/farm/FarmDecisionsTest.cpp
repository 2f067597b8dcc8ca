// Single decisions of a farm game, each set up by hand on a built game:
// pitchers of record, pitch limits, the count, the walk-off single, the
// manager's tactics, pitching changes and substitutions, and a few plays.
#include <gtest/gtest.h>

#include <stdexcept>

#include "../ScriptedDraws.h"
#include "FarmFixture.h"
#include "platform/Random.h"
#include "records/Player.h"
#include "records/Random.h"

namespace {

// Each test gets a freshly built farm game; the assertion in SetUp stops the test before its body
// runs if the game is not playable.
class FarmDecisionsTest : public FarmFixture {
protected:
    void SetUp() override {
        FarmFixture::SetUp();
        game = NewFarmGame();
        ASSERT_TRUE(game->IsPlayable);
    }
    void TearDown() override {
        game.reset();
        FarmFixture::TearDown();
    }
    // Counts n down with a post-decrement, so n = 0 returns the first available non-pitcher and n
    // = 1 the second; available pitchers are skipped, and too few matches throw.
    CPlayer& Bench(int side, int n) {
        // The n-th listed player of the side who is not in the game.
        CTeam& team = *game->Teams[side];
        for (int i = 0; i < team.Players.GetSize(); ++i) {
            CPlayer* p = team.Players[i];
            if (p->GameStatus == GAMESTATUS_AVAILABLE && !p->IsPitcher && n-- == 0) return *p;
        }
        throw std::runtime_error("no bench player");
    }
    // Any pitcher of the side except the one now at the pitcher's position, whatever his game
    // status, counted like Bench: n = 6 returns the seventh.
    CPlayer& Pitcher(int side, int n) {
        CTeam& team = *game->Teams[side];
        for (int i = 0; i < team.Players.GetSize(); ++i) {
            CPlayer* p = team.Players[i];
            if (p->IsPitcher && p != team.GameFielders[POS_PITCHER] && n-- == 0) return *p;
        }
        throw std::runtime_error("no pitcher");
    }
    std::unique_ptr<CMinorLeagueGame> game;
};

// ---- Pitchers of record ----

struct SRecordCase {
    const char* Name;
    int StarterInnings;   // of the home side's starter
    int ReliefInnings;    // of the home side's second and last pitcher (0: none)
    int ReliefHits;
    int ReliefEarnedRuns;
    bool StarterWinning;  // the starter is the pitcher of record
    int StarterWins, ReliefWins, ReliefSaves, StarterCompleteGames;
};

class PitchersOfRecordTest : public FarmDecisionsTest, public ::testing::WithParamInterface<SRecordCase> {};

TEST_P(PitchersOfRecordTest, EndOfGameCredits) {
    const SRecordCase& c = GetParam();
    CMinorLeagueGame& g = *game;
    CPlayer* starter = g.PitchersUsed[1].front();
    starter->GamePitchingLine.Innings = static_cast<std::uint16_t>(c.StarterInnings);
    CPlayer* reliever = nullptr;
    if (c.ReliefInnings > 0) {
        // Appended last to the home side's pitchers used and put at the pitcher's position, so he
        // is the pitcher who finishes the game.
        reliever = &Pitcher(1, 6);
        g.PitchersUsed[1].push_back(reliever);
        g.Teams[1]->GameFielders[POS_PITCHER] = reliever;
        reliever->GamePitchingLine.Innings = static_cast<std::uint16_t>(c.ReliefInnings);
        reliever->GamePitchingLine.Hits = static_cast<std::uint16_t>(c.ReliefHits);
        reliever->GamePitchingLine.EarnedRuns = static_cast<std::uint8_t>(c.ReliefEarnedRuns);
    }
    g.Runs[1] = 3;
    g.Runs[0] = 2;
    // Even with the starter named here, the first case expects the win to go to the reliever, so
    // RecordGameEnd must move it when the starter has four innings rather than five.
    g.WinningPitcher = c.StarterWinning ? starter : reliever;
    g.LosingPitcher = g.PitchersUsed[0].front();
    g.RecordGameEnd();
    const SplitPitchingLine& s = starter->MinorLeaguePitching[0];
    EXPECT_EQ(s.Wins, c.StarterWins) << c.Name;
    EXPECT_EQ(s.CompleteGames, c.StarterCompleteGames) << c.Name;
    if (reliever) {
        EXPECT_EQ(reliever->MinorLeaguePitching[0].Wins, c.ReliefWins) << c.Name;
        EXPECT_EQ(reliever->MinorLeaguePitching[0].Saves, c.ReliefSaves) << c.Name;
    }
    EXPECT_EQ(g.PitchersUsed[0].front()->MinorLeaguePitching[0].Losses, 1) << c.Name;
}

// Fields follow SRecordCase order: starter and relief innings, relief hits and earned runs,
// whether the starter is of record, then the four expected counts.
INSTANTIATE_TEST_SUITE_P(
    Cases, PitchersOfRecordTest,
    ::testing::Values(
        // A starter who leaves in the 5th with a lead that holds gets no win.
        SRecordCase{"starter leaves in the fifth", 4, 5, 4, 0, true, 0, 1, 0, 0},
        SRecordCase{"starter goes five", 5, 4, 5, 0, true, 1, 0, 0, 0},
        // Three effective innings: 1 earned run and 3 hits is a save, 4 hits not.
        SRecordCase{"three innings three hits", 6, 3, 3, 1, true, 1, 0, 1, 0},
        SRecordCase{"three innings four hits", 6, 3, 4, 1, true, 1, 0, 0, 0},
        SRecordCase{"three innings two earned runs", 6, 3, 2, 2, true, 1, 0, 0, 0},
        SRecordCase{"complete game", 9, 0, 0, 0, true, 1, 0, 0, 1}),
    [](const auto& info) {
        // gtest accepts only letters, digits and underscores in parameter names, so the case
        // name's spaces become underscores.
        std::string n = info.param.Name;
        for (char& ch : n)
            if (ch == ' ') ch = '_';
        return n;
    });

TEST_F(FarmDecisionsTest, LosingCompleteGameAndShutoutNeedsNoRunAtAll) {
    CMinorLeagueGame& g = *game;
    CPlayer* away = g.PitchersUsed[0].front();
    CPlayer* home = g.PitchersUsed[1].front();
    away->GamePitchingLine.Runs = 1;  // unearned, still no shutout
    // One home run against none: the home starter's complete game is a shutout, while the away
    // starter's complete game, with its unearned run, is not.
    g.Runs[1] = 1;
    g.WinningPitcher = home;
    g.LosingPitcher = away;
    g.RecordGameEnd();
    EXPECT_EQ(away->MinorLeaguePitching[0].CompleteGames, 1);
    EXPECT_EQ(away->MinorLeaguePitching[0].Shutouts, 0);
    EXPECT_EQ(home->MinorLeaguePitching[0].Shutouts, 1);
}

TEST_F(FarmDecisionsTest, TheLeadFollowsTheRunThatBrokeTheTieAndATieClearsIt) {
    CMinorLeagueGame& g = *game;
    CPlayer* first = g.PitchersUsed[1].front();
    CPlayer& second = Pitcher(1, 7);
    // Away side (batting) two runs down scores three: the third run is charged to `second`.
    g.Runs[1] = 2;
    // Home ahead 2-0 reads as lead state 1; once the away side leads the expectations read 0.
    g.UpdatePitchersOfRecord();
    ASSERT_EQ(g.LeadState, 1);
    CPlayer* runners[3] = {g.PlayerInSlot(0, 0), g.PlayerInSlot(0, 1), g.PlayerInSlot(0, 2)};
    runners[0]->ResponsiblePitcher = first;
    runners[1]->ResponsiblePitcher = first;
    runners[2]->ResponsiblePitcher = &second;
    // The post-increment appends each runner; credited in order, the first two tie it at 2-2 and
    // the third breaks the tie, so that runner's responsible pitcher takes the loss and the away
    // side's current pitcher the win.
    for (CPlayer* r : runners) g.ScoredRuns[static_cast<std::size_t>(g.ScoredCount++)] = r;
    g.CreditRuns(false);
    g.UpdatePitchersOfRecord();
    EXPECT_EQ(g.LeadState, 0);
    EXPECT_EQ(g.LosingPitcher, &second);
    EXPECT_EQ(g.WinningPitcher, g.Teams[0]->GameFielders[POS_PITCHER]);
    // With the counters zeroed, the home score is set to 3 to tie the game, and a tie must leave
    // neither pitcher of record.
    g.ScoredCount = g.CreditedCount = 0;
    g.Runs[1] = 3;
    g.UpdatePitchersOfRecord();
    EXPECT_EQ(g.WinningPitcher, nullptr);
    EXPECT_EQ(g.LosingPitcher, nullptr);
}

// ---- Pitch limits ----

struct SLimitCase {
    const char* Name;
    // 1, 2 and 3 in the cases, which their names call starter, reliever and closer.
    int Role;
    // Copied into both durations; 6, by its case name out of range, yields exactly 15.
    int Duration;
    int Days[5];  // pitches, oldest first; [4] yesterday
    int Low, High;
};

class PitchLimitTest : public FarmDecisionsTest, public ::testing::WithParamInterface<SLimitCase> {};

TEST_P(PitchLimitTest, LimitFromDurationAndRecentWork) {
    const SLimitCase& c = GetParam();
    CPlayer p;
    p.IsPitcher = 1;
    p.PitcherRole = static_cast<std::uint8_t>(c.Role);
    p.DurationAsStarter = p.DurationAsReliever = static_cast<std::uint8_t>(c.Duration);
    for (int d = 0; d < 5; ++d) p.PitchesLast5Days[d] = static_cast<std::uint8_t>(c.Days[d]);
    // 300 rounds cover the random (1..10) term; the limit is reset to 0 each round so every call
    // starts from the same player state.
    for (int i = 0; i < 300; ++i) {
        game->SetPitchLimit(p);
        EXPECT_GE(p.PitchLimit, c.Low) << c.Name;
        EXPECT_LE(p.PitchLimit, c.High) << c.Name;
        p.PitchLimit = 0;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PitchLimitTest,
    ::testing::Values(
        // Fresh 96..105; rested 180 - 55 + (1..10) - 5 - 60 (the 25 two days ago).
        SLimitCase{"starter two after thirty and twenty five", 1, 2, {9, 30, 0, 25, 0}, 61, 70},
        // Rested 60 - 60 + (1..10) - 5 is at most 5; 0 or less gives 15.
        SLimitCase{"reliever one after sixty yesterday", 2, 1, {0, 0, 0, 0, 60}, 1, 15},
        SLimitCase{"rested starter five", 1, 5, {0, 0, 0, 0, 0}, 126, 135},
        SLimitCase{"rested closer zero", 3, 0, {0, 0, 0, 0, 0}, 66, 75},
        SLimitCase{"duration out of range", 1, 6, {0, 0, 0, 0, 0}, 15, 15}),
    [](const auto& info) {
        std::string n = info.param.Name;
        for (char& ch : n)
            if (ch == ' ') ch = '_';
        return n;
    });

// By the second case's formula, draws 1..5 give -4..0 and so 15, and draws 6..10 give 1..5; in 200
// rounds 15 should appear at least once.
TEST_F(FarmDecisionsTest, ReliefAfterSixtyYesterdayGetsFifteenOrTheRestedFew) {
    CPlayer p;
    p.IsPitcher = 1;
    p.PitcherRole = 2;
    p.DurationAsReliever = 1;
    p.PitchesLast5Days[4] = 60;
    bool fifteen = false;
    for (int i = 0; i < 200; ++i) {
        game->SetPitchLimit(p);
        EXPECT_TRUE(p.PitchLimit == 15 || p.PitchLimit <= 5);
        fifteen = fifteen || p.PitchLimit == 15;
    }
    EXPECT_TRUE(fifteen);
}

// ---- The count and the model ----

TEST_F(FarmDecisionsTest, WalksComeOnBallFourAndStrikeoutsOnStrikeThree) {
    // The count is the one before the deciding pitch: 3 balls before ball four, 2 strikes before
    // strike three, and a ball in play never at 3-0 for an average hitter; 2000 rounds cover the
    // random counts.
    for (int i = 0; i < 2000; ++i) {
        game->DrawFinalCount(PA_WALK);
        EXPECT_EQ(game->Balls, 3);
        game->DrawFinalCount(PA_STRIKEOUT);
        EXPECT_EQ(game->Strikes, 2);
        game->DrawFinalCount(PA_BALL_IN_PLAY);
        EXPECT_FALSE(game->Balls == 3 && game->Strikes == 0) << "average power: no 3-0 count";
        EXPECT_LE(game->Balls, 3);
        EXPECT_LE(game->Strikes, 2);
    }
}

// Home side at bat in the ninth, level as built; the runner goes back on second each round so
// every draw sees him there. No double or triple may appear in 4000 draws and singles must be
// common, while in the eighth doubles come back.
TEST_F(FarmDecisionsTest, BottomOfTheNinthTiedWithARunnerOnSecondADoubleBecomesASingle) {
    CMinorLeagueGame& g = *game;
    g.Inning = 9;
    g.BattingSide = 1;
    g.FieldingSide = 0;
    g.CurrentPitcher = g.Teams[0]->GameFielders[POS_PITCHER];
    g.Batter = g.PlayerInSlot(1, 3);
    int doubles = 0, singles = 0;
    for (int i = 0; i < 4000; ++i) {
        g.RunnerOnSecond = g.PlayerInSlot(1, 1);
        const int o = g.DrawPlateAppearanceOutcome();
        doubles += o == PA_DOUBLE || o == PA_TRIPLE;
        singles += o == PA_SINGLE;
    }
    EXPECT_EQ(doubles, 0);
    EXPECT_GT(singles, 600);
    // Not in the 8th: doubles come as usual.
    g.Inning = 8;
    for (int i = 0; i < 4000; ++i) doubles += g.DrawPlateAppearanceOutcome() == PA_DOUBLE;
    EXPECT_GT(doubles, 50);
}

// ---- Tactics and plays ----

TEST_F(FarmDecisionsTest, TwoStrikesAlwaysSwingAway) {
    // A runner on first with stealing ability 5 makes other tactics possible, as the one-strike
    // loop shows; with two strikes all 500 choices must be swing away.
    CMinorLeagueGame& g = *game;
    g.RunnerOnFirst = g.PlayerInSlot(0, 8);
    g.RunnerOnFirst->StealingAbility = 5;
    g.Strikes = 2;
    for (int i = 0; i < 500; ++i) {
        g.ChooseOffensiveTactic();
        EXPECT_EQ(g.OffensiveTactic, TACTIC_SWING_AWAY);
    }
    g.Strikes = 1;
    bool other = false;
    for (int i = 0; i < 500 && !other; ++i) {
        g.ChooseOffensiveTactic();
        other = g.OffensiveTactic != TACTIC_SWING_AWAY;
    }
    EXPECT_TRUE(other);
}

TEST_F(FarmDecisionsTest, CaughtStealingForTheThirdOutLeavesTheBatterToLeadOff) {
    CMinorLeagueGame& g = *game;
    CPlayer* batter = g.Batter;
    CPlayer* runner = g.PlayerInSlot(0, 8);
    // A slow runner with no stealing ability against a strong, sure-handed catcher makes a caught
    // steal likely; the loop stops at the first one, so the count must be exactly one.
    runner->Speed = 5;
    runner->StealingAbility = 0;
    CPlayer* catcher = g.GetFielder(POS_CATCHER);
    catcher->CatcherArm = 5;
    catcher->FieldingPct[POS_CATCHER] = 1.0;
    int caught = 0;
    for (int i = 0; i < 200 && caught == 0; ++i) {
        g.Outs = 2;
        g.StealTried = false;
        g.RunnerOnFirst = runner;
        g.RunnerOnSecond = nullptr;
        g.OffensiveTactic = TACTIC_STEAL_SECOND;
        if (g.PlayStealSecond() && g.Outs == 3) ++caught;
    }
    ASSERT_EQ(caught, 1);
    // The third out came on the bases, so the batter keeps his turn: the home side bats next with
    // the away index unmoved, and after its three outs the same batter is up.
    EXPECT_TRUE(g.KeepBatter);
    g.EndPlateAppearance();
    EXPECT_EQ(g.BattingSide, 1);
    EXPECT_EQ(g.BatterIndex[0], 0) << "the away side's batter stays due";
    g.Outs = 3;
    g.EndPlateAppearance();
    EXPECT_EQ(g.BattingSide, 0);
    EXPECT_EQ(g.Batter, batter);
}

TEST_F(FarmDecisionsTest, ASuccessfulSqueezeWithRunnersOnSecondAndThirdScoresBothWithoutRbi) {
    CMinorLeagueGame& g = *game;
    CPlayer* batter = g.Batter;
    int squeezes = 0;
    // A squeeze is recognised by a new hit for the batter; each round resets score, outs, count,
    // bases and run counters, and the loop ends at the first success.
    for (int i = 0; i < 400 && squeezes == 0; ++i) {
        g.Runs[0] = g.Runs[1] = 0;
        g.Outs = 0;
        g.Balls = g.Strikes = 0;
        g.RunnerOnFirst = nullptr;
        g.RunnerOnSecond = g.PlayerInSlot(0, 7);
        g.RunnerOnThird = g.PlayerInSlot(0, 8);
        g.ScoredCount = g.CreditedCount = 0;
        const int hits = batter->MinorLeagueBatting[0].Hits;
        g.OffensiveTactic = TACTIC_SQUEEZE;
        g.PlayBunt(2);
        if (batter->MinorLeagueBatting[0].Hits > hits) {
            ++squeezes;
            EXPECT_EQ(g.Runs[0], 2);
            EXPECT_EQ(g.RunnerOnFirst, batter);
            EXPECT_EQ(g.RunnerOnThird, nullptr);
            EXPECT_EQ(batter->MinorLeagueBatting[0].RunsBattedIn, 0);
        }
    }
    EXPECT_EQ(squeezes, 1);
}

// ---- Pitching changes ----

TEST_F(FarmDecisionsTest, AStarterWithoutAHitAllowedIsNeverTakenOut) {
    CMinorLeagueGame& g = *game;
    CPlayer* starter = g.CurrentPitcher;
    // With 200 pitches and nine runs but no hit, no change is wanted in any inning tried, extra
    // innings too; one hit with light work then brings a change in the tenth.
    starter->PitchesThrown = 200;
    starter->GamePitchingLine.Runs = 9;
    for (int inning : {5, 9, 10, 15}) {
        g.Inning = inning;
        EXPECT_FALSE(g.WantsPitchingChange(1)) << inning;
    }
    starter->GamePitchingLine.Hits = 1;
    starter->PitchesThrown = 10;
    starter->GamePitchingLine.Runs = 0;
    g.Inning = 10;
    EXPECT_TRUE(g.WantsPitchingChange(1));
}

// Lead is the home side's score with the away side at 0; Runners fills the bases from first
// upward.
struct SSaveCase {
    int Lead;
    int Runners;
    bool Candidate;
};

class SaveCandidateTest : public FarmDecisionsTest, public ::testing::WithParamInterface<SSaveCase> {};

// The home side changes pitchers in the seventh. A three-run lead makes a save candidate with the
// bases empty but four does not; with the bases full five does and six does not; no lead never
// does.
TEST_P(SaveCandidateTest, ARelieverEnteringWithALead) {
    const SSaveCase& c = GetParam();
    CMinorLeagueGame& g = *game;
    g.Inning = 7;
    g.Runs[1] = c.Lead;
    CPlayer* on[3] = {g.PlayerInSlot(0, 0), g.PlayerInSlot(0, 1), g.PlayerInSlot(0, 2)};
    g.RunnerOnFirst = c.Runners >= 1 ? on[0] : nullptr;
    g.RunnerOnSecond = c.Runners >= 2 ? on[1] : nullptr;
    g.RunnerOnThird = c.Runners >= 3 ? on[2] : nullptr;
    CPlayer* old = g.CurrentPitcher;
    g.ChangePitcher(1);
    ASSERT_NE(g.CurrentPitcher, old);
    EXPECT_EQ(g.CurrentPitcher->SaveCandidate != 0, c.Candidate) << "lead " << c.Lead << " runners " << c.Runners;
    EXPECT_EQ(g.PitchersUsed[1].size(), 2u);
    EXPECT_EQ(old->GameStatus, GAMESTATUS_REMOVED);
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveCandidateTest,
                         ::testing::Values(SSaveCase{5, 3, true}, SSaveCase{6, 3, false}, SSaveCase{3, 0, true},
                                           SSaveCase{4, 0, false}, SSaveCase{0, 3, false}));

// ---- Pinch hitters and runners ----

TEST_F(FarmDecisionsTest, APinchRunnerOnlyWhenABenchPlayerIsFaster) {
    // Ninth inning, away side batting, a speed-2 runner on second. With every available player
    // also at 2 nobody runs for him; one bench player at 4 goes in as pinch runner, the runner
    // leaves the game, and the new man is not run for in turn.
    CMinorLeagueGame& g = *game;
    g.Inning = 9;
    g.BattingSide = 0;
    CPlayer* runner = g.PlayerInSlot(0, 4);
    g.RunnerOnSecond = runner;
    runner->Speed = 2;
    CTeam& team = *g.Teams[0];
    for (int i = 0; i < team.Players.GetSize(); ++i)
        if (team.Players[i]->GameStatus == GAMESTATUS_AVAILABLE) team.Players[i]->Speed = 2;
    g.PinchRun(0);
    EXPECT_EQ(g.RunnerOnSecond, runner) << "nobody faster on the bench";
    CPlayer& fast = Bench(0, 0);
    fast.Speed = 4;
    ASSERT_TRUE(g.WantsPinchRunner(0));
    g.PinchRun(0);
    EXPECT_EQ(g.RunnerOnSecond, &fast);
    EXPECT_EQ(fast.GamePosition, POS_PINCH_RUNNER);
    EXPECT_EQ(runner->GameStatus, GAMESTATUS_REMOVED);
    EXPECT_FALSE(g.WantsPinchRunner(0)) << "a pinch runner is not run for";
}

// Ninth inning, the away side a run down with a runner on first; a bench player with high batting
// values is sent up, and once he bats even a 9000 bench player is not sent up for him.
TEST_F(FarmDecisionsTest, APinchHitterIsNeverPinchHitFor) {
    CMinorLeagueGame& g = *game;
    g.Inning = 9;
    g.Runs[1] = 1;
    g.RunnerOnFirst = g.PlayerInSlot(0, 8);
    CPlayer& star = Bench(0, 0);
    star.BattingValueVsRight = star.BattingValueVsLeft = 2000;
    // The manager pinch-hits only with somebody left for the batter's position.
    star.FieldingRange[g.Batter->GamePosition] = 3;
    ASSERT_TRUE(g.WantsPinchHitter(0));
    g.PinchHit(0);
    EXPECT_EQ(g.Batter, &star);
    EXPECT_EQ(g.Teams[0]->GameLineup[0].Position, POS_PINCH_HITTER);
    CPlayer& better = Bench(0, 0);
    better.BattingValueVsRight = better.BattingValueVsLeft = 9000;
    EXPECT_FALSE(g.WantsPinchHitter(0));
}

// Slot 0 gets a pinch hitter and slot 5, whose player is on first, a pinch runner, leaving the
// lineup incomplete; after the third out the away side takes the field, and each position from
// catcher to DH must be held once, by the player the fielder array shows there.
TEST_F(FarmDecisionsTest, TakingTheFieldRepairsTheDefenceOfPinchHittersAndRunners) {
    CMinorLeagueGame& g = *game;
    // Two pinch men for the away side, which then takes the field.
    g.RunnerOnFirst = g.PlayerInSlot(0, 5);
    g.PutPlayerInLineup(0, &Bench(0, 0), POS_PINCH_HITTER, 0);
    g.PutPlayerInLineup(5, &Bench(0, 0), POS_PINCH_RUNNER, 0);
    EXPECT_FALSE(IsLineupComplete(*g.Teams[0], true));
    g.Outs = 3;
    g.EndPlateAppearance();
    ASSERT_EQ(g.FieldingSide, 0);
    EXPECT_TRUE(IsLineupComplete(*g.Teams[0], true));
    bool held[POS_DH + 1] = {};
    for (const CLineupSpot& s : g.Teams[0]->GameLineup) {
        ASSERT_GE(s.Position, POS_CATCHER);
        ASSERT_LE(s.Position, POS_DH);
        EXPECT_FALSE(held[s.Position]);
        held[s.Position] = true;
        EXPECT_EQ(g.Teams[0]->GameFielders[s.Position]->PlayerId, s.PlayerId);
    }
}

} // namespace

namespace {

// Inning 150 lies past the last row: its run is booked there and still counts in the total, as
// LineScoreRow maps 79 to itself and 80 down to 79.
TEST_F(FarmDecisionsTest, InningsPastTheLineScoreAreBookedOnItsLastRow) {
    CMinorLeagueGame& g = *game;
    g.Inning = 150;
    g.ScoredRuns[0] = g.PlayerInSlot(0, 0);
    g.ScoredCount = 1;
    g.CreditRuns(true);
    EXPECT_EQ(g.RunsByInning[kFarmLineScoreRows - 1][0], 1);
    EXPECT_EQ(g.Runs[0], 1);
    EXPECT_EQ(CMinorLeagueGame::LineScoreRow(79), 79);
    EXPECT_EQ(CMinorLeagueGame::LineScoreRow(80), 79);
}

} // namespace

// ---- The single's table ----

namespace {

// A single through the infield (RandomInt(100) below 55) goes to the spot of
// g = RandomInt(100): below 5, to 44, to 74, to 94, above, from the line on
// the batter's side (1, 3, 5, 7, 9 for a right-handed batter, 9 .. 1 for a
// left-handed one). Each spot draws its fielder as it must.
struct SSpotCase {
    bool BatsRight;
    int Draw;  // the draw of the spot's band
    int Spot;
};

// The away side at bat, its fourth batter up with the case's hand.
class FarmHitSpotTest : public FarmDecisionsTest, public ::testing::WithParamInterface<SSpotCase> {
protected:
    // Sets the away side batting with its fourth batter, the case's hand and a normal defence, and
    // empties any leftover scripted draws before the test queues its own.
    CMinorLeagueGame& AwayBatterUp() {
        CMinorLeagueGame& g = *game;
        g.BattingSide = 0;
        g.FieldingSide = 1;
        g.Batter = g.PlayerInSlot(0, 3);
        g.BatsFromRight = GetParam().BatsRight;
        g.DefensiveAlignment = TACTIC_NORMAL_DEFENSE;
        plat::ClearScriptedDraws();
        return g;
    }
};

class FarmSingleTest : public FarmHitSpotTest {};

// Each pair scripts one draw, its bound then the value returned: first the through-the-infield
// draw, then the band. Worked: a right-handed batter drawing 44 falls in the to-44 band, spot 3; a
// left-handed one drawing 4 falls in the first band, spot 9.
TEST_P(FarmSingleTest, ThroughTheInfieldToTheSpotOfItsBand) {
    const SSpotCase& c = GetParam();
    CMinorLeagueGame& g = AwayBatterUp();
    ScriptRandomInts({{100, 1}, {100, c.Draw}});
    // Spots 3 and 7 take one more draw from 100 here and spot 5 one from 2; spots 1 and 9 take
    // theirs from 2 after the fielding draws.
    if (c.Spot == 3 || c.Spot == 7) ScriptRandomInts({{100, 1}});
    if (c.Spot == 5) ScriptRandomInts({{2, 1}});
    ScriptRandomInts({{500, 500}, {200, 200}, {4, 1}});  // not caught, no infield hit
    if (c.Spot == 1 || c.Spot == 9) ScriptRandomInts({{2, 2}});
    g.PlaySingle();
    EXPECT_EQ(g.GroundSpot, c.Spot);
    EXPECT_EQ(g.RunnerOnFirst, g.Batter);
    // No draw may be left, so a spot that takes fewer draws than scripted fails here; the queue is
    // then emptied so nothing spills into the next case.
    EXPECT_EQ(plat::ScriptedDrawsLeft(), 0u);
    plat::ClearScriptedDraws();
}

INSTANTIATE_TEST_SUITE_P(
    Bands, FarmSingleTest,
    ::testing::Values(SSpotCase{true, 4, 1}, SSpotCase{true, 5, 3}, SSpotCase{true, 44, 3}, SSpotCase{true, 45, 5},
                      SSpotCase{true, 74, 5}, SSpotCase{true, 75, 7}, SSpotCase{true, 94, 7}, SSpotCase{true, 95, 9},
                      SSpotCase{false, 4, 9}, SSpotCase{false, 45, 5}, SSpotCase{false, 95, 1}));

// A double in the air (RandomInt(100) below 70) goes to the spot of
// a = RandomInt(100): below 30, to 64, 74, 79, 84, 91, 96, above; for a
// right-handed batter the spots 1, 8, 9, 3, 7, 4, 2, 6, for a left-handed
// one 7, 9, 8, 5, 1, 4, 6, 2.
class FarmDoubleTest : public FarmHitSpotTest {};

// Only the air and band draws are scripted, so no leftover check follows. Worked: a left-handed
// batter drawing 80 falls in the fifth band, to 84, whose spot for him is 1.
TEST_P(FarmDoubleTest, InTheAirToTheSpotOfItsBand) {
    const SSpotCase& c = GetParam();
    CMinorLeagueGame& g = AwayBatterUp();
    ScriptRandomInts({{100, 1}, {100, c.Draw}});  // the rest of the play draws as it comes
    g.PlayDouble();
    EXPECT_EQ(g.AirSpot, c.Spot);
    plat::ClearScriptedDraws();
}

INSTANTIATE_TEST_SUITE_P(
    Bands, FarmDoubleTest,
    ::testing::Values(SSpotCase{true, 29, 1}, SSpotCase{true, 30, 8}, SSpotCase{true, 64, 8}, SSpotCase{true, 65, 9},
                      SSpotCase{true, 74, 9}, SSpotCase{true, 75, 3}, SSpotCase{true, 79, 3}, SSpotCase{true, 80, 7},
                      SSpotCase{true, 84, 7}, SSpotCase{true, 85, 4}, SSpotCase{true, 91, 4}, SSpotCase{true, 92, 2},
                      SSpotCase{true, 96, 2}, SSpotCase{true, 97, 6}, SSpotCase{false, 29, 7}, SSpotCase{false, 80, 1},
                      SSpotCase{false, 97, 2}));

} // namespace
