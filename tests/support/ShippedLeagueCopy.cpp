/*
 * Copies the shipped league and the requested program files into the temporary program folder,
 * then resets the league state and loads the league record and players. SetUp skips before the
 * base SetUp runs, so on a skip nothing is copied and loaded_ stays false, which TearDown checks.
 */
#include "support/ShippedLeagueCopy.h"

#include <filesystem>

#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeagueState.h"

void ShippedLeagueCopy::SetUp() {
    namespace fs = std::filesystem;
    const fs::path program(VELK_GAME_DIR);
    // GTEST_SKIP returns from SetUp at once.
    if (!fs::exists(program / kShippedLeague / fname::kLeague)) GTEST_SKIP() << "no shipped league in " << program;
    TempLeagueTest::SetUp();
    const fs::path copy(ProgramDir());
    fs::copy(program / kShippedLeague, copy / kShippedLeague, fs::copy_options::recursive);
    for (const std::string& name : programFiles_) fs::copy_file(program / name, copy / name);
    ResetLeagueState();
    g_League.Load();
    g_League.LoadPlayers();
    loaded_ = true;
}

void ShippedLeagueCopy::TearDown() {
    if (loaded_) ResetLeagueState();
    TempLeagueTest::TearDown();
}
