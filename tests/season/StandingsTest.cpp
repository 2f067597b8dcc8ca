/*
 * Checks the division standings (games behind, magic numbers and places) on a temporary league for
 * several records, and checks the batting norms taken from last year's player lines. The standings
 * cases give records by team number, and the expected values are read back from the teams the
 * standings saved. The norm cases fill the global player pool, which each test's TearDown resets.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeagueState.h"
#include "records/Player.h"
#include "records/Sorting.h"
#include "records/Team.h"
#include "season/Standings.h"
#include "support/TempLeagueFolder.h"

namespace {

struct TeamRecord {
    int wins, losses;
};
struct Expected {
    double gamesBehind;
    // Every team starts at 77, so -1 means the standings must leave that value unchanged.
    int magic;  // -1: left as it was
    int place;
};
struct StandingsCase {
    std::string name;
    std::vector<TeamRecord> teams;  // in team-number order
    std::vector<Expected> expected;  // by team number
};

class DivisionStandingsTest : public TempLeagueTest, public ::testing::WithParamInterface<StandingsCase> {
protected:
    void SetUp() override {
        TempLeagueTest::SetUp();
        ResetLeagueState();
        g_League.GamesPerTeam = 162;
    }
    void TearDown() override {
        ResetLeagueState();
        TempLeagueTest::TearDown();
    }
};

TEST_P(DivisionStandingsTest, GamesBehindMagicNumbersAndPlaces) {
    const StandingsCase& c = GetParam();
    CTeamList division;
    for (std::size_t i = 0; i < c.teams.size(); ++i) {
        auto* team = new CTeam();
        team->TeamNumber = static_cast<std::uint8_t>(i + 1);
        team->Wins = static_cast<std::uint8_t>(c.teams[i].wins);
        team->Losses = static_cast<std::uint8_t>(c.teams[i].losses);
        team->GamesPlayed = static_cast<std::uint8_t>(c.teams[i].wins + c.teams[i].losses);
        team->WinningPercentage = static_cast<double>(team->Wins) / team->GamesPlayed;
        // A marker value that shows whether a team's magic number was written.
        team->MagicNumber = 77;
        division.Add(team);
    }
    ComputeDivisionStandings(division, true);
    // The global sort direction must be back at 0 after the standings are computed.
    EXPECT_EQ(g_SortDescending, 0);
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
        CTeam saved;
        saved.Load(static_cast<int>(i + 1));  // what the standings wrote
        SCOPED_TRACE("team " + std::to_string(i + 1));
        EXPECT_DOUBLE_EQ(saved.GamesBehind, c.expected[i].gamesBehind);
        EXPECT_EQ(saved.MagicNumber, c.expected[i].magic == -1 ? 77 : c.expected[i].magic);
        EXPECT_EQ(saved.DivisionPosition, c.expected[i].place);
    }
    division.DeleteAll();
}

// The expected numbers fit the leader's remaining games less the second team's games behind, with
// a half game not counted: 162 - 150 = 12, and 12 - 5 = 7. At 5.5 behind it is still 7. Teams
// level at the top both take place 1, and the next team takes place 3. In
// FewerGamesBetterPercentage the 10-5 team leads the 2-0 team by ((10-2)+(0-5))/2 = 1.5 games, and
// 147 - 1.5 gives 146.
INSTANTIATE_TEST_SUITE_P(
    Cases, DivisionStandingsTest,
    ::testing::Values(
        StandingsCase{"LeaderAndSecond", {{85, 65}, {90, 60}}, {{5.0, kNoMagicNumber, 2}, {0.0, 7, 1}}},
        StandingsCase{"HalfGameBehindCountsWholeGames", {{90, 60}, {85, 66}}, {{0.0, 7, 1}, {5.5, kNoMagicNumber, 2}}},
        StandingsCase{"LevelAtTheTop", {{80, 70}, {80, 70}, {70, 80}},
                      {{0.0, 12, 1}, {0.0, 12, 1}, {10.0, kNoMagicNumber, 3}}},
        StandingsCase{"FewerGamesBetterPercentage", {{2, 0}, {10, 5}}, {{1.5, kNoMagicNumber, 2}, {0.0, 146, 1}}},
        StandingsCase{"LoneTeamKeepsItsMagicNumber", {{50, 40}}, {{0.0, -1, 1}}}),
    [](const auto& info) { return info.param.name; });

class BattingNormsTest : public ::testing::Test {
protected:
    void TearDown() override { ResetLeagueState(); }
    // Each call adds a player with the next id and three home runs; empty=true marks a slot that
    // the totals skip.
    static void AddBatter(int ab, int h, int k, int bb, int hbp, bool empty = false) {
        auto* p = new CPlayer();
        p->PlayerId = static_cast<std::int16_t>(g_Players.GetSize() + 1);
        p->IsEmptySlot = empty ? 1 : 0;
        p->LastYearBatting.AtBats = static_cast<std::uint16_t>(ab);
        p->LastYearBatting.Hits = static_cast<std::uint16_t>(h);
        p->LastYearBatting.Strikeouts = static_cast<std::uint16_t>(k);
        p->LastYearBatting.Walks = static_cast<std::uint8_t>(bb);
        p->LastYearBatting.HitByPitch = static_cast<std::uint8_t>(hbp);
        p->LastYearBatting.HomeRuns = 3;
        g_Players.Add(p);
    }
};

TEST_F(BattingNormsTest, SumsTheLastYearLinesOfRealPlayers) {
    AddBatter(500, 150, 80, 50, 5);
    AddBatter(400, 100, 70, 30, 2);
    // This line is excluded from every total, even though its figures would swamp the others.
    AddBatter(9000, 9000, 0, 0, 0, true);  // an empty slot counts for nothing
    CLeague league;
    league.Reserved916 = 9;
    ComputeBattingTotals(league);
    EXPECT_EQ(league.NormAtBats, 900);
    EXPECT_EQ(league.NormHits, 250);
    EXPECT_EQ(league.NormStrikeouts, 150);
    EXPECT_EQ(league.NormHomeRuns, 6);
    // Plate appearances are at-bats plus walks (50+30) plus hit-by-pitch (5+2): 900 + 80 + 7 =
    // 987.
    EXPECT_EQ(league.NormPlateAppearances, 900 + 80 + 7);
    EXPECT_DOUBLE_EQ(league.NormAverage, 250.0 / 900.0);
    EXPECT_EQ(league.Reserved916, 0);
}

TEST_F(BattingNormsTest, WithoutStrikeoutsTheNormIsATenthOfTheAtBats) {
    AddBatter(455, 120, 0, 40, 1);
    CLeague league;
    ComputeBattingTotals(league);
    // With no strikeouts, the norm is a tenth of the at-bats: 455 / 10 = 45.5, stored as 46.
    EXPECT_EQ(league.NormStrikeouts, 46);  // 45.5 rounded half up
}

TEST_F(BattingNormsTest, WithoutAtBatsTheStoredNormsStay) {
    CLeague league;
    league.NormAtBats = 1000;
    league.NormHits = 260;
    league.NormWalks = 90;
    league.NormHitByPitch = 10;
    league.NormPlateAppearances = 5;
    ComputeBattingTotals(league);
    EXPECT_EQ(league.NormHits, 260);
    // The stored hits stay, but plate appearances are rebuilt from the stored norms: 1000 + 90 +
    // 10 = 1100.
    EXPECT_EQ(league.NormPlateAppearances, 1100);
}

} // namespace
