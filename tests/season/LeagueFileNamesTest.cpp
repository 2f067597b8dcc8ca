// Every file the program writes in a league folder, "news" and "logos" over
// a played season and the change of year is of a name the opening knows
// as the league's own (records/LeagueFileNames.h): a crash's temporary file
// of any of them is removed, and only theirs.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "records/FileNames.h"
#include "records/League.h"
#include "records/LeagueFileNames.h"
#include "records/LeaguePaths.h"
#include "season/NextYear.h"
#include "support/SimulatedSeason.h"

namespace {

namespace fs = std::filesystem;

class LeagueFileNamesTest : public SimulatedSeasonCopy {};

TEST_F(LeagueFileNamesTest, EveryFileOfAPlayedSeasonAndTheNextYearIsTheLeaguesOwn) {
    if (!Loaded()) return;
    ASSERT_TRUE(AdvanceToNextYear(g_League));
    std::size_t files = 0;
    for (const auto& [sub, kind] : {std::pair{"", LeagueFileFolder::League},
                                    std::pair{fname::kNewsFolder, LeagueFileFolder::News},
                                    std::pair{fname::kLogosFolder, LeagueFileFolder::Logos}}) {
        for (const auto& entry : fs::directory_iterator(fs::path(LeagueFolderPath()) / sub)) {
            if (!entry.is_regular_file()) continue;
            const std::string name = entry.path().filename().string();
            EXPECT_TRUE(IsLeagueFileName(kind, name)) << sub << "/" << name;
            ++files;
        }
    }
    EXPECT_GT(files, 100u);  // the logs of every team among them
}

} // namespace
