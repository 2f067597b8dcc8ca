#include <gtest/gtest.h>

#include <memory>

#include "records/League.h"
#include "records/ScheduleDay.h"
#include "records/Team.h"
#include "support/SimulatedSeason.h"

namespace {

class SimulatedSeasonTest : public SimulatedSeasonCopy {};

TEST_F(SimulatedSeasonTest, EveryRegularSeasonGameIsPlayedAndTheRecordsAddUp) {
    if (!Loaded()) return;
    EXPECT_EQ(g_League.SeasonOver, 1);
    int games = 0;
    for (int d = 1; d <= kDaysPerYear; ++d) {
        CScheduleDay day;
        day.Load(d);
        for (const CGameSlot& slot : day.Games) {
            if (slot.GameId == 0 || slot.GameId == GAME_KEY_ALL_STAR) continue;
            ++games;
            EXPECT_EQ(slot.Played, 1) << "day " << d << " game " << slot.GameId;
        }
    }
    EXPECT_GT(games, 0);
    int wins = 0, losses = 0;
    for (int n = 1; n <= g_League.ValidTeamCount(); ++n) {
        CTeam team;
        team.Load(n);
        EXPECT_EQ(team.Wins + team.Losses, team.GamesPlayed) << "team " << n;
        EXPECT_EQ(team.GamesPlayed, g_League.GamesPerTeam) << "team " << n;
        wins += team.Wins;
        losses += team.Losses;
    }
    EXPECT_EQ(wins, losses);
    EXPECT_EQ(wins, games);
}

} // namespace
