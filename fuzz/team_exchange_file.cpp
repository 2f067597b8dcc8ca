// Feeds arbitrary bytes as a team exchange file "EXPIMP/TEAM1.EXP" and
// imports it into a team with a small organisation: the import either
// refuses the file, leaving the team byte for byte as it was, or takes only
// ids of the organisation and numbers within their ranges.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "LeagueFuzzFolder.h"
#include "records/FileNames.h"
#include "records/LeaguePaths.h"
#include "records/Team.h"
#include "teams/RosterLevels.h"
#include "teams/TeamExchange.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzleague::AddDefaultArgs(argc, argv, "-max_len=3100");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzleague::UseLeagueFolder();
    const std::string folder = LeagueSubPath(fname::kExchangeFolder, "");
    if (!plat::FolderExists(folder) && !plat::CreateFolder(folder)) std::abort();
    fuzzleague::WriteFile(TeamExchangePath(1), 0, data, size);

    CTeam team;
    team.TeamNumber = 1;
    team.RotationSize = 5;
    team.NextStarter = 1;
    for (int i = 0; i < 3; ++i) team.PlayerSlots[i] = static_cast<std::uint16_t>(100 + i);
    if (size >= 1632 + 1) team.GamesPlayed = data[1632];  // lets some inputs pass the first test
    if (size >= 2038 + 6) std::memcpy(team.PlayerSlots, data + 2038, 6);
    const CTeamRecord before = team.Record();

    const TeamExchangeResult result = ImportTeam(team);
    if (result != TeamExchangeResult::Done) {
        if (std::memcmp(&before, &team.Record(), sizeof before) != 0) std::abort();
        return 0;
    }
    for (const CLineup& lineup : team.Lineups)
        for (const CLineupSpot& s : lineup.Spots)
            if (s.Position > 10 || (s.PlayerId != 0 && !SlotsHold(team, kOrganisationSlots, s.PlayerId))) std::abort();
    if (team.RotationSize < 3 || team.RotationSize > 5 || team.NextStarter < 1 || team.NextStarter > team.RotationSize)
        std::abort();
    if (std::memcmp(before.Password, team.Password, sizeof before.Password) != 0 || before.Cash != team.Cash ||
        before.IsHumanControlled != team.IsHumanControlled)
        std::abort();
    return 0;
}
