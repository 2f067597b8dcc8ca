// Feeds arbitrary bytes as "names.dat": loads the list, checks what the
// reader keeps (names of at most 15 characters, a total within int32) and
// draws names from it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "LeagueFuzzFolder.h"
#include "platform/Random.h"
#include "players/NameLists.h"
#include "records/FileNames.h"
#include "records/LeaguePaths.h"
#include "records/TextHelpers.h"

namespace {
volatile std::size_t g_Sink = 0;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzleague::AddDefaultArgs(argc, argv, "-max_len=4000");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzleague::UseLeagueFolder();
    fuzzleague::WriteFile(ProgramPath(fname::kLastNames), 0, data, size);
    plat::SeedRandom(static_cast<std::uint32_t>(size));

    LoadSurnames();
    std::size_t sum = 0;
    for (int i = 0; i < g_Surnames.GetSize(); ++i) {
        const CNameEntry* entry = g_Surnames.GetAt(i);
        sum += ReadFixedBuffer(entry->Name).size();
        if (ReadFixedBuffer(entry->Name).size() > static_cast<std::size_t>(kNameEntryWidth)) std::abort();
    }
    for (int draw = 0; draw < 8; ++draw) {
        const std::string name = PickSurname();
        if (name.size() > static_cast<std::size_t>(kNameEntryWidth)) std::abort();
        sum += name.size();
    }
    EmptyNameLists();
    g_Sink = sum;
    return 0;
}
