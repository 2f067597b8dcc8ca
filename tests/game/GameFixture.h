#pragma once
// A temporary league folder holding the two average teams (team 1 at home),
// with a seeded random source; afterwards the paths are put back and the
// league state and the scripted draws return to their start.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "AverageLeague.h"
#include "game/Game.h"
#include "game/GameView.h"
#include "platform/Random.h"
#include "records/LeaguePaths.h"
#include "records/LeagueState.h"
#include "records/PlayerFiles.h"
#include "support/TempLeagueFolder.h"

class GameFixture : public TempLeagueTest {
protected:
    GameFixture() : TempLeagueTest("test.lg", {"box"}) {}

    void SetUp() override {
        TempLeagueTest::SetUp();
        plat::ClearScriptedDraws();
        plat::SeedRandom(20240611u);
        average_league::Build(Options());
        // A game deleted before its end reads every player back from the file.
        g_League.SavePlayers();
        WritePlayerFileCount(PlayersFilePath(), g_Players.GetSize());
    }
    void TearDown() override {
        plat::ClearScriptedDraws();
        ResetLeagueState();
        TempLeagueTest::TearDown();
    }
    virtual average_league::SOptions Options() const { return {}; }

    // A hidden league game between the two teams (1 at home).
    static std::unique_ptr<CGame> NewGame(int gameKey = 1) {
        return std::make_unique<CGame>(1, 2, NullGameView(), false, gameKey);
    }
};

// GameFixture with a fresh game (1 at home) made before each test.
class GameInPlayFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        game = NewGame();
        ASSERT_TRUE(game->CanBePlayed);
    }
    void TearDown() override {
        game.reset();
        GameFixture::TearDown();
    }

    std::unique_ptr<CGame> game;
};
