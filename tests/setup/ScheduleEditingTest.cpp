/*
 * Tests the schedule-editing functions on a four-team league whose day records, one per day of a
 * 2001 calendar, are written in SetUp. Each function reads and rewrites day records and may change
 * g_League, such as NextGameId, the start day, the all-star day or the weekday. The tests then
 * reload days through Day(n) to see what was stored. ParseMonthDay is tested on its own, and the
 * report test compares the whole text of WriteScheduleReport.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "players/LeagueFolderFixture.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/ScheduleDay.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "setup/ScheduleEditing.h"
#include "setup/ScheduleReport.h"
#include "support/MinimalLeague.h"
#include "support/TempFolder.h"

namespace {

class ScheduleEditingTest : public LeagueFolderFixture {
protected:
    void SetUp() override {
        LeagueFolderFixture::SetUp();
        WriteMinimalLeague(LeagueFolderPath(), "Editing", 4, 0);
        std::filesystem::create_directories(LeagueSubPath("news", ""));
        g_League.TeamCount = 4;
        // A calendar whose January 1 is a Tuesday (2).
        for (int d = 1; d <= kDaysPerYear; ++d) {
            CScheduleDay day;
            day.Weekday = static_cast<std::uint8_t>((d % 7) + 1);
            day.DayNumber = d;
            day.Year = 2001;
            int month = 1, dayOfMonth = d;
            while (dayOfMonth > GetDaysInMonth(month)) dayOfMonth -= GetDaysInMonth(month++);
            day.Month = month;
            day.Day = dayOfMonth;
            day.Save(d);
        }
    }

    static CScheduleDay Day(int n) {
        CScheduleDay day;
        day.Load(n);
        return day;
    }
};

// A month/date string becomes its day of the year, or 0 when it is not a date of this calendar.
// "04/03" gives 31 + 28 + 31 + 3 = 93, while 02/29, month 13, month 0, April 31, a missing date,
// letters and empty text all give 0.
TEST(ParseMonthDayTest, DatesOfTheCalendarOnly) {
    struct Case {
        const char* text;
        int day;
    };
    for (const Case& c : {Case{"04/03", 93}, Case{"4/3", 93}, Case{"01/01", 1}, Case{"12/31", 365},
                          Case{"02/28", 59}, Case{"02/29", 0}, Case{"13/01", 0}, Case{"00/10", 0},
                          Case{"04/31", 0}, Case{"04", 0}, Case{"abc", 0}, Case{"", 0}})
        EXPECT_EQ(ParseMonthDay(c.text), c.day) << c.text;
}

// A three-game series from day 100 puts one game in slot 0 of days 100-102, numbered 10, 11 and
// 12, and leaves NextGameId at 13. A series of zero games is refused as NoGames.
TEST_F(ScheduleEditingTest, SeriesTakesOneGameADayWithConsecutiveNumbers) {
    g_League.NextGameId = 10;
    EXPECT_EQ(AddScheduledSeries(g_League, 100, 3, 1, 2), SeriesResult::Added);
    for (int d = 100; d <= 102; ++d) {
        const CScheduleDay day = Day(d);
        EXPECT_EQ(day.Games[0].GameId, 10 + d - 100);
        EXPECT_EQ(day.Games[0].HomeTeam, 1);
        EXPECT_EQ(day.Games[0].AwayTeam, 2);
        EXPECT_EQ(day.Games[1].GameId, 0);
    }
    EXPECT_EQ(Day(103).Games[0].GameId, 0);
    EXPECT_EQ(g_League.NextGameId, 13);
    EXPECT_EQ(AddScheduledSeries(g_League, 100, 0, 1, 2), SeriesResult::NoGames);
}

// Three games from day 364 would need a day 366, so none are added; two games fit on days 364 and
// 365.
TEST_F(ScheduleEditingTest, ASeriesPastTheLastDayIsRefusedWhole) {
    EXPECT_EQ(AddScheduledSeries(g_League, 364, 3, 1, 2), SeriesResult::PastYearEnd);
    EXPECT_EQ(Day(364).Games[0].GameId, 0);
    EXPECT_EQ(Day(365).Games[0].GameId, 0);
    EXPECT_EQ(AddScheduledSeries(g_League, 364, 2, 1, 2), SeriesResult::Added);
    EXPECT_NE(Day(365).Games[0].GameId, 0);
}

// Deleting slot 0 clears its played flag, runs and winning pitcher, not only its id. The next game
// added to that day reuses slot 0 with a fresh id (3) and no leftover results.
TEST_F(ScheduleEditingTest, DeletedSlotIsEmptiedWholeAndTheNextGameStartsClean) {
    g_League.NextGameId = 1;
    ASSERT_TRUE(AddScheduledGame(g_League, 120, 1, 2));
    ASSERT_TRUE(AddScheduledGame(g_League, 120, 3, 4));
    CScheduleDay day = Day(120);
    day.Games[0].Played = 1;
    day.Games[0].HomeRuns = 7;
    day.Games[0].WinningPitcher = 55;
    day.Save(120);
    DeleteScheduledGame(120, 0);
    day = Day(120);
    EXPECT_EQ(day.Games[0].Played, 0);
    EXPECT_EQ(day.Games[0].HomeRuns, 0);
    EXPECT_EQ(day.Games[0].WinningPitcher, 0);
    EXPECT_EQ(day.Games[1].GameId, 2);  // the other game keeps its number
    ASSERT_TRUE(AddScheduledGame(g_League, 120, 4, 1));
    day = Day(120);
    EXPECT_EQ(day.Games[0].GameId, 3);
    EXPECT_EQ(day.Games[0].HomeTeam, 4);
    EXPECT_EQ(day.Games[0].Played, 0);
    // A full day takes no game and uses no number.
    for (int i = 0; i < kGameSlotsPerDay; ++i) AddScheduledGame(g_League, 121, 1, 2);
    const int next = g_League.NextGameId;
    EXPECT_FALSE(AddScheduledGame(g_League, 121, 1, 2));
    EXPECT_EQ(g_League.NextGameId, next);
}

// The start day also becomes the current day, and the date and weekday are copied from day record
// 93; reloading the league shows the start day was saved.
TEST_F(ScheduleEditingTest, StartingDateMovesTheLeagueDateFromTheDayRecord) {
    SetSeasonStartDay(g_League, 93);
    EXPECT_EQ(g_League.SeasonStartDay, 93);
    EXPECT_EQ(g_League.CurrentDay, 93);
    EXPECT_EQ(g_League.Month, 4);
    EXPECT_EQ(g_League.Day, 3);
    EXPECT_EQ(g_League.Weekday, Day(93).Weekday);
    EXPECT_EQ(g_League.Year, 2001);
    CLeague saved;
    saved.Load();
    EXPECT_EQ(saved.SeasonStartDay, 93);
}

// On day 200 the all-star game goes behind the game already in slot 0. Moving it clears its old
// slot on day 190, and day 0 removes it without placing it again.
TEST_F(ScheduleEditingTest, AllStarGameMovesToTheFirstFreeSlotOfItsNewDay) {
    AddScheduledGame(g_League, 200, 1, 2);
    SetAllStarDay(g_League, 190);
    EXPECT_EQ(Day(190).Games[0].GameId, GAME_KEY_ALL_STAR);
    SetAllStarDay(g_League, 200);
    EXPECT_EQ(g_League.AllStarDay, 200);
    EXPECT_EQ(Day(190).Games[0].GameId, 0);
    EXPECT_EQ(Day(200).Games[0].GameId, 1);
    EXPECT_EQ(Day(200).Games[1].GameId, GAME_KEY_ALL_STAR);
    SetAllStarDay(g_League, 0);
    EXPECT_EQ(g_League.AllStarDay, 0);
    EXPECT_EQ(Day(200).Games[1].GameId, 0);
}

// Each call moves day 1 to the next weekday, 7 wrapping to 1, and renumbers every later day and
// the league's current weekday to match. After seven calls every day is back to (d % 7) + 1.
TEST_F(ScheduleEditingTest, SevenWeekdayStepsBringTheYearBack) {
    g_League.CurrentDay = 91;
    int weekday = Day(1).Weekday;
    const int original = weekday;
    weekday = CycleYearStartWeekday(g_League, weekday);
    EXPECT_EQ(weekday, original % 7 + 1);
    EXPECT_EQ(Day(1).Weekday, weekday);
    EXPECT_EQ(Day(8).Weekday, weekday);
    EXPECT_EQ(Day(2).Weekday, weekday % 7 + 1);
    EXPECT_EQ(g_League.Weekday, Day(91).Weekday);
    for (int i = 0; i < 6; ++i) weekday = CycleYearStartWeekday(g_League, weekday);
    EXPECT_EQ(weekday, original);
    for (int d = 1; d <= kDaysPerYear; ++d) ASSERT_EQ(Day(d).Weekday, (d % 7) + 1) << d;
    EXPECT_EQ(Day(93).Month, 4);  // the dates are not touched
}

// Teams 1 and 2 meet three times (1 hosting twice), and 3 hosts 4 once. The team lines add up to
// four games, while the total of 5 is one more, with the all-star game on day 150 the only other
// filled slot.
TEST_F(ScheduleEditingTest, ReportCountsHomeAwayAndOpponents) {
    for (int n = 1; n <= 4; ++n) {
        CTeam team;
        team.Load(n);
        CopyToFixedBuffer("Team" + std::to_string(n), team.Name);
        team.Save(n);
    }
    AddScheduledSeries(g_League, 100, 2, 1, 2);  // 1 hosts 2 twice
    AddScheduledGame(g_League, 102, 2, 1);
    AddScheduledGame(g_League, 102, 3, 4);
    SetAllStarDay(g_League, 150);
    const std::string path = WriteScheduleReport(g_League);
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(ReadWholeFile(path),
              "\n6 SCHEDULE REPORT\n\n\n"
              "6  Number of total games:\n1     5\n\n"
              "6  Number of scheduled games by team:\n\n"
              "1     Team1: 3 (Home: 2, Away:1) \n"
              "1     Team2: 3 (Home: 1, Away:2) \n"
              "1     Team3: 1 (Home: 1, Away:0) \n"
              "1     Team4: 1 (Home: 0, Away:1) \n"
              "\n\n"
              "6  Team1 games by opponents:\n1     Team2: 3 \n\n"
              "6  Team2 games by opponents:\n1     Team1: 3 \n\n"
              "6  Team3 games by opponents:\n1     Team4: 1 \n\n"
              "6  Team4 games by opponents:\n1     Team3: 1 \n\n");
}

} // namespace
