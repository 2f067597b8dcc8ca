// A fly ball caught with a runner tagging up from third and scoring is a
// sacrifice fly: the batter's and the pitcher's lines take the plate
// appearance and no at bat, and no refresh of their rates on the way sees
// the at bats one short (a line without any would read 65,535: runs created
// per 27 outs of 4.9e-09, a total average of 1/65535).
#include "GameFixture.h"
#include "ScriptedDraws.h"

namespace {

struct SFlyCase {
    const char* Name;
    int AtBats, Hits;  // the batter's season line before the fly
};

class SacrificeFlyBooking : public GameInPlayFixture, public ::testing::WithParamInterface<SFlyCase> {};

TEST_P(SacrificeFlyBooking, NoRefreshSeesTheAtBatsOneShort) {
    const SFlyCase& c = GetParam();
    game->PitchingTactic = TACTIC_PITCH;
    game->OffensiveTactic = TACTIC_SWING_AWAY;
    game->DefensiveAlignment = TACTIC_NORMAL_DEFENSE;
    game->BatterHitsRight = true;
    CPlayer* batter = game->Batter;
    CPlayer* pitcher = game->Pitcher;
    CPlayer* runner = CGame::SpotPlayer(game->AwayTeam(), 5);
    runner->ResponsiblePitcher = pitcher;
    game->RunnerOnThird = runner;
    plat::ClearScriptedDraws();
    ScriptRandomInts({{100, 50}, {4, 1}, {3, 1}});  // a 0-0 count
    ScriptRandomInts({{100, 99},      // in the air
                      {20, 10},       // routine
                      {8, 1},         // deep
                      {100, 40},      // centre fielder
                      {10, 5},        // zone 4
                      {3, 1},         // kind
                      {2, 2},         //
                      {1000, 1000},   // no drop
                      {1000, 500}});  // the tag-up's throw draw

    // The rates a refresh sets only with outs to divide by, as they stood.
    BattingLine& line = batter->SeasonBatting;
    line = BattingLine{};
    line.PlateAppearances = static_cast<std::uint16_t>(c.AtBats + 1);
    line.AtBats = static_cast<std::uint16_t>(c.AtBats);
    line.Hits = static_cast<std::uint16_t>(c.Hits);
    line.TotalBases = line.Hits;
    line.Walks = 1;
    line.RunsCreatedPer27 = line.TotalAverage = 0.25;
    PitchingLine& allowed = pitcher->SeasonPitching;
    allowed = PitchingLine{};
    allowed.OpponentAverage = 0.25;
    const BattingLine before = line;

    game->ApplyOutcome(PA_BALL_IN_PLAY);

    EXPECT_EQ(plat::ScriptedDrawsLeft(), 0u) << c.Name;
    plat::ClearScriptedDraws();
    ASSERT_EQ(game->AwayRuns, 1) << c.Name;
    EXPECT_EQ(line.PlateAppearances, before.PlateAppearances + 1) << c.Name;
    EXPECT_EQ(line.AtBats, before.AtBats) << c.Name;
    EXPECT_EQ(line.SacrificeFlies, 1) << c.Name;
    EXPECT_EQ(batter->GameBattingLine.AtBats, 0) << c.Name;
    EXPECT_EQ(batter->GameBattingLine.SacrificeFlies, 1) << c.Name;
    EXPECT_EQ(allowed.AtBats, 0) << c.Name;
    EXPECT_EQ(allowed.BattersFaced, 1) << c.Name;
    EXPECT_EQ(pitcher->GamePitchingLine.AtBats, 0) << c.Name;
    // Without outs (at bats not past the hits) no refresh set them: they
    // stand as they were. With outs they are the refresh of the counts.
    if (c.AtBats <= c.Hits) {
        EXPECT_EQ(line.RunsCreatedPer27, 0.25) << c.Name;
        EXPECT_EQ(line.TotalAverage, 0.25) << c.Name;
    } else {
        CPlayer refreshed = *batter;
        refreshed.SeasonBatting.RunsCreatedPer27 = refreshed.SeasonBatting.TotalAverage = 0.25;
        RefreshBattingAverages(refreshed, false);
        EXPECT_EQ(line.RunsCreatedPer27, refreshed.SeasonBatting.RunsCreatedPer27) << c.Name;
        EXPECT_EQ(line.TotalAverage, refreshed.SeasonBatting.TotalAverage) << c.Name;
    }
    // The pitcher's opponents' average: no at bat, nothing to divide by.
    EXPECT_EQ(allowed.OpponentAverage, 0.25) << c.Name;
}

INSTANTIATE_TEST_SUITE_P(Lines, SacrificeFlyBooking,
                         ::testing::Values(SFlyCase{"no at bat yet", 0, 0}, SFlyCase{"a hit in each at bat", 2, 2},
                                           SFlyCase{"outs", 5, 1}));

} // namespace
