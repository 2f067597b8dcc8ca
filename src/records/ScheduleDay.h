#pragma once
// One day of the schedule: twenty game slots and the date. Record n of
// "schedule.dat" is day n of the year (1 to 365); record 0 is never used.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "records/ItemArray.h"

static_assert(std::endian::native == std::endian::little, "record files are little-endian");

constexpr int kScheduleDayRecordSize = 504;
// Days are records 1 to this (a day of the year).
constexpr int kLastScheduleDay = 366;
constexpr int kGameSlotsPerDay = 20;
constexpr int kDaysPerYear = 365;
constexpr int GAME_KEY_ALL_STAR = 5000;

struct CGameSlot {
    std::int32_t GameId;          // 0 = empty slot; 5000 = the all-star game
    std::int32_t WinningPitcher;  // player ids, once played
    std::int32_t LosingPitcher;
    std::uint8_t HomeTeam;
    std::uint8_t AwayTeam;
    std::uint8_t TimesCompleted;  // +1 each time a result is written
    std::uint8_t HomeRuns;
    std::uint8_t AwayRuns;
    std::uint8_t Innings;
    std::uint8_t Started;         // internet league: the game was started
    std::uint8_t Reserved19;
    std::uint8_t Played;
    std::uint8_t Reserved21[3];
};

static_assert(sizeof(CGameSlot) == 24);
static_assert(offsetof(CGameSlot, WinningPitcher) == 4);
static_assert(offsetof(CGameSlot, LosingPitcher) == 8);
static_assert(offsetof(CGameSlot, HomeTeam) == 12);
static_assert(offsetof(CGameSlot, AwayTeam) == 13);
static_assert(offsetof(CGameSlot, TimesCompleted) == 14);
static_assert(offsetof(CGameSlot, HomeRuns) == 15);
static_assert(offsetof(CGameSlot, AwayRuns) == 16);
static_assert(offsetof(CGameSlot, Innings) == 17);
static_assert(offsetof(CGameSlot, Started) == 18);
static_assert(offsetof(CGameSlot, Played) == 20);

struct CScheduleDayRecord {
    CGameSlot Games[kGameSlotsPerDay];
    std::uint8_t Weekday;         // 1 Monday to 7 Sunday
    std::uint8_t Reserved481[3];
    std::int32_t Day;             // day of the month
    std::int32_t Month;
    std::int32_t Year;
    std::int32_t DayNumber;       // day of the year, equal to the record number
    std::uint8_t Reserved500;     // cleared when the schedule is prepared for a new season
    std::uint8_t ExtraDay;        // games were added after the regular schedule
    std::uint8_t Reserved502[2];
};

static_assert(sizeof(CScheduleDayRecord) == kScheduleDayRecordSize);
static_assert(std::is_standard_layout_v<CScheduleDayRecord> &&
              std::is_trivially_copyable_v<CScheduleDayRecord>);
static_assert(offsetof(CScheduleDayRecord, Weekday) == 480);
static_assert(offsetof(CScheduleDayRecord, Day) == 484);
static_assert(offsetof(CScheduleDayRecord, Month) == 488);
static_assert(offsetof(CScheduleDayRecord, Year) == 492);
static_assert(offsetof(CScheduleDayRecord, DayNumber) == 496);
static_assert(offsetof(CScheduleDayRecord, Reserved500) == 500);
static_assert(offsetof(CScheduleDayRecord, ExtraDay) == 501);

class CScheduleDay : public CObject, public CScheduleDayRecord {
public:
    CScheduleDay() : CScheduleDayRecord{} {}

    // Writes the body as record n (the day of the year).
    void Save(int n) const;
    // Reads record n; a missing file leaves the day as it was.
    void Load(int n);

    CScheduleDayRecord& Record() { return *this; }
    const CScheduleDayRecord& Record() const { return *this; }
};

// 28 for February, 30 for April, June, September and November, 31 for the
// other months; 0 outside 1..12. There are no leap years.
int GetDaysInMonth(int month);
// Day of the year, 1 (January 1) to 365; a day that does not exist gives 1.
int GetDayOfYear(int day, int month);
