/*
 * Rebuilds each team's wins and losses from the played games of the schedule and compares them
 * with the team records, then checks that the pitchers' season wins and losses in "players.dat"
 * each add up to the number of played games. The checks run in that order, and the first
 * disagreement is returned as text; nullopt means every check agreed. The league record, schedule
 * days, teams and players are read from the files only.
 */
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
#include "records/TextJoin.h"

std::optional<std::string> CheckLeagueConsistency() {
    CLeagueRecord league{};
    if (!ReadRecordAt(LeaguePath(fname::kLeague), 0, &league, sizeof league)) return "no league.dat";
    // The count read from the file is clamped to 0..kMaxTeams so the vectors stay bounded; they
    // are indexed by team number 1..teams, and slot 0 is unused.
    const int teams = std::clamp<int>(league.TeamCount, 0, kMaxTeams);
    std::vector<int> wins(static_cast<std::size_t>(teams) + 1), losses(wins.size());
    int games = 0;
    for (int d = 1; d <= kDaysPerYear; ++d) {
        CScheduleDay day;
        day.Load(d);
        for (const CGameSlot& slot : day.Games) {
            // Empty slots (id 0 or below), the all-star game and games not yet played count for no
            // team.
            if (slot.GameId <= 0 || slot.GameId == GAME_KEY_ALL_STAR || !slot.Played) continue;
            if (slot.HomeTeam < 1 || slot.HomeTeam > teams || slot.AwayTeam < 1 || slot.AwayTeam > teams)
                return JoinText(std::string("day "), std::to_string(d), std::string(" names a team the league lacks"));
            // A tie is not a home win, so the away team is credited: a 3-3 slot adds a win to
            // AwayTeam and a loss to HomeTeam.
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
            return JoinText(std::string("team "), std::to_string(n), std::string(" stands "),
                            std::to_string(team.Wins), std::string("-"), std::to_string(team.Losses),
                            std::string(", the schedule says "), std::to_string(wins[static_cast<std::size_t>(n)]),
                            std::string("-"), std::to_string(losses[static_cast<std::size_t>(n)]));
    }
    CPlayerArray players;
    // The players are held in a local array, which is emptied before the comparison so no return
    // path skips it.
    ReadPlayerFile(PlayersFilePath(), players, kMaxPlayerRecords, true);
    long long decisions[2] = {0, 0};
    for (int i = 0; i < players.GetSize(); ++i) {
        decisions[0] += players[i]->SeasonPitching.Wins;
        decisions[1] += players[i]->SeasonPitching.Losses;
    }
    players.DeleteAll();
    // Each counted game gives one winning and one losing pitcher, so both totals must equal games:
    // 10 played games need exactly 10 wins and 10 losses across all pitchers.
    if (decisions[0] != games || decisions[1] != games)
        return JoinText(std::string("the pitchers hold "), std::to_string(decisions[0]), std::string(" wins and "),
                        std::to_string(decisions[1]), std::string(" losses for "), std::to_string(games),
                        std::string(" games"));
    return std::nullopt;
}
