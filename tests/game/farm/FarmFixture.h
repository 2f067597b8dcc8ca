#pragma once
// The two average organisations of GameFixture with farm squads of average
// players at every level (each team's AAA, AA and A hold 25 players), for
// the tests of the farm games.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "../AverageLeague.h"
#include "../GameFixture.h"
#include "game/farm/MinorLeagueGame.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/PlayerFiles.h"
#include "records/Team.h"

class FarmFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        for (int team : {1, 2})
            for (int level : {MINOR_LEVEL_AAA, MINOR_LEVEL_AA, MINOR_LEVEL_A}) average_league::AddFarmSquad(team, level);
        g_League.SavePlayers();
        WritePlayerFileCount(PlayersFilePath(), g_Players.GetSize());
    }
    void TearDown() override {
        GameFixture::TearDown();
    }

    static CPlayer& Player(int id) { return *g_Players.GetAt(id - 1); }
    // Ids of the players on a level of a team.
    static std::vector<int> LevelIds(int team, int level) {
        CTeam t;
        t.Load(team);
        std::vector<int> ids;
        const CSlotRange slots = average_league::FarmSlots(level);
        for (int s = slots.First; s < slots.End; ++s)
            if (t.PlayerSlots[s]) ids.push_back(t.PlayerSlots[s]);
        return ids;
    }
    static void EmptyLevel(int team, int level) {
        CTeam t;
        t.Load(team);
        const CSlotRange slots = average_league::FarmSlots(level);
        for (int s = slots.First; s < slots.End; ++s) t.PlayerSlots[s] = 0;
        t.Save(team);
    }
    // A built game (team 1 at home) at the level, not yet played.
    static std::unique_ptr<CMinorLeagueGame> NewFarmGame(int level = MINOR_LEVEL_AAA) {
        return std::make_unique<CMinorLeagueGame>(1, 2, level);
    }
};

// Runs `check` after every step of a game.
struct SStepCheck {
    std::function<void(const CMinorLeagueGame&)> Check;
    static void Call(const CMinorLeagueGame& g, void* self) { static_cast<SStepCheck*>(self)->Check(g); }
    void Attach(CMinorLeagueGame& g) {
        g.StepObserver = &SStepCheck::Call;
        g.StepObserverData = this;
    }
};
