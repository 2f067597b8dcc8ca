/*
 * Calendar arithmetic on a 365-day year with no leap days; AdvanceLeagueDate moves the date one
 * day and rolls day, month, year and weekday in turn, reporting each rollover in the returned
 * SDateStep.
 */
#include "season/LeagueCalendar.h"

#include "records/League.h"

int MonthLength(int month) {
    switch (month) {
    case 2: return 28;
    case 4:
    case 6:
    case 9:
    case 11: return 30;
    default: return 31;
    }
}

int DayOfYear(int day, int month) {
    if (month < 1 || month > 12 || day < 1 || day > MonthLength(month)) return 0;
    int n = day;
    for (int m = 1; m < month; ++m) n += MonthLength(m);
    return n;
}

SDateStep AdvanceLeagueDate(CLeague& league) {
    SDateStep step;
    if (league.CurrentDay < kLastCalendarDay) ++league.CurrentDay;
    const int length = MonthLength(league.Month);
    if (++league.Day > length) {
        step.NewMonth = true;
        step.EndedMonth = league.Month;
        ++league.Month;
        league.Day = 1;
    }
    // Checked after the month rollover, so December 31 becomes day 32, then month 13, then January
    // 1 of the next year, with EndedMonth 12.
    if (league.Month > 12) {
        step.NewYear = true;
        ++league.Year;
        league.Month = 1;
    }
    if (++league.Weekday > 7) {
        league.Weekday = 1;
        step.NewWeek = true;
    }
    return step;
}
