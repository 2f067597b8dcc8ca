// Games between the teams of the league shipped in the program folder look
// like baseball: runs, hits and pitchers within the spread of real box
// scores. Played on a copy, so the shipped files stay as they are.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "GameSummary.h"
#include "game/Game.h"
#include "game/GameView.h"
#include "platform/Random.h"
#include "records/FileNames.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/Player.h"
#include "records/RecordBook.h"
#include "records/ScheduleDay.h"
#include "support/ShippedLeagueCopy.h"
#include "support/TempFolder.h"

namespace {

class ShippedLeague : public ShippedLeagueCopy {
protected:
    ShippedLeague() : ShippedLeagueCopy({fname::kEras}) {}

    void SetUp() override {
        ShippedLeagueCopy::SetUp();
        if (Loaded()) plat::SeedRandom(2001u);
    }
};

TEST_F(ShippedLeague, BoxScoresLookLikeBaseball) {
    const int teams = g_League.ValidTeamCount();
    ASSERT_GE(teams, 2);
    constexpr int kGames = 300;
    int teamGames = 0, shutouts = 0, maxRuns = 0, runs = 0, hits = 0, doubleDigitRuns = 0, extraInnings = 0;
    int pitchers = 0, mostPitchers = 0;
    for (int n = 0; n < kGames; ++n) {
        const int home = 1 + n % teams;
        const int away = 1 + (n + 1 + n / teams) % teams;
        if (home == away) continue;
        CGame game(home, away, NullGameView(), false, 1000 + n);
        ASSERT_TRUE(game.CanBePlayed) << game.SetupNotice[0];
        // The teams' fielding totals run on from their games before (each game saves the teams).
        const int putoutsBefore[2] = {game.TeamOfSide(SIDE_AWAY)->Fielding.PutOuts,
                                      game.TeamOfSide(SIDE_HOME)->Fielding.PutOuts};
        game.Play();
        ASSERT_TRUE(game.IsOver);
        extraInnings += game.InningsPlayed > 9 ? 1 : 0;
        for (int side : {SIDE_AWAY, SIDE_HOME}) {
            const SSideTotals bat = SideTotals(game, side);
            const SSideTotals field = SideTotals(game, 1 - side);
            EXPECT_EQ(bat.RunsByInning, game.RunsOf(side));
            EXPECT_EQ(field.Putouts - putoutsBefore[1 - side], field.OutsRecorded);
            EXPECT_EQ(field.BattersFaced, bat.PlateAppearances);
            const int r = game.RunsOf(side);
            ++teamGames;
            runs += r;
            hits += game.HitsOf(side);
            shutouts += r == 0 ? 1 : 0;
            doubleDigitRuns += r >= 10 ? 1 : 0;
            maxRuns = std::max(maxRuns, r);
            pitchers += bat.PitchersUsed;
            mostPitchers = std::max(mostPitchers, bat.PitchersUsed);
            EXPECT_GE(bat.PitchersUsed, 1);
        }
        EXPECT_NE(game.WinningPitcher, nullptr);
        EXPECT_NE(game.LosingPitcher, nullptr);
    }
    const double runsPerGame = static_cast<double>(runs) / teamGames;
    const double hitsPerGame = static_cast<double>(hits) / teamGames;
    std::printf("%d team games: R/G %.2f H/G %.2f shutouts %.1f%% 10+ runs %.1f%% max %d extra innings %d "
                "pitchers/G %.2f (most %d)\n",
                teamGames, runsPerGame, hitsPerGame, 100.0 * shutouts / teamGames, 100.0 * doubleDigitRuns / teamGames,
                maxRuns, extraInnings, static_cast<double>(pitchers) / teamGames, mostPitchers);
    EXPECT_GE(runsPerGame, 3.0);
    EXPECT_LE(runsPerGame, 6.5);
    EXPECT_GE(hitsPerGame, 6.5);
    EXPECT_LE(hitsPerGame, 11.5);
    // Real seasons: a team is shut out in about one game in fifteen and
    // scores ten or more in about one in ten. Until the computer manager
    // changes pitchers, tired starters stay in and the late innings score a
    // little more.
    EXPECT_GT(shutouts, teamGames / 50);
    EXPECT_LT(shutouts, teamGames / 5);
    EXPECT_GT(doubleDigitRuns, 0);
    EXPECT_LT(doubleDigitRuns, teamGames / 5);
    EXPECT_LT(maxRuns, 40);
    EXPECT_LE(mostPitchers, 10);
}

// A game a person watches, played without a screen.
class CWatchedView : public CNullGameView {
public:
    bool ShowsPlay() const override { return true; }
    void ShowWaitBox(const std::string& text) override { WaitBoxes.push_back(text); }
    std::vector<std::string> WaitBoxes;
};

// Every file of the league folder with its bytes, after the league record
// and the record book in memory are written out as a save would.
std::map<std::string, std::string> SavedLeagueFolder() {
    EXPECT_TRUE(g_League.Save());
    if (g_RecordBook) {
        EXPECT_TRUE(g_RecordBook->Save());
    }
    std::map<std::string, std::string> files;
    const std::filesystem::path root = LeagueFolderPath();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        if (entry.is_regular_file())
            files[std::filesystem::relative(entry.path(), root).string()] = ReadWholeFile(entry.path().string());
    return files;
}

// A shown league game plays the day's other games along on its scoreboard.
// Quitting it resets them too: every player of the league is as he was before,
// the day's slots stay unplayed and the league folder is byte for byte as
// before (the other games' play-by-play logs as they were).
TEST_F(ShippedLeague, QuittingAShownGameResetsTheGamesOnItsScoreboard) {
    CScheduleDay day;
    int today = 0;
    for (int d = 1; d <= kDaysPerYear && today == 0; ++d) {
        day.Load(d);
        const auto unplayed = std::count_if(std::begin(day.Games), std::end(day.Games), [](const CGameSlot& s) {
            return s.GameId != 0 && s.HomeTeam > 0 && s.Played == 0;
        });
        if (unplayed >= 3) today = d;
    }
    ASSERT_NE(today, 0) << "no day with three games";
    g_League.CurrentDay = today;
    const CGameSlot* shown = std::find_if(std::begin(day.Games), std::end(day.Games),
                                          [](const CGameSlot& s) { return s.GameId != 0 && s.HomeTeam > 0; });

    // With game logs on, every game writes its log from its set-up on. The
    // log of an earlier game under another game's name, empty or not, is
    // put back, and one that was not there is removed.
    g_League.GenerateGameLogs = 1;
    int other = 0;
    for (const CGameSlot& slot : day.Games) {
        if (slot.GameId == 0 || slot.HomeTeam <= 0 || &slot == shown) continue;
        const std::string log = LeagueSubPath("box", "log" + std::to_string(slot.GameId) + ".txt");
        if (other % 3 == 1) WriteWholeFile(log, "");
        if (other % 3 == 2) WriteWholeFile(log, "an earlier game\n");
        ++other;
    }

    std::vector<PlayerRecord> before;
    for (int i = 0; i < g_Players.GetSize(); ++i) before.push_back(g_Players.GetAt(i)->Body());
    const std::map<std::string, std::string> folder = SavedLeagueFolder();

    // Quit after many plays, and at once (the other games' logs then hold
    // only what waits in their buffers until they are closed).
    for (const int steps : {60, 0}) {
        SCOPED_TRACE(steps);
        CWatchedView view;
        auto game = std::make_unique<CGame>(shown->HomeTeam, shown->AwayTeam, view, false, shown->GameId);
        ASSERT_TRUE(game->CanBePlayed) << game->SetupNotice[0];
        // The set-up of a shown game says what keeps it busy.
        EXPECT_EQ(std::count(view.WaitBoxes.begin(), view.WaitBoxes.end(), "Calculating league leaders..."), 1);
        const auto others = std::count_if(std::begin(game->OutOfTownGames), std::end(game->OutOfTownGames),
                                          [](const auto& g) { return g != nullptr; });
        ASSERT_GE(others, 2);
        for (int step = 0; step < steps && !game->IsOver; ++step) game->PlayStep();
        ASSERT_FALSE(game->IsOver);
        game->QuitRequested = true;
        game.reset();

        for (int i = 0; i < g_Players.GetSize(); ++i) {
            SCOPED_TRACE(g_Players.GetAt(i)->PlayerId);
            ASSERT_EQ(
                std::memcmp(&g_Players.GetAt(i)->Body(), &before[static_cast<std::size_t>(i)], sizeof(PlayerRecord)),
                0);
        }
        day.Load(today);
        for (const CGameSlot& slot : day.Games) EXPECT_EQ(slot.Played, 0) << slot.GameId;
        const std::map<std::string, std::string> after = SavedLeagueFolder();
        for (const auto& [name, bytes] : folder) {
            const auto it = after.find(name);
            ASSERT_NE(it, after.end()) << name << " is gone";
            EXPECT_TRUE(it->second == bytes) << name << " differs";
        }
        for (const auto& [name, bytes] : after) EXPECT_TRUE(folder.contains(name)) << name << " is new";
    }
}

} // namespace
