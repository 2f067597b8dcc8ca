#pragma once
// Points the program folder at a fresh temporary folder holding an empty
// league "test.lg", with a zeroed league record dated April 1, 2001, and puts
// everything back afterwards (players and name lists included).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/Random.h"
#include "players/NameLists.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "support/TempFolder.h"

class LeagueFolderFixture : public ::testing::Test {
protected:
    void SetUp() override {
        savedProgramDir_ = g_ProgramDir;
        savedLeagueFolder_ = g_LeagueFolder;
        g_ProgramDir = folder_.Path();
        g_LeagueFolder = "test.lg";
        std::filesystem::create_directory(LeagueFolderPath());
        g_League.Record() = CLeagueRecord{};
        g_League.Year = 2001;
        g_League.Month = 4;
        g_League.Day = 1;
        g_League.CurrentDay = 91;
        g_League.SeasonStartDay = 91;
        g_League.NextGameId = 1;
        plat::ClearScriptedDraws();
        plat::SeedRandom(20010401);
    }
    void TearDown() override {
        plat::ClearScriptedDraws();
        g_Players.DeleteAll();
        EmptyNameLists();
        g_League.Record() = CLeagueRecord{};
        g_ProgramDir = savedProgramDir_;
        g_LeagueFolder = savedLeagueFolder_;
    }

    std::string ProgramFile(const std::string& name) const { return ProgramPath(name); }

private:
    TempFolder folder_;
    std::string savedProgramDir_;
    std::string savedLeagueFolder_;
};
