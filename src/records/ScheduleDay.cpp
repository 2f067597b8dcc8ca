/*
 * Moves one schedule day to and from record n of the league's schedule file, and counts days of
 * the year on a calendar without leap years.
 */
#include "records/ScheduleDay.h"

#include "records/FileNames.h"
#include "records/LeaguePaths.h"
#include "records/RecordIo.h"

void CScheduleDay::Save(int n) const {
    WriteRecordNumber(LeaguePath(fname::kSchedule), n, kLastScheduleDay, &Record(), kScheduleDayRecordSize);
}

void CScheduleDay::Load(int n) {
    ReadRecordNumber(LeaguePath(fname::kSchedule), n, kLastScheduleDay, &Record(), kScheduleDayRecordSize);
}

int GetDaysInMonth(int month) {
    if (month < 1 || month > 12) return 0;
    if (month == 2) return 28;
    return month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31;
}

int GetDayOfYear(int day, int month) {
    if (day < 1 || day > GetDaysInMonth(month)) return 1;
    int total = day;
    // Adds the lengths of the earlier months to the day: 3 March gives 3 + 31 + 28 = 62.
    for (int m = 1; m < month; ++m) total += GetDaysInMonth(m);
    return total;
}
