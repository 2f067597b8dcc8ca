#include "support/LeagueConsistency.h"

#include <algorithm>
#include <vector>

#include "records/FileNames.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/Player.h"
#include "records/PlayerFiles.h"
#include "records/RecordIo.h"
#include "records/ScheduleDay.h"
#include "records/Team.h"

std::optional<std::string> CheckLeagueConsistency() {
    CLeagueRecord league{};
    if (!ReadRecordAt(LeaguePath(fname::kLeague), 0, &league, sizeof league)) return "no league.dat";
    const int teams = std::clamp<int>(league.TeamCount, 0, kMaxTeams);
    std::vector<int> wins(static_cast<std::size_t>(teams) + 1), losses(wins.size());
    int games = 0;
    for (int d = 1; d <= kDaysPerYear; ++d) {
        CScheduleDay day;
        day.Load(d);
        for (const CGameSlot& slot : day.Games) {
            if (slot.GameId <= 0 || slot.GameId == GAME_KEY_ALL_STAR || !slot.Played) continue;
            if (slot.HomeTeam < 1 || slot.HomeTeam > teams || slot.AwayTeam < 1 || slot.AwayTeam > teams)
                return "day " + std::to_string(d) + " names a team the league lacks";
            const bool homeWon = slot.HomeRuns > slot.AwayRuns;
            ++wins[homeWon ? slot.HomeTeam : slot.AwayTeam];
            ++losses[homeWon ? slot.AwayTeam : slot.HomeTeam];
            ++games;
        }
    }
    for (int n = 1; n <= teams; ++n) {
        CTeam team;
        team.Load(n);
        if (team.Wins != wins[static_cast<std::size_t>(n)] || team.Losses != losses[static_cast<std::size_t>(n)])
            return "team " + std::to_string(n) + " stands " + std::to_string(team.Wins) + "-" +
                   std::to_string(team.Losses) + ", the schedule says " + std::to_string(wins[n]) + "-" +
                   std::to_string(losses[n]);
    }
    CPlayerArray players;
    ReadPlayerFile(PlayersFilePath(), players, kMaxPlayerRecords, true);
    long long decisions[2] = {0, 0};
    for (int i = 0; i < players.GetSize(); ++i) {
        decisions[0] += players[i]->SeasonPitching.Wins;
        decisions[1] += players[i]->SeasonPitching.Losses;
    }
    players.DeleteAll();
    if (decisions[0] != games || decisions[1] != games)
        return "the pitchers hold " + std::to_string(decisions[0]) + " wins and " + std::to_string(decisions[1]) +
               " losses for " + std::to_string(games) + " games";
    return std::nullopt;
}
