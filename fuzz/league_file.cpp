// Feeds arbitrary bytes as "league.dat" (and their first 100 bytes as
// "setup.dat"): loads the league, walks its structure through the bounded
// views, saves it back and checks that every byte read comes back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "LeagueFuzzFolder.h"
#include "platform/Paths.h"
#include "records/FileNames.h"
#include "records/League.h"
#include "records/LeagueCheck.h"
#include "records/LeaguePaths.h"
#include "records/Password.h"
#include "records/RecordIo.h"
#include "records/SpecialEvents.h"
#include "records/TextHelpers.h"

namespace {
volatile std::size_t g_Sink = 0;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzleague::AddDefaultArgs(argc, argv, "-max_len=1400");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzleague::UseLeagueFolder();
    const std::string leagueFile = LeaguePath(fname::kLeague);
    fuzzleague::WriteFile(leagueFile, 0, data, size);
    fuzzleague::WriteFile(ProgramPath(fname::kSetup), 0, data, size < 100 ? size : 100);

    CLeague league;
    league.Load();
    std::size_t sum = ReadFixedBuffer(league.Name).size() + UnscramblePassword(league.CommissionerPassword).size();
    for (const auto& round : league.PlayoffRoundNames) sum += ReadFixedBuffer(round).size();
    for (int s = 0; s < league.ValidSubLeagueCount(); ++s) {
        const CSubLeague* sub = league.GetSubLeague(s);
        if (!sub) std::abort();
        sum += ReadFixedBuffer(sub->Name).size() + ReadFixedBuffer(sub->Abbreviation).size();
        for (const auto& division : sub->DivisionNames) sum += ReadFixedBuffer(division).size();
    }
    if (league.ValidTeamCount() < 0 || league.ValidTeamCount() > kMaxTeams) std::abort();
    if (ReadFixedBuffer(league.HtmlFolder) != kDefaultHtmlFolder) std::abort();
    g_Sink = sum;
    // The opening check gives an answer for any bytes, and accepts none
    // whose structure the bounded views would have to correct.
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    if (!CheckLeagueRecordBytes(bytes) &&
        (league.TeamCount != league.ValidTeamCount() || league.SubLeagueCount != league.ValidSubLeagueCount()))
        std::abort();

    league.Save();
    const std::int64_t written = RecordFileSize(leagueFile);
    // The save replaces the whole file: exactly the league record, whatever was there.
    if (written != static_cast<std::int64_t>(kLeagueFileSize)) std::abort();
    std::string file(static_cast<std::size_t>(written), '\0');
    ReadRecordAt(leagueFile, 0, file.data(), file.size());
    const std::size_t covered = size < kLeagueFileSize ? size : kLeagueFileSize;
    if (std::memcmp(file.data(), data, covered) != 0) std::abort();
    if (file.compare(covered, kLeagueFileSize - covered, std::string(kLeagueFileSize - covered, '\0')) != 0)
        std::abort();

    LoadSetupFile();
    // At most 100 Windows-1252 characters, each up to 3 bytes in UTF-8.
    if (!plat::IsPlainFileName(g_LeagueFolder) || g_LeagueFolder.size() > 300) std::abort();
    fuzzleague::UseLeagueFolder();
    return 0;
}
