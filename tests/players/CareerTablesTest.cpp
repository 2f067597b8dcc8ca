/*
 * Builds career batting and pitching tables from a player's history slots and the season in
 * progress, and turns recovery days into words. Each table lists the filled history slots, then a
 * row for the current season under the year passed in unless the player is retired. The row for
 * the current season takes its teams from the first history slot without a year. Totals add every
 * row, carry thirds into whole innings, and compute averages or an ERA only when there are at-bats
 * or whole innings.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "players/CareerTables.h"
#include "records/Player.h"

namespace {

struct RecoveryCase {
    int days;
    const char* text;
};
class RecoveryTime : public ::testing::TestWithParam<RecoveryCase> {};
TEST_P(RecoveryTime, Words) { EXPECT_EQ(FormatRecoveryTime(GetParam().days), GetParam().text); }
// The words do not grow with the days: 10 days reads "1-2 weeks" but 13 reads "one week", and 254
// and 255 have texts of their own.
INSTANTIATE_TEST_SUITE_P(Cases, RecoveryTime,
                         ::testing::Values(RecoveryCase{1, "1 days"}, RecoveryCase{3, "3 days"},
                                           RecoveryCase{6, "6 days"}, RecoveryCase{7, "one week"},
                                           RecoveryCase{10, "1-2 weeks"}, RecoveryCase{13, "one week"},
                                           RecoveryCase{14, "2 weeks"}, RecoveryCase{25, "3-4 weeks"},
                                           RecoveryCase{254, "Career over !"}, RecoveryCase{255, "Out for season"}));

// strncpy fills the rest of the 15 bytes with zeros, because these texts are shorter. The leading
// space and the inner space show up in the table as "BOS" and "BOS,NYY".
void SetTeams(char (&field)[15], const char* text) { std::strncpy(field, text, sizeof field); }

// Two seasons of history and the season in progress.
class CareerTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        BattingHistorySlot& a = player_.BattingHistory[0];
        a.Year = 1999;
        a.Games = 100;
        a.AtBats = 400;
        a.Hits = 120;
        a.Walks = 40;
        a.TotalBases = 200;
        a.HomeRuns = 20;
        a.Average = 0.300;
        SetTeams(a.Teams, " BOS");
        BattingHistorySlot& b = player_.BattingHistory[1];
        b.Year = 2000;
        b.Games = 50;
        b.AtBats = 200;
        b.Hits = 50;
        b.Walks = 10;
        b.TotalBases = 70;
        SetTeams(b.Teams, " BOS NYY");
        // This slot has teams but no stats, so it is the slot whose teams the current-season row
        // borrows.
        SetTeams(player_.BattingHistory[2].Teams, " NYY");
        player_.SeasonBatting.Games = 10;
        player_.SeasonBatting.AtBats = 40;
        player_.SeasonBatting.Hits = 10;
        player_.SeasonBatting.Walks = 0;
        player_.SeasonBatting.TotalBases = 18;
        player_.SeasonBatting.Average = 0.250;

        PitchingHistorySlot& p = player_.PitchingHistory[0];
        p.Year = 1999;
        p.Innings = 100;
        p.Thirds = 2;
        p.EarnedRuns = 40;
        p.Wins = 8;
        SetTeams(p.Teams, " BOS");
        PitchingHistorySlot& q = player_.PitchingHistory[1];
        q.Year = 2000;
        q.Innings = 50;
        q.Thirds = 2;
        q.EarnedRuns = 20;
        SetTeams(q.Teams, " NYY");
        player_.SeasonPitching.Innings = 6;
        player_.SeasonPitching.Thirds = 2;
        player_.SeasonPitching.EarnedRuns = 3;
    }
    CPlayer player_;
};

// Totals: games 100 + 50 + 10 = 160, at-bats 400 + 200 + 40 = 640, hits 120 + 50 + 10 = 180.
// On-base is (180 + 50 walks) / (640 + 50) = 230 / 690, and slugging is (200 + 70 + 18) / 640 =
// 288 / 640.
TEST_F(CareerTablesTest, BattingRowsAndCareerAverages) {
    const CareerBattingTable t = BuildCareerBattingTable(player_, 2001);
    ASSERT_EQ(t.Seasons.size(), 3u);
    EXPECT_EQ(t.Seasons[0].Year, 1999);
    EXPECT_EQ(t.Seasons[1].Teams, "BOS,NYY");
    EXPECT_EQ(t.Seasons[2].Year, 2001);
    EXPECT_EQ(t.Seasons[2].Teams, "NYY");  // the first free slot's teams
    EXPECT_DOUBLE_EQ(t.Seasons[2].Average, 0.250);
    EXPECT_EQ(t.Total.Games, 160);
    EXPECT_EQ(t.Total.AtBats, 640);
    EXPECT_EQ(t.Total.Hits, 180);
    ASSERT_TRUE(t.Total.HasAverages);
    EXPECT_DOUBLE_EQ(t.Total.Average, 180.0 / 640);
    EXPECT_DOUBLE_EQ(t.Total.OnBasePct, 230.0 / 690);
    EXPECT_DOUBLE_EQ(t.Total.SluggingPct, 288.0 / 640);
}

// The three rows carry 2 thirds each, 6 in all, which become 2 innings: 100 + 50 + 6 + 2 = 158
// with 0 thirds left. Earned runs are 40 + 20 + 3 = 63, and only 1999 has wins.
TEST_F(CareerTablesTest, PitchingThirdsCarryIntoInnings) {
    const CareerPitchingTable t = BuildCareerPitchingTable(player_, 2001);
    ASSERT_EQ(t.Seasons.size(), 3u);
    EXPECT_EQ(FormatInningsWithThirds(t.Seasons[2].Innings, t.Seasons[2].Thirds), "6.2");
    // 100.2 + 50.2 + 6.2 = 158.0
    EXPECT_EQ(t.Total.Innings, 158);
    EXPECT_EQ(t.Total.Thirds, 0);
    EXPECT_EQ(t.Total.EarnedRuns, 63);
    ASSERT_TRUE(t.Total.HasEra);
    EXPECT_DOUBLE_EQ(t.Total.Era, 9.0 * 63 / 158);
    EXPECT_EQ(t.Total.Wins, 8);
}

// A retired player gets no current-season row.
TEST_F(CareerTablesTest, RetiredPlayerEndsWithHisHistory) {
    player_.IsRetired = 1;
    EXPECT_EQ(BuildCareerBattingTable(player_, 2001).Seasons.size(), 2u);
    EXPECT_EQ(BuildCareerPitchingTable(player_, 2001).Seasons.size(), 2u);
}

// With an empty history, only the current-season row is left. It has no at-bats and only 2 thirds,
// short of one inning, so neither averages nor an ERA are computed and the thirds stay as they
// are.
TEST(CareerTotals, WithoutAtBatsOrWholeInningsThereAreNoAverages) {
    CPlayer rookie;
    rookie.SeasonPitching.Thirds = 2;
    const CareerBattingTable batting = BuildCareerBattingTable(rookie, 2001);
    ASSERT_EQ(batting.Seasons.size(), 1u);
    EXPECT_FALSE(batting.Total.HasAverages);
    const CareerPitchingTable pitching = BuildCareerPitchingTable(rookie, 2001);
    EXPECT_FALSE(pitching.Total.HasEra);
    EXPECT_EQ(pitching.Total.Thirds, 2);
}

} // namespace
