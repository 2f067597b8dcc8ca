#pragma once
// The two-team league of GameFixture with what the work around a game needs:
// the "EXPIMP" folder and the shipped injury table. The league goes back to a
// fresh one afterwards, so no setting leaks into the next test.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "game/InjuryTable.h"
#include "records/FileNames.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/PlayerFiles.h"
#include "records/Team.h"

class PostGameFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        std::filesystem::create_directory(LeagueSubPath(fname::kExchangeFolder, ""));
        LoadInjuryTableFrom(std::string(VELK_SOURCE_DIR) + "/data/injury.txt");
    }
    void TearDown() override {
        g_InjuryTypes.DeleteAll();
        GameFixture::TearDown();
    }

    static CPlayer& Player(int id) { return *g_Players.GetAt(id - 1); }
    static std::unique_ptr<CTeam> LoadTeam(int number) {
        auto team = std::make_unique<CTeam>();
        team->Load(number);
        return team;
    }
    // Plays a hidden league game to its end and returns it (not yet deleted).
    static std::unique_ptr<CGame> PlayedGame(int gameKey = 1) {
        auto game = NewGame(gameKey);
        EXPECT_TRUE(game->CanBePlayed);
        if (game->CanBePlayed) game->Play();
        return game;
    }
};

// PostGameFixture with a fresh game (1 at home) made before each test.
class PostGameInPlayFixture : public PostGameFixture {
protected:
    void SetUp() override {
        PostGameFixture::SetUp();
        game_ = NewGame();
        ASSERT_TRUE(game_->CanBePlayed);
    }
    void TearDown() override {
        game_.reset();
        PostGameFixture::TearDown();
    }

    std::unique_ptr<CGame> game_;
};

// The game started, with the events it reports collected, for the plays and
// decisions of a set situation.
class StartedGameFixture : public PostGameInPlayFixture {
protected:
    void SetUp() override {
        PostGameInPlayFixture::SetUp();
        game_->Started = true;
        game_->EventTap = [this](int code) { events_.push_back(code); };
    }
    // An away batter (the away side bats in the top of the first) on a base,
    // charged to the home starter.
    CPlayer* Runner(int id) {
        CPlayer* p = &Player(id);
        p->ResponsiblePitcher = game_->Pitcher;
        return p;
    }

    std::vector<int> events_;
};
