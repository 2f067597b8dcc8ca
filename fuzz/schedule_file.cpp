// Feeds arbitrary bytes as "schedule.dat" from day 1 on: loads every day the
// file reaches (and one beyond), reads every slot, saves each day back and
// checks that it reads back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "LeagueFuzzFolder.h"
#include "records/FileNames.h"
#include "records/LeaguePaths.h"
#include "records/ScheduleDay.h"

namespace {
volatile std::int64_t g_Sink = 0;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzleague::AddDefaultArgs(argc, argv, "-max_len=3100");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzleague::UseLeagueFolder();
    fuzzleague::WriteFile(LeaguePath(fname::kSchedule), kScheduleDayRecordSize, data, size);
    const int lastDay = static_cast<int>(size / kScheduleDayRecordSize) + 1;
    std::int64_t sum = 0;
    for (int n = 0; n <= lastDay; ++n) {
        CScheduleDay day;
        day.Load(n);
        for (const CGameSlot& slot : day.Games) {
            if (slot.GameId == 0) continue;
            sum += slot.HomeTeam + slot.AwayTeam + slot.HomeRuns + slot.AwayRuns + slot.Played;
            sum += slot.WinningPitcher;
        }
        sum += std::int64_t{day.Weekday} + day.DayNumber;
        day.Save(n);
        CScheduleDay again;
        again.Load(n);
        if (std::memcmp(&again.Record(), &day.Record(), kScheduleDayRecordSize) != 0) std::abort();
    }
    g_Sink = sum;
    return 0;
}
