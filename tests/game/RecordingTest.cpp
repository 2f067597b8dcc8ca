// Recording the pieces of plays into the batters', pitchers' and runners'
// lines.
#include "GameFixture.h"

namespace {

// Keeps the current batter and pitcher taken at set up, so each test can read the lines that the
// record calls write for those two players.
class Recording : public GameInPlayFixture {
protected:
    // The pointers are taken after the base set up because the game, and so its batter and
    // pitcher, exists only once that has run.
    void SetUp() override {
        GameInPlayFixture::SetUp();
        batter = game->Batter;
        pitcher = game->Pitcher;
    }
    void TearDown() override {
        // g_League is global, so the postseason flag that one test sets would otherwise carry over
        // into the tests that follow.
        g_League.InPostseason = 0;
        GameInPlayFixture::TearDown();
    }
    CPlayer* batter = nullptr;
    CPlayer* pitcher = nullptr;
};

TEST_F(Recording, AHomeRunAndItsRunsBattedIn) {
    // Each event adds its fields as amounts. The total bases of 4 come from the homer flag alone,
    // and the three separate rbi events of 1 add up to 3 for the batter and for the pitcher.
    game->RecordBatting(SBattingEvent{.pa = 1, .ab = 1, .h = 1, .homer = 1});
    for (int i = 0; i < 3; ++i) game->RecordBatting(SBattingEvent{.rbi = 1});
    const SplitBattingLine& g = batter->GameBattingLine;
    EXPECT_EQ(g.PlateAppearances, 1);
    EXPECT_EQ(g.AtBats, 1);
    EXPECT_EQ(g.Hits, 1);
    EXPECT_EQ(g.HomeRuns, 1);
    EXPECT_EQ(g.TotalBases, 4);
    EXPECT_EQ(g.RunsBattedIn, 3);
    EXPECT_EQ(batter->SeasonBatting.ExtraBaseHits, 1);
    EXPECT_EQ(batter->SeasonBatting.TotalBases, 4);
    // The season line takes the same event, so 1 hit in 1 at-bat gives an average of 1.0.
    EXPECT_DOUBLE_EQ(batter->SeasonBatting.Average, 1.0);
    EXPECT_EQ(batter->HomeRunsHighThisGame, 1);
    EXPECT_EQ(pitcher->SeasonPitching.RunsBattedIn, 3);
    EXPECT_EQ(pitcher->PitchingVsRight.RunsBattedIn, 3);
    // Index 1 is the first inning, in which the away side bats.
    EXPECT_EQ(game->HitsByInning[1][SIDE_AWAY], 1);
    EXPECT_EQ(game->FirstReached[SIDE_AWAY].Way, 4);
}

TEST_F(Recording, ASacrificeFlyTakesTheAtBatBack) {
    game->RecordBatting(SBattingEvent{.pa = 1, .ab = 1});
    // A sacrifice fly is sent as a second event that takes the at-bat back with -1. The net
    // at-bats are 0 in both the game line and the season line, while the plate appearance stays 1.
    game->RecordBatting(SBattingEvent{.ab = -1, .sf = 1});
    EXPECT_EQ(batter->GameBattingLine.PlateAppearances, 1);
    EXPECT_EQ(batter->GameBattingLine.AtBats, 0);
    EXPECT_EQ(batter->GameBattingLine.SacrificeFlies, 1);
    EXPECT_EQ(batter->SeasonBatting.AtBats, 0);
    EXPECT_EQ(pitcher->SeasonPitching.SacrificeFlies, 1);
}

TEST_F(Recording, TheFirstBaserunnerIsKeptAndAtMostTwoOuts) {
    // Outs is set to 3 to show that the out count stored with the first baserunner is held at 2.
    // The walk comes first and is kept, and the later single does not overwrite it.
    game->Outs = 3;
    game->RecordBatting(SBattingEvent{.pa = 1, .bb = 1});
    game->RecordBatting(SBattingEvent{.pa = 1, .ab = 1, .h = 1, .single = 1});
    EXPECT_EQ(game->FirstReached[SIDE_AWAY].Way, 5);
    EXPECT_EQ(game->FirstReached[SIDE_AWAY].Outs, 2);
    EXPECT_EQ(game->FirstReached[SIDE_AWAY].PlayerId, batter->PlayerId);
}

TEST_F(Recording, CareerHighsAreNotedOnceAndOnlyPastTheirBound) {
    // With a bound of 2, the third and fourth hits each raise the high. The note text still
    // appears only once, which is why find and rfind must agree.
    batter->MostHitsInGame = 2;
    for (int i = 0; i < 4; ++i) game->RecordBatting(SBattingEvent{.pa = 1, .ab = 1, .h = 1, .single = 1});
    EXPECT_EQ(batter->MostHitsInGame, 4);
    ASSERT_NE(game->CurrentNoteLine, nullptr);
    const std::string& notes = game->CurrentNoteLine->Text;
    EXPECT_NE(notes.find("set a career high for hits in a game!"), std::string::npos);
    EXPECT_EQ(notes.find("hits in a game!"), notes.rfind("hits in a game!"));

    pitcher->MostStrikeoutsInGame = 3;
    for (int i = 0; i < 6; ++i) game->RecordPitching(SPitchingEvent{.bf = 1, .ab = 1, .k = 1});
    EXPECT_EQ(pitcher->MostStrikeoutsInGame, 6);
    EXPECT_EQ(game->CurrentNoteLine->Text.find("K's"), std::string::npos);  // first raise was to 4
}

TEST_F(Recording, OutsMakeInningsInEveryLineThatKeepsThem) {
    // Although the batter hits right, the split against right-handers keeps only strikeouts and no
    // innings, so its Innings value stays 0.
    game->BatterHitsRight = true;
    for (int i = 0; i < 3; ++i) {
        // A strikeout and its out are recorded as two separate events. Three outs make 1 inning
        // with 0 thirds.
        game->RecordPitching(SPitchingEvent{.bf = 1, .ab = 1, .k = 1});
        game->RecordPitching(SPitchingEvent{.outs = 1});
    }
    EXPECT_EQ(pitcher->GamePitchingLine.Innings, 1);
    EXPECT_EQ(pitcher->GamePitchingLine.Thirds, 0);
    EXPECT_EQ(pitcher->SeasonPitching.Innings, 1);
    EXPECT_EQ(pitcher->SeasonPitching.StarterInnings, 1);
    EXPECT_EQ(pitcher->HomePitching.Innings, 1);
    EXPECT_EQ(pitcher->ThisWeekPitching.Innings, 1);
    EXPECT_EQ(pitcher->PitchingVsRight.Innings, 0);
    EXPECT_EQ(pitcher->PitchingVsRight.Strikeouts, 3);
    // A double play with two thirds on the board makes an inning and a third.
    game->RecordPitching(SPitchingEvent{.outs = 2});
    // Two double plays add 4 thirds to 1 inning and 0 thirds, which gives 2 innings and 1 third.
    game->RecordPitching(SPitchingEvent{.outs = 2});
    EXPECT_EQ(pitcher->GamePitchingLine.Innings, 2);
    EXPECT_EQ(pitcher->GamePitchingLine.Thirds, 1);
    // Every fielder gets the defensive innings.
    const CPlayer* catcher = game->GetFielder(POS_CATCHER);
    EXPECT_EQ(catcher->FieldingByPosition[POS_CATCHER].Innings, 2);
    EXPECT_EQ(catcher->FieldingByPosition[POS_CATCHER].Thirds, 1);
}

TEST_F(Recording, ARunOfADepartedPitchersRunnerIsHisAndInheritedByTheOther) {
    // The second pitcher in the rotation is not the one on the mound. Passing him as the second
    // argument charges the run to him, and RunnersLeftScoredPct becomes 1 scored out of 2 left,
    // which is 0.5.
    CPlayer* departed = game->HomeTeam()->FindPlayer(game->HomeTeam()->Rotation[1]);
    departed->SeasonPitching.RunnersLeft = 2;
    pitcher->SeasonPitching.InheritedRunners = 2;
    game->RecordPitching(SPitchingEvent{.r = 1, .er = 1}, departed);
    EXPECT_EQ(departed->GamePitchingLine.Runs, 1);
    EXPECT_EQ(departed->SeasonPitching.RunnersLeftScored, 1);
    EXPECT_DOUBLE_EQ(departed->SeasonPitching.RunnersLeftScoredPct, 0.5);
    EXPECT_EQ(pitcher->SeasonPitching.InheritedRunnersScored, 1);
    EXPECT_EQ(pitcher->GamePitchingLine.Runs, 0);
    // The batting side's starter gets the run support.
    const CPlayer* awayStarter = game->AwayTeam()->GameFielders[POS_PITCHER];
    EXPECT_EQ(awayStarter->SeasonPitching.RunSupport, 1);
}

TEST_F(Recording, RunsAndStealsOfARunner) {
    batter->MostRunsInGame = 2;
    // One stolen base and then three runs. With a bound of 2, the third run sets the career high
    // that the note reports.
    game->RecordRunOrSteal(0, 1, 0, batter);
    for (int i = 0; i < 3; ++i) game->RecordRunOrSteal(1, 0, 0, batter);
    EXPECT_EQ(batter->GameBattingLine.StolenBases, 1);
    EXPECT_EQ(batter->GameBattingLine.Runs, 3);
    EXPECT_EQ(batter->SeasonBatting.Runs, 3);
    EXPECT_EQ(pitcher->SeasonPitching.StolenBases, 1);
    ASSERT_NE(game->CurrentNoteLine, nullptr);
    EXPECT_NE(game->CurrentNoteLine->Text.find("set a career high for runs in a game!"), std::string::npos);
}

TEST_F(Recording, ThePostseasonLeavesTheSeasonLinesAlone) {
    // With the flag set, hits go to the postseason lines and runs still reach the weekly line. An
    // error counts in the game and per-inning tallies but not in FieldingByPosition.
    g_League.InPostseason = 1;
    game->RecordBatting(SBattingEvent{.pa = 1, .ab = 1, .h = 1, .single = 1});
    game->RecordPitching(SPitchingEvent{.bf = 1, .ab = 1, .h = 1, .single = 1});
    game->RecordRunOrSteal(1, 0, 0, batter);
    game->RecordFielding(POS_SHORTSTOP, 1, 0, 1, 0);
    EXPECT_EQ(batter->GameBattingLine.Hits, 1);
    EXPECT_EQ(batter->PostseasonBatting.Hits, 1);
    EXPECT_EQ(batter->ThisWeekBatting.Runs, 1);
    EXPECT_EQ(batter->SeasonBatting.Hits, 0);
    EXPECT_EQ(batter->SeasonBatting.Runs, 0);
    EXPECT_EQ(pitcher->PostseasonPitching.Hits, 1);
    EXPECT_EQ(pitcher->SeasonPitching.Hits, 0);
    EXPECT_EQ(game->GetFielder(POS_SHORTSTOP)->GameErrors, 1);
    EXPECT_EQ(game->ErrorsByInning[1][SIDE_HOME], 1);
    EXPECT_EQ(game->GetFielder(POS_SHORTSTOP)->FieldingByPosition[POS_SHORTSTOP].Errors, 0);
}

TEST_F(Recording, FieldingCreditsAddUpToChancesAndPercentage) {
    // The first call brings two chances and a double play, and the second brings one chance that
    // is an error. That makes 3 chances with 2 clean, which is 2/3.
    game->RecordFielding(POS_SHORTSTOP, 1, 1, 0, 1);
    game->RecordFielding(POS_SHORTSTOP, 0, 0, 1, 0);
    game->RecordFielding(POS_SHORTSTOP, 0, 0, 0, 1);  // a double play alone is no chance
    const FieldingLine& line = game->GetFielder(POS_SHORTSTOP)->FieldingByPosition[POS_SHORTSTOP];
    EXPECT_EQ(line.TotalChances, 3);
    EXPECT_EQ(line.DoublePlays, 2);
    EXPECT_NEAR(line.FieldingPct, 2.0 / 3.0, 1e-12);
    // The home team's fielding line gathers the same credits, so its totals and percentage match
    // the shortstop's.
    EXPECT_EQ(game->HomeTeam()->Fielding.TotalChances, 3);
    EXPECT_NEAR(game->HomeTeam()->Fielding.FieldingPct, 2.0 / 3.0, 1e-12);
}

} // namespace
