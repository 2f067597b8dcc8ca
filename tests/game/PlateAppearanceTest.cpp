// The draws of one plate appearance in a game, in their order, and the
// situations that change the drawn result.
#include "GameFixture.h"
#include "ScriptedDraws.h"

namespace {

constexpr int S = kOutcomeScale;
// In the average league a plate appearance has walks up to about 30000 of
// 300000, hits up to 78000 of the second draw, and hit types (of about
// 300000) singles up to about 201400, doubles to 260100, triples to 266400.
constexpr int kNoCatcherInterference = 32767;

class PlateAppearance : public GameInPlayFixture {
protected:
    void SetUp() override {
        GameInPlayFixture::SetUp();
        game->PitchingTactic = TACTIC_PITCH;
        game->OffensiveTactic = TACTIC_SWING_AWAY;
        plat::ClearScriptedDraws();
    }
    // Draws of a hit of the given type value (1..300000 of the hit table).
    static void ScriptHit(int typeValue) {
        plat::ScriptRandomDraws({kNoCatcherInterference});
        ScriptRandomInts({{S, S}, {S, 1000}});
        const int total = 299999;  // the table sums to about the scale
        ScriptRandomInts({{total, typeValue}});
    }
    // Puts the home side at bat in the given inning, tied, nobody on.
    void HomeAtBat(int inning) {
        game->Inning = inning;
        game->BattingSide = SIDE_HOME;
        game->FieldingSide = SIDE_AWAY;
        game->Batter = CGame::SpotPlayer(game->HomeTeam(), 0);
        game->Pitcher = game->AwayTeam()->GameFielders[POS_PITCHER];
    }
};

TEST_F(PlateAppearance, CatcherInterferenceIsTheFirstAndOnlyDraw) {
    plat::ScriptRandomDraws({0, 1234});
    EXPECT_EQ(game->DrawPlateAppearanceOutcome(), PA_CATCHER_INTERFERENCE);
    EXPECT_EQ(plat::ScriptedDrawsLeft(), 1u);
}

TEST_F(PlateAppearance, WalkTakesTwoDrawsAndAHitFour) {
    plat::ScriptRandomDraws({kNoCatcherInterference});
    ScriptRandomInts({{S, 20000}});
    EXPECT_EQ(game->DrawPlateAppearanceOutcome(), PA_WALK);
    EXPECT_EQ(plat::ScriptedDrawsLeft(), 0u);

    ScriptHit(230000);
    EXPECT_EQ(game->DrawPlateAppearanceOutcome(), PA_DOUBLE);
    EXPECT_EQ(plat::ScriptedDrawsLeft(), 0u);

    plat::ScriptRandomDraws({kNoCatcherInterference});
    ScriptRandomInts({{S, S}, {S, 100000}});
    EXPECT_EQ(game->DrawPlateAppearanceOutcome(), PA_STRIKEOUT);
    EXPECT_EQ(plat::ScriptedDrawsLeft(), 0u);
}

TEST_F(PlateAppearance, IntentionalWalkMakesTheSameDraws) {
    game->PitchingTactic = TACTIC_INTENTIONAL_WALK;
    ScriptHit(230000);
    EXPECT_EQ(game->DrawPlateAppearanceOutcome(), PA_WALK);
    EXPECT_EQ(plat::ScriptedDrawsLeft(), 0u);
}

TEST_F(PlateAppearance, WinningRunInScoringPositionTurnsExtraBasesIntoASingle) {
    HomeAtBat(10);
    CPlayer* runner = CGame::SpotPlayer(game->HomeTeam(), 5);
    game->RunnerOnSecond = runner;
    ScriptHit(230000);
    EXPECT_EQ(game->DrawPlateAppearanceOutcome(), PA_SINGLE);
    // Even an intentional walk comes back as the single.
    game->PitchingTactic = TACTIC_INTENTIONAL_WALK;
    ScriptHit(263000);
    EXPECT_EQ(game->DrawPlateAppearanceOutcome(), PA_SINGLE);
    // With the runner only on first the double stands.
    game->PitchingTactic = TACTIC_PITCH;
    game->RunnerOnSecond = nullptr;
    game->RunnerOnFirst = runner;
    ScriptHit(230000);
    EXPECT_EQ(game->DrawPlateAppearanceOutcome(), PA_DOUBLE);
}

TEST_F(PlateAppearance, AThirdHomeRunSurvivesHalfTheTime) {
    game->Batter->GameBattingLine.HomeRuns = 2;
    ScriptHit(290000);
    ScriptRandomInts({{2, 1}});
    EXPECT_EQ(game->DrawPlateAppearanceOutcome(), PA_DOUBLE);
    ScriptHit(290000);
    ScriptRandomInts({{2, 2}});
    EXPECT_EQ(game->DrawPlateAppearanceOutcome(), PA_HOME_RUN);
    EXPECT_EQ(plat::ScriptedDrawsLeft(), 0u);
}

TEST_F(PlateAppearance, AFirstOrSecondHomeRunStandsWithoutACoin) {
    for (int before : {0, 1}) {
        game->Batter->GameBattingLine.HomeRuns = static_cast<std::uint8_t>(before);
        ScriptHit(290000);
        ScriptRandomInts({{2, 1}});  // a coin that would make it a double
        EXPECT_EQ(game->DrawPlateAppearanceOutcome(), PA_HOME_RUN) << before;
        EXPECT_EQ(plat::ScriptedDrawsLeft(), 1u) << "no coin is drawn";
        plat::ClearScriptedDraws();
    }
}

TEST_F(PlateAppearance, APitcherOverHisLimitTiresAndGivesUpMore) {
    game->Pitcher->PitchLimit = 100;
    game->Pitcher->PitchesThrown = 140;
    // A hit draw just above the rested hit weight is a hit for the tired pitcher.
    plat::ScriptRandomDraws({kNoCatcherInterference});
    ScriptRandomInts({{S, S}, {S, 100000}, {299999, 1}});
    EXPECT_EQ(game->DrawPlateAppearanceOutcome(), PA_SINGLE);
    EXPECT_EQ(game->Pitcher->GameStatus, GAME_STATUS_TIRED);
}

TEST_F(PlateAppearance, TheModelMarksTheSituation) {
    HomeAtBat(8);
    game->AwayRuns = 3;
    game->HomeRuns = 2;
    game->RunnerOnThird = CGame::SpotPlayer(game->HomeTeam(), 4);
    ScriptHit(100);
    game->DrawPlateAppearanceOutcome();
    EXPECT_TRUE(game->RunnersInScoringPosition);
    EXPECT_TRUE(game->LateAndClose);
    EXPECT_TRUE(game->BatterHitsRight);
    EXPECT_EQ(game->Batter->ResponsiblePitcher, game->Pitcher);
}

} // namespace
