// Division and wild-card tie-breaks at the end of the regular season.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "season/Standings.h"
#include "season/TieBreaks.h"
#include "SmallLeague.h"

namespace {

using GameList = std::vector<std::string>;

class TieBreaks : public SmallLeague {
protected:
    static constexpr int kToday = 250;

    void SetUpLeague(int divisions, const std::vector<std::pair<int, int>>& records) {
        MakeLeague(2, divisions, 2);
        g_League.CurrentDay = kToday;
        g_League.NextGameId = 900;
        for (int n = 1; n <= g_League.TeamCount; ++n) SetRecord(n, records[n - 1].first, records[n - 1].second);
        UpdateAllStandings();
    }
};

TEST_F(TieBreaks, TwoTeamsLevelAtTheTopPlayOneGameTodayTheSecondAtHome) {
    SetUpLeague(2, {{90, 72}, {90, 72}, {85, 77}, {80, 82}, {88, 74}, {87, 75}, {70, 92}, {92, 70}});
    EXPECT_TRUE(ScheduleTieBreaks(g_League));
    EXPECT_EQ(Games(kToday), (GameList{"1@2"}));
    EXPECT_EQ(Day(kToday).Games[0].GameId, 900);
    EXPECT_EQ(Day(kToday).ExtraDay, 1);
    EXPECT_EQ(g_League.NextGameId, 901);
}

// The regular season ended on the year's last day: no day is left for the
// game, the standings' order settles the tie and the postseason can begin.
TEST_F(TieBreaks, ATieAfterTheYearsLastDayAddsNoGameAndReportsNone) {
    SetUpLeague(2, {{90, 72}, {90, 72}, {85, 77}, {80, 82}, {88, 74}, {87, 75}, {70, 92}, {92, 70}});
    g_League.CurrentDay = kDaysPerYear + 1;
    EXPECT_FALSE(ScheduleTieBreaks(g_League));
    EXPECT_EQ(g_League.NextGameId, 900);
}

TEST_F(TieBreaks, NoTieNoGame) {
    SetUpLeague(2, {{91, 71}, {90, 72}, {85, 77}, {80, 82}, {88, 74}, {87, 75}, {70, 92}, {92, 70}});
    EXPECT_FALSE(ScheduleTieBreaks(g_League));
    EXPECT_TRUE(Games(kToday).empty());
}

// Three divisions per sub-league: teams 1..6 (divisions {1,2} {3,4} {5,6})
// and 7..12.
TEST_F(TieBreaks, ALevelTeamWithMoreWinsThanEveryOtherTeamTakesTheWildCardWithoutAGame) {
    SetUpLeague(3, {{95, 67}, {95, 67}, {96, 66}, {90, 72}, {92, 70}, {80, 82},
                    // The second sub-league: no division tie, 8 and 10 level for the wild card.
                    {99, 63}, {88, 74}, {97, 65}, {88, 74}, {93, 69}, {70, 92}});
    EXPECT_TRUE(ScheduleTieBreaks(g_League));
    EXPECT_EQ(Games(kToday), (GameList{"8@10"}));
}

// Level with the best team outside the division leaders is not ahead of it:
// the division's tie is played.
TEST_F(TieBreaks, ALevelTeamWithAsManyWinsAsTheBestOutsideTeamPlays) {
    SetUpLeague(3, {{95, 67}, {95, 67}, {96, 66}, {95, 67}, {92, 70}, {80, 82},
                    {99, 63}, {88, 74}, {97, 65}, {87, 75}, {93, 69}, {70, 92}});
    EXPECT_TRUE(ScheduleTieBreaks(g_League));
    EXPECT_EQ(Games(kToday), (GameList{"1@2"}));
}

TEST_F(TieBreaks, ALevelTeamNotAheadOfTheBestOutsideTeamPlaysAndTheWildCardIsCheckedToo) {
    SetUpLeague(3, {{90, 72}, {90, 72}, {96, 66}, {91, 71}, {92, 70}, {91, 71},
                    {99, 63}, {80, 82}, {97, 65}, {81, 81}, {93, 69}, {70, 92}});
    EXPECT_TRUE(ScheduleTieBreaks(g_League));
    // Division game 1 at 2; then 4 and 6 are level for the wild card.
    EXPECT_EQ(Games(kToday), (GameList{"1@2", "4@6"}));
}

TEST_F(TieBreaks, AWildCardTieWithNobodyOutsideTheDivisionLeadsStillGetsItsGame) {
    // Every team of the first sub-league leads or shares the lead of its division.
    SetUpLeague(3, {{90, 72}, {90, 72}, {96, 66}, {96, 66}, {92, 70}, {92, 70},
                    {99, 63}, {80, 82}, {97, 65}, {81, 81}, {93, 69}, {70, 92}});
    EXPECT_TRUE(ScheduleTieBreaks(g_League));
    EXPECT_EQ(Games(kToday), (GameList{"1@2", "3@4", "5@6"}));
}

TEST_F(TieBreaks, FourDivisionsGetAGameForEveryTieAtTheTop) {
    MakeLeague(2, 4, 2);
    g_League.CurrentDay = kToday;
    for (int n = 1; n <= 16; ++n) SetRecord(n, n <= 4 ? 85 : 80 - n, n <= 4 ? 77 : 82 + n);
    UpdateAllStandings();
    EXPECT_TRUE(ScheduleTieBreaks(g_League));
    EXPECT_EQ(Games(kToday), (GameList{"1@2", "3@4"}));
}

} // namespace
