#pragma once
// A copy of the league shipped with the program (with the program folder's
// eras and injury table) as the open league, for games between its
// computer-managed teams. Skips when the program folder has no league.
#include <gtest/gtest.h>

#include "game/InjuryTable.h"
#include "platform/Random.h"
#include "records/FileNames.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "support/ShippedLeagueCopy.h"

class ShippedLeagueGames : public ShippedLeagueCopy {
protected:
    ShippedLeagueGames() : ShippedLeagueCopy({fname::kEras, fname::kInjuryTable}) {}

    void SetUp() override {
        ShippedLeagueCopy::SetUp();
        if (!Loaded()) return;
        LoadInjuryTable();
        plat::ClearScriptedDraws();
        plat::SeedRandom(20010401u);
    }

    void TearDown() override {
        if (Loaded()) {
            plat::ClearScriptedDraws();
            g_InjuryTypes.DeleteAll();
        }
        ShippedLeagueCopy::TearDown();
    }
};
