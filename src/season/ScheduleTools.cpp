// Preparing "schedule.dat" for a season.
#include <algorithm>
#include <iterator>

#include "records/League.h"
#include "records/ScheduleDay.h"

void CLeague::ClearSchedule() {
    CScheduleDay day;
    for (int d = 1; d <= kDaysPerYear; ++d) {
        // A day the file does not hold yet starts from nothing rather than
        // from the day before.
        day.Record() = CScheduleDayRecord{};
        day.Load(d);
        std::fill(std::begin(day.Games), std::end(day.Games), CGameSlot{});
        day.Reserved500 = 0;
        day.ExtraDay = 0;
        day.Year = Year;
        day.Save(d);
    }
    NextGameId = 1;
}
