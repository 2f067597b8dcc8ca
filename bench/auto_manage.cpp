// Cost of the computer manager for a whole league: roster moves, pitching
// staff, depth charts and lineups of every team of the shipped league, as
// the end of every simulated day runs them. Works on a copy of the league.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "ProgramFiles.h"
#include "platform/Random.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/Team.h"

namespace {

namespace fs = std::filesystem;
constexpr const char* kShippedLeague = "car2001.lg";

struct LeagueCopy {
    LeagueCopy() {
        const fs::path shipped = fs::path(VELK_GAME_DIR) / kShippedLeague;
        if (!fs::exists(shipped / "league.dat")) return;
        std::string pattern = (fs::temp_directory_path() / "velk-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return;
        folder = pattern;
        fs::copy(shipped, folder / kShippedLeague, fs::copy_options::recursive);
        CopyProgramFiles(folder);
        g_ProgramDir = folder.string();
        g_LeagueFolder = kShippedLeague;
        g_League.Load();
        g_League.LoadPlayers();
        for (int n = 1; n <= g_League.ValidTeamCount(); ++n) {
            teams.push_back(std::make_unique<CTeam>());
            teams.back()->Load(n);
            teams.back()->IsHumanControlled = 0;
        }
    }
    ~LeagueCopy() {
        teams.clear();
        g_Players.DeleteAll();
        std::error_code ec;
        if (!folder.empty()) fs::remove_all(folder, ec);
    }
    fs::path folder;
    std::vector<std::unique_ptr<CTeam>> teams;
};

void BM_AutoManageWholeLeague(benchmark::State& state) {
    LeagueCopy league;
    if (league.teams.empty()) {
        state.SkipWithError("no shipped league in the program folder");
        return;
    }
    plat::SeedRandom(1);
    for (auto _ : state)
        for (auto& team : league.teams) team->AutoManage();
    state.counters["teams"] = static_cast<double>(league.teams.size());
    state.counters["players"] = static_cast<double>(g_Players.GetSize());
}
BENCHMARK(BM_AutoManageWholeLeague)->Unit(benchmark::kMillisecond);

} // namespace
