// The work after a game: the team records of a finished league game, the
// schedule slot, the rotation and the saved files; nothing kept from an
// exhibition, an all-star-day game or a game left before its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "PostGameFixture.h"
#include "game/PostGame.h"
#include "records/PlayerFiles.h"
#include "records/GlobalPools.h"
#include "records/ScheduleDay.h"
#include "support/TempFolder.h"

namespace {

class PostGame : public PostGameFixture {
protected:
    static std::string FileBytes(const char* name) { return ReadWholeFile(LeaguePath(name)); }
};

// The view of a hidden game of a run the user watches: a feat of the
// league's jump-in options switches the game to the view it names (itself:
// nothing is drawn here).
class CJumpableView : public CNullGameView {
public:
    CGameView* JumpInView() override { return this; }
};

// A hidden league game that jumps in after some plate appearances and is
// then left before its end, as by "Quit Game".
std::unique_ptr<CGame> JumpedInAndLeft(CGameView& view) {
    g_League.JumpThreeHomers = 1;
    auto g = std::make_unique<CGame>(1, 2, view, false, 4);
    for (int step = 0; step < 20 && !g->IsOver; ++step) g->PlayStep();
    g->Batter->GameBattingLine.HomeRuns = 3;  // the feat that calls the user in
    g->CheckJumpIn();
    EXPECT_TRUE(g->JumpedIn);
    for (int step = 0; step < 40 && !g->IsOver; ++step) g->PlayStep();
    EXPECT_FALSE(g->IsOver);
    g->IsOver = false;
    return g;
}

// A ten-inning 4-3 home win over a team on a three-game winning streak
// that faced a left-handed starter.
TEST_F(PostGame, TeamRecordsOfAWin) {
    auto game = NewGame();
    CTeam& away = *game->AwayTeam();
    CTeam& home = *game->HomeTeam();
    home.Streak = -5;
    away.Streak = 3;
    std::fill(std::begin(home.LastTen), std::end(home.LastTen), 0);
    home.LastTen[8] = 1;
    home.LastTen[9] = 1;
    game->PitchersUsed[SIDE_AWAY].front()->Throws = 'L';
    game->HomeRuns = 4;
    game->AwayRuns = 3;
    game->InningsPlayed = 10;
    game->Attendance = 31234;

    UpdateTeamRecords(*game);

    EXPECT_EQ(home.Wins, 1);
    EXPECT_EQ(home.GamesPlayed, 1);
    EXPECT_EQ(home.HomeWins, 1);
    EXPECT_EQ(home.ExtraInningWins, 1);
    EXPECT_EQ(home.OneRunWins, 1);
    EXPECT_EQ(home.WinsVsLeft, 1);
    EXPECT_EQ(home.WinsVsRight, 0);
    EXPECT_EQ(*home.WinsAgainstTeam(2), 1);
    EXPECT_EQ(home.Streak, 1);
    EXPECT_DOUBLE_EQ(home.WinningPercentage, 1.0);
    EXPECT_EQ(home.TotalAttendance, 31234);
    const std::uint8_t homeLastTen[10] = {0, 0, 0, 0, 0, 0, 0, 1, 1, 2};
    EXPECT_TRUE(std::equal(std::begin(homeLastTen), std::end(homeLastTen), std::begin(home.LastTen)));

    EXPECT_EQ(away.Losses, 1);
    EXPECT_EQ(away.GamesPlayed, 1);
    EXPECT_EQ(away.AwayLosses, 1);
    EXPECT_EQ(away.ExtraInningLosses, 1);
    EXPECT_EQ(away.OneRunLosses, 1);
    EXPECT_EQ(away.LossesVsRight, 1);
    EXPECT_EQ(*away.LossesAgainstTeam(1), 1);
    EXPECT_EQ(away.Streak, -1);
    EXPECT_EQ(away.LastTen[9], 1);
    EXPECT_EQ(away.TotalAttendance, 0);
}

TEST_F(PostGame, TeamPitchingTotalsCarryThirdsAndCountEachThirdExactly) {
    auto game = NewGame();
    CTeam& home = *game->HomeTeam();
    CPlayer& starter = *game->PitchersUsed[SIDE_HOME].front();
    CPlayer& reliever = Player(6);
    game->PitchersUsed[SIDE_HOME].push_back(&reliever);
    starter.GamePitchingLine.Innings = 6;
    starter.GamePitchingLine.Thirds = 2;
    starter.GamePitchingLine.EarnedRuns = 5;
    reliever.GamePitchingLine.Innings = 2;
    reliever.GamePitchingLine.Thirds = 0;
    reliever.GamePitchingLine.EarnedRuns = 4;
    game->HomeRuns = 1;
    game->AwayRuns = 9;

    UpdateTeamRecords(*game);
    EXPECT_EQ(home.Pitching.InningsPitched, 8);
    EXPECT_EQ(home.Pitching.InningThirds, 2);
    EXPECT_NEAR(home.TeamEra, 9.0 * 9 / (8 + 2 / 3.0), 1e-9);  // 9.3462
    EXPECT_EQ(home.TeamAverage, 0.0);                     // no at-bat yet: 0, not 0/0

    // Two outings of two thirds each make one more inning and one third.
    starter.GamePitchingLine = {};
    reliever.GamePitchingLine = {};
    starter.GamePitchingLine.Thirds = 2;
    reliever.GamePitchingLine.Thirds = 2;
    home.Pitching = {};
    UpdateTeamRecords(*game);
    EXPECT_EQ(home.Pitching.InningsPitched, 1);
    EXPECT_EQ(home.Pitching.InningThirds, 1);
}

TEST_F(PostGame, AFinishedLeagueGameIsBookedAndSaved) {
    g_League.CurrentDay = 150;
    auto game = PlayedGame(7);
    ASSERT_TRUE(game->IsOver);
    const int winner = game->IsLeading(SIDE_HOME) ? SIDE_HOME : SIDE_AWAY;
    const int winnerNumber = game->TeamOfSide(winner)->TeamNumber;
    const int loserNumber = game->TeamOfSide(1 - winner)->TeamNumber;
    const int homeAtBats = [&] {
        int ab = 0;
        for (const CPlayer* p : PlayersIn(game->HomeTeam()->Players)) ab += p->GameBattingLine.AtBats;
        return ab;
    }();
    CPlayer* heavy = game->PitchersUsed[SIDE_AWAY].front();
    heavy->PitchesThrown = 300;
    const int heavyId = heavy->PlayerId;
    game.reset();

    auto winnerTeam = LoadTeam(winnerNumber);
    auto loserTeam = LoadTeam(loserNumber);
    EXPECT_EQ(winnerTeam->Wins, 1);
    EXPECT_EQ(winnerTeam->Losses, 0);
    EXPECT_EQ(winnerTeam->Streak, 1);
    EXPECT_EQ(winnerTeam->LastTen[9], 2);
    EXPECT_EQ(loserTeam->Losses, 1);
    EXPECT_EQ(loserTeam->Streak, -1);
    EXPECT_EQ(loserTeam->LastTen[9], 1);
    EXPECT_EQ(LoadTeam(1)->HomeWins + LoadTeam(1)->HomeLosses, 1);
    EXPECT_EQ(LoadTeam(2)->AwayWins + LoadTeam(2)->AwayLosses, 1);
    EXPECT_EQ(LoadTeam(1)->Batting.AtBats, homeAtBats);
    // The rotation moves on.
    EXPECT_EQ(LoadTeam(1)->NextStarter, 2);
    EXPECT_EQ(LoadTeam(2)->NextStarter, 2);
    // Today's pitches are kept in one byte and stop at 255.
    EXPECT_EQ(Player(heavyId).PitchesToday, 255);
    // The players are saved with their season lines and the game lines cleared.
    CPlayer saved;
    ASSERT_TRUE(ReadPlayerRecord(PlayersFilePath(), 13, saved.Body()));
    EXPECT_GT(saved.SeasonBatting.PlateAppearances, 0);
    EXPECT_EQ(Player(13).GameBattingLine.PlateAppearances, 0);
}

TEST_F(PostGame, AnOutOfTownGameWritesItsScheduleSlot) {
    g_League.CurrentDay = 120;
    CScheduleDay day;
    day.Games[3].GameId = 55;
    day.Games[3].HomeTeam = 1;
    day.Games[3].AwayTeam = 2;
    day.Save(120);

    auto game = NewGame(55);
    game->IsOutOfTownGame = true;
    game->Play();
    ASSERT_TRUE(game->IsOver);
    const int homeRuns = game->HomeRuns, awayRuns = game->AwayRuns, innings = game->InningsPlayed;
    const int winnerId = game->WinningPitcher->PlayerId, loserId = game->LosingPitcher->PlayerId;
    game.reset();

    day = CScheduleDay{};
    day.Load(120);
    const CGameSlot& slot = day.Games[3];
    EXPECT_EQ(slot.Played, 1);
    EXPECT_EQ(slot.TimesCompleted, 1);
    EXPECT_EQ(slot.HomeRuns, homeRuns);
    EXPECT_EQ(slot.AwayRuns, awayRuns);
    EXPECT_EQ(slot.Innings, innings);
    EXPECT_EQ(slot.WinningPitcher, winnerId);
    EXPECT_EQ(slot.LosingPitcher, loserId);
    EXPECT_EQ(day.Games[0].Played, 0);
    EXPECT_EQ(LoadTeam(1)->GamesPlayed, 1);
}

TEST(ScheduleResult, EverySlotOfTheGameAndByteLimits) {
    CScheduleDay day;
    day.Games[0].GameId = 9;
    day.Games[5].GameId = 9;
    day.Games[6].GameId = 10;
    SScheduleResult result;
    result.GameKey = 9;
    result.HomeTeam = 3;
    result.AwayTeam = 4;
    result.HomeRuns = 300;
    result.AwayRuns = 2;
    result.Innings = 9;
    result.WinningPitcherId = 77;
    result.LosingPitcherId = 88;
    EXPECT_EQ(RecordResultInScheduleDay(result, day), 2);
    EXPECT_EQ(day.Games[5].HomeRuns, 255);
    EXPECT_EQ(day.Games[5].WinningPitcher, 77);
    EXPECT_EQ(day.Games[0].LosingPitcher, 88);
    EXPECT_EQ(day.Games[6].Played, 0);
}

// An exhibition, a league game on the all-star day and a game left before
// its end keep nothing: no team record, no saved player, and every player
// read back as he was saved.
TEST_F(PostGame, DiscardedGamesLeaveNoStatistics) {
    const std::string teamsBefore = FileBytes(fname::kTeams);
    const std::string playersBefore = FileBytes(fname::kPlayers);
    auto unchanged = [&](const char* what) {
        SCOPED_TRACE(what);
        EXPECT_EQ(FileBytes(fname::kTeams), teamsBefore);
        EXPECT_EQ(FileBytes(fname::kPlayers), playersBefore);
        ASSERT_EQ(g_Players.GetSize(), 50);
        for (int id = 1; id <= 50; ++id) {
            EXPECT_EQ(Player(id).SeasonBatting.PlateAppearances, 0);
            EXPECT_EQ(Player(id).SeasonPitching.BattersFaced, 0);
        }
    };

    auto exhibition = std::make_unique<CGame>(1, 2, NullGameView(), true, 0);
    exhibition->Play();
    ASSERT_TRUE(exhibition->IsOver);
    exhibition.reset();
    unchanged("exhibition");

    g_League.CurrentDay = 190;
    g_League.AllStarDay = 190;
    auto allStarDay = PlayedGame(3);
    ASSERT_TRUE(allStarDay->IsOver);
    allStarDay.reset();
    unchanged("all-star day");
    g_League.AllStarDay = 0;

    CJumpableView view;
    auto left = JumpedInAndLeft(view);
    left.reset();
    unchanged("jumped into and left before its end");
}

// Inside a run of several days "players.dat" is written only at the run's
// end, so a dropped game must not read it back: it puts back only its own
// players, from memory, and keeps what the run changed since its last save.
// A game the user jumps into and leaves drops what it played hidden before
// the jump as well: all of it is gone.
TEST_F(PostGame, ADroppedGameInsideARunKeepsTheRunsChanges) {
    struct SCase {
        const char* Name;
        std::function<std::unique_ptr<CGame>()> Play;
    };
    CJumpableView view;
    const SCase cases[] = {
        {"exhibition",
         [] {
             auto g = std::make_unique<CGame>(1, 2, NullGameView(), true, 0);
             g->Play();
             return g;
         }},
        {"all-star day",
         [] {
             g_League.CurrentDay = g_League.AllStarDay = 190;
             return PlayedGame(3);
         }},
        {"jumped into and left", [&view] { return JumpedInAndLeft(view); }},
    };
    const std::string playersOnDisk = FileBytes(fname::kPlayers);
    g_MultiDaySimulation = 1;
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Changes of the run after its last save: a home and an away player.
        for (int id : {1, 50}) {
            Player(id).SeasonBatting.HomeRuns = 12;
            Player(id).InjuryDays = 9;
        }
        std::vector<int> appearances(50);
        for (int id = 1; id <= 50; ++id) appearances[id - 1] = Player(id).SeasonBatting.PlateAppearances;
        CPlayer* first = &Player(1);

        auto game = c.Play();
        game.reset();
        g_League.AllStarDay = 0;

        EXPECT_EQ(&Player(1), first) << "the players stay the same objects";
        for (int id : {1, 50}) {
            EXPECT_EQ(Player(id).SeasonBatting.HomeRuns, 12);
            EXPECT_EQ(Player(id).InjuryDays, 9);
        }
        for (int id = 1; id <= 50; ++id)
            EXPECT_EQ(Player(id).SeasonBatting.PlateAppearances, appearances[id - 1]) << "player " << id;
        EXPECT_EQ(FileBytes(fname::kPlayers), playersOnDisk);
    }
    g_MultiDaySimulation = 0;
}

} // namespace
