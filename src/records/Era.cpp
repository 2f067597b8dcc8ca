/*
 * Reads and writes era records in the program folder's era file, and steps the editor's values:
 * the top value wraps to the minimum, and anything below the minimum is raised to it.
 */
#include "records/Era.h"

#include <algorithm>

#include "records/FileNames.h"
#include "records/LeaguePaths.h"
#include "records/RecordIo.h"

void CEra::Save(int n) const {
    WriteRecordNumber(ProgramPath(fname::kEras), n, kEraCount, &Record(), sizeof(CEraRecord));
}

void CEra::Load(int n) { ReadRecordNumber(ProgramPath(fname::kEras), n, kEraCount, &Record(), sizeof(CEraRecord)); }

int StepEraScale(int value) {
    // For example, 2 gives -2, 0 gives 1 and -5 gives -2; StepTypicalRotation likewise turns 5
    // into 3 and 1 into 3.
    return value >= kEraScaleMax ? kEraScaleMin : std::max(value + 1, kEraScaleMin);
}

int StepTypicalRotation(int value) {
    return value >= kRotationMax ? kRotationMin : std::max(value + 1, kRotationMin);
}
