// The postseason: the field, the seeding and pairing of each round, the
// game days of a series, the win count with the removal of a decided
// series' games, the final and the champion.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "records/PostseasonSeries.h"
#include "season/Postseason.h"
#include "SmallLeague.h"

namespace {

using GameList = std::vector<std::string>;

class Postseason : public SmallLeague {
protected:
    // Day after the last regular-season day (the end of day has moved on).
    static constexpr int kToday = 200;

    void SetUpFormat(int divisions, const std::vector<int>& bestOf) {
        MakeLeague(2, divisions, 2);
        int r = 0;
        for (int b : bestOf) g_League.PlayoffBestOf[r++] = static_cast<std::uint8_t>(b);
        g_League.PlayoffRoundCount = static_cast<std::uint8_t>(r);
        g_League.CurrentDay = kToday;
    }

    static void Win(int team, int times, int day) {
        g_League.CurrentDay = static_cast<std::int16_t>(day);
        for (int i = 0; i < times; ++i) RecordPostseasonWin(g_League, team);
    }

    static std::pair<int, int> Series(int s, int round) {
        return {g_League.PlayoffTeams[s][0][round - 1], g_League.PlayoffTeams[s][1][round - 1]};
    }
};

// Two sub-leagues of three divisions of two teams: teams 1..6 and 7..12.
// Division winners 1, 3, 5 and 7, 9, 11; the wild cards are 2 and 8.
TEST_F(Postseason, ThreeDivisionsSeedFourAgainstOneOverBestOfFiveDaysToAChampion) {
    SetUpFormat(3, {5, 7, 7});
    const int records[][2] = {{96, 66}, {94, 68}, {89, 73}, {81, 81}, {105, 57}, {87, 75},
                              {97, 65}, {95, 67}, {88, 74}, {70, 92}, {113, 49}, {80, 82}};
    for (int n = 1; n <= 12; ++n) SetRecord(n, records[n - 1][0], records[n - 1][1]);

    SetUpPlayoffs(g_League);
    EXPECT_EQ(g_League.InPostseason, 1);
    EXPECT_EQ(g_League.PlayoffRound, 1);
    // Seeds 5, 1, 2 (wild card), 3 and 11, 7, 8 (wild card), 9.
    EXPECT_EQ(Series(0, 1), std::make_pair(3, 5));
    EXPECT_EQ(Series(1, 1), std::make_pair(2, 1));
    EXPECT_EQ(Series(2, 1), std::make_pair(9, 11));
    EXPECT_EQ(Series(3, 1), std::make_pair(8, 7));

    // Round 1 starts two days after today; higher seeds host games 1, 2 and 5.
    const GameList atHigherSeeds{"3@5", "2@1", "9@11", "8@7"};
    const GameList atLowerSeeds{"5@3", "1@2", "11@9", "7@8"};
    EXPECT_TRUE(Games(kToday + 1).empty());
    EXPECT_EQ(Games(kToday + 2), atHigherSeeds);
    EXPECT_EQ(Games(kToday + 3), atHigherSeeds);
    EXPECT_TRUE(Games(kToday + 4).empty());
    EXPECT_EQ(Games(kToday + 5), atLowerSeeds);
    EXPECT_EQ(Games(kToday + 6), atLowerSeeds);
    EXPECT_TRUE(Games(kToday + 7).empty());
    EXPECT_EQ(Games(kToday + 8), atHigherSeeds);
    EXPECT_EQ(Day(kToday + 2).ExtraDay, 1);

    // A 3-0 sweep takes games 4 and 5 off; the other series keep theirs.
    Win(5, 2, kToday + 3);
    Win(5, 1, kToday + 5);
    EXPECT_EQ(Games(kToday + 6), (GameList{"1@2", "11@9", "7@8"}));
    EXPECT_EQ(Games(kToday + 8), (GameList{"2@1", "9@11", "8@7"}));
    EXPECT_FALSE(IsPlayoffRoundOver(g_League));

    Win(2, 3, kToday + 6);
    Win(11, 3, kToday + 6);
    Win(7, 2, kToday + 6);
    Win(8, 2, kToday + 6);
    EXPECT_FALSE(IsPlayoffRoundOver(g_League));
    Win(8, 1, kToday + 8);
    EXPECT_TRUE(IsPlayoffRoundOver(g_League));
    EXPECT_EQ(g_League.PlayoffWins[3][0][0], 3);
    EXPECT_EQ(g_League.PlayoffWins[3][1][0], 2);

    // Round 2, best of 7, starts the day after next: 5 hosts 2, 11 hosts 8.
    g_League.CurrentDay = kToday + 9;
    AdvancePlayoffRound(g_League);
    EXPECT_EQ(g_League.PlayoffRound, 2);
    EXPECT_EQ(Series(0, 2), std::make_pair(2, 5));
    EXPECT_EQ(Series(1, 2), std::make_pair(8, 11));
    const int c = kToday + 9;
    for (int d : {c + 1, c + 2, c + 8, c + 9}) EXPECT_EQ(Games(d), (GameList{"2@5", "8@11"})) << d;
    for (int d : {c + 4, c + 5, c + 6}) EXPECT_EQ(Games(d), (GameList{"5@2", "11@8"})) << d;
    for (int d : {c + 3, c + 7}) EXPECT_TRUE(Games(d).empty()) << d;

    Win(5, 4, c + 5);
    Win(11, 4, c + 5);
    g_League.CurrentDay = static_cast<std::int16_t>(c + 6);
    ASSERT_TRUE(IsPlayoffRoundOver(g_League));
    AdvancePlayoffRound(g_League);

    // The final: the first sub-league's champion hosts game 1 although the
    // other has the better record.
    EXPECT_EQ(g_League.PlayoffRound, 3);
    EXPECT_EQ(Series(0, 3), std::make_pair(11, 5));
    EXPECT_EQ(Games(c + 7), (GameList{"11@5"}));
    EXPECT_EQ(g_League.SeasonOver, 0);

    Win(11, 4, c + 12);
    g_League.CurrentDay = static_cast<std::int16_t>(c + 13);
    ASSERT_TRUE(IsPlayoffRoundOver(g_League));
    AdvancePlayoffRound(g_League);
    EXPECT_EQ(g_League.SeasonOver, 1);
    EXPECT_EQ(g_League.InPostseason, 1);
    EXPECT_EQ(g_League.ChampionTeam, 11);

    CLeague saved;
    saved.Load();
    EXPECT_EQ(saved.ChampionTeam, 11);
    EXPECT_EQ(saved.SeasonOver, 1);
}

struct FormatCase {
    int Divisions;
    std::vector<int> BestOf;
    std::vector<std::pair<int, int>> Round1;  // series 0.. of round 1
};
void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.Divisions << " divisions"; }

