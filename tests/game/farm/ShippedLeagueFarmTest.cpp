// Farm games between the organisations of the shipped league: real farm
// squads, depth charts made by the computer, and the file left as it was.
#include <gtest/gtest.h>

#include <filesystem>

#include "../ShippedLeagueGames.h"
#include "FarmFixture.h"
#include "records/PlayerFiles.h"

namespace {

using ShippedLeagueFarm = ShippedLeagueGames;

// The test is skipped when no shipped league is loaded. It plays every farm level for a set of
// home and away pairings and checks, after every step, that the fielding side's lineup is complete
// until the game is over.
TEST_F(ShippedLeagueFarm, EveryLevelPlaysLegalGamesAndOnlyTheMinorLinesGrow) {
    if (!Loaded()) GTEST_SKIP() << "no shipped league";
    const int teams = g_League.ValidTeamCount();
    ASSERT_GE(teams, 2);
    const auto fileSize = std::filesystem::file_size(PlayersFilePath());
    const int count = g_Players.GetSize();
    int illegal = 0;
    SStepCheck check{[&](const CMinorLeagueGame& g) {
        if (!g.GameOver && !IsLineupComplete(*g.Teams[g.FieldingSide], true)) ++illegal;
    }};
    long games = 0, plateAppearances = 0;
    for (int n = 0; n < 2 * teams; ++n) {
        const int home = 1 + n % teams;
        // For n below teams the away team is the next one after home, and in the second round it
        // is two after. For example, with 3 teams n = 0 gives 1 against 2 and n = 3 gives 1
        // against 3. With 2 teams the second round pairs a team with itself, and the continue
        // skips that.
        const int away = 1 + (home + n / teams) % teams;
        if (home == away) continue;
        for (int level : {MINOR_LEVEL_AAA, MINOR_LEVEL_AA, MINOR_LEVEL_A}) {
            CMinorLeagueGame game(home, away, level);
            if (!game.IsPlayable) continue;
            check.Attach(game);
            game.Play();
            EXPECT_TRUE(game.GameOver);
            EXPECT_NE(game.Runs[0], game.Runs[1]);
            ++games;
        }
    }
    EXPECT_GT(games, 0);
    EXPECT_EQ(illegal, 0);
    for (int i = 0; i < g_Players.GetSize(); ++i)
        for (const SplitBattingLine& l : g_Players.GetAt(i)->MinorLeagueBatting) plateAppearances += l.PlateAppearances;
    // More than 60 plate appearances per game, across both sides, must reach the minor lines. The
    // player count and the saved file size must be unchanged, so no temporary player stays behind.
    EXPECT_GT(plateAppearances, games * 60);
    EXPECT_EQ(g_Players.GetSize(), count);
    g_League.SavePlayers();
    EXPECT_EQ(std::filesystem::file_size(PlayersFilePath()), fileSize);
}

} // namespace
