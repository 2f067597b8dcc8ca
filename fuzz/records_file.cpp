// Feeds arbitrary bytes as "records.dat": loads the record book, reads every
// entry, then follows team and sub-league numbers taken from the file itself
// (as the record checks take them from teams of any origin) through the
// bounded entry lookups, and checks that a save gives back what was read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "LeagueFuzzFolder.h"
#include "records/FileNames.h"
#include "records/LeaguePaths.h"
#include "records/RecordBook.h"
#include "records/TextHelpers.h"

namespace {
volatile std::int64_t g_Sink = 0;

std::int64_t ReadEntry(const RecordEntry& entry) {
    return std::int64_t{entry.CountValue} + entry.RecordYear +
           static_cast<std::int64_t>(ReadFixedBuffer(entry.HolderName).size() +
                                     ReadFixedBuffer(entry.HolderTeam).size());
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzleague::AddDefaultArgs(argc, argv, "-max_len=12000");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzleague::UseLeagueFolder();
    fuzzleague::WriteFile(LeaguePath(fname::kRecords), 0, data, size);

    auto book = std::make_unique<CRecordBook>();
    book->Load();
    std::int64_t sum = 0;
    for (const auto& section : book->SubLeagueSections)
        for (const RecordEntry& entry : section) sum += ReadEntry(entry);
    for (const auto& section : book->TeamSections)
        for (const RecordEntry& entry : section) sum += ReadEntry(entry);

    // Numbers from the file used as a team, a sub-league and a kind.
    for (std::size_t i = 0; i + 3 <= size; i += 3) {
        const int team = static_cast<std::int8_t>(data[i]);
        const int subLeague = static_cast<std::int8_t>(data[i + 1]);
        const int kind = static_cast<std::int8_t>(data[i + 2]);
        if (RecordEntry* entry = book->TeamEntry(team, kind)) entry->HolderId ^= 1;
        if (RecordEntry* entry = book->SubLeagueEntry(subLeague, kind)) entry->CountValue ^= 1;
    }
    g_Sink = sum;

    book->Save();
    auto again = std::make_unique<CRecordBook>();
    again->Load();
    if (std::memcmp(&again->Record(), &book->Record(), kRecordBookFileSize) != 0) std::abort();
    return 0;
}
