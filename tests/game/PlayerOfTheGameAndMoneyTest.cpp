// The player of the game, the league leader ranks of the introductions and
// the money of a game.
#include <gtest/gtest.h>

#include "PostGameFixture.h"
#include "ScriptedDraws.h"
#include "game/PostGame.h"

namespace {

// The fixture only renames PostGameInPlayFixture for these tests.
class PlayerOfTheGame : public PostGameInPlayFixture {};

TEST_F(PlayerOfTheGame, IsTheBestScore) {
    CGame& g = *game_;
    g.HomeRuns = 5;
    g.AwayRuns = 1;
    // The winning starter: 7 - 1.2 - 1.0 + 0.8 + 2 + 1 = 8.6.
    CPlayer& starter = Player(1);
    starter.GamePitchingLine.Innings = 7;
    starter.GamePitchingLine.Thirds = 2;  // thirds do not count
    starter.GamePitchingLine.Runs = 1;
    starter.GamePitchingLine.Hits = 5;
    // The 8 strikeouts give the 0.8 in the score, and the 5 hits give the 1.0 taken off.
    starter.GamePitchingLine.Strikeouts = 8;
    // The starter's score is reached only with him set as the winning pitcher.
    g.WinningPitcher = &starter;
    // A batter of the winners: 3 + 1 + 4 + 0.7 + 2 = 10.7.
    CPlayer& batter = Player(13);
    batter.GameBattingLine.Hits = 3;
    batter.GameBattingLine.Runs = 2;
    batter.GameBattingLine.RunsBattedIn = 4;
    batter.GameBattingLine.HomeRuns = 1;
    // A pitcher's batting line is ignored.
    Player(2).GameBattingLine.Hits = 9;

    // The batter's 10.7 beats the starter's 8.6, so he is chosen.
    g.ChoosePlayerOfGame();
    EXPECT_EQ(g.PlayerOfGame, &batter);
    EXPECT_NEAR(batter.SelectionScore, 10.7, 1e-9);
    EXPECT_NEAR(starter.SelectionScore, 8.6, 1e-9);
    // Choosing a player of the game also raises his Awards[6] count.
    EXPECT_EQ(batter.Awards[6], 1);
}

TEST_F(PlayerOfTheGame, WithoutAnyScoreTheAwayPitcherIsChosen) {
    CGame& g = *game_;
    // With every line at zero, no score beats the first candidate, the away pitcher.
    g.ChoosePlayerOfGame();
    EXPECT_EQ(g.PlayerOfGame, g.AwayTeam()->GameFielders[POS_PITCHER]);
    // Ties keep the first met: away before home.
    Player(40).GameBattingLine.Hits = 2;
    Player(14).GameBattingLine.Hits = 2;
    g.ChoosePlayerOfGame();
    EXPECT_EQ(g.PlayerOfGame, &Player(40));
}

class LeaderRanks : public PlayerOfTheGame {
protected:
    void SetUp() override {
        PlayerOfTheGame::SetUp();
        // One sub-league spanning teams 1 and 2 limits the ranking to the two organisations set up
        // below.
        g_League.SubLeagueCount = 1;
        g_League.SubLeagues[0].FirstTeam = 1;
        g_League.SubLeagues[0].LastTeam = 2;
        // Both organisations list their players.
        for (int number : {1, 2}) {
            auto team = LoadTeam(number);
            // Forty games played is the basis for the at-bat qualification tested below.
            team->GamesPlayed = 40;
            // Team 1 lists ids 1..25 and team 2 lists 26..50, by (number - 1) * 25 + i + 1.
            for (int i = 0; i < 25; ++i) team->PlayerSlots[i] = static_cast<std::uint16_t>((number - 1) * 25 + i + 1);
            team->Save(number);
        }
        // Ranks 1 and 3 are cleared so that only ComputeLeaderRanks sets them.
        for (int id = 1; id <= 50; ++id) Player(id).LeaderRanks[3] = Player(id).LeaderRanks[1] = 0;
    }
};

TEST_F(LeaderRanks, TiesShareTheRankAndOnlyTenAreRanked) {
    // Home runs: three players tied at 30, then 29, 28, ...
    const int ids[] = {13, 40, 20, 14, 41, 15, 42, 16, 43, 17, 44, 18};
    const int homers[] = {30, 30, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21};
    for (int i = 0; i < 12; ++i) {
        Player(ids[i]).SeasonBatting.AtBats = 100;
        Player(ids[i]).SeasonBatting.HomeRuns = static_cast<std::uint8_t>(homers[i]);
    }
    game_->ComputeLeaderRanks();
    // The three tied at 30 share rank 1, and the next player gets 4, not 2. Player 17 is tenth and
    // ranked; players 44 and 18 are eleventh and twelfth and get 0.
    for (int id : {13, 40, 20}) EXPECT_EQ(Player(id).LeaderRanks[3], 1) << id;
    EXPECT_EQ(Player(14).LeaderRanks[3], 4);
    EXPECT_EQ(Player(17).LeaderRanks[3], 10);
    EXPECT_EQ(Player(44).LeaderRanks[3], 0);
    EXPECT_EQ(Player(18).LeaderRanks[3], 0);
}

TEST_F(LeaderRanks, BattingAverageNeedsAtBatsByTheTeamsGames) {
    // 3.1 x 40 games = 124: 124 at-bats do not qualify, 125 do.
    Player(13).SeasonBatting.AtBats = 124;
    Player(13).SeasonBatting.Average = 0.400;
    Player(14).SeasonBatting.AtBats = 125;
    Player(14).SeasonBatting.Average = 0.300;
    game_->ComputeLeaderRanks();
    EXPECT_EQ(Player(13).LeaderRanks[1], 0);
    EXPECT_EQ(Player(14).LeaderRanks[1], 1);
}

class GameMoney : public PlayerOfTheGame {
protected:
    void SetUp() override {
        PlayerOfTheGame::SetUp();
        // With 162 games per team, each season revenue below works out per game: 16200000 / 162 =
        // 100000.
        g_League.FinancesOn = 1;
        g_League.GamesPerTeam = 162;
        for (int side : {SIDE_AWAY, SIDE_HOME}) {
            CTeam& team = *game_->TeamOfSide(side);
            team.MerchandisingRevenueLastYear = 16200000;  // 100,000 a game
            team.BroadcastingRevenueLastYear = 32400000;   // 200,000 a game
            team.Market = 5;
        }
        // One player on a major-league contract, one on a minor-league one.
        CTeam& home = *game_->HomeTeam();
        home.PlayerSlots[0] = 1;
        home.PlayerSlots[1] = 2;
        // The major-league salary gives 1620000 / 162 = 10000 of player expenses a game; the
        // minor-league one adds nothing in the expectations.
        Player(1).HasMajorContract() = 1;
        Player(1).Salary() = 1620000;
        Player(2).HasMajorContract() = 0;
        Player(2).Salary() = 5000000;
        // The home team alone books 30000 x 7 = 210000 of attendance revenue.
        game_->Attendance = 30000;
        home.TicketPrice = 7;
    }
};

TEST_F(GameMoney, EachTeamBooksItsShare) {
    CTeam& away = *game_->AwayTeam();
    CTeam& home = *game_->HomeTeam();
    // Merchandising and broadcasting draws, away team first.
    ScriptRandomInts({{5000, 2500}, {5000, 1}, {5000, 5000}, {5000, 2500}});
    ProcessGameFinances(*game_);
    EXPECT_EQ(away.MerchandisingRevenue, 100000);
    EXPECT_EQ(away.BroadcastingRevenue, 202499);
    EXPECT_EQ(home.MerchandisingRevenue, 97500);
    EXPECT_EQ(home.BroadcastingRevenue, 200000);
    EXPECT_EQ(home.PlayerExpenses, 10000);
    EXPECT_EQ(away.PlayerExpenses, 0);
    EXPECT_EQ(home.AttendanceRevenue, 210000);
    EXPECT_EQ(away.AttendanceRevenue, 0);
}

// The last draw of each range (RandomInt(5000) reaches 5000 and no more).
TEST_F(GameMoney, TheLastDrawsOfTheirRanges) {
    // The top draw of 5000 gives each team its base minus 2500.
    ScriptRandomInts({{5000, 5000}, {5000, 5000}, {5000, 5000}, {5000, 5000}});
    ProcessGameFinances(*game_);
    for (int side : {SIDE_AWAY, SIDE_HOME}) {
        EXPECT_EQ(game_->TeamOfSide(side)->MerchandisingRevenue, 100000 + 2500 - 5000);
        EXPECT_EQ(game_->TeamOfSide(side)->BroadcastingRevenue, 200000 + 2500 - 5000);
    }
}

TEST_F(GameMoney, PoorBigMarketTeamsEarnLessFromBroadcasting) {
    CTeam& home = *game_->HomeTeam();
    // Market 8, 60 games played and a .350 record cut broadcasting to 95 percent of the neutral
    // 200000.
    home.Market = 8;
    home.GamesPlayed = 60;
    home.WinningPercentage = 0.350;
    ScriptRandomInts({{5000, 2500}, {5000, 2500}, {5000, 2500}, {5000, 2500}});
    ProcessGameFinances(*game_);
    EXPECT_EQ(home.BroadcastingRevenue, RoundToInt(200000 * 0.95));
}

TEST_F(GameMoney, PostseasonMoneyAndFinancesOff) {
    CTeam& home = *game_->HomeTeam();
    g_League.InPostseason = 1;
    // Postseason money is 100000 + 5000 minus a draw over 2500, with the home side also taking the
    // 210000 attendance. No merchandising or player expenses are booked.
    ScriptRandomInts({{2500, 1}, {2500, 2500}});
    ProcessGameFinances(*game_);
    EXPECT_EQ(game_->AwayTeam()->PlayoffRevenue, 100000 + 5000 - 1);
    EXPECT_EQ(home.PlayoffRevenue, 100000 + 2500 + 210000);
    EXPECT_EQ(home.PlayerExpenses, 0);
    EXPECT_EQ(home.MerchandisingRevenue, 0);

    g_League.InPostseason = 0;
    g_League.FinancesOn = 0;
    // With finances off and no postseason, the draw count must not change, so no random draw is
    // made.
    const auto draws = plat::RandomDrawCount();
    ProcessGameFinances(*game_);
    EXPECT_EQ(home.MerchandisingRevenue, 0);
    EXPECT_EQ(plat::RandomDrawCount(), draws);
}

} // namespace
