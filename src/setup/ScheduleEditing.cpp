/*
 * Edits the season calendar kept as one record per day of the year, each with a fixed number of
 * game slots where a GameId of 0 marks a free slot. Each edit loads the day records it touches,
 * changes them and saves them. The league receives new game ids, the start and All-Star days and
 * the weekday; only SetSeasonStartDay saves the league itself.
 */
#include "setup/ScheduleEditing.h"

#include <algorithm>
#include <cstdint>

#include "records/League.h"
#include "records/PostseasonSeries.h"
#include "records/ScheduleDay.h"
#include "records/TextHelpers.h"

namespace {

bool IsDayOfYear(int day) { return day >= 1 && day <= kDaysPerYear; }

// A day as the file holds it; a day the file lacks starts from nothing.
CScheduleDay LoadDay(int n) {
    CScheduleDay day;
    day.Load(n);
    return day;
}

CGameSlot* FirstFreeSlot(CScheduleDay& day) {
    for (CGameSlot& slot : day.Games)
        if (slot.GameId == 0) return &slot;
    return nullptr;
}

// Taking the id changes the league record, which the caller must save.
void PutGame(CLeague& league, CGameSlot& slot, int home, int away) {
    slot = CGameSlot{};
    slot.GameId = TakeNextGameId(league);
    slot.HomeTeam = static_cast<std::uint8_t>(home);
    slot.AwayTeam = static_cast<std::uint8_t>(away);
}

// Month and day of the month of a day of the year.
void MonthAndDay(int dayOfYear, int& month, int& day) {
    // The remainder spills into December. With 31 days in month 1, day 45 gives month 2, day 14.
    month = 1;
    day = dayOfYear;
    while (month < 12 && day > GetDaysInMonth(month)) day -= GetDaysInMonth(month++);
}

} // namespace

int ParseMonthDay(const std::string& text) {
    std::string fields = text;
    // Both separators are accepted, and the trailing comma closes the last field: "4/15" becomes
    // "4,15,".
    std::replace(fields.begin(), fields.end(), '/', ',');
    fields += ',';
    const int month = ReadTypedNumber(GetCsvField(fields, 0));
    const int day = ReadTypedNumber(GetCsvField(fields, 1));
    // Any impossible date returns 0, such as month 13 or a day past the end of its month.
    if (month < 1 || month > 12 || day < 1 || day > GetDaysInMonth(month)) return 0;
    return GetDayOfYear(day, month);
}

void SetSeasonStartDay(CLeague& league, int day) {
    if (!IsDayOfYear(day)) return;
    league.SeasonStartDay = static_cast<std::int16_t>(day);
    // The current day moves with the start day, so the season resumes from it.
    league.CurrentDay = static_cast<std::int16_t>(day);
    const CScheduleDay record = LoadDay(day);
    // A day record without a date keeps the calendar's own month and day.
    if (record.Month >= 1 && record.Month <= 12 && record.Day >= 1 && record.Day <= 31) {
        league.Month = static_cast<std::int16_t>(record.Month);
        league.Day = static_cast<std::int16_t>(record.Day);
    } else {
        int month = 1, dayOfMonth = 1;
        MonthAndDay(day, month, dayOfMonth);
        league.Month = static_cast<std::int16_t>(month);
        league.Day = static_cast<std::int16_t>(dayOfMonth);
    }
    if (record.Weekday >= 1 && record.Weekday <= 7) league.Weekday = record.Weekday;
    league.Save();
}

void SetAllStarDay(CLeague& league, int day) {
    // Every All-Star marker on the old day is cleared and that day saved before the new day is
    // set.
    if (IsDayOfYear(league.AllStarDay)) {
        CScheduleDay old = LoadDay(league.AllStarDay);
        for (CGameSlot& slot : old.Games)
            if (slot.GameId == GAME_KEY_ALL_STAR) slot = CGameSlot{};
        old.Save(league.AllStarDay);
    }
    league.AllStarDay = IsDayOfYear(day) ? day : 0;
    if (league.AllStarDay == 0) return;
    CScheduleDay target = LoadDay(day);
    // When the new day has no free slot, AllStarDay is still recorded but no marker is placed.
    if (CGameSlot* slot = FirstFreeSlot(target)) {
        *slot = CGameSlot{};
        slot->GameId = GAME_KEY_ALL_STAR;
        target.Save(day);
    }
}

bool AddScheduledGame(CLeague& league, int day, int home, int away) {
    if (!IsDayOfYear(day)) return false;
    CScheduleDay record = LoadDay(day);
    CGameSlot* slot = FirstFreeSlot(record);
    if (!slot) return false;
    PutGame(league, *slot, home, away);
    record.Save(day);
    return true;
}

SeriesResult AddScheduledSeries(CLeague& league, int firstDay, int games, int home, int away) {
    if (games <= 0) return SeriesResult::NoGames;
    // The last game, firstDay + games - 1, must fall within the year.
    if (!IsDayOfYear(firstDay) || games > kDaysPerYear - firstDay + 1) return SeriesResult::PastYearEnd;
    // A day with no free slot is passed over, and the result is still Added.
    for (int k = 0; k < games; ++k) AddScheduledGame(league, firstDay + k, home, away);
    return SeriesResult::Added;
}

void DeleteScheduledGame(int day, int slot) {
    if (!IsDayOfYear(day) || slot < 0 || slot >= kGameSlotsPerDay) return;
    CScheduleDay record = LoadDay(day);
    // An empty slot leaves the day record unwritten.
    if (record.Games[slot].GameId == 0) return;
    record.Games[slot] = CGameSlot{};
    record.Save(day);
}

int CycleYearStartWeekday(CLeague& league, int currentWeekday) {
    // Steps to the next weekday, and 7 or an invalid value starts again at 1.
    const int first = currentWeekday >= 1 && currentWeekday < 7 ? currentWeekday + 1 : 1;
    for (int d = 1; d <= kDaysPerYear; ++d) {
        CScheduleDay record = LoadDay(d);
        // With first = 3, day 1 gets 3, day 5 gets 7 and day 6 gets 1.
        record.Weekday = static_cast<std::uint8_t>((first - 1 + d - 1) % 7 + 1);
        record.Save(d);
    }
    // The league's weekday is read back from its current day, and the league is not saved here.
    if (IsDayOfYear(league.CurrentDay)) league.Weekday = LoadDay(league.CurrentDay).Weekday;
    return first;
}
