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
