#pragma once
// A copy of the league shipped in the built program folder, with the program
// files asked for beside it, in a temporary program folder: opened as the
// league, its record and players loaded. Skips the test when the program
// folder has no shipped league; nothing is loaded then and TearDown leaves
// the league alone. The shipped files stay as they are.
//
//   class Fixture : public ShippedLeagueCopy {
//       Fixture() : ShippedLeagueCopy({fname::kEras}) {}
//       void SetUp() override {
//           ShippedLeagueCopy::SetUp();
//           if (!Loaded()) return;
//           ...
//       }
//   };
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "records/FileNames.h"
#include "support/TempLeagueFolder.h"

class ShippedLeagueCopy : public TempLeagueTest {
protected:
    static constexpr const char* kShippedLeague = fname::kFallbackLeague;

    explicit ShippedLeagueCopy(std::initializer_list<const char*> programFiles = {})
        : TempLeagueTest(kShippedLeague), programFiles_(programFiles.begin(), programFiles.end()) {}

    void SetUp() override;
    // Empties the players and the league record when they were loaded, and
    // puts the paths back.
    void TearDown() override;

    bool Loaded() const { return loaded_; }

private:
    std::vector<std::string> programFiles_;
    bool loaded_ = false;
};
