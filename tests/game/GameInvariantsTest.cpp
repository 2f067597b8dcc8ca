// Every completed game keeps its books: the line score adds up, every out
// has its putout, every batter faced is a plate appearance, and the game
// names its pitchers of record.
#include "GameFixture.h"
#include "GameSummary.h"

#include <algorithm>

#include "game/EventCodes.h"

namespace {

class GameInvariants : public GameFixture {};

TEST_F(GameInvariants, EveryCompletedGameKeepsItsBooks) {
    for (int n = 0; n < 150; ++n) {
        auto game = NewGame();
        ASSERT_TRUE(game->CanBePlayed);
        int gameEnds = 0;
        game->EventTap = [&](int code) { gameEnds += code / 10000 == EVT_GAME_END ? 1 : 0; };
        // The teams' fielding totals run on from the games before (the teams are saved after each game).
        const int putoutsBefore[2] = {game->TeamOfSide(SIDE_AWAY)->Fielding.PutOuts,
                                      game->TeamOfSide(SIDE_HOME)->Fielding.PutOuts};
        game->Play();
        ASSERT_TRUE(game->IsOver);
        EXPECT_EQ(gameEnds, 1);
        EXPECT_NE(game->AwayRuns, game->HomeRuns);
        EXPECT_GE(game->InningsPlayed, 9);
        for (int side : {SIDE_AWAY, SIDE_HOME}) {
            const SSideTotals bat = SideTotals(*game, side);
            const SSideTotals field = SideTotals(*game, 1 - side);
            SCOPED_TRACE("game " + std::to_string(n) + " side " + std::to_string(side));
            EXPECT_EQ(bat.RunsByInning, game->RunsOf(side));
            EXPECT_EQ(bat.RunsScored, game->RunsOf(side));
            EXPECT_EQ(field.RunsAllowed, game->RunsOf(side));
            EXPECT_EQ(bat.HitsByInning, game->HitsOf(side));
            EXPECT_EQ(bat.Hits, game->HitsOf(side));
            EXPECT_EQ(field.ErrorsByInning, game->ErrorsOf(1 - side));
            EXPECT_EQ(field.Putouts - putoutsBefore[1 - side], field.OutsRecorded);
            EXPECT_EQ(field.BattersFaced, bat.PlateAppearances);
        }
        ASSERT_NE(game->WinningPitcher, nullptr);
        ASSERT_NE(game->LosingPitcher, nullptr);
        const int winner = game->HomeRuns > game->AwayRuns ? SIDE_HOME : SIDE_AWAY;
        // With relievers the pitchers of record are any of the pitchers used.
        const auto& winners = game->PitchersUsed[winner];
        const auto& losers = game->PitchersUsed[1 - winner];
        EXPECT_NE(std::find(winners.begin(), winners.end(), game->WinningPitcher), winners.end());
        EXPECT_NE(std::find(losers.begin(), losers.end(), game->LosingPitcher), losers.end());
    }
}

} // namespace
