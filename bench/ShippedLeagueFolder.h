#pragma once
// The shipped league of the built program folder, copied with the program's
// files (ProgramFiles.h) into a program folder and opened, for a benchmark that
// plays it: into the folder named by the first argument (left there), else
// into a temporary folder that Close removes. With `reuseExisting`, a league
// already in the named folder is opened as it stands, so a benchmark can go on
// from where an earlier run left it.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include <unistd.h>

#include "ProgramFiles.h"
#include "game/InjuryTable.h"
#include "records/FileNames.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeaguePaths.h"

struct SBenchLeague {
    std::filesystem::path Folder;
    bool Keep = false;

    // Empty the pools; remove a temporary folder.
    void Close() const {
        g_InjuryTypes.DeleteAll();
        g_Players.DeleteAll();
        std::error_code ec;
        if (!Keep) std::filesystem::remove_all(Folder, ec);
    }
};

inline std::optional<SBenchLeague> OpenShippedLeagueCopy(int argc, char** argv, const std::string& benchName, bool reuseExisting = false) {
    namespace fs = std::filesystem;
    const fs::path program(VELK_GAME_DIR);
    if (!fs::exists(program / fname::kFallbackLeague / fname::kLeague)) {
        std::fprintf(stderr, "no shipped league in %s\n", program.c_str());
        return std::nullopt;
    }
    SBenchLeague league;
    league.Keep = argc > 1;
    league.Folder = league.Keep ? fs::path(argv[1])
                                : fs::temp_directory_path() / ("velk-bench-" + benchName + "-" + std::to_string(::getpid()));
    const bool reuse = reuseExisting && league.Keep && fs::exists(league.Folder / fname::kFallbackLeague / fname::kLeague);
    if (!reuse) {
        std::error_code ec;
        fs::remove_all(league.Folder / fname::kFallbackLeague, ec);
        fs::create_directories(league.Folder);
        fs::copy(program / fname::kFallbackLeague, league.Folder / fname::kFallbackLeague, fs::copy_options::recursive);
        CopyProgramFiles(league.Folder);
    }

    g_ProgramDir = league.Folder.string();
    g_LeagueFolder = fname::kFallbackLeague;
    g_League.Load();
    g_League.LoadPlayers();
    LoadInjuryTable();
    return league;
}
