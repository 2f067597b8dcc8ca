/*
 * Checks that the special-events record saves as exactly its 196 raw bytes and reloads byte for
 * byte. It also checks that the named fields sit at fixed offsets and that Load overwrites only as
 * many bytes as the file holds.
 */
#include <gtest/gtest.h>

#include <string>

#include "records/FileNames.h"
#include "records/SpecialEvents.h"
#include "TempLeague.h"

namespace {

using SpecialFile = TempLeagueFixture;

TEST_F(SpecialFile, RoundTripsAllWords) {
    CSpecialEvents events;
    FillWithPattern(events.Record(), 3);
    events.Save();
    const std::string file = ReadWholeFile(LeagueFile(fname::kSpecial));
    ASSERT_EQ(file.size(), 196u);
    EXPECT_EQ(file, BytesOf(events.Record()));
    CSpecialEvents loaded;
    loaded.Load();
    EXPECT_EQ(BytesOf(loaded.Record()), file);
}

TEST_F(SpecialFile, NamedWordsSitAtTheirOffsets) {
    CSpecialEvents events;
    events.MultiHomerGames = 1;
    events.Cycles = 2;
    events.LastMultiHomerYear = 3;
    events.LastCyclePlayerId = 4;
    events.LastCycleYear = 5;
    const std::string bytes = BytesOf(events.Record());
    EXPECT_EQ(bytes[4], 1);
    EXPECT_EQ(bytes[12], 2);
    EXPECT_EQ(bytes[48], 3);
    EXPECT_EQ(bytes[100], 4);
    EXPECT_EQ(bytes[120], 5);
}

TEST_F(SpecialFile, MissingOrShortFileKeepsTheRest) {
    CSpecialEvents events;
    events.Cycles = 8;
    events.LastCycleYear = 1999;
    events.Load();
    EXPECT_EQ(events.Cycles, 8);

    // A 16-byte file covers offset 12 but not 120, so Cycles is overwritten with zero while
    // LastCycleYear keeps 1999.
    WriteWholeFile(LeagueFile(fname::kSpecial), std::string(16, '\0'));
    events.Load();
    EXPECT_EQ(events.Cycles, 0);
    EXPECT_EQ(events.LastCycleYear, 1999);
}

} // namespace
