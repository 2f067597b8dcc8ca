/*
 * Plays the shipped league through one full season in a given program folder, saving and restoring
 * the global program and league paths around it. SimulatedSeasonFolder makes that season at most
 * once per process, or takes one a previous run made named by VELK_SIMULATED_SEASON, and caches
 * the folder's path; CopySimulatedLeagueInto and SimulatedSeasonCopy only copy from it, so tests
 * never change the shared season. OpenLeagueIn and CloseLeague set up and empty the global league,
 * players and injury table around each use.
 */
#include "support/SimulatedSeason.h"

#include <cstdlib>
#include <filesystem>

#include <unistd.h>

#include "game/InjuryTable.h"
#include "platform/Random.h"
#include "players/RatingGenerators.h"
#include "records/FileNames.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "season/DaySimulation.h"
#include "season/RecordBookVisit.h"
#include "season/SeasonView.h"

namespace fs = std::filesystem;

namespace {

// A fixed seed makes each simulation play the same season.
constexpr unsigned kSeasonSeed = 2001u;

void CopyProgramFiles(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    // overwrite_existing lets a second copy into the same folder replace the earlier files.
    fs::copy(from / fname::kFallbackLeague, to / fname::kFallbackLeague,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    for (const char* name : {fname::kEras, fname::kInjuryTable})
        fs::copy_file(from / name, to / name, fs::copy_options::overwrite_existing);
}

// The league opens as at program start. The no-star switch stays as the last
// player generated left it, and the farm games' fill-ins read it without
// setting it: a test that generated players before would change every farm
// game, and with them the season.
void OpenLeagueIn(const fs::path& folder) {
    g_NoStarTalent = 0;
    g_ProgramDir = folder.string();
    g_LeagueFolder = fname::kFallbackLeague;
    // The league object starts from its default before loading, so nothing of an earlier league
    // carries over.
    g_League = CLeague();
    g_League.Load();
    g_League.LoadPlayers();
    // Emptied first so loading the table twice does not add its entries again.
    g_InjuryTypes.DeleteAll();
    LoadInjuryTable();
}

void CloseLeague() {
    g_InjuryTypes.DeleteAll();
    g_Players.DeleteAll();
    g_League = CLeague();
}

} // namespace

bool SimulateShippedSeason(const std::string& folder) {
    const fs::path program(VELK_GAME_DIR);
    if (!fs::exists(program / fname::kFallbackLeague / fname::kLeague)) return false;
    const std::string savedProgram = g_ProgramDir, savedLeague = g_LeagueFolder;
    std::error_code ec;
    // Removes a league left by an earlier run; the error code keeps a missing folder from
    // throwing.
    fs::remove_all(fs::path(folder) / fname::kFallbackLeague, ec);
    CopyProgramFiles(program, folder);
    OpenLeagueIn(folder);
    plat::SeedRandom(kSeasonSeed);
    {
        CRecordBookVisit book;
        CDaySimulation simulation(NullSeasonView());
        simulation.SimulateSeason(false);
    }
    CloseLeague();
    g_ProgramDir = savedProgram;
    g_LeagueFolder = savedLeague;
    return true;
}

bool CopySimulatedLeagueInto(const std::string& programFolder) {
    const std::string& season = SimulatedSeasonFolder();
    if (season.empty()) return false;
    const fs::path league = fs::path(programFolder) / fname::kFallbackLeague;
    fs::remove_all(league);
    fs::copy(fs::path(season) / fname::kFallbackLeague, league, fs::copy_options::recursive);
    return true;
}

const std::string& SimulatedSeasonFolder() {
    // A static local is initialized once, so the season is simulated at most once per process.
    static const std::string folder = [] {
        // The named folder is used only when the variable is set, non-empty and the folder holds a
        // league record.
        if (const char* made = std::getenv("VELK_SIMULATED_SEASON"); made && *made &&
            fs::exists(fs::path(made) / fname::kFallbackLeague / fname::kLeague))
            return std::string(made);
        // The process id keeps test programs running side by side from sharing one folder.
        const fs::path own = fs::temp_directory_path() / ("velk-simulated-season-" + std::to_string(::getpid()));
        // An empty path is cached too, so later calls do not try again.
        if (!SimulateShippedSeason(own.string())) return std::string();
        // Removed when the test program ends.
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(fs::temp_directory_path() / ("velk-simulated-season-" + std::to_string(::getpid())), ec);
        });
        return own.string();
    }();
    return folder;
}

SimulatedSeasonCopy::SimulatedSeasonCopy() : TempLeagueTest(fname::kFallbackLeague) {}

void SimulatedSeasonCopy::SetUp() {
    const std::string& season = SimulatedSeasonFolder();
    // The skip comes before the base SetUp, so loaded_ stays false and TearDown leaves the league
    // alone.
    if (season.empty()) GTEST_SKIP() << "no shipped league in the program folder";
    TempLeagueTest::SetUp();
    // Copies the season's league folder, eras and injury table, the same files
    // SimulateShippedSeason put there.
    CopyProgramFiles(season, ProgramDir());
    OpenLeagueIn(ProgramDir());
    loaded_ = true;
}

void SimulatedSeasonCopy::TearDown() {
    if (loaded_) CloseLeague();
    TempLeagueTest::TearDown();
}
