/*
 * Checks the league calendar: AdvanceLeagueDate moves a CLeague's day of year, day, month, year
 * and weekday forward one day and reports whether a month or a week began, and DayOfYear turns a
 * day and month into a count from January first. Each DateCase row gives a starting date with the
 * date and flags expected after one step. The rows show that February never has a 29th, that the
 * day count goes past 365 to 366 at the new year and then holds there, and that a weekday of 7
 * wraps to 1 and starts a new week.
 */
#include <gtest/gtest.h>

#include "records/League.h"
#include "season/LeagueCalendar.h"

namespace {

struct DateCase {
    int dayOfYear, day, month, year, weekday;
    int nextDayOfYear, nextDay, nextMonth, nextYear, nextWeekday;
    bool newMonth, newWeek;
};

class AdvanceDateTest : public ::testing::TestWithParam<DateCase> {};

TEST_P(AdvanceDateTest, MovesOneDay) {
    const DateCase& c = GetParam();
    CLeague league;
    league.CurrentDay = static_cast<std::int16_t>(c.dayOfYear);
    league.Day = static_cast<std::int16_t>(c.day);
    league.Month = static_cast<std::int16_t>(c.month);
    league.Year = static_cast<std::int16_t>(c.year);
    league.Weekday = static_cast<std::int16_t>(c.weekday);
    const SDateStep step = AdvanceLeagueDate(league);
    EXPECT_EQ(league.CurrentDay, c.nextDayOfYear);
    EXPECT_EQ(league.Day, c.nextDay);
    EXPECT_EQ(league.Month, c.nextMonth);
    EXPECT_EQ(league.Year, c.nextYear);
    EXPECT_EQ(league.Weekday, c.nextWeekday);
    EXPECT_EQ(step.NewMonth, c.newMonth);
    EXPECT_EQ(step.NewWeek, c.newWeek);
    if (c.newMonth) {
        // EndedMonth is checked only when a month began, and it must be the month just left, e.g.
        // 12 for 31 December to 1 January.
        EXPECT_EQ(step.EndedMonth, c.month);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Dates, AdvanceDateTest,
    ::testing::Values(DateCase{59, 28, 2, 2001, 3, 60, 1, 3, 2001, 4, true, false},    // no leap years
                      DateCase{365, 31, 12, 2001, 7, 366, 1, 1, 2002, 1, true, true},  // the day count goes on
                      DateCase{366, 1, 1, 2002, 1, 366, 2, 1, 2002, 2, false, false},  // and stops at 366
                      DateCase{120, 30, 4, 2001, 7, 121, 1, 5, 2001, 1, true, true},
                      DateCase{243, 31, 8, 2001, 5, 244, 1, 9, 2001, 6, true, false},
                      DateCase{100, 10, 4, 2001, 2, 101, 11, 4, 2001, 3, false, false}));

TEST(DayOfYearTest, CountsFromJanuaryFirstAndRefusesDatesThatDoNotExist) {
    EXPECT_EQ(DayOfYear(1, 1), 1);
    EXPECT_EQ(DayOfYear(1, 3), 60);
    EXPECT_EQ(DayOfYear(31, 12), 365);
    // A date that does not exist gives 0: 29 February (there are no leap years), 31 April, or
    // month 13.
    EXPECT_EQ(DayOfYear(29, 2), 0);
    EXPECT_EQ(DayOfYear(31, 4), 0);
    EXPECT_EQ(DayOfYear(1, 13), 0);
}

} // namespace
