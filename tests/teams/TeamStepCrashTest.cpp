// A team page's change (a release, the farm filled) is one small league step
// (teams/TeamSteps.h): its players' records go in with the team's records and
// logs, and "players.dat" is written record by record, not whole. A crash at
// any moment leaves the folder as before or as after, and a commit that
// fails is told by file and leaves the folder byte for byte as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/FileErrors.h"
#include "platform/Files.h"
#include "players/PlayerGeneration.h"
#include "records/FileNames.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeagueCheck.h"
#include "records/LeaguePaths.h"
#include "records/Player.h"
#include "records/Team.h"
#include "teams/RosterLevels.h"
#include "teams/TeamSteps.h"
#include "support/FileErrorLog.h"
#include "support/LeagueFolderCrash.h"
#include "support/ShippedLeagueCopy.h"

namespace {

namespace fs = std::filesystem;

constexpr int kTeam = 1;

// The team's first player of its organisation.
int FirstPlayerOf(const CTeam& team) {
    for (int slot = kOrganisationSlots.First; slot < kOrganisationSlots.End; ++slot)
        if (team.PlayerSlots[slot] != 0) return team.PlayerSlots[slot];
    return 0;
}

// A small step of the team pages, on the team as a page holds it; false
// when it reports that it was not saved.
struct TeamStep {
    const char* Name;
    std::function<void(CTeam&)> Change;
};

const TeamStep kSteps[] = {
    {"release",
     [](CTeam& team) {
         team.ReleasePlayer(FirstPlayerOf(team), true);
         team.AppendTransaction("1    A player has been released.");
     }},
    // New players: their records and the count, within the step.
    {"fill the farm", [](CTeam& team) { FillFarmSystem(team); }},
};

bool RunStep(const TeamStep& step) {
    CTeam team;
    team.Load(kTeam);
    team.BuildRoster();
    return CommitTeamChange(&team, [&] { step.Change(team); });
}

void ExpectWholeLeague(const std::string& when) {
    EXPECT_EQ(CheckLeagueFolder(LeagueFolderPath()), std::nullopt) << when;
    EXPECT_EQ(FindPlayerOutOfPlace(), std::nullopt) << when;
}

class TeamStepCrashTest : public ShippedLeagueCopy {
protected:
    TeamStepCrashTest() : ShippedLeagueCopy({fname::kEras, fname::kLastNames, fname::kFirstNames, fname::kCities}) {}
    void SetUp() override {
        ShippedLeagueCopy::SetUp();
        if (!Loaded()) return;
        league_ = fs::path(LeagueFolderPath());
        crashes_.emplace(ProgramDir(), league_, CrashScope::EveryFile);
        crashes_->TakeBefore();
        ExpectWholeLeague("before");
    }
    void TearDown() override {
        crashes_.reset();
        ShippedLeagueCopy::TearDown();
    }

    fs::path league_;
    std::optional<CLeagueFolderCrashes> crashes_;
};

// Killed at every file operation of the step: before or after, no journal,
// data or temporary file left, every signed player on his team.
TEST_F(TeamStepCrashTest, ATeamPageStepIsBeforeOrAfterAfterACrashAtAnyFileOperation) {
    if (!Loaded()) return;
    for (const TeamStep& step : kSteps) {
        SCOPED_TRACE(step.Name);
        const auto work = [&step] { EXPECT_TRUE(RunStep(step)) << step.Name; };
        const long long total = crashes_->RunUninterrupted(work);
        const FolderFiles& before = crashes_->Before();
        const FolderFiles& after = crashes_->After();
        // "players.dat" is changed in place: it keeps its size for a release.
        ASSERT_TRUE(after.count(fname::kPlayers));
        EXPECT_NE(after.at(fname::kPlayers), before.at(fname::kPlayers));
        EXPECT_NE(after.at(fname::kTeams), before.at(fname::kTeams));
        crashes_->CrashAtSampledOperations(work, total, {.every = 1});
        ExpectWholeLeague(step.Name);
        // The next step starts from this one's folder.
        crashes_->TakeBefore();
    }
}

// A small step writes the records it changed, not "players.dat" whole: its
// bytes written are a small part of the file's.
TEST_F(TeamStepCrashTest, ASmallStepWritesItsRecordsNotEveryPlayer) {
    if (!Loaded()) return;
    const auto playersFile = static_cast<long long>(fs::file_size(league_ / fname::kPlayers));
    const long long before = plat::FileActivityCounters().BytesWritten;
    ASSERT_TRUE(RunStep(kSteps[0]));
    const long long written = plat::FileActivityCounters().BytesWritten - before;
    EXPECT_GT(written, 0);
    EXPECT_LT(written, playersFile / 4);
    ExpectWholeLeague("after the release");
}

// A commit that cannot be made (a folder where the journal or its data goes,
// or a full disk from the step's first write): the step says so naming a file
// of the league, every file of the folder is as it was, and the team and the
// players in memory are the folder's again.
TEST_F(TeamStepCrashTest, AStepWhoseCommitFailsIsToldByFileAndLeavesTheFolderByteForByte) {
    if (!Loaded()) return;
    enum class Fault { JournalFolder, DataFolder, FullDisk };
    const int players = g_Players.GetSize();
    for (const TeamStep& step : kSteps)
        for (const Fault fault : {Fault::JournalFolder, Fault::DataFolder, Fault::FullDisk}) {
            const std::string what = std::string(step.Name) + ", fault " + std::to_string(static_cast<int>(fault));
            const fs::path blocked = league_ / (fault == Fault::DataFolder ? std::string(fname::kCommitJournal) + ".data"
                                                                           : std::string(fname::kCommitJournal));
            CTeam team;
            team.Load(kTeam);
            team.BuildRoster();
            const int first = FirstPlayerOf(team);
            FileErrorLog errors;
            if (fault == Fault::FullDisk) plat::FailFileWritesFromNth(1);
            else fs::create_directory(blocked);
            EXPECT_FALSE(CommitTeamChange(&team, [&] { step.Change(team); })) << what;
            plat::FailFileWritesFromNth(0);
            ASSERT_FALSE(errors.Errors().empty()) << what;
            EXPECT_EQ(errors.Errors().front().file.rfind(LeagueFolderPath(), 0), 0u) << what;
            if (fault != Fault::FullDisk) {
                EXPECT_TRUE(errors.Mentions(blocked.filename().string())) << what;
            }
            fs::remove(blocked);
            EXPECT_TRUE(FolderFilesOf(league_, CrashScope::EveryFile) == crashes_->Before()) << what;
            // Read back: the team holds its player again, the league its players.
            EXPECT_EQ(FirstPlayerOf(team), first) << what;
            EXPECT_EQ(g_Players.GetSize(), players) << what;
            ASSERT_NE(LeaguePlayer(first), nullptr) << what;
            EXPECT_EQ(LeaguePlayer(first)->IsFreeAgent, 0) << what;
        }
    // Without a team (the player screen opened from a trade): refused alike.
    const fs::path journal = league_ / fname::kCommitJournal;
    fs::create_directory(journal);
    {
        FileErrorLog errors;
        EXPECT_FALSE(CommitTeamChange(nullptr, [] { g_Players.GetAt(0)->Save(1); }));
        EXPECT_TRUE(errors.Mentions(fname::kCommitJournal));
    }
    fs::remove(journal);
    EXPECT_TRUE(FolderFilesOf(league_, CrashScope::EveryFile) == crashes_->Before());
    ExpectWholeLeague("after the refused steps");
}

} // namespace
