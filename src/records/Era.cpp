#include "records/Era.h"

#include <algorithm>

#include "records/FileNames.h"
#include "records/LeaguePaths.h"
#include "records/RecordIo.h"

namespace {
std::int64_t EraOffset(int n) { return static_cast<std::int64_t>(n) * sizeof(CEraRecord); }
} // namespace

void CEra::Save(int n) const {
    WriteRecordAt(ProgramPath(fname::kEras), EraOffset(n), &Record(), sizeof(CEraRecord));
}

void CEra::Load(int n) { ReadRecordAt(ProgramPath(fname::kEras), EraOffset(n), &Record(), sizeof(CEraRecord)); }

int StepEraScale(int value) {
    return value >= kEraScaleMax ? kEraScaleMin : std::max(value + 1, kEraScaleMin);
}

int StepTypicalRotation(int value) {
    return value >= kRotationMax ? kRotationMin : std::max(value + 1, kRotationMin);
}
