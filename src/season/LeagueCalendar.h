#pragma once
// The league's date: one day forward, with the month lengths of a year
// without leap days. DayOfYear (CurrentDay) counts on past December 31.
class CLeague;

// The last day reachable: the day after the schedule's last day.
constexpr int kLastCalendarDay = 366;

// Days of month 1..12 (February 28); 31 for any other number.
int MonthLength(int month);

// Day of the year (1..365) of a date, 0 for a date that does not exist.
int DayOfYear(int day, int month);

struct SDateStep {
    bool NewMonth = false;  // the step began a month
    int EndedMonth = 0;     // the month that ended, when NewMonth
    bool NewYear = false;
    bool NewWeek = false;   // the step reached a Monday
};

// Moves the league's date one day on (day of the year, day, month, year and
// weekday); the day of the year stops at kLastCalendarDay.
SDateStep AdvanceLeagueDate(CLeague& league);
