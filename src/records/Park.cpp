/*
 * Reads and writes a park as two records: the first 140 bytes go to the parks file and the 80-byte
 * tail, starting at PointX, goes to the config file. The park count is kept at offset 0 of the
 * parks file and is clamped when read.
 */
#include "records/Park.h"

#include <algorithm>

#include "platform/Files.h"
#include "records/FileNames.h"
#include "records/HeldRecordFiles.h"
#include "records/LeaguePaths.h"
#include "records/Random.h"
#include "records/RecordIo.h"

namespace {
// The config record starts at PointX, which the header asserts is byte 140, so the tail is one
// contiguous block.
unsigned char* ConfigPart(CPark& park) {
    return reinterpret_cast<unsigned char*>(&park) + offsetof(CPark, PointX);
}
const unsigned char* ConfigPart(const CPark& park) {
    return reinterpret_cast<const unsigned char*>(&park) + offsetof(CPark, PointX);
}
} // namespace

void CPark::Load(int n) {
    // When the first read reports failure, the config record is not read either.
    if (!ReadRecordNumber(LeaguePath(fname::kParks), n, kMaxParkRecords, this, kParkRecordSize)) return;
    ReadRecordNumber(LeaguePath(fname::kParkConfig), n, kMaxParkRecords, ConfigPart(*this), kParkConfigRecordSize);
}

void CPark::Save(int n) const {
    WriteRecordNumber(LeaguePath(fname::kParks), n, kMaxParkRecords, this, kParkRecordSize);
    WriteRecordNumber(LeaguePath(fname::kParkConfig), n, kMaxParkRecords, ConfigPart(*this), kParkConfigRecordSize);
}

void CPark::ComputeSummaryFactors() {
    // The weights sum to 0.9999, so splits of 100 and 100 give 99.99, which rounds to 100. Splits
    // of 110 right and 90 left give 73.326 + 29.997 = 103.323, stored as 103.
    AvgFactor = static_cast<std::int16_t>(RoundToInt(0.6666 * AvgFactorVsRight + 0.3333 * AvgFactorVsLeft));
    HrFactor = static_cast<std::int16_t>(RoundToInt(0.6666 * HrFactorVsRight + 0.3333 * HrFactorVsLeft));
}

int LoadParkCount() {
    plat::RecordFile file = plat::RecordFile::OpenForRead(LeaguePath(fname::kParks));
    std::int32_t count = 0;
    if (!file || file.Read(&count, sizeof count) != sizeof count) return 0;
    // A damaged count never names more parks than the file can number.
    return std::clamp<std::int32_t>(count, 0, kMaxParkRecords);
}

void SaveParkCount(int count) {
    const std::int32_t value = count;
    WriteRecordAt(LeaguePath(fname::kParks), 0, &value, sizeof value);
}

bool SaveParkAsOneStep(const CPark& park, int n) {
    // Held, the two record writes go to memory; the flush puts both files
    // in place together.
    const CHeldRecordFiles held{fname::kParks, fname::kParkConfig};
    park.Save(n);
    return FlushHeldRecordFiles();
}
