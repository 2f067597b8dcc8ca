// The reads of the end of a day over arbitrary "schedule.dat" and
// "coaches.dat" bytes: whether any game is left agrees with the days read
// one by one, and the coaches' birthdays age exactly the coaches born that
// day, within the records the file holds.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "FuzzMain.h"
#include "platform/Files.h"
#include "records/Coach.h"
#include "records/FileNames.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/RecordIo.h"
#include "records/ScheduleDay.h"
#include "season/EndDay.h"

namespace {

bool AnyGameFromDayByDay(int from) {
    for (int day = std::max(from, 1); day <= kDaysPerYear; ++day) {
        CScheduleDay d;
        d.Load(day);
        for (const CGameSlot& slot : d.Games)
            if (slot.GameId != 0) return true;
    }
    return false;
}

void Write(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    fuzzleague::WriteFile(path, 0, bytes.data(), bytes.size());
}

} // namespace

VELK_FUZZ_FILE_TARGET("-max_len=3000", [](const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const int from = input.ConsumeIntegralInRange(-3, kDaysPerYear + 3);
    g_League = CLeague();
    g_League.Day = static_cast<std::int16_t>(input.ConsumeIntegralInRange(0, 31));
    g_League.Month = static_cast<std::int16_t>(input.ConsumeIntegralInRange(0, 12));
    // A day's record placed at its day, the rest of the input as the coaches.
    const int day = input.ConsumeIntegralInRange(1, kDaysPerYear);
    std::vector<std::uint8_t> schedule = input.ConsumeBytes<std::uint8_t>(input.ConsumeIntegralInRange(0, 600));
    schedule.insert(schedule.begin(), static_cast<std::size_t>(day) * kScheduleDayRecordSize, 0);
    Write(LeaguePath(fname::kSchedule), schedule);
    const std::vector<std::uint8_t> coaches = input.ConsumeRemainingBytes<std::uint8_t>();
    const std::string coachPath = LeaguePath(fname::kCoaches);
    Write(coachPath, coaches);

    if (AnyGameScheduledFrom(from) != (from <= kDaysPerYear && AnyGameFromDayByDay(from))) std::abort();

    const int count = LoadCoachCount();
    if (count < 0 || std::int64_t{count} * kCoachRecordSize > RecordFileSize(coachPath)) std::abort();
    AgeCoachesOnBirthday(g_League);
    // Only records the count names are written (a cut-off last one whole).
    const std::int64_t grown = std::max<std::int64_t>(static_cast<std::int64_t>(coaches.size()),
                                                      std::int64_t{count + 1} * kCoachRecordSize);
    const std::int64_t now = RecordFileSize(coachPath);
    if (now < static_cast<std::int64_t>(coaches.size()) || (count > 0 && now > grown) ||
        (count == 0 && now != static_cast<std::int64_t>(coaches.size())))
        std::abort();
    for (int n = 1; n <= count; ++n) {
        CCoachRecord before{};
        const std::size_t at = static_cast<std::size_t>(n) * kCoachRecordSize;
        std::memcpy(&before, coaches.data() + at, std::min<std::size_t>(kCoachRecordSize, coaches.size() - at));
        CCoach after;
        after.Load(n);
        const bool born = before.BirthDay == g_League.Day && before.BirthMonth == g_League.Month;
        const std::int32_t age = born && before.Age < INT32_MAX ? before.Age + 1 : before.Age;
        if (after.Age != age) std::abort();
    }
})
