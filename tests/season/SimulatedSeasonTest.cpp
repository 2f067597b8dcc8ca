#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/Player.h"
#include "records/ScheduleDay.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "records/LeaguePaths.h"
#include "season/OrganisationChecks.h"
#include "support/SimulatedSeason.h"
#include "support/TempFolder.h"

namespace {

class SimulatedSeasonTest : public SimulatedSeasonCopy {};

TEST_F(SimulatedSeasonTest, EveryGameIsPlayedTheRecordsAddUpAndThePostseasonCrownsAChampion) {
    if (!Loaded()) return;
    EXPECT_EQ(g_League.SeasonOver, 1);
    EXPECT_EQ(g_League.InPostseason, 1);
    int scheduled = 0;  // days of the regular schedule; tie-break and postseason days are extra days
    int allStarGames = 0;
    for (int d = 1; d <= kDaysPerYear; ++d) {
        CScheduleDay day;
        day.Load(d);
        for (const CGameSlot& slot : day.Games) {
            if (slot.GameId == 0) continue;
            EXPECT_EQ(slot.Played, 1) << "day " << d << " game " << slot.GameId;
            if (slot.GameId == GAME_KEY_ALL_STAR) {
                ++allStarGames;
                EXPECT_EQ(d, g_League.AllStarDay);
                EXPECT_EQ(std::min(slot.HomeTeam, slot.AwayTeam), g_League.TeamCount + 1) << "the squads played it";
                EXPECT_EQ(std::max(slot.HomeTeam, slot.AwayTeam), g_League.TeamCount + 2);
            } else if (!day.ExtraDay) {
                ++scheduled;
            }
        }
    }
    EXPECT_EQ(allStarGames, 1);
    EXPECT_TRUE(std::filesystem::exists(LeagueSubPath("box", "box5000.txt")));
    EXPECT_GT(scheduled, 0);
    int wins = 0, losses = 0, tieBreakGames = 0;
    for (int n = 1; n <= g_League.ValidTeamCount(); ++n) {
        CTeam team;
        team.Load(n);
        EXPECT_EQ(team.Wins + team.Losses, team.GamesPlayed) << "team " << n;
        EXPECT_GE(team.GamesPlayed, g_League.GamesPerTeam) << "team " << n;
        EXPECT_LE(team.GamesPlayed, g_League.GamesPerTeam + 3) << "team " << n;
        tieBreakGames += team.GamesPlayed - g_League.GamesPerTeam;
        wins += team.Wins;
        losses += team.Losses;
    }
    EXPECT_EQ(wins, losses);
    EXPECT_EQ(wins, scheduled + tieBreakGames / 2);
    // The all-star game is an exhibition: its decisions stay out of the season lines.
    int pitchersWins = 0, pitchersLosses = 0;
    for (int i = 0; i < g_Players.GetSize(); ++i) {
        pitchersWins += g_Players[i]->SeasonPitching.Wins;
        pitchersLosses += g_Players[i]->SeasonPitching.Losses;
    }
    EXPECT_EQ(pitchersWins, wins);
    EXPECT_EQ(pitchersLosses, losses);
    // Every regular-season decision is also one at home or on the road (the
    // postseason counts in neither).
    int splitFaults = 0;
    for (int i = 0; i < g_Players.GetSize(); ++i) {
        const CPlayer& p = *g_Players[i];
        const bool adds = p.HomePitching.Wins + p.AwayPitching.Wins == p.SeasonPitching.Wins &&
                          p.HomePitching.Losses + p.AwayPitching.Losses == p.SeasonPitching.Losses;
        if (!adds && ++splitFaults <= 5)
            ADD_FAILURE() << "player " << i + 1 << ": " << int(p.SeasonPitching.Wins) << "-"
                          << int(p.SeasonPitching.Losses) << ", at home " << int(p.HomePitching.Wins) << "-"
                          << int(p.HomePitching.Losses) << ", away " << int(p.AwayPitching.Wins) << "-"
                          << int(p.AwayPitching.Losses);
    }
    EXPECT_EQ(splitFaults, 0);

    // The champion won the last round's only series.
    const int last = g_League.PlayoffRound;
    ASSERT_GE(last, 1);
    const int champion = g_League.ChampionTeam;
    EXPECT_TRUE(champion == g_League.PlayoffTeams[0][0][last - 1] || champion == g_League.PlayoffTeams[0][1][last - 1]);
    const int side = champion == g_League.PlayoffTeams[0][0][last - 1] ? 0 : 1;
    EXPECT_EQ(g_League.PlayoffWins[0][side][last - 1], g_League.PlayoffBestOf[last - 1] / 2 + 1);
    EXPECT_NE(ReadWholeFile(LeagueSubPath("news", "lhistory.txt")).find(" : \n"), std::string::npos);

    // The all-star squads were built on the eve of the all-star day.
    CTeam squad;
    squad.Load(g_League.TeamCount + 1);
    EXPECT_NE(std::string(squad.Name).find(" Allstars"), std::string::npos);
}

TEST_F(SimulatedSeasonTest, OrganisationsStayWholeAndEveryWeekHasItsPlayersOfTheWeek) {
    if (!Loaded()) return;
    for (const std::string& fault : OrganisationFaults()) ADD_FAILURE() << fault;

    // 26 Mondays fall in the regular season; the first comes after four
    // opening days and names a winner only where somebody already had 16
    // at-bats or two starts.
    const std::string news = ReadWholeFile(LeagueSubPath("news", "lnews.txt"));
    auto count = [&news](const std::string& item) {
        int n = 0;
        for (std::size_t at = news.find(item); at != std::string::npos; at = news.find(item, at + 1)) ++n;
        return n;
    };
    for (int s = 0; s < g_League.ValidSubLeagueCount(); ++s) {
        const std::string league = ReadFixedBuffer(g_League.SubLeagues[s].Name);
        const int weeks = count("\n6 " + league + "-Player of the Week : \n");
        EXPECT_GE(weeks, 25) << league;
        EXPECT_LE(weeks, 26) << league;
        // May to September; October 1 falls in the postseason.
        EXPECT_GE(count("\n6 " + league + "-Batter of the Month : \n"), 5) << league;
    }
}

} // namespace
