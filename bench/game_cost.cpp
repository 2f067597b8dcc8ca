// The cost of a whole game as a league plays on: 2,500 games of the shipped
// league in a row (a copy), each timed in three parts: the set-up (building
// the game from the team files), the play, and the post-game work of the
// destructor (box score, team records, money, saving). Prints the mean
// processor time of each part over the first and the last 500 games and
// their ratio; the last 500 may cost at most 10 % more than the first, or
// the program fails.
// Played as a simulated season plays them (the players are written at the
// end of the run, not after every game) unless "each" is given: then every
// game writes its two teams' players as a game played on its own does.
//
//   bench_game_cost [N] [each]     N games (2,500; at least 1,000)
#include <algorithm>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "ProgramFiles.h"
#include "game/Game.h"
#include "game/GameView.h"
#include "game/InjuryTable.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "records/FileNames.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeaguePaths.h"

namespace fs = std::filesystem;

namespace {

// Processor time of the process (user and system): what a game costs,
// without the waits of a busy machine that wall time would add.
struct Clock {
    using time_point = double;  // milliseconds
    static time_point now() {
        timespec t{};
        ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
    }
};

struct SGameCost {
    double SetUp = 0.0;
    double Play = 0.0;
    double PostGame = 0.0;
    double Whole() const { return SetUp + Play + PostGame; }
};

double Milliseconds(Clock::time_point from, Clock::time_point to) { return to - from; }

SGameCost Mean(const std::vector<SGameCost>& costs, std::size_t from, std::size_t count) {
    SGameCost sum;
    for (std::size_t i = from; i < from + count; ++i) {
        sum.SetUp += costs[i].SetUp;
        sum.Play += costs[i].Play;
        sum.PostGame += costs[i].PostGame;
    }
    const double n = static_cast<double>(count);
    return {sum.SetUp / n, sum.Play / n, sum.PostGame / n};
}

void Print(const char* label, const SGameCost& c) {
    std::printf("%-12s set-up %7.3f ms  play %7.3f ms  post-game %7.3f ms  whole %7.3f ms\n", label, c.SetUp, c.Play,
                c.PostGame, c.Whole());
}

} // namespace

int main(int argc, char** argv) {
    int games = 2500;
    bool savePlayersEachGame = false;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "each")
            savePlayersEachGame = true;
        else
            games = std::max(1000, std::atoi(argv[i]));
    }
    constexpr std::size_t kWindow = 500;
    const fs::path program(VELK_GAME_DIR);
    if (!fs::exists(program / fname::kFallbackLeague / fname::kLeague)) {
        std::fprintf(stderr, "no shipped league in %s\n", program.c_str());
        return 1;
    }
    const fs::path folder = fs::temp_directory_path() / ("velk-bench-game-cost-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    fs::copy(program / fname::kFallbackLeague, folder / fname::kFallbackLeague, fs::copy_options::recursive);
    CopyProgramFiles(folder);
    g_ProgramDir = folder.string();
    g_LeagueFolder = fname::kFallbackLeague;
    g_League.Load();
    g_League.LoadPlayers();
    g_League.SimulateMinors = 0;  // the farm games have their own benchmark
    g_MultiDaySimulation = savePlayersEachGame ? 0 : 1;
    LoadInjuryTable();
    plat::SeedRandom(7u);

    const int teams = g_League.ValidTeamCount();
    std::vector<SGameCost> costs;
    costs.reserve(static_cast<std::size_t>(games));
    const plat::FileActivity before = plat::FileActivityCounters();
    for (int n = 0; n < games; ++n) {
        const int home = 1 + n % teams;
        const int away = 1 + (home + n / teams % (teams - 1)) % teams;
        const auto start = Clock::now();
        auto game = std::make_unique<CGame>(home, away, NullGameView(), false, 1000 + n);
        const auto built = Clock::now();
        if (game->CanBePlayed) game->Play();
        const auto played = Clock::now();
        game.reset();
        const auto done = Clock::now();
        costs.push_back({Milliseconds(start, built), Milliseconds(built, played), Milliseconds(played, done)});
    }
    const plat::FileActivity after = plat::FileActivityCounters();

    const SGameCost first = Mean(costs, 0, kWindow);
    const SGameCost last = Mean(costs, costs.size() - kWindow, kWindow);
    std::printf("%d games of the shipped league (%s), %lld file opens and %.1f kB written per game\n", games,
                savePlayersEachGame ? "players written after each game" : "as a simulated season plays them",
                (after.Opens - before.Opens) / games, (after.BytesWritten - before.BytesWritten) / 1024.0 / games);
    Print("first 500", first);
    Print("last 500", last);
    const double ratio = last.Whole() / first.Whole();
    std::printf("last / first %.3f (at most 1.10)\n", ratio);

    g_MultiDaySimulation = 0;
    g_InjuryTypes.DeleteAll();
    g_Players.DeleteAll();
    g_League = CLeague();
    std::error_code ec;
    fs::remove_all(folder, ec);
    return ratio <= 1.10 ? 0 : 1;
}
