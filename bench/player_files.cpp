// Loading and saving every player of a 30-team league (about 1,300 players)
// through "players.dat".
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/Files.h"
#include "records/GlobalPools.h"
#include "records/LeaguePaths.h"
#include "records/Player.h"
#include "records/PlayerFiles.h"
#include "records/TextHelpers.h"

namespace {

// Times loading and saving all 1,290 players of a generated league kept in a temporary folder.
// Each benchmark first builds a LeagueFolder, which points the global program and league paths at
// a fresh folder. MakeLeague then fills g_Players and writes the player file and the player count
// there. When the benchmark returns, the folder's destructor empties g_Players and deletes the
// folder.
constexpr int kTeams = 30;
constexpr int kPlayersPerTeam = 43;  // 40-man roster and a few farm hands
constexpr int kPlayers = kTeams * kPlayersPerTeam;

class LeagueFolder {
public:
    LeagueFolder() {
        // mkdtemp replaces the trailing XXXXXX in place with a unique name, so each benchmark gets
        // its own folder; if it fails, the whole program aborts.
        std::string pattern = (std::filesystem::temp_directory_path() / "velk-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        path_ = pattern;
        g_ProgramDir = path_;
        g_LeagueFolder = "bench.lg";
        if (!plat::CreateFolder(LeagueFolderPath())) std::abort();
    }
    ~LeagueFolder() {
        g_Players.DeleteAll();
        // Errors from the removal go into ec instead of throwing, so the destructor never throws
        // over a folder it cannot delete.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }

private:
    std::string path_;
};

// A league's players with ids and a few fields filled, saved with its count.
void MakeLeague() {
    g_Players.DeleteAll();
    for (int id = 1; id <= kPlayers; ++id) {
        auto* player = new CPlayer;
        player->PlayerId = static_cast<std::int16_t>(id);
        CopyToFixedBuffer("Player" + std::to_string(id), player->LastName);
        CopyToFixedBuffer("First", player->FirstName);
        // 1 + id % 10 cycles through positions 1 to 10, and IsPitcher is set only for the ids
        // whose position equals POS_PITCHER.
        player->Position = static_cast<std::int16_t>(1 + id % 10);
        player->IsPitcher = player->Position == POS_PITCHER;
        player->Age = static_cast<std::int16_t>(20 + id % 18);
        player->Value = static_cast<std::uint16_t>(200 + id % 300);
        // These modulo fields differ from player to player; for example, id 700 gets 100 at-bats
        // and a game log count of 52.
        player->SeasonBatting.AtBats = static_cast<std::uint16_t>(id % 600);
        player->BattingGameLogCount = id % 162;
        g_Players.Add(player);
    }
    SaveAllPlayers();
    SavePlayerCount(kPlayers);
}

void BM_LoadAllPlayers(benchmark::State& state) {
    // The folder must exist before MakeLeague writes into it, and it lasts until the benchmark
    // returns.
    LeagueFolder folder;
    MakeLeague();
    for (auto _ : state) {
        LoadAllPlayers();
        benchmark::DoNotOptimize(g_Players.GetSize());
    }
    state.SetItemsProcessed(state.iterations() * kPlayers);
    // Bytes count kPlayerRecordSize for each of the 1,290 players per iteration.
    state.SetBytesProcessed(state.iterations() * kPlayers * static_cast<std::int64_t>(kPlayerRecordSize));
}
BENCHMARK(BM_LoadAllPlayers)->Unit(benchmark::kMillisecond);

void BM_SaveAllPlayers(benchmark::State& state) {
    LeagueFolder folder;
    MakeLeague();
    for (auto _ : state) {
        // Each pass saves the same unchanged players, and DoNotOptimize keeps the returned value
        // alive.
        benchmark::DoNotOptimize(SaveAllPlayers());
    }
    state.SetItemsProcessed(state.iterations() * kPlayers);
    state.SetBytesProcessed(state.iterations() * kPlayers * static_cast<std::int64_t>(kPlayerRecordSize));
}
BENCHMARK(BM_SaveAllPlayers)->Unit(benchmark::kMillisecond);

} // namespace
