#pragma once
// A temporary program folder with the built program folder's templates and
// name lists, an open league "Old League" in "old.lg", and a seeded random
// source: what creating a new league from the new-league screen needs. Skips
// the test when the program folder has no templates.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Random.h"
#include "records/FileNames.h"
#include "records/League.h"
#include "records/LeagueState.h"
#include "records/SpecialEvents.h"
#include "records/TextHelpers.h"
#include "shell/LeagueSession.h"
#include "support/MinimalLeague.h"
#include "support/TempLeagueFolder.h"

class NewLeagueTemplatesTest : public TempLeagueTest {
protected:
    explicit NewLeagueTemplatesTest(unsigned seed) : TempLeagueTest("old.lg"), seed_(seed) {}

    void SetUp() override {
        namespace fs = std::filesystem;
        const fs::path game = VELK_GAME_DIR;
        if (!fs::exists(game / fname::kCreateFolder / fname::kLeague)) GTEST_SKIP() << "no templates in " << game;
        TempLeagueTest::SetUp();
        const fs::path program = ProgramDir();
        fs::copy(game / fname::kCreateFolder, program / fname::kCreateFolder, fs::copy_options::recursive);
        for (const char* name : {fname::kCities, fname::kLastNames, fname::kFirstNames, fname::kEras})
            fs::copy_file(game / name, program / name);
        ResetLeagueState();
        CopyToFixedBuffer("Old League", g_League.Name);
        plat::ClearScriptedDraws();
        plat::SeedRandom(seed_);
        ready_ = true;
    }
    // A real league open in "old.lg" (60 players), saved as its own save
    // leaves it.
    static void OpenSavedOldLeague() {
        WriteMinimalLeague(LeagueFolderPath(), "Old League", 2, 60);
        LoadOpenLeague();
        ASSERT_TRUE(SaveOpenLeague());
        ASSERT_TRUE(g_SpecialEvents->Save());
    }

    void TearDown() override {
        if (!ready_) return;
        ResetLeagueState();
        TempLeagueTest::TearDown();
    }

private:
    unsigned seed_;
    bool ready_ = false;
};
