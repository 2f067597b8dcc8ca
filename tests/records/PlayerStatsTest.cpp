/*
 * Tests the statistics derived from a player's counts: season, last-year and handed-split batting
 * rates, last-year pitching rates per nine innings, sums of the newest or matching game-log
 * entries into the SplitBatting and SplitPitching scratch lines, and career totals from history
 * slots plus the current season. Each test builds a fresh default CPlayer, fills raw counts
 * directly or appends log entries through the local helpers, calls one computing function and
 * compares the derived fields with values worked out by hand. Tests that set g_League fields use
 * the LeagueCalendar fixture, so those settings are reset after each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "records/League.h"
#include "records/LeagueState.h"
#include "records/Player.h"
#include "records/PlayerStats.h"
#include "records/TextHelpers.h"

namespace {
std::unique_ptr<CPlayer> NewPlayer() { return std::make_unique<CPlayer>(); }

// Writes the entry at BattingGameLogCount and then advances the count. Every value is narrowed to
// std::uint8_t, so callers keep them under 256. By default the game is against opponent 1 on day 1
// with no strikeouts.
void AddBattingGame(CPlayer& p, int atBats, int hits, int homeRuns, int runsBattedIn, int opponent = 1,
                    int day = 1, int strikeouts = 0) {
    BattingGameLogEntry& e = p.BattingGameLog[p.BattingGameLogCount++];
    e.AtBats = static_cast<std::uint8_t>(atBats);
    e.Hits = static_cast<std::uint8_t>(hits);
    e.HomeRuns = static_cast<std::uint8_t>(homeRuns);
    e.RunsBattedIn = static_cast<std::uint8_t>(runsBattedIn);
    e.Opponent = static_cast<std::uint8_t>(opponent);
    e.Day = static_cast<std::uint8_t>(day);
    e.Strikeouts = static_cast<std::uint8_t>(strikeouts);
}

// Works like AddBattingGame, with whole innings and thirds as separate fields, so 5 2/3 innings is
// passed as innings 5, thirds 2.
void AddPitchingGame(CPlayer& p, int innings, int thirds, int earnedRuns, int decision, int walks = 0,
                     int strikeouts = 0) {
    PitchingGameLogEntry& e = p.PitchingGameLog[p.PitchingGameLogCount++];
    e.Innings = static_cast<std::uint8_t>(innings);
    e.Thirds = static_cast<std::uint8_t>(thirds);
    e.EarnedRuns = static_cast<std::uint8_t>(earnedRuns);
    e.Decision = static_cast<std::uint8_t>(decision);
    e.Walks = static_cast<std::uint8_t>(walks);
    e.Strikeouts = static_cast<std::uint8_t>(strikeouts);
}

// Returns the league fields these tests change to their start.
class LeagueCalendar : public ::testing::Test {
protected:
    void TearDown() override { ResetLeagueState(); }
};
} // namespace

TEST(BattingAverages, SeasonLineFromItsCounts) {
    auto p = NewPlayer();
    BattingLine& b = p->SeasonBatting;
    b.AtBats = 500;
    b.Hits = 150;
    b.Doubles = 30;
    b.Triples = 5;
    b.HomeRuns = 20;
    b.Walks = 50;
    b.HitByPitch = 5;
    b.SacrificeFlies = 2;
    b.SacrificeHits = 3;
    b.CatcherInterference = 1;
    ComputeBattingAverages(*p);
    // The plate appearances are 500 AB + 50 BB + 5 HBP + 2 SF + 3 SH + 1 CI = 561.
    EXPECT_EQ(b.PlateAppearances, 561);
    // The 95 singles (150 - 30 - 5 - 20) give 95 + 2x30 + 3x5 + 4x20 = 250 total bases, and the
    // extra-base hits are 30 + 5 + 20 = 55.
    EXPECT_EQ(b.TotalBases, 250);
    EXPECT_EQ(b.ExtraBaseHits, 55);
    EXPECT_DOUBLE_EQ(b.Average, 0.300);
    EXPECT_DOUBLE_EQ(b.SluggingPct, 0.500);
    // The on-base numerator 208 is H + BB + HBP = 205 plus 3, in line with the rule in the next
    // test that sacrifice flies count as reaching base.
    EXPECT_DOUBLE_EQ(b.OnBasePct, 208.0 / 561.0);
    // Isolated power is SLG minus AVG, .500 - .300; OPS is OBP plus SLG, 0.3708 + 0.5.
    EXPECT_NEAR(b.IsolatedPower, 0.200, 1e-12);
    EXPECT_NEAR(b.Ops, 0.8708, 1e-4);
    // (H + BB + HBP) x (TB + 0.26 x 55 + 0.52 x 5) / (AB + BB + HBP + SH)
    EXPECT_NEAR(b.RunsCreated, 205.0 * 266.9 / 558.0, 1e-9);
    // The divisor 355 is the outs, AB - H + SH + SF = 350 + 3 + 2. Runs created comes to about
    // 98.05, so the per-27 figure is about 7.46.
    EXPECT_NEAR(b.RunsCreatedPer27, b.RunsCreated / 355.0 * 27.0, 1e-9);
    // Total bases plus walks plus hit batsmen is 250 + 50 + 5 = 305, with no steals to add, over
    // AB - H = 350.
    EXPECT_NEAR(b.TotalAverage, 305.0 / 350.0, 1e-12);
}

TEST(BattingAverages, FiguresWithoutADivisorKeepTheirValue) {
    auto p = NewPlayer();
    BattingLine& b = p->LastYearBatting;
    b.Average = 0.250;
    b.SluggingPct = 0.400;
    b.OnBasePct = 0.300;
    b.StolenBasePct = 75.0;
    b.RunsCreated = 12.5;
    b.RunsCreatedPer27 = 4.0;
    b.TotalAverage = 0.7;
    b.SacrificeFlies = 2;  // PA 2 with no at-bats, walks or steals
    // With no at-bats, walks or steals, the rates set above stay as they were. Plate appearances
    // are still recomputed to 2, and OBP becomes 2/2.
    ComputeBattingAverages(*p);
    EXPECT_EQ(b.PlateAppearances, 2);
    EXPECT_DOUBLE_EQ(b.Average, 0.250);
    EXPECT_DOUBLE_EQ(b.SluggingPct, 0.400);
    EXPECT_DOUBLE_EQ(b.OnBasePct, 1.0);  // sacrifice flies count on base
    EXPECT_DOUBLE_EQ(b.StolenBasePct, 75.0);
    EXPECT_DOUBLE_EQ(b.RunsCreated, 12.5);
    EXPECT_DOUBLE_EQ(b.RunsCreatedPer27, 4.0);
    EXPECT_DOUBLE_EQ(b.TotalAverage, 0.7);
    EXPECT_NEAR(b.IsolatedPower, 0.150, 1e-12);  // always from the kept values
    // OPS is the new OBP of 1.0 plus the kept slugging of .400.
    EXPECT_NEAR(b.Ops, 1.400, 1e-12);

    // An empty line divides by nothing and stays free of NaN.
    auto empty = NewPlayer();
    // A default player has zero counts in every line, the handed splits included.
    ComputeBattingAverages(*empty);
    for (double v : {empty->SeasonBatting.Average, empty->SeasonBatting.RunsCreated, empty->SeasonBatting.Ops,
                     empty->SeasonBatting.TotalAverage, empty->BattingVsLeft.OnBasePct})
        EXPECT_EQ(v, 0.0);
}

TEST(BattingAverages, StolenBasePctAndHandedSplits) {
    auto p = NewPlayer();
    p->SeasonBatting.StolenBases = 30;
    p->SeasonBatting.CaughtStealing = 10;
    SplitBattingLine& s = p->LastYearBattingVsRight;
    s.AtBats = 200;
    s.Hits = 60;
    s.Doubles = 10;
    s.Triples = 2;
    s.HomeRuns = 8;
    s.Walks = 20;
    s.HitByPitch = 2;
    s.PlateAppearances = 225;  // counted during play, kept
    ComputeBattingAverages(*p);
    // The player has 30 steals in 30 + 10 attempts; the result is a percentage, not a fraction.
    EXPECT_DOUBLE_EQ(p->SeasonBatting.StolenBasePct, 75.0);
    // The 40 singles + 2x10 + 3x2 + 4x8 give 98 total bases, so SLG is 98/200 = .490.
    EXPECT_EQ(s.TotalBases, 98);
    EXPECT_DOUBLE_EQ(s.Average, 0.300);
    EXPECT_DOUBLE_EQ(s.SluggingPct, 0.490);
    // The 82 times on base (H + BB + HBP) are divided by the kept 225, not by a recomputed count.
    EXPECT_DOUBLE_EQ(s.OnBasePct, 82.0 / 225.0);
    EXPECT_EQ(s.PlateAppearances, 225);
}

TEST(LastYearPitching, RatesPerNineAndOpponentsLine) {
    auto p = NewPlayer();
    PitchingLine& l = p->LastYearPitching;
    l.Innings = 180;
    l.Thirds = 0;
    l.EarnedRuns = 60;
    l.Hits = 170;
    l.HomeRuns = 18;
    l.Walks = 50;
    l.Strikeouts = 150;
    l.HitBatsmen = 4;
    l.AtBats = 680;
    l.BattersFaced = 740;
    l.Doubles = 30;
    l.Triples = 4;
    ComputeLastYearPitchingAverages(*p);
    // Each figure is a count x 9 / 180 innings: 60 ER give 3.00, and 170 hits give 8.5.
    EXPECT_DOUBLE_EQ(l.Era, 3.0);
    EXPECT_DOUBLE_EQ(l.HitsPer9, 8.5);
    EXPECT_DOUBLE_EQ(l.HomeRunsPer9, 0.9);
    EXPECT_DOUBLE_EQ(l.WalksPer9, 2.5);
    EXPECT_DOUBLE_EQ(l.StrikeoutsPer9, 7.5);
    // Runners are H + BB + HBP = 170 + 50 + 4 = 224; the same 224 over 740 batters faced is the
    // opponents' OBP.
    EXPECT_DOUBLE_EQ(l.RunnersPer9, 224.0 * 9 / 180);
    EXPECT_DOUBLE_EQ(l.OpponentAverage, 170.0 / 680);
    EXPECT_DOUBLE_EQ(l.OpponentOnBasePct, 224.0 / 740);
    // Opponents' total bases are 170 hits + 30 doubles + 2x4 for triples + 3x18 for home runs.
    EXPECT_DOUBLE_EQ(l.OpponentSluggingPct, (170.0 + 30 + 8 + 54) / 680);
    // Here 152 is hits less home runs (170 - 18), 224/740 is the opponents' OBP, and 9/180 scales
    // the result to nine innings.
    const double cera = ((152 * 1.255 + 72) * 0.89 + 54 * 0.475) * 224.0 / 740 * 9 / 180 - 0.56;
    EXPECT_NEAR(l.ComponentEra, cera, 1e-12);
}

TEST(LastYearPitching, ThirdsCountAsAThirdAndMissingDivisorsKeepValues) {
    auto p = NewPlayer();
    PitchingLine& l = p->LastYearPitching;
    l.Thirds = 2;
    l.EarnedRuns = 1;
    l.ComponentEra = 4.5;
    ComputeLastYearPitchingAverages(*p);
    // One earned run in 2/3 of an inning gives 9 / (2/3) = 13.5.
    EXPECT_NEAR(l.Era, 13.5, 1e-9);
    EXPECT_DOUBLE_EQ(l.ComponentEra, 4.5);  // no whole innings

    l.Innings = 5;
    l.BattersFaced = 0;  // innings without batters faced: nothing to divide by
    ComputeLastYearPitchingAverages(*p);
    EXPECT_DOUBLE_EQ(l.ComponentEra, 4.5);
    EXPECT_TRUE(std::isfinite(l.OpponentOnBasePct));

    SplitPitchingLine& s = p->LastYearPitchingVsLeft;
    s.AtBats = 100;
    s.Hits = 25;
    s.HomeRuns = 5;
    s.BattersFaced = 110;
    s.Walks = 8;
    s.HitBatsmen = 2;
    ComputeLastYearPitchingAverages(*p);
    // The 20 singles plus 4x5 for the home runs give 40 total bases over 100 AB; on base is (25 +
    // 8 + 2) / 110.
    EXPECT_DOUBLE_EQ(s.OpponentAverage, 0.25);
    EXPECT_DOUBLE_EQ(s.OpponentSluggingPct, 0.40);
    EXPECT_DOUBLE_EQ(s.OpponentOnBasePct, 35.0 / 110);
}

// Every third is exactly a third: the ERA and the rates per nine innings.
TEST(PitchingRates, ThirdsOfAnInningAreExactThirds) {
    // For example, {2, 1, 2} gives 2 x 9 / (7/3) = 54/7 = 7.714, shown as "7.71", and {100, 2, 40}
    // gives 360 / (302/3) = 3.576, shown as "3.58".
    const struct {
        int Innings, Thirds, EarnedRuns;
        const char* Era;
    } cases[] = {{0, 1, 2, "54.00"}, {2, 1, 2, "7.71"}, {0, 2, 1, "13.50"}, {9, 0, 3, "3.00"}, {100, 2, 40, "3.58"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Era);
        auto p = NewPlayer();
        PitchingLine& l = p->LastYearPitching;
        l.Innings = c.Innings;
        l.Thirds = c.Thirds;
        l.EarnedRuns = c.EarnedRuns;
        // Strikeouts equal earned runs, so K/9 must format to the same string; this shows both
        // rates use the same exact-innings divisor.
        l.Strikeouts = c.EarnedRuns;
        ComputeLastYearPitchingAverages(*p);
        EXPECT_EQ(FormatDecimal(l.Era, 2), c.Era);
        EXPECT_EQ(FormatDecimal(l.StrikeoutsPer9, 2), c.Era);
        EXPECT_DOUBLE_EQ(ExactInnings(c.Innings, c.Thirds), c.Innings + c.Thirds / 3.0);
    }
}

TEST(RecentGames, BattingSumsTheNewestEntries) {
    auto p = NewPlayer();
    // On an empty log the scratch line holds all zeros, and the average is 0 rather than NaN.
    SumRecentBatting(*p, 5);
    EXPECT_EQ(p->SplitBatting.AtBats, 0);
    EXPECT_EQ(p->SplitBatting.Average, 0.0);

    AddBattingGame(*p, 4, 1, 0, 0);
    AddBattingGame(*p, 4, 2, 1, 3);
    AddBattingGame(*p, 5, 3, 1, 2);
    p->SplitBatting.Walks = 9;  // whatever the scratch line held goes
    // The newest two are the last two appended: AB 4+5, H 2+3, HR 1+1, RBI 3+2.
    SumRecentBatting(*p, 2);
    EXPECT_EQ(p->SplitBatting.AtBats, 9);
    EXPECT_EQ(p->SplitBatting.Hits, 5);
    EXPECT_EQ(p->SplitBatting.HomeRuns, 2);
    EXPECT_EQ(p->SplitBatting.RunsBattedIn, 5);
    EXPECT_EQ(p->SplitBatting.Walks, 0);
    EXPECT_DOUBLE_EQ(p->SplitBatting.Average, 5.0 / 9);

    SumRecentBatting(*p, 50);  // more than the log holds: the whole log
    EXPECT_EQ(p->SplitBatting.AtBats, 13);
    // Asking for zero games gives an empty sum.
    SumRecentBatting(*p, 0);
    EXPECT_EQ(p->SplitBatting.AtBats, 0);

    p->BattingGameLogCount = 100000;  // a foreign count stays within the log
    SumRecentBatting(*p, 1000);
    // The count is clamped to the log's size, so all three entries are summed, 13 AB.
    EXPECT_EQ(p->SplitBatting.AtBats, 13);
}

TEST(RecentGames, PitchingCarriesThirdsAndCountsDecisions) {
    auto p = NewPlayer();
    AddPitchingGame(*p, 5, 2, 2, DECISION_WIN, 3, 6);
    AddPitchingGame(*p, 3, 2, 1, DECISION_LOSS, 1, 2);
    AddPitchingGame(*p, 1, 0, 0, DECISION_SAVE, 0, 2);
    // The innings add to 5 2/3 + 3 2/3 + 1 = 9 4/3, which carries to 10 innings and 1 third. The
    // save adds neither a win nor a loss.
    SumRecentPitching(*p, 3);
    const SplitPitchingLine& s = p->SplitPitching;
    EXPECT_EQ(s.Innings, 10);
    EXPECT_EQ(s.Thirds, 1);
    EXPECT_EQ(s.EarnedRuns, 3);
    EXPECT_EQ(s.Wins, 1);
    EXPECT_EQ(s.Losses, 1);
    EXPECT_EQ(s.Walks, 4);
    EXPECT_EQ(s.Strikeouts, 10);
    EXPECT_NEAR(s.Era, 81.0 / 31, 1e-9);  // 3 earned runs in 10 1/3 innings

    auto none = NewPlayer();
    // ComputeLastYearPitchingAverages gave 13.5 for 2/3 of an inning, but this sum gives no ERA
    // without a whole inning.
    AddPitchingGame(*none, 0, 2, 1, DECISION_NONE);
    SumRecentPitching(*none, 1);
    EXPECT_EQ(none->SplitPitching.Era, 0.0);  // no whole innings, no ERA
}

TEST_F(LeagueCalendar, BattingAgainstOneTeamWithinTheSeasonsGames) {
    auto p = NewPlayer();
    AddBattingGame(*p, 4, 2, 1, 2, 7);
    AddBattingGame(*p, 3, 0, 0, 0, 5);
    AddBattingGame(*p, 4, 1, 0, 1, 7);
    g_League.GamesPerTeam = 162;
    // The first and third entries are against team 7: AB 4+4, H 2+1, HR 1+0, RBI 2+1.
    SumBattingVsTeam(*p, 7);
    EXPECT_EQ(p->SplitBatting.AtBats, 8);
    EXPECT_EQ(p->SplitBatting.Hits, 3);
    EXPECT_EQ(p->SplitBatting.HomeRuns, 1);
    EXPECT_EQ(p->SplitBatting.RunsBattedIn, 3);
    EXPECT_DOUBLE_EQ(p->SplitBatting.Average, 3.0 / 8);

    g_League.GamesPerTeam = 2;  // only the first two entries count
    SumBattingVsTeam(*p, 7);
    EXPECT_EQ(p->SplitBatting.AtBats, 4);
    g_League.GamesPerTeam = 30000;  // never past the log
    // Only the second entry is against team 5, which gives 3 AB.
    SumBattingVsTeam(*p, 5);
    EXPECT_EQ(p->SplitBatting.AtBats, 3);
}

TEST_F(LeagueCalendar, YesterdayNeedsThreeGamesAndYesterdaysDate) {
    auto p = NewPlayer();
    g_League.Day = 12;
    AddBattingGame(*p, 4, 1, 0, 0, 1, 10);
    AddBattingGame(*p, 5, 3, 2, 4, 1, 11, 1);
    // Day 12 makes yesterday day 11, but with only two entries nothing is summed, even though the
    // second is dated 11.
    SumYesterdayBatting(*p);
    EXPECT_EQ(p->SplitBatting.AtBats, 0);  // two entries are not enough

    AddBattingGame(*p, 4, 2, 1, 3, 1, 11, 2);
    // Only the newest entry, with 4 AB, is summed; the earlier day-11 entry with 5 AB is not
    // added.
    SumYesterdayBatting(*p);
    EXPECT_EQ(p->SplitBatting.AtBats, 4);
    EXPECT_EQ(p->SplitBatting.Hits, 2);
    EXPECT_EQ(p->SplitBatting.HomeRuns, 1);
    EXPECT_EQ(p->SplitBatting.Strikeouts, 2);
    EXPECT_EQ(p->SplitBatting.RunsBattedIn, 3);
    EXPECT_EQ(p->SplitBatting.Average, 0.0);  // not computed

    g_League.Day = 1;  // the first of a month matches no day
    SumYesterdayBatting(*p);
    EXPECT_EQ(p->SplitBatting.AtBats, 0);
}

TEST(CareerTotals, HistorySlotsPlusThisSeason) {
    auto p = NewPlayer();
    // With no history and no season counts, both averages return 0 instead of dividing by zero.
    EXPECT_EQ(GetCareerBattingAverage(*p), 0.0);
    EXPECT_EQ(GetCareerEarnedRunAverage(*p), 0.0);

    p->SeasonBatting.AtBats = 100;
    p->SeasonBatting.Hits = 30;
    p->SeasonBatting.HomeRuns = 4;
    EXPECT_EQ(GetCareerHomeRuns(*p), 4);  // no history: the season alone
    const int slots[][3] = {{500, 150, 20}, {400, 100, 10}};
    for (int s = 0; s < 2; ++s) {
        BattingHistorySlot& h = p->BattingHistory[s];
        h.Year = static_cast<std::uint16_t>(2000 + s);
        h.AtBats = static_cast<std::uint16_t>(slots[s][0]);
        h.Hits = static_cast<std::uint16_t>(slots[s][1]);
        h.HomeRuns = static_cast<std::uint8_t>(slots[s][2]);
    }
    // The two slots, each with a non-zero Year, are added to the season's counts: AB 500+400+100,
    // H 150+100+30, HR 20+10+4 = 34, average 280/1000.
    EXPECT_EQ(GetCareerAtBats(*p), 1000);
    EXPECT_EQ(GetCareerHits(*p), 280);
    EXPECT_EQ(GetCareerHomeRuns(*p), 34);
    EXPECT_DOUBLE_EQ(GetCareerBattingAverage(*p), 0.28);
}

TEST(CareerTotals, InningsCarryEveryThreeThirds) {
    auto p = NewPlayer();
    const int innings[][3] = {{10, 2, 5}, {20, 2, 8}, {5, 1, 2}};  // whole, thirds, earned runs
    for (int s = 0; s < 3; ++s) {
        PitchingHistorySlot& h = p->PitchingHistory[s];
        h.Year = static_cast<std::uint16_t>(2000 + s);
        h.Innings = static_cast<std::uint16_t>(innings[s][0]);
        h.Thirds = static_cast<std::uint8_t>(innings[s][1]);
        h.EarnedRuns = static_cast<std::uint8_t>(innings[s][2]);
        h.Hits = 30;
        h.Games = 10;
    }
    // The whole innings 10 + 20 + 5 = 35 and the thirds 2 + 2 + 1 = 5; three of those thirds carry
    // into one inning, giving 36.
    EXPECT_EQ(GetCareerInningsPitched(*p), 36);
    p->SeasonPitching.Innings = 9;
    p->SeasonPitching.Thirds = 2;  // left out of the innings, not of the ERA
    p->SeasonPitching.EarnedRuns = 0;
    p->SeasonPitching.GamesStarted = 2;
    p->SeasonPitching.Hits = 10;
    // The season's 9 whole innings are added, but its 2 thirds are dropped, giving 45.
    EXPECT_EQ(GetCareerInningsPitched(*p), 45);
    EXPECT_EQ(GetCareerEarnedRuns(*p), 15);
    // The ERA keeps every third: whole innings 35 + 9 = 44, thirds 2 + 2 + 1 + 2 = 7, so it is 15
    // ER x 9 / (44 + 7/3).
    EXPECT_DOUBLE_EQ(GetCareerEarnedRunAverage(*p), 9.0 * 15 / (44 + 7 / 3.0));
    // Three slots of 30 hits plus the season's 10 give 100.
    EXPECT_EQ(GetCareerHitsAllowed(*p), 100);
    EXPECT_EQ(GetCareerOpponentAtBats(*p), 235);
    // The 32 is the three slots' Games of 10 each plus the season's 2 starts.
    EXPECT_EQ(GetCareerGamesStarted(*p), 32);
}
