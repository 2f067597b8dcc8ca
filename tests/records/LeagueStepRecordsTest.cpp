// A small league step (CLeagueStep AsRecords): each player's save is a record
// of the step, its commit puts those records in place with the league's other
// files and writes no other player; a step that holds the players in memory
// within it saves them all; nothing of a step not committed, or whose commit
// failed, reaches the folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/FileStep.h"
#include "records/FileNames.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeagueCommit.h"
#include "records/LeaguePaths.h"
#include "records/LeagueState.h"
#include "records/Player.h"
#include "records/PlayerFiles.h"
#include "records/RecordIo.h"
#include "records/Team.h"
#include "support/FileErrorLog.h"
#include "support/MinimalLeague.h"
#include "support/TempFolder.h"
#include "support/TempLeagueFolder.h"

namespace {

namespace fs = std::filesystem;

constexpr int kPlayers = 3;

class LeagueStepRecords : public TempLeagueTest {
protected:
    void SetUp() override {
        TempLeagueTest::SetUp();
        WriteMinimalLeague(LeagueFolderPath(), "Steps", 2, kPlayers);
        ResetLeagueState();
        g_League.Load();
        LoadAllPlayers();
        ASSERT_EQ(g_Players.GetSize(), kPlayers);
        playersBefore_ = PlayersFile();
    }
    void TearDown() override {
        ResetLeagueState();
        TempLeagueTest::TearDown();
    }

    static std::string PlayersFile() { return ReadWholeFile(PlayersFilePath()); }
    // Player n's salary as "players.dat" holds it.
    static std::int32_t StoredSalary(int n) {
        CPlayer stored;
        EXPECT_TRUE(ReadPlayerRecord(PlayersFilePath(), n, stored.Body()));
        return stored.Salary();
    }
    // Player n changed in memory, and saved on his own when asked.
    static void Change(int n, std::int32_t salary, bool save) {
        CPlayer* player = g_Players.GetAt(n - 1);
        player->Salary() = salary;
        if (save) player->Save(n);
    }

