#pragma once
// The shipped league after one whole simulated season ("Simulate SEASON"
// without stopping before the playoffs), made once per test run and shared by
// every test that needs a played season. CTest makes it first (the fixture
// test SimulatedSeasonSetup) and names its folder in VELK_SIMULATED_SEASON; a
// test program run on its own simulates it once into a temporary folder.
//
//   class Fixture : public SimulatedSeasonCopy {};   // a private copy, loaded
//   TEST_F(Fixture, ...) { if (!Loaded()) return; ... g_League.SeasonOver ... }
#include <gtest/gtest.h>

#include <string>

#include "support/TempLeagueFolder.h"

// Simulates a season of the built program folder's shipped league into
// folder (a program folder: the league folder with the eras and injury
// table beside it). False when there is no shipped league.
bool SimulateShippedSeason(const std::string& folder);

// The program folder holding the simulated season, made on first use; empty
// when there is no shipped league.
const std::string& SimulatedSeasonFolder();

// Puts a copy of the simulated season's league in place of the shipped league
// of programFolder (a main-loop test's program folder); false when there is
// no simulated season.
bool CopySimulatedLeagueInto(const std::string& programFolder);

// A fresh copy of the simulated season as the open league, its record and
// players loaded (and the injury table); skips the test without a shipped
// league. The shared season itself is never changed.
class SimulatedSeasonCopy : public TempLeagueTest {
protected:
    SimulatedSeasonCopy();
    void SetUp() override;
    void TearDown() override;
    bool Loaded() const { return loaded_; }

private:
    bool loaded_ = false;
};
