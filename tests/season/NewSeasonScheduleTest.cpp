// Cleaning and shuffling last season's schedule for the next one.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "SmallLeague.h"
#include "season/ScheduleTools.h"

namespace {

// Fixture of twelve teams in four divisions, with the schedule emptied and the all-star day set to
// 190 so that WriteLastSeason's day 190 is the all-star day.
class NewSeasonSchedule : public SmallLeague {
protected:
    void SetUp() override {
        SmallLeague::SetUp();
        MakeLeague(2, 2, 3);  // divisions {1,2,3} {4,5,6} | {7,8,9} {10,11,12}
        g_League.ClearSchedule();
        g_League.AllStarDay = 190;
    }

    // A played game, its results filled in.
    static void PutGame(CScheduleDay& day, int slot, int id, int home, int away) {
        // Puts the game id and the two teams in the slot, with result fields that are mostly
        // nonzero, so a test can see that cleaning clears them.
        day.Games[slot] = {id, 77, 78, static_cast<std::uint8_t>(home), static_cast<std::uint8_t>(away), 1, 5, 3, 9, 1, 0, 1, {}};
    }

    // Writes three regular games on days 100 and 101, two games on the all-star day, and three
    // games on days 280 and 285 marked ExtraDay, which cleaning must drop.
    void WriteLastSeason() {
        CScheduleDay day = Day(100);
        PutGame(day, 0, 40, 1, 2);   // within division 1
        PutGame(day, 1, 41, 4, 7);   // across divisions and sub-leagues
        day.Save(100);
        day = Day(101);
        PutGame(day, 0, 42, 3, 1);
        day.Save(101);
        day = Day(190);
        PutGame(day, 0, GAME_KEY_ALL_STAR, 13, 14);
        PutGame(day, 1, 900, 5, 6);  // another game on the all-star day keeps its id
        day.Save(190);
        day = Day(280);  // a tie-break and a postseason day
        PutGame(day, 0, 43, 2, 3);
        day.ExtraDay = 1;
        day.Save(280);
        day = Day(285);
        PutGame(day, 0, 44, 1, 4);
        PutGame(day, 3, 45, 7, 10);
        day.ExtraDay = 1;
        day.Save(285);
    }
};

TEST_F(NewSeasonSchedule, CleaningDropsExtraGamesRenumbersInDayAndSlotOrderAndWipesResults) {
    WriteLastSeason();
    // NextGameId is set high so the test shows that cleaning derives it from the renumbering:
    // three regular games take ids 1, 2 and 3, so the next id is 4.
    g_League.NextGameId = 600;

    g_League.CleanScheduleForNewSeason();

    std::vector<int> ids;
    for (int d = 1; d <= kDaysPerYear; ++d) {
        const CScheduleDay day = Day(d);
        EXPECT_EQ(day.ExtraDay, 0) << "day " << d;
        for (const CGameSlot& slot : day.Games) {
            EXPECT_EQ(slot.Played, 0);
            EXPECT_EQ(slot.WinningPitcher, 0);
            EXPECT_EQ(slot.LosingPitcher, 0);
            EXPECT_EQ(slot.HomeRuns + slot.AwayRuns + slot.Innings + slot.TimesCompleted + slot.Started, 0);
            if (slot.GameId != 0) ids.push_back(slot.GameId);
        }
    }
    // Day 100's slots take 1 and 2 and day 101's game takes 3, while the all-star game and game
    // 900 keep their ids and the extra days' games are gone.
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, GAME_KEY_ALL_STAR, 900}));
    // Cleaning keeps the teams: game 40 (home 1, away 2) reads "2@1".
    EXPECT_EQ(Games(100), (std::vector<std::string>{"2@1", "7@4"}));
    EXPECT_TRUE(Games(280).empty());
    EXPECT_TRUE(Games(285).empty());
    EXPECT_EQ(g_League.NextGameId, 4);
}

