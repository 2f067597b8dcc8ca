// Feeds arbitrary bytes to the reader of the game result file, as a whole
// file and shaped into the sizes of a file with two teams of the counts the
// first bytes choose, and checks what the reader accepts.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "LeagueFuzzFolder.h"
#include "game/ResultExport.h"

namespace {

constexpr std::size_t kTeamHeader = sizeof(CTeamRecord) + 4;
constexpr std::size_t kPerPlayer = sizeof(PlayerRecord) + sizeof(CExportedGameLine);

void CheckAccepted(const std::string& bytes) {
    SGameResultFile file;
    if (!ParseGameResultFile(bytes, file)) return;
    const std::size_t players = file.Away.Players.size() + file.Home.Players.size();
    if (file.Away.Lines.size() != file.Away.Players.size() || file.Home.Lines.size() != file.Home.Players.size())
        std::abort();
    if (2 * kTeamHeader + players * kPerPlayer + sizeof(CExportedTrailer) != bytes.size()) std::abort();
}

// A file of the right shape for counts a and b, filled with the input.
std::string Shaped(const std::uint8_t* data, std::size_t size, int away, int home) {
    std::string bytes(2 * kTeamHeader + static_cast<std::size_t>(away + home) * kPerPlayer + sizeof(CExportedTrailer), '\0');
    std::memcpy(bytes.data(), data, std::min(size, bytes.size()));
    const std::int32_t a = away, h = home;
    std::memcpy(bytes.data() + sizeof(CTeamRecord), &a, 4);
    std::memcpy(bytes.data() + kTeamHeader + static_cast<std::size_t>(away) * kPerPlayer + sizeof(CTeamRecord), &h, 4);
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzleague::AddDefaultArgs(argc, argv, "-max_len=60000");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CheckAccepted(std::string(reinterpret_cast<const char*>(data), size));
    if (size >= 2) {
        const std::string shaped = Shaped(data + 2, size - 2, data[0] % 4, data[1] % 4);
        CheckAccepted(shaped);
        SGameResultFile file;
        if (!ParseGameResultFile(shaped, file)) std::abort();
    }
    return 0;
}
