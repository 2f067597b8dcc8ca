// Feeds arbitrary bytes as "injury.txt": the table keeps what it can read,
// numbers its types in order and keeps every name within its field.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "LeagueFuzzFolder.h"
#include "game/InjuryTable.h"
#include "records/FileNames.h"
#include "records/LeaguePaths.h"

namespace {
volatile std::int64_t g_Sink = 0;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzleague::AddDefaultArgs(argc, argv, "-max_len=4000");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzleague::UseLeagueFolder();
    const std::string path = ProgramPath(fname::kInjuryTable);
    fuzzleague::WriteFile(path, 0, data, size);
    LoadInjuryTable();
    std::int64_t sum = 0;
    for (int i = 0; i < g_InjuryTypes.GetSize(); ++i) {
        const CInjuryType& type = *g_InjuryTypes.GetAt(i);
        if (type.Number != i + 1 || FindInjuryType(type.Number) != &type) std::abort();
        if (type.GetName().size() > kInjuryNameWidth) std::abort();
        sum += std::int64_t{type.MinDays} + type.MaxDays + type.PlayingHurtLoss;
        for (int key : type.CauseKeys) sum += key;
    }
    g_Sink = g_Sink + sum;
    g_InjuryTypes.DeleteAll();
    return 0;
}
