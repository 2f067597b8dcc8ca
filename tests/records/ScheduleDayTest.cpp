/*
 * Tests CScheduleDay's file of 504-byte day records, where day n is stored at byte n x 504. Saving
 * a day past the end extends the file with zero-filled records, and saving again rewrites a record
 * in place. Loading from a missing file or record leaves the day untouched. Game slots and the
 * date sit at fixed byte offsets.
 */
#include <gtest/gtest.h>

#include <string>

#include "records/FileNames.h"
#include "records/ScheduleDay.h"
#include "TempLeague.h"

namespace {

using ScheduleFile = TempLeagueFixture;

TEST_F(ScheduleFile, DayThreeSixtyFiveMakesAFullYearFile) {
    CScheduleDay day;
    day.DayNumber = 365;
    day.Weekday = 7;
    day.Save(365);
    const std::string file = ReadWholeFile(LeagueFile(fname::kSchedule));
    // Records for days 0 through 365 make 366 x 504 = 184464 bytes, and the unsaved day 0 is all
    // zeros.
    ASSERT_EQ(file.size(), 184464u);
    EXPECT_EQ(file.substr(0, 504), std::string(504, '\0'));
    EXPECT_EQ(file.substr(365 * 504), BytesOf(day.Record()));
}

TEST_F(ScheduleFile, DaysRoundTripAndStayInTheirRecords) {
    CScheduleDay first, second;
    FillWithPattern(first.Record(), 1);
    FillWithPattern(second.Record(), 2);
    first.Save(91);
    second.Save(92);
    first.Save(91);  // rewritten in place

    CScheduleDay loaded;
    loaded.Load(92);
    EXPECT_EQ(BytesOf(loaded.Record()), BytesOf(second.Record()));
    loaded.Load(91);
    EXPECT_EQ(BytesOf(loaded.Record()), BytesOf(first.Record()));
    // Saving day 92 makes the file 93 records long, and the second save of day 91 adds nothing.
    EXPECT_EQ(ReadWholeFile(LeagueFile(fname::kSchedule)).size(), 93u * 504);
}

TEST_F(ScheduleFile, MissingFileOrRecordLeavesTheDay) {
    CScheduleDay day;
    FillWithPattern(day.Record(), 3);
    const std::string before = BytesOf(day.Record());
    day.Load(10);  // no file
    EXPECT_EQ(BytesOf(day.Record()), before);

    CScheduleDay other;
    other.Save(5);
    // The file holds days 0 to 5, so day 6 is one past its end; days 400 and -2 are also outside
    // it.
    for (int n : {6, 400, -2}) {
        day.Load(n);
        EXPECT_EQ(BytesOf(day.Record()), before) << n;
    }
}

TEST_F(ScheduleFile, SlotsHoldGamesAndTheAllStarGame) {
    CScheduleDay day;
    day.Games[0].GameId = GAME_KEY_ALL_STAR;
    day.Games[19].GameId = 812;
    day.Games[19].HomeTeam = 4;
    day.Games[19].AwayTeam = 9;
    day.Games[19].HomeRuns = 5;
    day.Games[19].AwayRuns = 3;
    day.Games[19].WinningPitcher = 1201;
    day.Games[19].Played = 1;
    day.Day = 12;
    day.Month = 7;
    day.Year = 2001;
    const std::string bytes = BytesOf(day.Record());
    // Each game slot is 24 bytes, with GameId as a little-endian pair at its start, so slot 19
    // begins at byte 456.
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), GAME_KEY_ALL_STAR % 256);
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), GAME_KEY_ALL_STAR / 256);
    EXPECT_EQ(bytes[19 * 24 + 12], 4);
    EXPECT_EQ(bytes[19 * 24 + 13], 9);
    EXPECT_EQ(bytes[19 * 24 + 15], 5);
    EXPECT_EQ(bytes[19 * 24 + 16], 3);
    EXPECT_EQ(bytes[19 * 24 + 20], 1);
    // The date fields come after the game slots: Day at byte 484 and Month at byte 488.
    EXPECT_EQ(bytes[484], 12);
    EXPECT_EQ(bytes[488], 7);
}

} // namespace
