// Feeds arbitrary bytes as "players.dat": loads every player, saves them
// back and frees them.
//
// The input's first four bytes are the count; the rest is placed from record
// 1 on. The other bytes of slot 0 are never read, so leaving them out loses
// nothing and lets short inputs reach the records. Counts above kMaxCount
// are lowered to it: every record past the end loads as an empty slot in
// the same way, and a count of thousands would only make each run slow.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "records/GlobalPools.h"
#include "records/LeaguePaths.h"
#include "records/Player.h"
#include "records/PlayerFiles.h"

namespace {

constexpr std::int32_t kMaxCount = 64;
volatile int g_Sink = 0;  // keeps the log reads from being optimised away

std::string g_TempFolder;

void RemoveTempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(g_TempFolder, ec);
}

// A temporary program folder with one league, made on the first run and
// removed at exit.
const std::string& LeagueFolder() {
    static const std::string folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "velk-fuzz-players-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        g_TempFolder = pattern;
        std::atexit(RemoveTempFolder);
        g_ProgramDir = pattern;
        g_LeagueFolder = "fuzz.lg";
        if (!plat::CreateFolder(LeagueFolderPath())) std::abort();
        return pattern;
    }();
    return folder;
}

void WriteInput(const std::uint8_t* data, std::size_t size) {
    std::string bytes(size < 4 ? size : static_cast<std::size_t>(kPlayerRecordSize), '\0');
    if (size >= 4) {
        std::int32_t count = 0;
        std::memcpy(&count, data, sizeof count);
        if (count > kMaxCount) count = kMaxCount;
        std::memcpy(bytes.data(), &count, sizeof count);
        bytes.append(reinterpret_cast<const char*>(data) + 4, size - 4);
    } else {
        bytes.assign(reinterpret_cast<const char*>(data), size);
    }
    plat::RecordFile file = plat::RecordFile::OpenTruncated(PlayersFilePath());
    if (!file.IsOpen() || !file.Write(bytes.data(), bytes.size())) std::abort();
}

} // namespace

// Room for a few whole records from the start; the default length limits
// would keep the inputs short of record 1 for the whole run.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static std::vector<char*> args;
    static char maxLen[] = "-max_len=40000";
    static char lenControl[] = "-len_control=0";
    bool hasMaxLen = false;
    bool hasLenControl = false;
    for (int i = 0; i < *argc; ++i) {
        args.push_back((*argv)[i]);
        hasMaxLen = hasMaxLen || std::strncmp((*argv)[i], "-max_len=", 9) == 0;
        hasLenControl = hasLenControl || std::strncmp((*argv)[i], "-len_control=", 13) == 0;
    }
    if (!hasMaxLen) args.push_back(maxLen);
    if (!hasLenControl) args.push_back(lenControl);
    *argc = static_cast<int>(args.size());
    args.push_back(nullptr);
    *argv = args.data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    LeagueFolder();
    WriteInput(data, size);
    LoadAllPlayers();
    int sum = 0;
    for (int i = 0; i < g_Players.GetSize(); ++i) {
        const CPlayer* player = g_Players[i];
        if (player->PlayerId < 1) std::abort();  // the load marks these as empty slots
        // Game logs indexed by their clamped sizes stay inside the record.
        for (int e = 0; e < player->BattingGameLogSize(); ++e) sum += player->BattingGameLog[e].Hits;
        for (int e = 0; e < player->PitchingGameLogSize(); ++e) sum += player->PitchingGameLog[e].Runs;
    }
    g_Sink = sum;
    if (!SaveAllPlayers()) std::abort();
    g_Players.DeleteAll();
    return 0;
}
