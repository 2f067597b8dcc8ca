#include "records/Coach.h"

#include <algorithm>

#include "platform/Files.h"
#include "records/FileNames.h"
#include "records/LeaguePaths.h"
#include "records/RecordIo.h"

void CCoach::Save(int n) const {
    if (n >= 1) WriteRecordNumber(LeaguePath(fname::kCoaches), n, kMaxCoachRecords, &Record(), kCoachRecordSize);
}

void CCoach::Load(int n) {
    if (n >= 1) ReadRecordNumber(LeaguePath(fname::kCoaches), n, kMaxCoachRecords, &Record(), kCoachRecordSize);
}

int LoadCoachCount() {
    const std::string path = LeaguePath(fname::kCoaches);
    std::int32_t count = 0;
    if (!ReadRecordAt(path, 0, &count, sizeof count)) return 0;
    // A count beyond the records present (a file cut short) would make the
    // callers walk records that are not there; a cut-off last record counts.
    const std::int64_t records = (RecordFileSize(path) - 1) / kCoachRecordSize;
    return static_cast<int>(std::clamp<std::int64_t>(count, 0, std::max<std::int64_t>(records, 0)));
}

void SaveCoachCount(int count) {
    const std::int32_t value = count;
    WriteRecordAt(LeaguePath(fname::kCoaches), 0, &value, sizeof value);
}

void ComputeCoachValue(CCoach& coach) {
    // Skills come from the file; sum in 64 bits so odd values cannot overflow.
    std::int64_t value = 0;
    switch (coach.Job) {
    case COACH_JOB_HITTING: value = 2LL * coach.HittingCoachSkill; break;
    case COACH_JOB_PITCHING: value = 2LL * coach.PitchingCoachSkill; break;
    case COACH_JOB_SCOUT: value = std::int64_t{coach.ScoutHittersSkill} + coach.ScoutPitchersSkill; break;
    case COACH_JOB_MINORS_MANAGER:
        value = std::int64_t{coach.DevelopHittersSkill} + coach.DevelopPitchersSkill;
        break;
    default: return;
    }
    coach.CoachValue = static_cast<std::int32_t>(value);
}
