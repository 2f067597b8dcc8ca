// One team's load and save through "Teams.dat" and "Teams2.dat" of a
// 30-team league, and the roster list built from its slots.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/Files.h"
#include "records/GlobalPools.h"
#include "records/LeaguePaths.h"
#include "records/Player.h"
#include "records/Team.h"
#include "records/TextHelpers.h"

namespace {

// Times loading and saving team 17 of a generated 30-team league, and a load, roster build and
// save done together. LeagueFolder points the global program and league paths at a fresh mkdtemp
// folder. Its constructor then creates 1,290 players in g_Players and saves all 30 teams, and its
// destructor empties g_Players and removes the folder. Each benchmark builds one LeagueFolder
// before its loop, so every iteration reads and writes the files that set-up left.
constexpr int kTeams = 30;
constexpr int kPlayersPerTeam = 43;
constexpr int kBenchTeam = 17;

class LeagueFolder {
public:
    LeagueFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "velk-bench-team-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        path_ = pattern;
        g_ProgramDir = path_;
        g_LeagueFolder = "bench.lg";
        if (!plat::CreateFolder(LeagueFolderPath())) std::abort();
        // This runs after the paths are set, so the teams are saved inside the new folder.
        MakeLeague();
    }
    ~LeagueFolder() {
        g_Players.DeleteAll();
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }

private:
    // Every team saved with its organisation filled, and the players of g_Players.
    static void MakeLeague() {
        g_Players.DeleteAll();
        // Ids run from 1 to 1,290 with one player each, so every slot filled below names a player
        // held in g_Players.
        for (int id = 1; id <= kTeams * kPlayersPerTeam; ++id) {
            auto* player = new CPlayer;
            player->PlayerId = static_cast<std::int16_t>(id);
            g_Players.Add(player);
        }
        for (int n = 1; n <= kTeams; ++n) {
            CTeam team;
            team.TeamNumber = static_cast<std::uint8_t>(n);
            CopyToFixedBuffer("Team " + std::to_string(n), team.Name);
            for (int i = 0; i < kPlayersPerTeam; ++i) {
                // Team n owns a block of 43 consecutive ids; for example, team 17 gets 689 to 731.
                const int id = (n - 1) * kPlayersPerTeam + i + 1;
                team.PlayerSlots[i] = static_cast<std::uint16_t>(id);
                // The team's first 25 players are also copied into the slots starting at
                // kActiveSlots.First.
                if (i < 25) team.PlayerSlots[kActiveSlots.First + i] = static_cast<std::uint16_t>(id);
            }
            // Staff ids step by six per team; for example, team 2's role 0 gets 7.
            for (int role = 0; role < kStaffRoleCount; ++role) team.StaffIds[role] = (n - 1) * 6 + role + 1;
            team.Save(n);
        }
    }

    std::string path_;
};

void BM_TeamLoad(benchmark::State& state) {
    LeagueFolder folder;
    for (auto _ : state) {
        CTeam team;
        // Each iteration loads into a fresh CTeam, so no state carries over from one load to the
        // next.
        team.Load(kBenchTeam);
        benchmark::DoNotOptimize(team.Wins);
    }
}
BENCHMARK(BM_TeamLoad);

void BM_TeamSave(benchmark::State& state) {
    LeagueFolder folder;
    CTeam team;
    team.Load(kBenchTeam);
    for (auto _ : state) {
        // GamesPlayed changes before every save, so each pass writes a changed record for team 17.
        ++team.GamesPlayed;
        team.Save(kBenchTeam);
    }
}
BENCHMARK(BM_TeamSave);

void BM_TeamLoadBuildActiveSave(benchmark::State& state) {
    LeagueFolder folder;
    for (auto _ : state) {
        CTeam team;
        team.Load(kBenchTeam);
        // The roster is built from the loaded slots, whose ids refer to players that MakeLeague
        // left in g_Players.
        team.BuildActiveList();
        benchmark::DoNotOptimize(team.Players.GetSize());
        team.Save(kBenchTeam);
    }
}
BENCHMARK(BM_TeamLoadBuildActiveSave);

} // namespace
