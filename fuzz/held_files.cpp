// The record files held in memory during a run of days, over arbitrary file
// bytes and an arbitrary script of record reads and writes: every read gives
// what the file on disk would give, and once flushed the file holds what the
// same writes made on disk directly.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzMain.h"
#include "platform/Files.h"
#include "records/FileNames.h"
#include "records/HeldRecordFiles.h"
#include "records/LeaguePaths.h"
#include "records/RecordIo.h"

namespace {

constexpr std::size_t kRecord = 24;
constexpr std::int64_t kLastRecord = 40;

struct Step {
    bool write;
    std::int64_t n;        // record number, or byte offset for the unnumbered forms
    bool numbered;
    std::string bytes;     // what a write writes
};

// Runs the steps on the file; the reads' results and the file's sizes, in order.
std::string Run(const std::string& path, const std::vector<Step>& steps) {
    std::string seen;
    for (const Step& s : steps) {
        if (s.write) {
            const bool ok = s.numbered ? WriteRecordNumber(path, s.n, kLastRecord, s.bytes.data(), kRecord)
                                       : WriteRecordAt(path, s.n, s.bytes.data(), kRecord);
            seen += ok ? 'w' : 'x';
        } else {
            std::string read(kRecord, '\x5a');
            const bool ok = s.numbered ? ReadRecordNumber(path, s.n, kLastRecord, read.data(), kRecord)
                                       : ReadRecordAt(path, s.n, read.data(), kRecord);
            seen += (ok ? 'r' : 'm') + read;
        }
        seen += std::to_string(RecordFileSize(path)) + ';';
    }
    return seen;
}

std::string FileBytes(const std::string& path) {
    std::string bytes;
    return plat::ReadSmallFile(path, 1 << 20, bytes) ? bytes : std::string("<none>");
}

} // namespace

VELK_FUZZ_FILE_TARGET("-max_len=2000", [](const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const bool exists = input.ConsumeBool();
    const std::string initial = input.ConsumeBytesAsString(input.ConsumeIntegralInRange<std::size_t>(0, 700));
    std::vector<Step> steps;
    while (input.remaining_bytes() > 0 && steps.size() < 40) {
        Step s;
        s.write = input.ConsumeBool();
        s.numbered = input.ConsumeBool();
        s.n = s.numbered ? input.ConsumeIntegralInRange<std::int64_t>(-2, kLastRecord + 2)
                         : input.ConsumeIntegralInRange<std::int64_t>(-30, 1200);
        s.bytes = input.ConsumeBytesAsString(kRecord);
        s.bytes.resize(kRecord, '\0');
        steps.push_back(std::move(s));
    }
    const std::string path = LeaguePath(fname::kTeams2);
    const auto lay = [&] {
        fuzzleague::RemoveFile(path);
        if (exists)
            fuzzleague::WriteFile(path, 0, reinterpret_cast<const std::uint8_t*>(initial.data()), initial.size());
    };

    lay();
    const std::string direct = Run(path, steps);
    const std::string directFile = FileBytes(path);

    lay();
    std::string held;
    {
        const CHeldRecordFiles hold{fname::kTeams2};
        held = Run(path, steps);
        if (!FlushHeldRecordFiles()) std::abort();
    }
    if (held != direct || FileBytes(path) != directFile) std::abort();
})