class PostseasonFormats : public Postseason, public ::testing::WithParamInterface<FormatCase> {};

// Two teams per division; the first team of each division is its winner,
// team n with 100 - n wins.
TEST_P(PostseasonFormats, FieldAndFirstRound) {
    const FormatCase& f = GetParam();
    SetUpFormat(f.Divisions, f.BestOf);
    for (int n = 1; n <= g_League.TeamCount; ++n) SetRecord(n, n % 2 ? 100 - n : 60 - n, n % 2 ? 62 + n : 102 + n);
    SetUpPlayoffs(g_League);
    for (int s = 0; s < kPlayoffSeries; ++s) {
        const auto expected = s < static_cast<int>(f.Round1.size()) ? f.Round1[s] : std::make_pair(0, 0);
        EXPECT_EQ(Series(s, 1), expected) << "series " << s;
    }
    EXPECT_EQ(static_cast<int>(Games(kToday + 2).size()), static_cast<int>(f.Round1.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Formats, PostseasonFormats,
    ::testing::Values(
        // One division each: the division winners meet in the final, hosted first by sub-league 1.
        FormatCase{1, {7}, {{3, 1}}},
        // Two divisions each: seed 2 against seed 1 in each sub-league.
        FormatCase{2, {7, 7}, {{3, 1}, {7, 5}}},
        // Four divisions each: no wild card; 4 v 1 and 3 v 2.
        FormatCase{4, {5, 7, 7}, {{7, 1}, {5, 3}, {15, 9}, {13, 11}}}));

TEST_F(Postseason, OneSubLeagueEndsTheSeasonWithoutGames) {
    MakeLeague(1, 2, 3);
    g_League.PlayoffBestOf[0] = 7;
    g_League.CurrentDay = kToday;
    for (int n = 1; n <= 6; ++n) SetRecord(n, 80 + n, 82 - n);
    g_League.InPostseason = 1;  // set by the end of day before the set-up
    SetUpPlayoffs(g_League);
    EXPECT_EQ(g_League.SeasonOver, 1);
    EXPECT_EQ(g_League.InPostseason, 0);
    for (int d = kToday; d <= kToday + 12; ++d) EXPECT_TRUE(Games(d).empty()) << d;
}

TEST_F(Postseason, AWinOutsideTheCurrentRoundsSeriesChangesNothing) {
    SetUpFormat(1, {7});
    SetRecord(1, 90, 72);
    SetRecord(3, 95, 67);
    SetUpPlayoffs(g_League);
    Win(2, 1, kToday + 2);
    EXPECT_EQ(g_League.PlayoffWins[0][0][0] + g_League.PlayoffWins[0][1][0], 0);
    Win(1, 1, kToday + 2);
    EXPECT_EQ(g_League.PlayoffWins[0][1][0], 1);
}

TEST(GameIds, TheAllStarIdIsNeverHandedOut) {
    CLeagueRecord league{};
    league.NextGameId = 4999;
    EXPECT_EQ(TakeNextGameId(league), 4999);
    EXPECT_EQ(TakeNextGameId(league), 5001);
    EXPECT_EQ(league.NextGameId, 5002);
    league.NextGameId = 0;
    EXPECT_EQ(TakeNextGameId(league), 1);
}

} // namespace
