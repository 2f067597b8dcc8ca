#include "records/ScheduleDay.h"

#include "records/FileNames.h"
#include "records/LeaguePaths.h"
#include "records/RecordIo.h"

namespace {
std::int64_t DayOffset(int n) { return static_cast<std::int64_t>(n) * kScheduleDayRecordSize; }
} // namespace

void CScheduleDay::Save(int n) const {
    WriteRecordAt(LeaguePath(fname::kSchedule), DayOffset(n), &Record(), kScheduleDayRecordSize);
}

void CScheduleDay::Load(int n) {
    ReadRecordAt(LeaguePath(fname::kSchedule), DayOffset(n), &Record(), kScheduleDayRecordSize);
}
