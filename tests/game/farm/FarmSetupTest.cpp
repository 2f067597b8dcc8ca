// Building farm games and playing them after league games: which games are
// followed by farm games, the squads and their temporary players, and what
// is left behind.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "FarmFixture.h"
#include "game/Game.h"
#include "game/GameView.h"
#include "records/Player.h"
#include "teams/RosterLevels.h"

namespace {

using FarmSetupTest = FarmFixture;

// The minor-league lines are arrays indexed by level - 1, so the levels 1, 2 and 3 (the values the
// loops below use for MINOR_LEVEL_AAA, AA and A) land in slots 0, 1 and 2.
int PitchingGames(const CPlayer& p, int level) { return p.MinorLeaguePitching[level - 1].Games; }
int BattingGames(const CPlayer& p, int level) { return p.MinorLeagueBatting[level - 1].Games; }

// Snapshot of every player's saved body.
std::vector<std::vector<char>> Bodies() {
    // Each entry is a byte copy of one player's PlayerRecord body in g_Players order. Comparing
    // two snapshots with == checks every byte, and also the player count, since vectors of
    // different sizes never compare equal.
    std::vector<std::vector<char>> out;
    for (int i = 0; i < g_Players.GetSize(); ++i) {
        const char* b = reinterpret_cast<const char*>(&g_Players.GetAt(i)->Body());
        out.emplace_back(b, b + sizeof(PlayerRecord));
    }
    return out;
}

// SimulateMinors turns farm games on for a league game between the two organisations. LoadPlayers
// rereads the file after the game is destroyed, so the checks see what was saved, not only what
// sits in memory. Each of the six squads must have at least 9 players with a batting game at its
// own level and exactly one game started among its pitchers. No line at another level may show a
// game.
TEST_F(FarmSetupTest, AFinishedLeagueGameGivesEveryLevelOfBothOrganisationsAGame) {
    g_League.SimulateMinors = 1;
    auto game = NewGame();
    ASSERT_TRUE(game->CanBePlayed);
    game->Play();
    game.reset();
    // The farm lines are in the file too: read every player back.
    g_League.LoadPlayers();
    for (int team : {1, 2})
        for (int level : {MINOR_LEVEL_AAA, MINOR_LEVEL_AA, MINOR_LEVEL_A}) {
            int batters = 0, starters = 0;
            for (int id : LevelIds(team, level)) {
                const CPlayer& p = Player(id);
                batters += BattingGames(p, level) > 0;
                starters += p.MinorLeaguePitching[level - 1].GamesStarted;
                // No line of another level moves.
                for (int other = 1; other <= 3; ++other)
                    if (other != level) {
                        EXPECT_EQ(BattingGames(p, other), 0);
                        EXPECT_EQ(PitchingGames(p, other), 0);
                    }
                // After a farm game, each farm player is left either available or tired, whatever
                // else the game did to them.
                EXPECT_TRUE(p.GameStatus == GAMESTATUS_AVAILABLE || p.GameStatus == GAMESTATUS_TIRED);
            }
            EXPECT_GE(batters, 9) << "team " << team << " level " << level;
            EXPECT_EQ(starters, 1) << "team " << team << " level " << level;
        }
}

// Each flag drives one input. Exhibition goes to CGame's constructor, Postseason sets InPostseason
// and OptionOn sets SimulateMinors. Quit skips Play, so the game is destroyed without being
// played.
struct SNoFarmCase {
    const char* Name;
    bool Exhibition;
    bool Postseason;
    bool OptionOn;
    bool Quit;
};

class FarmNotPlayedTest : public FarmFixture, public ::testing::WithParamInterface<SNoFarmCase> {};

// Every farm player of both teams is snapshotted byte for byte before a league game that must not
// lead to farm games. After the game is destroyed, each body must match its snapshot, and a
// mismatch names the case and the player id.
TEST_P(FarmNotPlayedTest, LeavesEveryPlayerByteIdentical) {
    const SNoFarmCase& c = GetParam();
    g_League.SimulateMinors = c.OptionOn ? 1 : 0;
    g_League.InPostseason = c.Postseason ? 1 : 0;
    std::vector<int> farm;
    for (int team : {1, 2})
        for (int level : {1, 2, 3})
            for (int id : LevelIds(team, level)) farm.push_back(id);
    std::vector<std::vector<char>> before;
    for (int id : farm) {
        const char* b = reinterpret_cast<const char*>(&Player(id).Body());
        before.emplace_back(b, b + sizeof(PlayerRecord));
    }
    auto game = std::make_unique<CGame>(1, 2, NullGameView(), c.Exhibition, 1);
    ASSERT_TRUE(game->CanBePlayed);
    if (!c.Quit) game->Play();
    game.reset();
    for (std::size_t i = 0; i < farm.size(); ++i)
        EXPECT_EQ(std::memcmp(before[i].data(), &Player(farm[i]).Body(), sizeof(PlayerRecord)), 0)
            << c.Name << ": player " << farm[i];
}

// The name generator turns spaces into underscores, because gtest accepts only letters, digits and
// underscores in parameter names; for example, "option off" becomes option_off.
INSTANTIATE_TEST_SUITE_P(Cases, FarmNotPlayedTest,
                         ::testing::Values(SNoFarmCase{"exhibition", true, false, true, false},
                                           SNoFarmCase{"postseason", false, true, true, false},
                                           SNoFarmCase{"option off", false, false, false, false},
                                           SNoFarmCase{"quit", false, false, true, true}),
                         [](const auto& info) {
                             std::string n = info.param.Name;
                             for (char& ch : n)
                                 if (ch == ' ') ch = '_';
                             return n;
                         });

// NewFarmGame puts team 1 at home, so emptying team 2's A level empties side 0. That is why
// Teams[0] and RealPlayers[0] describe the side made only of fill-ins.
TEST_F(FarmSetupTest, AnEmptyLevelPlaysWithTwentyFiveFillInsOfTheMinimumSquad) {
    EmptyLevel(2, MINOR_LEVEL_A);  // the away side
    auto game = NewFarmGame(MINOR_LEVEL_A);
    ASSERT_TRUE(game->IsPlayable);
    const CTeam& away = *game->Teams[0];
    EXPECT_EQ(game->RealPlayers[0], 0);
    EXPECT_EQ(game->RealPlayers[1], 25);
    ASSERT_EQ(away.Players.GetSize(), 25);
    EXPECT_EQ(game->FillInPlayers.size(), 25u);
    // Counts the away squad by roster code. Its 25 players split into 5 starters, 5 middle
    // relievers, 1 closer and 14 position players, which adds up to the whole squad.
    int byCode[14] = {};
    for (int i = 0; i < away.Players.GetSize(); ++i) {
        const CPlayer& p = *away.Players[i];
        EXPECT_GE(p.PlayerId, kFirstFillInId);
        ++byCode[GetRosterPosition(p)];
    }
    EXPECT_EQ(byCode[POS_SP], 5);
    EXPECT_EQ(byCode[POS_MR], 5);
    EXPECT_EQ(byCode[POS_CL], 1);
    int fielders = 0;
    // Position players are counted by the codes from POS_CATCHER through POS_RIGHT_FIELD. The
    // catcher code needs at least 2 players and every other code at least 1.
    for (int pos = POS_CATCHER; pos <= POS_RIGHT_FIELD; ++pos) {
        EXPECT_GE(byCode[pos], pos == POS_CATCHER ? 2 : 1) << "position " << pos;
        fielders += byCode[pos];
    }
    EXPECT_EQ(fielders, 14) << "2 catchers, 7 fielders and 5 at random";
    // A new team's manager: everything Normal, the hit-and-run frequency 4.
    EXPECT_EQ(game->HitAndRunTendency[0], 4);
    // Only the sum of the other three tendencies is checked against 0.
    EXPECT_EQ(game->StealTendency[0] + game->BuntTendency[0] + game->HookTendency[0], 0);

    // The file size and the count stored in it are taken before the game. With SavePlayersAtEnd
    // the game writes the file, and both values must come out unchanged, so none of the fill-ins
    // is written. The reload then shows that the real home players' A lines were saved.
    const auto before = static_cast<long>(std::filesystem::file_size(PlayersFilePath()));
    const int count = g_Players.GetSize();
    const std::vector<int> homeIds = LevelIds(1, MINOR_LEVEL_A);
    game->SavePlayersAtEnd = true;
    game->Play();
    game.reset();
    EXPECT_EQ(ReadPlayerFileCount(PlayersFilePath()), count);
    EXPECT_EQ(static_cast<long>(std::filesystem::file_size(PlayersFilePath())), before)
        << "no temporary player is saved";
    g_League.LoadPlayers();
    EXPECT_EQ(g_Players.GetSize(), count);
    int played = 0;
    for (int id : homeIds) played += Player(id).MinorLeagueBatting[MINOR_LEVEL_A - 1].PlateAppearances > 0;
    EXPECT_GE(played, 9) << "the real players' lines were written";
}

// With neither side having a squad, the game is not playable and builds no fill-ins. Play is still
// called, and every player's body must be unchanged afterwards.
TEST_F(FarmSetupTest, BothLevelsEmptyIsNoGameAndNoFillIn) {
    EmptyLevel(1, MINOR_LEVEL_AA);
    EmptyLevel(2, MINOR_LEVEL_AA);
    const auto before = Bodies();
    auto game = NewFarmGame(MINOR_LEVEL_AA);
    EXPECT_FALSE(game->IsPlayable);
    EXPECT_TRUE(game->FillInPlayers.empty());
    game->Play();
    game.reset();
    EXPECT_EQ(Bodies(), before);
}

// Player ids are 1-based (Player(id) reads GetAt(id - 1)), so each new id is the size before the
// Add. The five extra shortstops fill AAA slots 25 to 29 of team 1, which is the home side
// Teams[1]. That side must then hold 30 players and need no fill-ins.
TEST_F(FarmSetupTest, ALevelOfThirtyKeepsThirtyAndUsesTheDesignatedHitter) {
    average_league::AddFarmSquad(1, MINOR_LEVEL_AAA, 0);
    CTeam t;
    t.Load(1);
    for (int i = 0; i < 5; ++i) {
        const int id = g_Players.GetSize() + 1;
        g_Players.Add(average_league::MakePlayer(id, false, POS_SHORTSTOP));
        t.PlayerSlots[kLevelAAASlots.First + 25 + i] = static_cast<std::uint16_t>(id);
    }
    t.Save(1);
    auto game = NewFarmGame(MINOR_LEVEL_AAA);
    EXPECT_EQ(game->Teams[1]->Players.GetSize(), 30);
    EXPECT_TRUE(game->FillInPlayers.empty());
    for (int side : {0, 1}) {
        EXPECT_EQ(game->PitcherBattingSpot[side], 100);
        bool dh = false;
        for (const CLineupSpot& s : game->Teams[side]->GameLineup) {
            dh = dh || s.Position == POS_DH;
            const CPlayer* p = game->Teams[side]->FindPlayer(s.PlayerId);
            ASSERT_NE(p, nullptr);
            EXPECT_FALSE(p->IsPitcher) << "the pitcher never bats";
        }
        EXPECT_TRUE(dh);
        EXPECT_TRUE(IsLineupComplete(*game->Teams[side], true));
    }
}

// The squad table answers as the team's own search does, for every id a game
// can ask about, also when a level names one player twice (then the team
// answers).
TEST_F(FarmSetupTest, SquadLookupAnswersAsTheTeamDoes) {
    // The second pass saves team 2 with its first AA id copied into the last AA slot. The change
    // stays for the rest of the test. For ordinary ids, for 0, -1, 32767, one past the last player
    // and an id in the fill-in range, FindInSquad must return the same pointer as the team's own
    // FindPlayer.
    for (const bool twice : {false, true}) {
        SCOPED_TRACE(twice ? "a player named twice" : "every player once");
        if (twice) {
            CTeam t;
            t.Load(2);
            t.PlayerSlots[kLevelAASlots.First + 24] = t.PlayerSlots[kLevelAASlots.First];
            t.Save(2);
        }
        auto game = NewFarmGame(MINOR_LEVEL_AA);
        ASSERT_TRUE(game->IsPlayable);
        for (int side : {0, 1}) {
            const CTeam& team = *game->Teams[side];
            std::vector<int> ids = {0, -1, 32767, kFirstFillInId + 60};
            for (int id = 1; id <= g_Players.GetSize() + 1; ++id) ids.push_back(id);
            for (int i = 0; i < team.Players.GetSize(); ++i) ids.push_back(team.Players[i]->PlayerId);
            for (int id : ids) EXPECT_EQ(game->FindInSquad(side, id), team.FindPlayer(id)) << "side " << side << " id " << id;
        }
        game->Play();
        EXPECT_TRUE(game->GameOver);
    }
}

// The rates of the season lines are recomputed once, as the game ends: they
// must be what the counts the game left give.
TEST_F(FarmSetupTest, TheSeasonLinesAGameLeavesHoldTheRatesOfTheirCounts) {
    // After one AA game, a copy of each AA player gets its derived fields recomputed from the
    // counts the game left, and those fields must match exactly. The batted and pitched tallies
    // make sure at least one compared line has hits and at least one has earned runs, so the
    // matches are not all between zero lines.
    PlayMinorLeagueGame(1, 2, MINOR_LEVEL_AA);
    int batted = 0, pitched = 0;
    for (int team : {1, 2})
        for (int id : LevelIds(team, MINOR_LEVEL_AA)) {
            const CPlayer& p = Player(id);
            const SplitBattingLine& batting = p.MinorLeagueBatting[MINOR_LEVEL_AA - 1];
            const SplitPitchingLine& pitching = p.MinorLeaguePitching[MINOR_LEVEL_AA - 1];
            CPlayer recomputed = p;
            RecomputeMinorBattingRates(recomputed);
            RecomputeMinorPitchingRates(recomputed, MINOR_LEVEL_AA);
            const SplitBattingLine& b = recomputed.MinorLeagueBatting[MINOR_LEVEL_AA - 1];
            const SplitPitchingLine& q = recomputed.MinorLeaguePitching[MINOR_LEVEL_AA - 1];
            SCOPED_TRACE("player " + std::to_string(id));
            EXPECT_EQ(batting.TotalBases, b.TotalBases);
            EXPECT_EQ(batting.Average, b.Average);
            EXPECT_EQ(batting.OnBasePct, b.OnBasePct);
            EXPECT_EQ(batting.SluggingPct, b.SluggingPct);
            EXPECT_EQ(pitching.Era, q.Era);
            EXPECT_EQ(pitching.OpponentAverage, q.OpponentAverage);
            EXPECT_EQ(pitching.OpponentOnBasePct, q.OpponentOnBasePct);
            EXPECT_EQ(pitching.OpponentSluggingPct, q.OpponentSluggingPct);
            batted += batting.Hits > 0;
            pitched += pitching.Hits > 0 && pitching.EarnedRuns > 0;
        }
    EXPECT_GT(batted, 0);
    EXPECT_GT(pitched, 0);
}

} // namespace
