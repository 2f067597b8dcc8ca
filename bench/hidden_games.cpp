// Hidden games per second between two teams: the set-up from the team files
// and the whole game, without the post-game file work. Played between the
// two teams of a league of league-average players written to a temporary
// folder.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "../tests/game/AverageLeague.h"
#include "game/Game.h"
#include "game/GameView.h"
#include "platform/Random.h"
#include "records/LeaguePaths.h"

namespace {

struct SBenchLeague {
    SBenchLeague() {
        folder = std::filesystem::temp_directory_path() / ("velk-bench-games-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "bench.lg" / "box");
        g_ProgramDir = folder.string();
        g_LeagueFolder = "bench.lg";
        plat::SeedRandom(7u);
        average_league::Build();
    }
    ~SBenchLeague() {
        g_Players.DeleteAll();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    std::filesystem::path folder;
};

void BM_HiddenGame(benchmark::State& state) {
    SBenchLeague league;
    long runs = 0;
    for (auto _ : state) {
        auto game = std::make_unique<CGame>(1, 2, NullGameView(), false, 1);
        game->Play();
        runs += game->AwayRuns + game->HomeRuns;
        benchmark::DoNotOptimize(runs);
        // The post-game work of the destructor is bench_full_games' figure.
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["games/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["runs/game"] = static_cast<double>(runs) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_HiddenGame)->Unit(benchmark::kMicrosecond);

} // namespace
