#pragma once
// A fresh temporary program folder holding an empty league folder (and the
// sub-folders asked for) as the open league, with the program folder and
// league folder put back afterwards.
//
//   TempLeagueFolder league{"parks.lg"};   // the paths switch for its lifetime
//
//   class NewsTest : public TempLeagueTest {  // they switch in SetUp and back
//       NewsTest() : TempLeagueTest("news.lg", {"news"}) {}  // in TearDown
//   };
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/TempFolder.h"

class TempLeagueFolder {
public:
    explicit TempLeagueFolder(const std::string& league = "test.lg", const std::vector<std::string>& subFolders = {});
    ~TempLeagueFolder();
    TempLeagueFolder(const TempLeagueFolder&) = delete;
    TempLeagueFolder& operator=(const TempLeagueFolder&) = delete;

    // The temporary program folder.
    const std::string& ProgramDir() const { return folder_.Path(); }

private:
    std::string savedProgramDir_;
    std::string savedLeagueFolder_;
    TempFolder folder_;
};

// A fixture with a TempLeagueFolder from SetUp to TearDown, so that what its
// members do on construction (a headless display points the program folder
// at the built one) comes before it. Fixtures built on it call these first
// in their SetUp and last in their TearDown.
class TempLeagueTest : public ::testing::Test {
protected:
    explicit TempLeagueTest(std::string league = "test.lg", std::vector<std::string> subFolders = {})
        : league_(std::move(league)), subFolders_(std::move(subFolders)) {}

    void SetUp() override { folder_.emplace(league_, subFolders_); }
    void TearDown() override { folder_.reset(); }

    // The temporary program folder (between SetUp and TearDown).
    const std::string& ProgramDir() const { return folder_->ProgramDir(); }

private:
    std::string league_;
    std::vector<std::string> subFolders_;
    std::optional<TempLeagueFolder> folder_;
};
