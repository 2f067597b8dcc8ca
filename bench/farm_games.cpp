// Farm games per second between two organisations of league-average farm
// squads (25 players at each level), beside bench_hidden_games: the set-up
// from the team files, the whole game and the clean-up. A farm game should
// cost no more than a hidden league game; a league game with "Simulate
// Minors:" on plays three of them.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "../tests/game/AverageLeague.h"
#include "game/farm/MinorLeagueGame.h"
#include "platform/Random.h"
#include "records/LeaguePaths.h"

namespace {

struct SBenchFarmLeague {
    SBenchFarmLeague() {
        folder = std::filesystem::temp_directory_path() / ("velk-bench-farm-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "bench.lg" / "box");
        g_ProgramDir = folder.string();
        g_LeagueFolder = "bench.lg";
        plat::SeedRandom(7u);
        average_league::Build();
        for (int team : {1, 2})
            for (int level : {MINOR_LEVEL_AAA, MINOR_LEVEL_AA, MINOR_LEVEL_A}) average_league::AddFarmSquad(team, level);
    }
    ~SBenchFarmLeague() {
        g_Players.DeleteAll();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    std::filesystem::path folder;
};

void RestEveryone() {
    for (int i = 0; i < g_Players.GetSize(); ++i) {
        CPlayer& p = *g_Players.GetAt(i);
        for (auto& day : p.PitchesLast5Days) day = 0;
        p.MinorLeagueBatting[0] = p.MinorLeagueBatting[1] = p.MinorLeagueBatting[2] = SplitBattingLine{};
        p.MinorLeaguePitching[0] = p.MinorLeaguePitching[1] = p.MinorLeaguePitching[2] = SplitPitchingLine{};
    }
}

void BM_FarmGame(benchmark::State& state) {
    SBenchFarmLeague league;
    long runs = 0;
    int level = 0;
    for (auto _ : state) {
        PlayMinorLeagueGame(1, 2, 1 + level);
        level = (level + 1) % 3;
        if (level == 0) {
            // Keep the counts of the season lines from wrapping.
            state.PauseTiming();
            RestEveryone();
            state.ResumeTiming();
        }
    }
    {
        CMinorLeagueGame game(1, 2, MINOR_LEVEL_AAA);
        game.Play();
        runs = game.Runs[0] + game.Runs[1];
        benchmark::DoNotOptimize(runs);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["games/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FarmGame)->Unit(benchmark::kMicrosecond);

// A level that one organisation leaves empty: 25 temporary players made and
// thrown away with every game.
void BM_FarmGameWithFillIns(benchmark::State& state) {
    SBenchFarmLeague league;
    CTeam team;
    team.Load(2);
    for (int s = kLevelASlots.First; s < kLevelASlots.End; ++s) team.PlayerSlots[s] = 0;
    team.Save(2);
    int n = 0;
    for (auto _ : state) {
        PlayMinorLeagueGame(1, 2, MINOR_LEVEL_A);
        if (++n % 50 == 0) {
            state.PauseTiming();
            RestEveryone();
            state.ResumeTiming();
        }
    }
    state.counters["games/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FarmGameWithFillIns)->Unit(benchmark::kMicrosecond);

} // namespace
