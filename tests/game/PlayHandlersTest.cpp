// Whole plays through ApplyOutcome with scripted draws: the draws come in
// the order of the plays and every piece is credited.
#include "GameFixture.h"
#include "ScriptedDraws.h"
#include "game/EventCodes.h"

namespace {

class PlayHandlers : public GameInPlayFixture {
protected:
    void SetUp() override {
        GameInPlayFixture::SetUp();
        game->PitchingTactic = TACTIC_PITCH;
        game->OffensiveTactic = TACTIC_SWING_AWAY;
        game->DefensiveAlignment = TACTIC_NORMAL_DEFENSE;
        game->BatterHitsRight = true;
        game->EventTap = [this](int code) { events.push_back(code); };
        plat::ClearScriptedDraws();
    }
    // SimulateCount of a plain outcome: a 0-0 count.
    static void ScriptPlainCount() { ScriptRandomInts({{100, 50}, {4, 1}, {3, 1}}); }
    bool Reported(int code) const { return std::find(events.begin(), events.end(), code) != events.end(); }
    std::vector<int> events;
};

TEST_F(PlayHandlers, AStrongArmedRightFielderThrowsOutASlowBatterAtFirst) {
    game->Batter->Speed = 2;
    CPlayer* rightFielder = game->GetFielder(POS_RIGHT_FIELD);
    rightFielder->OutfieldArm = 5;
    CPlayer* runner = CGame::SpotPlayer(game->AwayTeam(), 5);
    game->RunnerOnSecond = runner;
    ScriptPlainCount();
    ScriptRandomInts({{100, 60},     // outfield single
                      {10, 10},      // right fielder
                      {10, 1},       // zone 7
                      {500, 500},    // no catch
                      {2, 1},        // depth
                      {1000, 1000},  // throw draw
                      {1000, 1000},  // no misplay
                      {1000, 1}});   // thrown out at first
    game->ApplyOutcome(PA_SINGLE);
    EXPECT_EQ(plat::ScriptedDrawsLeft(), 0u);
    EXPECT_TRUE(Reported(211000));
    EXPECT_EQ(game->Outs, 1);
    EXPECT_EQ(game->AwayHits, 0);
    EXPECT_EQ(game->Batter->GameBattingLine.PlateAppearances, 0);
    EXPECT_EQ(game->Batter->GameBattingLine.AtBats, 0);
    EXPECT_EQ(game->Pitcher->GamePitchingLine.Thirds, 1);
    EXPECT_EQ(game->Pitcher->GamePitchingLine.Hits, 0);
    EXPECT_EQ(rightFielder->FieldingByPosition[POS_RIGHT_FIELD].Assists, 1);
    EXPECT_EQ(game->GetFielder(POS_FIRST_BASE)->FieldingByPosition[POS_FIRST_BASE].Putouts, 1);
    // The runner moves up a base on the play; the batter is not on base.
    EXPECT_EQ(game->RunnerOnThird, runner);
    EXPECT_EQ(game->RunnerOnFirst, nullptr);
}

TEST_F(PlayHandlers, AGroundBallToShortTurnsTwo) {
    CPlayer* runner = CGame::SpotPlayer(game->AwayTeam(), 5);
    game->RunnerOnFirst = runner;
    ScriptPlainCount();
    ScriptRandomInts({{100, 10},     // on the ground
                      {100, 31},     // the shortstop
                      {100, 50},     // routine
                      {2, 1},        // kind from RandomInt(4)
                      {4, 1},        //
                      {500, 500},    // no triple play
                      {215, 50},     // the double play is turned
                      {10, 5},       // routine throw
                      {20, 10},      // relay through second
                      {8, 1},        // kind
                      {1000, 1000}}); // no error
    game->ApplyOutcome(PA_BALL_IN_PLAY);
    EXPECT_EQ(plat::ScriptedDrawsLeft(), 0u);
    EXPECT_TRUE(Reported(MakeEventCode(EVT_DOUBLE_PLAY, POS_SHORTSTOP, 0, 2, 0)));
    EXPECT_EQ(game->Outs, 2);
    EXPECT_TRUE(game->AreBasesEmpty());
    EXPECT_EQ(game->Batter->SeasonBatting.GroundedIntoDoublePlays, 1);
    EXPECT_EQ(game->Pitcher->SeasonPitching.DoublePlays, 1);
    EXPECT_EQ(game->Pitcher->GamePitchingLine.Thirds, 2);
    EXPECT_EQ(game->HomeTeam()->Fielding.PutOuts, 2);
    EXPECT_EQ(game->HomeTeam()->Fielding.DoublePlays, 3);
    EXPECT_EQ(game->GetFielder(POS_SECOND_BASE)->FieldingByPosition[POS_SECOND_BASE].Putouts, 1);
    EXPECT_EQ(game->GetFielder(POS_SHORTSTOP)->FieldingByPosition[POS_SHORTSTOP].Assists, 1);
}

TEST_F(PlayHandlers, ADeepFlyScoresTheRunnerFromThirdAsASacrificeFly) {
    CPlayer* runner = CGame::SpotPlayer(game->AwayTeam(), 5);
    runner->ResponsiblePitcher = game->Pitcher;
    game->RunnerOnThird = runner;
    ScriptPlainCount();
    ScriptRandomInts({{100, 99},    // in the air
                      {20, 10},     // routine
                      {8, 1},       // deep
                      {100, 40},    // centre fielder
                      {10, 5},      // zone 4
                      {3, 1},       // kind
                      {2, 2},       //
                      {1000, 1000}, // no drop
                      {1000, 500}}); // the tag-up's throw draw
    game->ApplyOutcome(PA_BALL_IN_PLAY);
    EXPECT_EQ(plat::ScriptedDrawsLeft(), 0u);
    EXPECT_TRUE(Reported(MakeEventCode(EVT_AIR_OUT)));
    EXPECT_TRUE(Reported(MakeEventCode(EVT_TAG_UP, 0, 0, 1, 0)));
    EXPECT_EQ(game->AwayRuns, 1);
    EXPECT_EQ(game->Outs, 1);
    const SplitBattingLine& line = game->Batter->GameBattingLine;
    EXPECT_EQ(line.PlateAppearances, 1);
    EXPECT_EQ(line.AtBats, 0);
    EXPECT_EQ(line.SacrificeFlies, 1);
    EXPECT_EQ(line.RunsBattedIn, 1);
    EXPECT_EQ(game->Pitcher->GamePitchingLine.AtBats, 0);
    EXPECT_EQ(game->Pitcher->GamePitchingLine.EarnedRuns, 1);
}

} // namespace
