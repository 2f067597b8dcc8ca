#include "news/NewsDayHeader.h"

#include "records/League.h"
#include "records/NameTables.h"

std::string NewsDayHeading(const CLeague& league) {
    return "6 " + GetWeekdayName(league.Weekday) + " " + std::to_string(league.Month) + "/" +
           std::to_string(league.Day) + "/" + std::to_string(league.Year) + " :";
}

void WriteNewsDayHeader(std::FILE* file, const CLeague& league) {
    if (!file) return;
    std::fputs("~\n\n", file);
    std::fputs(NewsDayHeading(league).c_str(), file);
    std::fputc('\n', file);
}
