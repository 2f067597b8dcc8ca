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
#include "records/LeagueState.h"
#include "support/TempLeagueFolder.h"

class LeagueFolderFixture : public TempLeagueTest {
protected:
    void SetUp() override {
        TempLeagueTest::SetUp();
        ResetLeagueState();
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
        EmptyNameLists();
        ResetLeagueState();
        TempLeagueTest::TearDown();
    }

    std::string ProgramFile(const std::string& name) const { return ProgramPath(name); }
};
