/*
 * Builds the block that opens a day in a dated news log, and the day number each log keeps as its
 * marker to decide when a new block is needed.
 */
#include "news/NewsDayHeader.h"

#include "records/League.h"
#include "records/NameTables.h"
#include "records/ScheduleDay.h"

std::string NewsDayHeading(const CLeague& league) {
    // The leading 6 is a style digit, the same first character the ticker strips from league news
    // lines.
    return "6 " + GetWeekdayName(league.Weekday) + " " + std::to_string(league.Month) + "/" +
           std::to_string(league.Day) + "/" + std::to_string(league.Year) + " :";
}

std::string NewsDayHeader(const CLeague& league) { return "~\n\n" + NewsDayHeading(league) + "\n"; }

int NewsDayOf(const CLeague& league) { return GetDayOfYear(league.Day, league.Month); }
