/*
 * These tests check what happens while a CHeldRecordFiles object names one or more record files:
 * saves and loads of those files go to a copy in memory, and the disk stays as it was until
 * FlushHeldRecordFiles writes every held copy out. They cover several cases: reads and sizes
 * answer from the held copy, a flush whose write fails leaves every file as it was, missing files
 * and gaps behave as on disk, and nested scopes share one hold. A held file stays held after its
 * scope closes while it has unflushed changes, and the next flush releases it. Each test uses the
 * fixture's league folder and the global g_League.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/FileErrors.h"
#include "platform/Files.h"
#include "records/FileNames.h"
#include "records/HeldRecordFiles.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/RecordIo.h"
#include "records/ScheduleDay.h"
#include "records/Team.h"
#include "support/FileErrorLog.h"
#include "TempLeague.h"

namespace {

using HeldRecordFiles = TempLeagueFixture;

TEST_F(HeldRecordFiles, RecordsGoToMemoryAndReachTheDiskWhenFlushed) {
    CTeam first, second;
    FillWithPattern(first.Record(), 1);
    FillWithPattern(second.Record(), 2);
    // This save runs before anything is held, so records 0 and 1 go straight to disk. The file is
    // then 2 records long, and `before` captures that.
    first.Save(1);
    const std::string before = ReadWholeFile(LeagueFile(fname::kTeams));
    {
        const CHeldRecordFiles held{fname::kTeams, fname::kTeams2};
        // The count is taken after the held object is built, so only opens made by the saves and
        // loads below would change it.
        const long long opens = plat::FileActivityCounters().Opens;
        second.Save(1);
        second.Save(2);
        CTeam loaded;
        loaded.Load(2);
        EXPECT_EQ(BytesOf(loaded.Record()), BytesOf(second.Record()));
        // The size comes from the held copy. Record 2 ends at 3 × kTeamRecordSize, while the disk
        // file is still 2 records long and equals `before`.
        EXPECT_EQ(RecordFileSize(LeagueFile(fname::kTeams)), 3 * kTeamRecordSize);
        EXPECT_EQ(plat::FileActivityCounters().Opens, opens);  // nothing opened while held
        EXPECT_EQ(ReadWholeFile(LeagueFile(fname::kTeams)), before);

        // The flush writes the copy to disk but keeps the file held, so the save below still goes
        // to memory.
        ASSERT_TRUE(FlushHeldRecordFiles());
        const std::string flushed = ReadWholeFile(LeagueFile(fname::kTeams));
        ASSERT_EQ(flushed.size(), 3u * kTeamRecordSize);
        EXPECT_EQ(flushed.substr(2 * kTeamRecordSize), BytesOf(second.Record()));

        first.Save(2);  // not saved when the scope closes: held for the next commit
    }
    // The scope has closed, but the unflushed save keeps the file held. The disk still shows
    // second's bytes, and a load still returns first's.
    ASSERT_NE(FindHeldRecordFile(LeagueFile(fname::kTeams)), nullptr);
    EXPECT_EQ(ReadWholeFile(LeagueFile(fname::kTeams)).substr(2 * kTeamRecordSize), BytesOf(second.Record()));
    CTeam loaded;
    loaded.Load(2);
    EXPECT_EQ(BytesOf(loaded.Record()), BytesOf(first.Record()));
    ASSERT_TRUE(FlushHeldRecordFiles());
    // With no scope open and nothing unflushed, the flush releases the file.
    EXPECT_EQ(FindHeldRecordFile(LeagueFile(fname::kTeams)), nullptr);
    EXPECT_EQ(ReadWholeFile(LeagueFile(fname::kTeams)).substr(2 * kTeamRecordSize), BytesOf(first.Record()));
}

// The held files are saved as one step: a failure in any of them leaves
// every one as it was, and no temporary file behind.
TEST_F(HeldRecordFiles, AFlushIsOneStepAndAFailureLeavesEveryFileOld) {
    // Records and the league are saved before holding starts, so teamsBefore and leagueBefore are
    // the last state written to disk.
    CTeam team;
    FillWithPattern(team.Record(), 6);
    team.Save(1);
    g_League.CurrentDay = 40;
    ASSERT_TRUE(g_League.Save());
    const std::string teamsBefore = ReadWholeFile(LeagueFile(fname::kTeams));
    const std::string leagueBefore = ReadWholeFile(LeagueFile(fname::kLeague));
    FileErrorLog errors;
    const CHeldRecordFiles held{fname::kTeams, fname::kLeague};
    FillWithPattern(team.Record(), 7);
    team.Save(1);
    g_League.CurrentDay = 41;
    ASSERT_TRUE(g_League.Save());
    // Each pass fails a different one of the four writes. Every failure must leave both files as
    // they were, so the next pass starts from the same disk state.
    for (int failing = 1; failing <= 4; ++failing) {  // each file's write and its flush
        plat::FailNthFileWrite(failing);
        EXPECT_FALSE(FlushHeldRecordFiles()) << "write " << failing;
        EXPECT_EQ(ReadWholeFile(LeagueFile(fname::kTeams)), teamsBefore) << "write " << failing;
        EXPECT_EQ(ReadWholeFile(LeagueFile(fname::kLeague)), leagueBefore) << "write " << failing;
        EXPECT_TRUE(plat::ListFiles(LeagueFolderPath(), "*.tmp-*").empty());
    }
    ASSERT_TRUE(FlushHeldRecordFiles());
    EXPECT_NE(ReadWholeFile(LeagueFile(fname::kTeams)), teamsBefore);
    EXPECT_NE(ReadWholeFile(LeagueFile(fname::kLeague)), leagueBefore);
    // A successful commit leaves no journal behind.
    EXPECT_FALSE(plat::FileExists(LeagueFile(fname::kCommitJournal)));
}

// A held file reads and grows as the file on disk would.
TEST_F(HeldRecordFiles, MissingFilesShortFilesAndGapsBehaveAsOnDisk) {
    CScheduleDay day;
    FillWithPattern(day.Record(), 3);
    const std::string untouched = BytesOf(day.Record());
    {
        const CHeldRecordFiles held{fname::kSchedule};
        // Because the file does not exist, the load leaves the patterned record untouched.
        day.Load(10);  // no file yet
        EXPECT_EQ(BytesOf(day.Record()), untouched);
        EXPECT_EQ(RecordFileSize(LeagueFile(fname::kSchedule)), 0);
        std::int32_t value = 7;
        // ReadRecordAt fails and leaves the buffer as it was; it does not zero it.
        EXPECT_FALSE(ReadRecordAt(LeagueFile(fname::kSchedule), 0, &value, sizeof value));
        EXPECT_EQ(value, 7);

        // Saving at index 365 makes the held copy 366 records long. Records 0 to 364 were never
        // written and form the gap.
        day.Save(365);
        CScheduleDay past;
        FillWithPattern(past.Record(), 4);
        const std::string pattern = BytesOf(past.Record());
        // Index 400 lies beyond the 366 records, so the load changes nothing.
        past.Load(400);  // outside the file's records
        EXPECT_EQ(BytesOf(past.Record()), pattern);
        past.Load(364);  // the gap reads as zeros
        EXPECT_EQ(BytesOf(past.Record()), std::string(kScheduleDayRecordSize, '\0'));
        // Holding creates nothing on disk; the file first appears at the flush.
        EXPECT_FALSE(plat::FileExists(LeagueFile(fname::kSchedule)));
        ASSERT_TRUE(FlushHeldRecordFiles());
    }
    const std::string file = ReadWholeFile(LeagueFile(fname::kSchedule));
    ASSERT_EQ(file.size(), 366u * kScheduleDayRecordSize);
    EXPECT_EQ(file.substr(365 * kScheduleDayRecordSize), untouched);
}

TEST_F(HeldRecordFiles, NestedScopesKeepTheFileHeldUntilTheLastCloses) {
    CTeam team;
    FillWithPattern(team.Record(), 5);
    const CHeldRecordFiles outer{fname::kTeams, fname::kTeams2};
    {
        // The inner hold on the same files only nests. Its end does not release them while the
        // outer hold remains.
        const CHeldRecordFiles inner{fname::kTeams, fname::kTeams2};
        team.Save(1);
    }
    EXPECT_NE(FindHeldRecordFile(LeagueFile(fname::kTeams)), nullptr);
    // The save happened while held and nothing has flushed it, so no file exists yet.
    EXPECT_FALSE(plat::FileExists(LeagueFile(fname::kTeams)));
}

TEST_F(HeldRecordFiles, AFailedFlushLeavesTheOldFileAndTriesAgainNextTime) {
    g_League.CurrentDay = 40;
    ASSERT_TRUE(g_League.Save());
    const std::string before = ReadWholeFile(LeagueFile(fname::kLeague));
    FileErrorLog errors;
    const CHeldRecordFiles held{fname::kLeague};
    g_League.CurrentDay = 41;
    ASSERT_TRUE(g_League.Save());
    // Clearing the day before the load shows that Load read 41 back from the held copy and not
    // from the disk.
    g_League.CurrentDay = 0;
    g_League.Load();
    EXPECT_EQ(g_League.CurrentDay, 41);  // read back from memory
    EXPECT_EQ(ReadWholeFile(LeagueFile(fname::kLeague)), before);

    // The league is the only held file, so the first write is its own. The error log then names
    // it.
    plat::FailNthFileWrite(1);
    EXPECT_FALSE(FlushHeldRecordFiles());
    EXPECT_TRUE(errors.Mentions(fname::kLeague));
    EXPECT_EQ(ReadWholeFile(LeagueFile(fname::kLeague)), before);

    // The failed flush kept the data in memory, so this flush writes it without another save.
    ASSERT_TRUE(FlushHeldRecordFiles());
    const std::string after = ReadWholeFile(LeagueFile(fname::kLeague));
    EXPECT_NE(after, before);
    EXPECT_EQ(after.size(), kLeagueFileSize);
}

} // namespace