    std::string playersBefore_;
};

TEST_F(LeagueStepRecords, AStepOfRecordsCommitsThePlayersSavedAndNoOther) {
    {
        CLeagueStep step(StepPlayers::AsRecords);
        Change(2, 777, true);
        Change(3, 888, false);  // changed, never saved: not the step's
        // Within the step the record reads as the step leaves it; the file
        // is untouched.
        EXPECT_EQ(StoredSalary(2), 777);
        EXPECT_EQ(ReadWholeFile(PlayersFilePath()), playersBefore_);
        ASSERT_TRUE(step.Commit());
    }
    EXPECT_EQ(StoredSalary(2), 777);
    EXPECT_EQ(StoredSalary(3), 0);
    EXPECT_EQ(PlayersFile().size(), playersBefore_.size());
    EXPECT_FALSE(fs::exists(LeaguePath(fname::kCommitJournal)));
}

// A step of the whole players (a trade, a reset) opened within a step of
// records holds them in memory: the outer commit then saves them all.
TEST_F(LeagueStepRecords, AStepOfThePlayersInMemoryWithinMakesTheCommitSaveThemAll) {
    {
        CLeagueStep step(StepPlayers::AsRecords);
        Change(2, 777, true);
        {
            CLeagueStep inner;
            Change(3, 888, true);  // in memory only: the commit saves him
            EXPECT_TRUE(inner.Commit());
        }
        ASSERT_TRUE(step.Commit());
    }
    EXPECT_EQ(StoredSalary(2), 777);
    EXPECT_EQ(StoredSalary(3), 888);
}

// Within a step of the players in memory, one of records joins it: its
// saves wait for the outer commit, which saves every player.
TEST_F(LeagueStepRecords, AStepOfRecordsWithinAnotherJoinsIt) {
    {
        CLeagueStep outer;
        {
            CLeagueStep step(StepPlayers::AsRecords);
            Change(2, 777, true);
            EXPECT_TRUE(step.Commit());
        }
        EXPECT_EQ(PlayersFile(), playersBefore_);
        Change(3, 888, false);
        ASSERT_TRUE(outer.Commit());
    }
    EXPECT_EQ(StoredSalary(2), 777);
    EXPECT_EQ(StoredSalary(3), 888);
}

// Not committed, or a commit that fails (a folder at the journal's data):
// the folder as before; a failed one reads the league back.
TEST_F(LeagueStepRecords, AStepNotCommittedOrFailedLeavesThePlayersFileAsItWas) {
    for (const bool fail : {false, true}) {
        const fs::path data = LeaguePath(fname::kCommitJournal) + ".data";
        FileErrorLog errors;
        {
            CLeagueStep step(StepPlayers::AsRecords);
            Change(2, 777, true);
            if (fail) {
                fs::create_directory(data);
                EXPECT_FALSE(step.Commit());
            }
        }
        EXPECT_EQ(PlayersFile(), playersBefore_) << fail;
        if (fail) {
            EXPECT_TRUE(errors.Mentions(data.filename().string()));
            EXPECT_EQ(g_Players.GetAt(1)->Salary(), 0);  // read back
            fs::remove(data);
        }
        g_Players.GetAt(1)->Salary() = 0;
    }
}

// After a small step whose commit failed (a player screen's save: its
// changes kept in memory for the next commit), a team's save that answers
// true is on the disk, the changes kept with it; nothing of it waits in
// memory only.
TEST_F(LeagueStepRecords, ATeamSaveAfterAFailedSmallStepIsOnTheDisk) {
    const fs::path data = LeaguePath(fname::kCommitJournal) + ".data";
    CTeam team;
    team.Load(1);
    {
        FileErrorLog errors;
        CLeagueStep step(StepPlayers::AsRecords);
        step.SavesOnly();
        Change(2, 777, true);
        team.Cash = 1234;
        ASSERT_TRUE(team.SaveInPlace());
        fs::create_directory(data);
        EXPECT_FALSE(step.Commit());
    }
    fs::remove(data);
    team.Cash = 5678;
    ASSERT_TRUE(team.SaveAsOneStep(1));
    ForgetUnsavedHeldRecordFiles();  // what memory alone holds, as a crash would lose it
    CTeam stored;
    stored.Load(1);
    EXPECT_EQ(stored.Cash, 5678);
    EXPECT_EQ(StoredSalary(2), 777);
}

// Within a step, a team's save waits for the step's commit.
TEST_F(LeagueStepRecords, ATeamSaveWithinAStepWaitsForItsCommit) {
    const std::string teams = ReadWholeFile(LeaguePath(fname::kTeams));
    CTeam team;
    team.Load(1);
    CLeagueStep step(StepPlayers::AsRecords);
    team.Cash = 4321;
    ASSERT_TRUE(team.SaveAsOneStep(1));
    EXPECT_TRUE(ReadWholeFile(LeaguePath(fname::kTeams)) == teams) << "saved before the step's commit";
    ASSERT_TRUE(step.Commit());
    EXPECT_FALSE(ReadWholeFile(LeaguePath(fname::kTeams)) == teams);
}

// Record writes within a step answer as they are taken: true when the step
// holds them, false (told naming the file) when the file cannot take them.
TEST_F(LeagueStepRecords, RecordWritesInAStepAnswerWhetherTheStepTookThem) {
    const std::string blocked = LeaguePath("blocked.dat");
    fs::create_directory(blocked);
    const char bytes[4] = {'a', 'b', 'c', 'd'};
    FileErrorLog errors;
    {
        plat::FileStep step(LeagueFolderPath(), fname::kCommitJournal);
        EXPECT_TRUE(WriteRecordAt(PlayersFilePath(), 0, bytes, sizeof bytes));
        CRecordWriter writer(PlayersFilePath());
        EXPECT_TRUE(writer.Write(1, kMaxPlayerRecords, bytes, sizeof bytes));
        EXPECT_EQ(RecordFileSize(PlayersFilePath()), static_cast<std::int64_t>(playersBefore_.size()));
        EXPECT_EQ(PlayersFile(), playersBefore_);
        EXPECT_FALSE(WriteRecordAt(blocked, 0, bytes, sizeof bytes));
        CRecordWriter blockedWriter(blocked);
        EXPECT_FALSE(blockedWriter.Write(0, 1, bytes, sizeof bytes));
        EXPECT_TRUE(errors.Mentions("blocked.dat"));
        EXPECT_FALSE(step.Commit());  // a write it could not take fails it
    }
    EXPECT_EQ(PlayersFile(), playersBefore_);
}

} // namespace
