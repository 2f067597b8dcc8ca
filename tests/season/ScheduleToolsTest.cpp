/*
 * Checks that clearing the schedule wipes every game slot and the extra-day and reserved flags of
 * every day of the year, restarts game ids at 1, and keeps each day's calendar fields. The test
 * first saves four filled days into a temporary league folder so the clear has something to erase.
 * The fixture resets the global league state before and after each test so neither side sees the
 * other's values.
 */
#include <gtest/gtest.h>

#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/LeagueState.h"
#include "records/ScheduleDay.h"
#include "support/TempLeagueFolder.h"

namespace {

class ClearScheduleTest : public TempLeagueTest {
protected:
    void SetUp() override {
        TempLeagueTest::SetUp();
        // Reset first, so Year and NextGameId start from known values rather than whatever an
        // earlier test left in g_League.
        ResetLeagueState();
        g_League.Year = 2004;
        g_League.NextGameId = 812;
    }
    void TearDown() override {
        ResetLeagueState();
        TempLeagueTest::TearDown();
    }
};

TEST_F(ClearScheduleTest, EmptiesEveryGameKeepsTheCalendarAndRestartsGameIds) {
    for (int d : {1, 91, 200, 365}) {
        CScheduleDay day;
        // Any distinct calendar values will do. For day 200 this gives Day 200 % 28 + 1 = 5 and
        // Month 200 / 31 + 1 = 7.
        day.Day = d % 28 + 1;
        day.Month = d / 31 + 1;
        day.Weekday = 3;
        day.DayNumber = d;
        day.Year = 2001;
        day.ExtraDay = 1;
        day.Reserved500 = 1;
        for (int s = 0; s < kGameSlotsPerDay; ++s) {
            CGameSlot& slot = day.Games[s];
            // Every counted field is nonzero and GameId runs 1, 2, … by slot, so a single zero
            // afterwards shows that the clear reached that field.
            slot = {s + 1, 7, 8, 3, 4, 1, 5, 2, 9, 1, 0, 1, {}};
        }
        day.Save(d);
    }

    // NextGameId was 812 before this call.
    g_League.ClearSchedule();

    EXPECT_EQ(g_League.NextGameId, 1);
    for (int d = 1; d <= kDaysPerYear; ++d) {
        CScheduleDay day;
        day.Load(d);
        // The year written was 2001, yet every day, saved or not, must read back the league's
        // 2004.
        ASSERT_EQ(day.Year, 2004) << "day " << d;
        EXPECT_EQ(day.ExtraDay, 0);
        EXPECT_EQ(day.Reserved500, 0);
        for (const CGameSlot& slot : day.Games) {
            EXPECT_EQ(slot.GameId, 0);
            EXPECT_EQ(slot.HomeTeam, 0);
            EXPECT_EQ(slot.AwayTeam, 0);
            EXPECT_EQ(slot.WinningPitcher, 0);
            EXPECT_EQ(slot.HomeRuns, 0);
            EXPECT_EQ(slot.Played, 0);
            EXPECT_EQ(slot.TimesCompleted, 0);
        }
    }
    // The calendar of the days is kept.
    CScheduleDay day;
    // Day 200 was written with Weekday 3 and Day 5; the clear has to leave those values alone.
    day.Load(200);
    EXPECT_EQ(day.DayNumber, 200);
    EXPECT_EQ(day.Weekday, 3);
    EXPECT_EQ(day.Day, 200 % 28 + 1);
}

} // namespace