// A schedule of more than 4999 games: the 5000th game is numbered past the
// all-star game's id, as a new game would be.
TEST_F(NewSeasonSchedule, CleaningNeverGivesARegularGameTheAllStarId) {
    WriteLastSeason();
    int games = 3;  // those of last season's regular days
    // Fills regular days up to 260, skipping the days already used, until there are 5010 games
    // counting the three from WriteLastSeason.
    for (int d = 1; d <= 260 && games < 5010; ++d) {
        if (d == 100 || d == 101 || d == g_League.AllStarDay) continue;
        CScheduleDay day = Day(d);
        for (int slot = 0; slot < kGameSlotsPerDay && games < 5010; ++slot, ++games) PutGame(day, slot, 1, 1, 2);
        day.Save(d);
    }

    g_League.CleanScheduleForNewSeason();

    int allStarIds = 0, highest = 0;
    for (int d = 1; d <= kDaysPerYear; ++d)
        for (const CGameSlot& slot : Day(d).Games) {
            allStarIds += slot.GameId == GAME_KEY_ALL_STAR;
            // Game 900 keeps its id, so it is left out of the highest renumbered id.
            if (slot.GameId != 900) highest = std::max(highest, slot.GameId);
        }
    EXPECT_EQ(allStarIds, 1);
    EXPECT_EQ(highest, 5011) << "5010 games numbered 1..4999 and 5001..5011";
}

TEST_F(NewSeasonSchedule, ShufflingMovesEachScheduleToATeamOfTheSameDivision) {
    WriteLastSeason();
    // The year is set so the test can check that the shuffled days carry the new year.
    g_League.Year = 2002;

    g_League.ShuffleScheduleForNewSeason();

    const std::vector<std::set<int>> divisions = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}};
    auto divisionOf = [&](int team) {
        for (std::size_t d = 0; d < divisions.size(); ++d)
            if (divisions[d].contains(team)) return static_cast<int>(d);
        return -1;
    };
    // The map is a permutation within each division.
    std::set<int> images;
    for (int team = 1; team <= 12; ++team) {
        const int mapped = MapTeamNumber(team);
        EXPECT_EQ(divisionOf(mapped), divisionOf(team)) << "team " << team;
        images.insert(mapped);
    }
    // Twelve distinct images, each in its team's own division, make the map a permutation within
    // each division.
    EXPECT_EQ(images.size(), 12u);
    EXPECT_EQ(MapTeamNumber(0), 0);
    EXPECT_EQ(MapTeamNumber(13), 0);

    const CScheduleDay day = Day(100);
    EXPECT_EQ(day.Year, 2002);
    EXPECT_EQ(day.Games[0].HomeTeam, MapTeamNumber(1));
    EXPECT_EQ(day.Games[0].AwayTeam, MapTeamNumber(2));
    // Game 41 had home team 4 (division index 1) and away team 7 (index 2); the mapped teams stay
    // in those divisions.
    EXPECT_EQ(divisionOf(day.Games[1].HomeTeam), 1);
    EXPECT_EQ(divisionOf(day.Games[1].AwayTeam), 2);
    EXPECT_EQ(day.Games[1].Played, 0);
    const CScheduleDay allStar = Day(190);
    EXPECT_EQ(allStar.Games[0].GameId, GAME_KEY_ALL_STAR);
    // The all-star game's teams 13 and 14 are in no division, so both map to 0.
    EXPECT_EQ(allStar.Games[0].HomeTeam, 0);
    EXPECT_EQ(allStar.Games[0].AwayTeam, 0);
    EXPECT_TRUE(Games(285).empty());
}

TEST_F(NewSeasonSchedule, ADivisionOfOneTeamKeepsItsSchedule) {
    g_League.SubLeagues[0].DivisionTeams[0][1] = 0;
    g_League.SubLeagues[0].DivisionTeams[0][2] = 0;  // division 1 holds team 1 alone
    CScheduleDay day = Day(120);
    PutGame(day, 0, 5, 1, 4);
    day.Save(120);

    g_League.ShuffleScheduleForNewSeason();

    // A team alone in its division can only map to itself, so its game on day 120 keeps home team
    // 1.
    EXPECT_EQ(MapTeamNumber(1), 1);
    // Teams 2 and 3 are in no division now: their games lose them.
    EXPECT_EQ(MapTeamNumber(2), 0);
    EXPECT_EQ(Day(120).Games[0].HomeTeam, 1);
}

} // namespace
