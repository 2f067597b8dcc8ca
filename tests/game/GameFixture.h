#pragma once
// A temporary league folder holding the two average teams (team 1 at home),
// with a seeded random source; the paths, the players and the scripted draws
// are put back afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "AverageLeague.h"
#include "game/Game.h"
#include "platform/Random.h"
#include "records/LeaguePaths.h"
#include "records/PlayerFiles.h"
#include "support/TempFolder.h"

class GameFixture : public ::testing::Test {
protected:
    void SetUp() override {
        savedProgramDir_ = g_ProgramDir;
        savedLeagueFolder_ = g_LeagueFolder;
        g_ProgramDir = folder_.Path();
        g_LeagueFolder = "test.lg";
        std::filesystem::create_directory(LeagueFolderPath());
        std::filesystem::create_directory(LeagueSubPath("box", ""));
        plat::ClearScriptedDraws();
        plat::SeedRandom(20240611u);
        average_league::Build(Options());
        // A game deleted before its end reads every player back from the file.
        g_League.SavePlayers();
        WritePlayerFileCount(PlayersFilePath(), g_Players.GetSize());
    }
    void TearDown() override {
        plat::ClearScriptedDraws();
        g_Players.DeleteAll();
        g_ProgramDir = savedProgramDir_;
        g_LeagueFolder = savedLeagueFolder_;
    }
    virtual average_league::SOptions Options() const { return {}; }

    // A hidden league game between the two teams (1 at home).
    static std::unique_ptr<CGame> NewGame(int gameKey = 1) {
        return std::make_unique<CGame>(1, 2, true, false, gameKey);
    }

private:
    TempFolder folder_;
    std::string savedProgramDir_;
    std::string savedLeagueFolder_;
};
