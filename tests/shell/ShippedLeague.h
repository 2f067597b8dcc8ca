#pragma once
// A temporary program folder holding a copy of the shipped league
// "car2001.lg" of the built program folder, opened as at start-up (league
// record and players loaded), with the headless display running.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>

#include "ShellFixture.h"
#include "records/FileNames.h"
#include "shell/LeagueSession.h"

inline std::string BuiltProgramFolder() {
    if (const char* env = std::getenv("VELK_GAME_DIR"); env && *env) return env;
    return VELK_GAME_DIR;
}

class ShippedLeagueFixture : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        const std::filesystem::path shipped = std::filesystem::path(BuiltProgramFolder()) / fname::kFallbackLeague;
        if (!std::filesystem::exists(shipped / fname::kLeague)) GTEST_SKIP() << "no shipped league at " << shipped;
        CopyShippedLeague(fname::kFallbackLeague);
        g_LeagueFolder = fname::kFallbackLeague;
    }

    // Another copy of the shipped league under a new folder name.
    void CopyShippedLeague(const std::string& folder) {
        std::filesystem::copy(std::filesystem::path(BuiltProgramFolder()) / fname::kFallbackLeague,
                              std::filesystem::path(ProgramFolder()) / folder,
                              std::filesystem::copy_options::recursive);
    }

    // Files of the built program folder, copied into this program folder.
    void CopyBuiltProgramFiles(std::initializer_list<const char*> names) const {
        for (const char* name : names)
            std::filesystem::copy_file(std::filesystem::path(BuiltProgramFolder()) / name,
                                       std::filesystem::path(ProgramFolder()) / name);
    }
    // What the program needs before it starts: the name lists.
    void CopyNameLists() const { CopyBuiltProgramFiles({fname::kLastNames, fname::kFirstNames}); }

    HeadlessDisplay& OpenWithDisplay() {
        HeadlessDisplay& screen = StartDisplay();
        ResetLeagueObjects();
        LoadOpenLeague();
        return screen;
    }
};
