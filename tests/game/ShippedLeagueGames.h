#pragma once
// A copy of the league shipped with the program (with the program folder's
// eras and injury table) as the open league, for games between its
// computer-managed teams. Skips when the program folder has no league.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/InjuryTable.h"
#include "platform/Random.h"
#include "records/FileNames.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "support/TempFolder.h"

class ShippedLeagueGames : public ::testing::Test {
protected:
    static constexpr const char* kShippedLeague = "car2001.lg";

    void SetUp() override {
        namespace fs = std::filesystem;
        const fs::path program(VELK_GAME_DIR);
        if (!fs::exists(program / kShippedLeague / fname::kLeague)) GTEST_SKIP() << "no shipped league in " << program;
        fs::copy(program / kShippedLeague, fs::path(folder_.Path()) / kShippedLeague, fs::copy_options::recursive);
        for (const char* name : {fname::kEras, fname::kInjuryTable})
            fs::copy_file(program / name, fs::path(folder_.Path()) / name);
        savedProgramDir_ = g_ProgramDir;
        savedLeagueFolder_ = g_LeagueFolder;
        g_ProgramDir = folder_.Path();
        g_LeagueFolder = kShippedLeague;
        g_League = CLeague();
        g_League.Load();
        g_League.LoadPlayers();
        LoadInjuryTable();
        plat::ClearScriptedDraws();
        plat::SeedRandom(20010401u);
        loaded_ = true;
    }

    void TearDown() override {
        if (!loaded_) return;
        plat::ClearScriptedDraws();
        g_InjuryTypes.DeleteAll();
        g_Players.DeleteAll();
        g_League = CLeague();
        g_ProgramDir = savedProgramDir_;
        g_LeagueFolder = savedLeagueFolder_;
    }

    TempFolder folder_;

private:
    bool loaded_ = false;
    std::string savedProgramDir_;
    std::string savedLeagueFolder_;
};
