// Feeds arbitrary bytes as one team's records of "Teams.dat" and
// "Teams2.dat": builds every list from the slots against a league of a few
// players and coaches, looks up staff and players, saves the team and checks
// that it reads back unchanged.
//
// Byte 0 picks the team number (0 to 7) and byte 1 how many of the remaining
// bytes go to "Teams.dat"; the rest goes to "Teams2.dat". Each part is placed
// at its team's record, so short inputs reach the fields.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "LeagueFuzzFolder.h"
#include "records/Coach.h"
#include "records/FileNames.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/Password.h"
#include "records/Player.h"
#include "records/Team.h"
#include "records/TextHelpers.h"

namespace {

constexpr int kPlayers = 40;
constexpr int kCoaches = 8;
volatile std::size_t g_Sink = 0;

// A league of kPlayers players (ids 1..kPlayers) and kCoaches coaches.
void PrepareLeague() {
    static bool done = false;
    if (done) return;
    done = true;
    // Kept for the whole run behind a static pointer: g_Players never
    // deletes its elements.
    static auto* players = new std::vector<CPlayer>(kPlayers);
    for (int id = 1; id <= kPlayers; ++id) {
        CPlayer& player = (*players)[static_cast<std::size_t>(id - 1)];
        player.PlayerId = static_cast<std::int16_t>(id);
        g_Players.Add(&player);
    }
    for (int id = 1; id <= kCoaches; ++id) {
        CCoach coach;
        coach.CoachId = id;
        coach.Job = 1 + id % 4;
        coach.Save(id);
    }
    SaveCoachCount(kCoaches);
    g_League.CoachSystemOn = 1;
}

std::size_t Walk(CTeam& team) {
    std::size_t sum = ReadFixedBuffer(team.Name).size() + ReadFixedBuffer(team.Nickname).size() +
                      ReadFixedBuffer(team.LevelAName).size() + ReadFixedBuffer(team.LevelAAName).size() +
                      ReadFixedBuffer(team.LevelAAAName).size() + ReadFixedBuffer(team.ManagerName).size() +
                      ReadFixedBuffer(team.Abbreviation).size() + UnscramblePassword(team.Password).size();
    sum += static_cast<std::size_t>(team.BuildRoster());
    for (int i = 0; i < team.Players.GetSize(); ++i) {
        const CPlayer* player = team.Players.GetAt(i);
        if (!player || team.FindPlayer(player->PlayerId) == nullptr) std::abort();
    }
    void (CTeam::*builders[])() = {&CTeam::BuildActiveList, &CTeam::BuildLevelAList, &CTeam::BuildLevelAAList,
                                   &CTeam::BuildLevelAAAList, &CTeam::BuildDisabledList};
    for (auto build : builders) {
        (team.*build)();
        if (team.Players.GetSize() > 50) std::abort();
    }
    sum += static_cast<std::size_t>(team.CountActive() + team.CountLevelA() + team.CountLevelAA() +
                                    team.CountLevelAAA() + team.CountDisabled());
    for (int role = 0; role <= kStaffRoleCount + 1; ++role)
        if (const CCoach* coach = team.FindStaff(role)) sum += static_cast<std::size_t>(coach->Job);
    for (int n = -1; n <= 42; ++n) {
        if (const std::uint8_t* wins = team.WinsAgainstTeam(n)) sum += *wins;
        if (const std::uint8_t* losses = team.LossesAgainstTeam(n)) sum += *losses;
    }
    for (const CDepthChart& chart : team.DepthCharts)
        for (const auto& position : chart.Positions)
            for (const CDepthChartEntry& entry : position)
                sum += IsNotInRotation(team, entry.PlayerId) + IsNotMiddleReliever(team, entry.PlayerId) +
                       IsNotSetUpReliever(team, entry.PlayerId) + IsNotCloser(team, entry.PlayerId);
    team.BuildPlayerList();
    team.ClearPlayerGameData();
    team.RemoveFromDisabledList(team.PlayerSlots[kDisabledSlots.First]);
    return sum;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzleague::AddDefaultArgs(argc, argv, "-max_len=3200");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzleague::UseLeagueFolder();
    PrepareLeague();
    if (size < 2) return 0;
    const int n = data[0] % 8;
    const std::size_t rest = size - 2;
    // Byte 1 scaled over the rest: 255 gives every byte to the team block.
    const std::size_t teamBytes = rest * data[1] / 255;
    fuzzleague::WriteFile(LeaguePath(fname::kTeams), static_cast<std::size_t>(n) * kTeamRecordSize, data + 2,
                          teamBytes);
    fuzzleague::WriteFile(LeaguePath(fname::kTeams2), static_cast<std::size_t>(n) * kTeamStaffRecordSize,
                          data + 2 + teamBytes, rest - teamBytes);

    CTeam team;
    team.Load(n);
    g_Sink = Walk(team);

    team.Save(n);
    CTeam again;
    again.Load(n);
    if (std::memcmp(&again.Record(), &team.Record(), kTeamRecordSize) != 0 ||
        std::memcmp(&again.StaffRecord(), &team.StaffRecord(), kTeamStaffRecordSize) != 0)
        std::abort();
    return 0;
}
