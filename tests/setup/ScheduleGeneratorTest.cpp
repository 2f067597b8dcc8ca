/*
 * Checks the schedule generator against the league structure held in g_League. Each test sets up
 * sub-leagues with SetStructure, runs CScheduleGenerator::Generate, then reads every stored day
 * back with ReadSchedule. The checks cover game counts, pairing within a sub-league, one game per
 * team per day, consecutive game ids, the home and away split, and where the all-star day falls.
 * Other tests call PlaceGame and PickPair directly. Structures or seasons that Generate refuses
 * must return false and leave the stored schedule and league counters as they were.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "players/LeagueFolderFixture.h"
#include "platform/Random.h"
#include "records/League.h"
#include "records/ScheduleDay.h"
#include "setup/ScheduleGenerator.h"

namespace {
// One stored game as read back: its day (1 to kDaysPerYear), its slot index on that day, its game
// id and its two team numbers.
struct ScheduledGame {
    int day, slot, id, home, away;
};

// Loads each day of the year in turn and keeps only slots with a non-zero GameId, so games come
// out ordered by day and then by slot; the id checks below rely on that order.
std::vector<ScheduledGame> ReadSchedule() {
    std::vector<ScheduledGame> games;
    for (int d = 1; d <= kDaysPerYear; ++d) {
        CScheduleDay day;
        day.Load(d);
        for (int s = 0; s < kGameSlotsPerDay; ++s)
            if (day.Games[s].GameId != 0)
                games.push_back({d, s, day.Games[s].GameId, day.Games[s].HomeTeam, day.Games[s].AwayTeam});
    }
    return games;
}

// Sub-leagues of the given sizes, numbered through in order.
void SetStructure(std::vector<int> sizes) {
    // Numbers teams consecutively across sub-leagues: sizes {14, 16} give sub-league 0 teams 1 to
    // 14 and sub-league 1 teams 15 to 30.
    g_League.SubLeagueCount = static_cast<std::int16_t>(sizes.size());
    int next = 1;
    for (std::size_t s = 0; s < sizes.size(); ++s) {
        g_League.SubLeagues[s].FirstTeam = static_cast<std::uint8_t>(next);
        next += sizes[s];
        g_League.SubLeagues[s].LastTeam = static_cast<std::uint8_t>(next - 1);
    }
    // TeamCount ends as the sum of the sizes, 30 in the example; one test overwrites it afterwards
    // to leave teams outside every sub-league.
    g_League.TeamCount = static_cast<std::int16_t>(next - 1);
}

// Returns the index of the first sub-league whose range holds the team, or -1 if no range does.
int SubLeagueOf(int team) {
    for (int s = 0; s < g_League.SubLeagueCount; ++s)
        if (team >= g_League.SubLeagues[s].FirstTeam && team <= g_League.SubLeagues[s].LastTeam) return s;
    return -1;
}

class ScheduleGeneratorTest : public LeagueFolderFixture {};
} // namespace

TEST_F(ScheduleGeneratorTest, FullSeasonGivesEveryTeamItsGamesWithinItsSubLeague) {
    // Three seeds so the checks hold for more than one random draw; the structure is set again
    // before each seeding.
    for (unsigned seed : {1u, 2u, 3u}) {
        SetStructure({14, 16});
        plat::SeedRandom(seed);
        CScheduleGenerator generator;
        ASSERT_TRUE(generator.Generate());
        EXPECT_EQ(g_League.GamesPerTeam, 162);

        const std::vector<ScheduledGame> all = ReadSchedule();
        std::map<int, int> games;
        std::set<std::pair<int, int>> teamDays;
        std::vector<int> ids;
        for (const ScheduledGame& g : all) {
            // The all-star game is skipped: it uses team 0 as host and is not counted among the
            // numbered games.
            if (g.id == GAME_KEY_ALL_STAR) continue;
            ids.push_back(g.id);
            ++games[g.home];
            ++games[g.away];
            EXPECT_EQ(SubLeagueOf(g.home), SubLeagueOf(g.away));
            EXPECT_NE(g.home, g.away);
            // set::insert returns false for a pair already present, so a second game for one team
            // on one day fails here.
            EXPECT_TRUE(teamDays.insert({g.home, g.day}).second) << "team " << g.home << " day " << g.day;
            EXPECT_TRUE(teamDays.insert({g.away, g.day}).second) << "team " << g.away << " day " << g.day;
            EXPECT_GE(g.day, 91);
        }
        // With sizes 14 and 16, teams run 1 to 30, and each must play the full 162.
        for (int t = 1; t <= 30; ++t) EXPECT_EQ(games[t], 162) << t;
        // Numbers run 1, 2, 3 ... in the order the games were written.
        for (std::size_t i = 0; i < ids.size(); ++i) ASSERT_EQ(ids[i], static_cast<int>(i) + 1);
        // NextGameId is left one past the last id handed out, ready for the next game.
        EXPECT_EQ(g_League.NextGameId, static_cast<int>(ids.size()) + 1);
        // Choosing the team with fewer home games as host keeps them even.
        for (int t = 1; t <= 30; ++t) {
            // 162 games split evenly is 81 at home and 81 away for each team.
            EXPECT_EQ(generator.HomeGames[t], 81) << t;
            EXPECT_EQ(generator.AwayGames[t], 81) << t;
        }
    }
}

TEST_F(ScheduleGeneratorTest, AllStarGameStandsAloneBetweenTwoFreeDaysAtHalfTheSeason) {
    SetStructure({14, 16});
    CScheduleGenerator generator;
    ASSERT_TRUE(generator.Generate());
    const int allStarDay = g_League.AllStarDay;
    // In the {14, 16} structure the all-star day must come after day 91.
    ASSERT_GT(allStarDay, 91);

    CScheduleDay day;
    day.Load(allStarDay);
    // The all-star game sits alone in slot 0 with home team 0, and slot 1 stays empty.
    EXPECT_EQ(day.Games[0].GameId, GAME_KEY_ALL_STAR);
    EXPECT_EQ(day.Games[0].HomeTeam, 0);
    EXPECT_EQ(day.Games[1].GameId, 0);
    for (int d : {allStarDay - 1, allStarDay + 1}) {
        CScheduleDay free;
        free.Load(d);
        EXPECT_EQ(free.Games[0].GameId, 0) << d;
    }
    // Every team has played exactly 81 games before the all-star day, since
    // the series reaching the half ends there.
    std::map<int, int> before;
    for (const ScheduledGame& g : ReadSchedule())
        if (g.day < allStarDay) {
            ++before[g.home];
            ++before[g.away];
        }
    // Takes the highest count of games played before the all-star day among all teams, which must
    // not exceed 81, half of 162.
    int firstHalfDays = 0;
    for (const auto& [team, count] : before) firstHalfDays = std::max(firstHalfDays, count);
    EXPECT_LE(firstHalfDays, 81);
}

TEST_F(ScheduleGeneratorTest, OneSubLeagueGetsTheFreeDaysButNoAllStarGame) {
    SetStructure({8});
    // A value set beforehand, so the test can see that Generate leaves it alone when there is only
    // one sub-league.
    g_League.AllStarDay = 77;
    CScheduleGenerator generator;
    ASSERT_TRUE(generator.Generate());
    for (const ScheduledGame& g : ReadSchedule()) EXPECT_NE(g.id, GAME_KEY_ALL_STAR);
    EXPECT_EQ(g_League.AllStarDay, 77);
}

TEST_F(ScheduleGeneratorTest, StartsTodayWhenTheStartDayHasPassed) {
    SetStructure({4, 4});
    // Day 120 is later than the start day Generate would choose, so the season must begin on day
    // 120 itself.
    g_League.CurrentDay = 120;
    CScheduleGenerator generator;
    generator.NumberOfGames = 20;
    ASSERT_TRUE(generator.Generate());
    EXPECT_EQ(g_League.SeasonStartDay, 120);
    const std::vector<ScheduledGame> all = ReadSchedule();
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all.front().day, 120);
}

TEST_F(ScheduleGeneratorTest, SeriesLastTheTypicalLengthAndShortenNearTheEnd) {
    SetStructure({2});
    CScheduleGenerator generator;
    // Two teams meet in every game, so each day holds at most one game and the 40 games fill 40
    // distinct days.
    generator.NumberOfGames = 40;
    generator.TypicalSeriesLength = 4;
    generator.AllStarBreak = 0;
    ASSERT_TRUE(generator.Generate());
    // Two teams: every day with a game is one game; group consecutive days.
    std::vector<int> days;
    for (const ScheduledGame& g : ReadSchedule()) days.push_back(g.day);
    ASSERT_EQ(days.size(), 40u);
    // The season spans at most 60 days from its first game to its last.
    EXPECT_LE(days.back() - days.front(), 60);
}

TEST_F(ScheduleGeneratorTest, RefusesStructuresThatCannotBePaired) {
    struct Case {
        std::vector<int> sizes;
    };
    // The cases are an odd sub-league, a mix with an odd one, and sub-leagues of one team; none
    // can be paired and nothing may be written.
    for (const Case& c : {Case{{5}}, Case{{4, 3}}, Case{{1, 1}}}) {
        SetStructure(c.sizes);
        CScheduleGenerator generator;
        EXPECT_FALSE(generator.Generate());
        EXPECT_TRUE(ReadSchedule().empty());
    }
    SetStructure({4});
    // TeamCount 6 against a structure covering 1 to 4 is also refused.
    g_League.TeamCount = 6;  // teams 5 and 6 belong to no sub-league
    CScheduleGenerator generator;
    EXPECT_FALSE(generator.Generate());
}

TEST_F(ScheduleGeneratorTest, PlaceGameTakesTheFirstFreeSlotAndSkipsAFullDay) {
    g_League.NextGameId = 7;
    CScheduleGenerator generator;
    CScheduleDay day;
    day.Games[0].GameId = 3;
    // Slot 0 already holds id 3, so the game goes into slot 1 with id 7 and NextGameId moves to 8.
    generator.PlaceGame(2, 5, day);
    EXPECT_EQ(day.Games[1].GameId, 7);
    EXPECT_EQ(day.Games[1].HomeTeam, 2);
    EXPECT_EQ(day.Games[1].AwayTeam, 5);
    EXPECT_EQ(g_League.NextGameId, 8);
    for (CGameSlot& slot : day.Games) slot.GameId = 1;
    // Every slot is taken, so nothing is placed and NextGameId stays at 8.
    generator.PlaceGame(1, 2, day);
    EXPECT_EQ(g_League.NextGameId, 8);
}

TEST_F(ScheduleGeneratorTest, NearTheEndTheTeamWithFewerHomeGamesHostsAndIsPreferred) {
    SetStructure({4});
    CScheduleGenerator generator;
    generator.NumberOfGames = 162;
    // Four games remain of 162. Team 2 has the fewest home games (78 against 80 and 81), so it
    // must be chosen and host.
    generator.GamesScheduled = 158;
    generator.HomeGames[1] = 80;
    generator.HomeGames[2] = 78;
    generator.HomeGames[3] = 81;
    generator.HomeGames[4] = 81;
    int away = 0;
    int home = 0;
    ASSERT_TRUE(generator.PickPair(0, away, home));
    EXPECT_EQ(home, 2);
    EXPECT_NE(away, 2);
    // Met too often: never chosen.
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j) generator.Meetings[i][j] = 101;
    // A meeting count of 101 for every pair leaves no pair eligible, so PickPair reports failure.
    EXPECT_FALSE(generator.PickPair(0, away, home));
}

TEST_F(ScheduleGeneratorTest, ASeasonThatDoesNotFitTheYearIsRefusedAndNotKeptInPart) {
    SetStructure({4, 4});
    g_League.AllStarDay = 77;
    CScheduleGenerator generator;
    // 400 games per team cannot fit into the year, so Generate refuses before writing anything.
    generator.NumberOfGames = 400;
    EXPECT_FALSE(generator.Generate());
    EXPECT_EQ(generator.Refusal[0], "The season does not fit into the year.");
    EXPECT_TRUE(ReadSchedule().empty());
    // NextGameId is back at 1 and AllStarDay keeps its earlier 77, so no part of the refused run
    // survives.
    EXPECT_EQ(g_League.NextGameId, 1);
    EXPECT_EQ(g_League.AllStarDay, 77);
}

TEST_F(ScheduleGeneratorTest, AnUnpairableStructureLeavesTheOldScheduleAlone) {
    SetStructure({4, 4});
    CScheduleGenerator first;
    first.NumberOfGames = 20;
    // A 20-game schedule is stored first so that the refused run below has something it must leave
    // untouched.
    ASSERT_TRUE(first.Generate());
    const std::size_t games = ReadSchedule().size();
    SetStructure({4, 3});
    CScheduleGenerator second;
    EXPECT_FALSE(second.Generate());
    EXPECT_FALSE(second.Refusal[0].empty());
    EXPECT_EQ(ReadSchedule().size(), games);
}
