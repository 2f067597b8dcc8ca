#include "news/NewsDayHeader.h"

#include "records/League.h"
#include "records/NameTables.h"

std::string NewsDayHeading(const CLeague& league) {
    return "6 " + GetWeekdayName(league.Weekday) + " " + std::to_string(league.Month) + "/" +
           std::to_string(league.Day) + "/" + std::to_string(league.Year) + " :";
}

std::string NewsDayHeader(const CLeague& league) { return "~\n\n" + NewsDayHeading(league) + "\n"; }

