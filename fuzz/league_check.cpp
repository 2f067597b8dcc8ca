// The opening check of a league folder against damage: a small whole league
// is laid out, the input patches and cuts its files (each step: a file, an
// offset, a length, then bytes or a cut), and the check runs. Whatever it
// accepts must load and build every roster without reading outside any
// object: the check is the only guard in front of the loaders.
#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <iterator>
#include <cstring>
#include <filesystem>
#include <string>

#include "FuzzMain.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "records/FileNames.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeagueCheck.h"
#include "records/LeaguePaths.h"
#include "records/Player.h"
#include "records/PlayerFiles.h"
#include "records/ScheduleDay.h"
#include "records/Team.h"
#include "records/TextHelpers.h"

namespace {

// The loaded counts and ids are stored here so that the loads and roster builds feeding them have
// a use that cannot be dropped.
volatile long g_Sink = 0;

// ApplyPatches picks among these eight by a step's first byte modulo eight, so only that byte's
// low three bits choose the file.
constexpr const char* kFiles[] = {fname::kLeague, fname::kPlayers, fname::kTeams, fname::kTeams2,
                                  fname::kCoaches, fname::kParks, fname::kSchedule, fname::kRecords};


// Two teams, three players, one coach, one park, a year without games: a
// league that passes.
void WriteBaseLeague() {
    CLeagueRecord league{};
    league.TeamCount = 2;
    league.SubLeagueCount = 1;
    league.Year = 2001;
    league.Month = 4;
    league.Day = 1;
    league.CurrentDay = 91;
    league.Weekday = 1;
    league.CoachSystemOn = 1;
    league.SubLeagues[0].DivisionCount = 1;
    league.SubLeagues[0].FirstTeam = 1;
    league.SubLeagues[0].LastTeam = 2;
    league.SubLeagues[0].DivisionTeams[0][0] = 1;
    league.SubLeagues[0].DivisionTeams[0][1] = 2;
    fuzzleague::WriteFile(LeaguePath(fname::kLeague), 0, reinterpret_cast<const std::uint8_t*>(&league),
                          sizeof league);

    // Four records of the player size: record 0 carries the count 3 in its first four bytes, and
    // records 1 to 3 each carry their own id at the PlayerId offset.
    std::string players(4 * kPlayerRecordSize, '\0');
    const std::int32_t count = 3;
    std::memcpy(players.data(), &count, sizeof count);
    for (std::int16_t id = 1; id <= 3; ++id)
        std::memcpy(players.data() + id * kPlayerRecordSize + offsetof(PlayerRecord, PlayerId), &id, sizeof id);
    fuzzleague::WriteFile(LeaguePath(fname::kPlayers), 0, reinterpret_cast<const std::uint8_t*>(players.data()),
                          players.size());

    // Record 0 stays zero; team t sits at record t and holds player t in slots 0 and 250, so
    // player 3 is on no team.
    std::string teams(3 * kTeamRecordSize, '\0');
    for (int t = 1; t <= 2; ++t) {
        CTeamRecord team{};
        team.PlayerSlots[0] = static_cast<std::uint16_t>(t);
        team.PlayerSlots[250] = static_cast<std::uint16_t>(t);
        team.HomePark = 1;
        std::memcpy(teams.data() + t * kTeamRecordSize, &team, sizeof team);
    }
    fuzzleague::WriteFile(LeaguePath(fname::kTeams), 0, reinterpret_cast<const std::uint8_t*>(teams.data()),
                          teams.size());
    // Only team 1's staff record names coach 1; team 2's stays all zero.
    std::string staff(3 * kTeamStaffRecordSize, '\0');
    const std::int32_t coach = 1;
    std::memcpy(staff.data() + kTeamStaffRecordSize, &coach, sizeof coach);
    fuzzleague::WriteFile(LeaguePath(fname::kTeams2), 0, reinterpret_cast<const std::uint8_t*>(staff.data()),
                          staff.size());
    // Two records of 124 bytes; the first four bytes of record 0 hold the value 1.
    std::string coaches(2 * 124, '\0');
    std::memcpy(coaches.data(), &coach, sizeof coach);
    fuzzleague::WriteFile(LeaguePath(fname::kCoaches), 0, reinterpret_cast<const std::uint8_t*>(coaches.data()),
                          coaches.size());
    // The parks file takes the same value 1 in its first four bytes, over two records of 140
    // bytes.
    std::string parks(2 * 140, '\0');
    std::memcpy(parks.data(), &coach, sizeof coach);
    fuzzleague::WriteFile(LeaguePath(fname::kParks), 0, reinterpret_cast<const std::uint8_t*>(parks.data()),
                          parks.size());
    // Record 0 plus one zeroed record per day, so no day schedules a game.
    const std::string schedule(static_cast<std::size_t>(kDaysPerYear + 1) * kScheduleDayRecordSize, '\0');
    fuzzleague::WriteFile(LeaguePath(fname::kSchedule), 0, reinterpret_cast<const std::uint8_t*>(schedule.data()),
                          schedule.size());
    // Each input starts without this file; a patch that names it can still create it.
    plat::RemoveFile(LeaguePath(fname::kRecords));
}

// Each step is a four-byte header: the file, bit 0x80 for a cut, bit 0x40 to scale the offset by
// 64, two little-endian offset bytes and a length. For example, 0xC1 0x02 0x00 picks file 1
// (players), a cut, offset 2 * 64 = 128.
void ApplyPatches(const std::uint8_t* data, std::size_t size) {
    std::size_t at = 0;
    while (at + 4 <= size) {
        const std::string path = LeaguePath(kFiles[data[at] % std::size(kFiles)]);
        const bool cut = (data[at] & 0x80) != 0;
        const std::size_t offset = (std::size_t{data[at + 1]} | std::size_t{data[at + 2]} << 8) *
                                   (data[at] & 0x40 ? 64 : 1);
        // The last step's length is clamped to the bytes left, and the loop ends once fewer than
        // four bytes remain.
        const std::size_t length = std::min<std::size_t>(data[at + 3], size - at - 4);
        at += 4;
        std::string bytes;
        plat::ReadSmallFile(path, 1 << 20, bytes);
        if (cut) {
            // A cut past the end grows the file with zero bytes, by at most 64.
            bytes.resize(std::min(offset, bytes.size() + 64));
        } else {
            // Writing past the end first pads the file with zeros up to offset + length.
            if (bytes.size() < offset + length) bytes.resize(offset + length);
            std::memcpy(bytes.data() + offset, data + at, length);
            at += length;
        }
        fuzzleague::WriteFile(path, 0, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
}

} // namespace

VELK_FUZZ_FILE_TARGET("-max_len=600", [](const std::uint8_t* data, std::size_t size) {
    // The whole base league is rewritten for every input, so patches never carry over to the next
    // one.
    WriteBaseLeague();
    ApplyPatches(data, size);
    // Only a false result goes on to the loads; any true result ends the input here.
    if (CheckLeagueFolder(LeagueFolderPath())) return;
    // Accepted: it loads as the program loads a league, and every roster builds.
    g_League = CLeague();
    g_League.Load();
    LoadAllPlayers();
    long sum = g_Players.GetSize();
    for (int n = 1; n <= g_League.TeamCount; ++n) {
        CTeam team;
        team.Load(n);
        sum += team.BuildRoster() + team.CountActive();
        for (int i = 0; i < team.Players.GetSize(); ++i) sum += team.Players[i]->PlayerId;
    }
    // Cleared after use, so the next input's LoadAllPlayers starts from an empty pool.
    g_Players.DeleteAll();
    g_League = CLeague();
    g_Sink = sum;
})
