// Whole games per second: the set-up, the game and the post-game work of
// the destructor (team records, money, the rotation, saving both teams and
// their players). Between the two teams of the league-average league (the
// same games as bench_hidden_games, which leaves the post-game work out),
// and between the teams of the shipped league when the program folder has it,
// without and with the farm games that follow each game.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "../tests/game/AverageLeague.h"
#include "ProgramFiles.h"
#include "game/Game.h"
#include "game/GameView.h"
#include "game/InjuryTable.h"
#include "platform/Random.h"
#include "records/FileNames.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeaguePaths.h"

namespace {

namespace fs = std::filesystem;

fs::path NewBenchFolder(const char* kind) {
    return fs::temp_directory_path() / ("velk-bench-" + std::string(kind) + "-" + std::to_string(::getpid()));
}

struct SAverageLeague {
    SAverageLeague() {
        folder = NewBenchFolder("full-games");
        fs::create_directories(folder / "bench.lg" / "box");
        g_ProgramDir = folder.string();
        g_LeagueFolder = "bench.lg";
        plat::SeedRandom(7u);
        average_league::Build();
    }
    ~SAverageLeague() {
        g_Players.DeleteAll();
        g_League = CLeague();
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    fs::path folder;
};

// A copy of the shipped league with the program folder's files.
struct SShippedLeague {
    SShippedLeague() {
        const fs::path program(VELK_GAME_DIR);
        if (!fs::exists(program / "car2001.lg" / fname::kLeague)) return;
        folder = NewBenchFolder("shipped-games");
        fs::create_directories(folder);
        fs::copy(program / "car2001.lg", folder / "car2001.lg", fs::copy_options::recursive);
        CopyProgramFiles(folder);
        g_ProgramDir = folder.string();
        g_LeagueFolder = "car2001.lg";
        g_League = CLeague();
        g_League.Load();
        g_League.LoadPlayers();
        LoadInjuryTable();
        plat::SeedRandom(7u);
        loaded = true;
    }
    ~SShippedLeague() {
        if (!loaded) return;
        g_InjuryTypes.DeleteAll();
        g_Players.DeleteAll();
        g_League = CLeague();
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    fs::path folder;
    bool loaded = false;
};

void ReportGames(benchmark::State& state, long runs) {
    state.SetItemsProcessed(state.iterations());
    state.counters["games/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["runs/game"] = static_cast<double>(runs) / static_cast<double>(state.iterations());
}

void BM_FullGame(benchmark::State& state) {
    SAverageLeague league;
    long runs = 0;
    for (auto _ : state) {
        CGame game(1, 2, NullGameView(), false, 1);
        game.Play();
        runs += game.AwayRuns + game.HomeRuns;
        benchmark::DoNotOptimize(runs);
    }
    ReportGames(state, runs);
}
BENCHMARK(BM_FullGame)->Unit(benchmark::kMicrosecond);

// Shipped-league games, without and with the three farm games each finished
// game is followed by, so that the farm games' share stands apart.
void RunShippedLeagueGames(benchmark::State& state, bool simulateMinors) {
    SShippedLeague league;
    if (!league.loaded) {
        state.SkipWithError("no shipped league in the program folder");
        return;
    }
    g_League.SimulateMinors = simulateMinors ? 1 : 0;
    const int teams = g_League.ValidTeamCount();
    long runs = 0;
    int n = 0;
    for (auto _ : state) {
        const int home = 1 + n % teams;
        const int away = 1 + (home + n / teams % (teams - 1)) % teams;
        ++n;
        CGame game(home, away, NullGameView(), false, 1000 + n);
        if (game.CanBePlayed) game.Play();
        runs += game.AwayRuns + game.HomeRuns;
        benchmark::DoNotOptimize(runs);
    }
    ReportGames(state, runs);
}

void BM_FullGameShippedLeague(benchmark::State& state) { RunShippedLeagueGames(state, false); }
BENCHMARK(BM_FullGameShippedLeague)->Unit(benchmark::kMicrosecond);

void BM_FullGameShippedLeagueWithFarmGames(benchmark::State& state) { RunShippedLeagueGames(state, true); }
BENCHMARK(BM_FullGameShippedLeagueWithFarmGames)->Unit(benchmark::kMicrosecond);

} // namespace
