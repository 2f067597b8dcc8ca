// The season awards: who qualifies, who wins, and the lines in the league
// news, the league history and the teams' news.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "season/SeasonAwards.h"
#include "SmallLeague.h"
#include "support/TempFolder.h"

namespace {

// One qualification probe: either a batter's plate appearances or a starter's games started, and
// whether PlayerOfYearScore in a 162-game season should come out above zero.
struct QualifyCase {
    const char* Name;
    bool Pitcher;
    int PlateAppearances;
    int GamesStarted;
    bool Qualifies;
};
// Lets gtest print the case name instead of a byte dump of the struct.
void PrintTo(const QualifyCase& c, std::ostream* os) { *os << c.Name; }

class YearAwardQualification : public ::testing::TestWithParam<QualifyCase> {};

TEST_P(YearAwardQualification, In162Games) {
    // Average, hits and one win are fixed at nonzero values, so a score of zero can only mean the
    // player failed to qualify. The cases put the lines between 502 and 503 plate appearances and
    // between 20 and 21 starts, and a pitcher with no starts never qualifies.
    const QualifyCase& c = GetParam();
    CPlayer p;
    p.IsPitcher = c.Pitcher;
    p.SeasonBatting.PlateAppearances = static_cast<std::uint16_t>(c.PlateAppearances);
    p.SeasonBatting.Average = .300;
    p.SeasonBatting.Hits = 10;
    p.SeasonPitching.GamesStarted = static_cast<std::uint8_t>(c.GamesStarted);
    p.SeasonPitching.Wins = 1;
    EXPECT_EQ(PlayerOfYearScore(p, 162) > 0, c.Qualifies);
}

// The name generator makes each case's Name the suffix of its test name.
INSTANTIATE_TEST_SUITE_P(Cases, YearAwardQualification,
                         ::testing::Values(QualifyCase{"Batter502", false, 502, 0, false},
                                           QualifyCase{"Batter503", false, 503, 0, true},
                                           QualifyCase{"Starter20", true, 0, 20, false},
                                           QualifyCase{"Starter21", true, 0, 21, true},
                                           QualifyCase{"Reliever", true, 0, 0, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

// A season line together with the exact score PlayerOfYearScore must return for it.
struct YearScoreCase {
    const char* Name;
    bool Pitcher;
    int Wins, Losses;
    double Era;
    double Score;
};
void PrintTo(const YearScoreCase& c, std::ostream* os) { *os << c.Name; }

class PlayerOfYearScores : public ::testing::TestWithParam<YearScoreCase> {};

// A starter's score is 13 a win, 90 x 4 / ERA (an ERA of 0 as 0.1), less
// one a loss; a batter's (AVG + SLG) x (1.3 x RBI + HR + H / 1.5).
TEST_P(PlayerOfYearScores, WeighTheSeasonLine) {
    // IsPitcher picks which formula is scored. The other line is still filled in, so a case would
    // fail if the wrong formula were used.
    const YearScoreCase& c = GetParam();
    CPlayer p;
    p.IsPitcher = c.Pitcher;
    // Thirty starts and 600 plate appearances make every case qualify, so only the formula is
    // under test.
    p.SeasonPitching.GamesStarted = 30;
    p.SeasonPitching.Wins = static_cast<std::uint8_t>(c.Wins);
    p.SeasonPitching.Losses = static_cast<std::uint8_t>(c.Losses);
    p.SeasonPitching.Era = c.Era;
    p.SeasonBatting.PlateAppearances = 600;
    p.SeasonBatting.Average = .300;
    p.SeasonBatting.SluggingPct = .500;
    p.SeasonBatting.RunsBattedIn = 100;
    p.SeasonBatting.HomeRuns = 30;
    p.SeasonBatting.Hits = 180;
    EXPECT_DOUBLE_EQ(PlayerOfYearScore(p, 162), c.Score);
}

// Starter: 13 × 20 + 360 / 2.5 − 7 = 260 + 144 − 7 = 397. The zero-ERA starter scores 13 + 360 /
// 0.1 = 3613. Batter: (.300 + .500) × (1.3 × 100 + 30 + 180 / 1.5) = 0.8 × 280 = 224.
INSTANTIATE_TEST_SUITE_P(Cases, PlayerOfYearScores,
                         ::testing::Values(YearScoreCase{"Starter", true, 20, 7, 2.50, 13 * 20 + 144.0 - 7},
                                           YearScoreCase{"StarterWithoutAnEarnedRun", true, 1, 0, 0, 13 + 3600.0},
                                           YearScoreCase{"Batter", false, 0, 0, 0, 0.8 * (130 + 30 + 120)}),
                         [](const auto& info) { return std::string(info.param.Name); });

// A rookie probe: seasons of service, this season's amount and the prior career amount. For a
// batter both amounts are in the batting fields; for a pitcher they are in the pitching fields.
struct RookieCase {
    const char* Name;
    bool Pitcher;
    int Seasons;
    int Season;   // plate appearances, or whole innings for a pitcher
    int Before;   // career at-bats, or innings, before this season
    bool Rookie;
};
void PrintTo(const RookieCase& c, std::ostream* os) { *os << c.Name; }

class RookieQualification : public ::testing::TestWithParam<RookieCase> {};

TEST_P(RookieQualification, In162Games) {
    const RookieCase& c = GetParam();
    CPlayer p;
    p.IsPitcher = c.Pitcher;
    // Both the batting and the pitching lines get the same numbers, so IsPitcher alone decides
    // which set of rookie rules applies.
    p.YearsOfService = static_cast<std::int16_t>(c.Seasons);
    p.SeasonBatting.PlateAppearances = static_cast<std::uint16_t>(c.Season);
    // At-bats are kept at nine tenths of plate appearances, so 500 plate appearances become 450
    // at-bats.
    p.SeasonBatting.AtBats = static_cast<std::uint16_t>(c.Season * 9 / 10);
    p.SeasonBatting.Hits = 40;
    p.SeasonBatting.Ops = .700;
    // A year in history entry 0 marks it as last season, so Before counts as career before this
    // season.
    p.BattingHistory[0].Year = 2000;
    p.BattingHistory[0].AtBats = static_cast<std::uint16_t>(c.Before);
    p.SeasonPitching.Innings = static_cast<std::uint16_t>(c.Season);
    p.SeasonPitching.Era = 3.00;
    p.PitchingHistory[0].Year = 2000;
    p.PitchingHistory[0].Innings = static_cast<std::uint16_t>(c.Before);
    EXPECT_EQ(RookieOfYearScore(p, 162) > 0, c.Rookie);
}

// The limits the cases pin down are: at least 406 plate appearances; at most 130 prior at-bats; no
// rookie at 3 seasons of service; at least 162 innings for a pitcher; at most 25 prior innings.
INSTANTIATE_TEST_SUITE_P(
    Cases, RookieQualification,
    ::testing::Values(RookieCase{"Batter405", false, 1, 405, 0, false}, RookieCase{"Batter406", false, 1, 406, 0, true},
                      RookieCase{"Batter130Before", false, 2, 500, 130, true},
                      RookieCase{"Batter131Before", false, 2, 500, 131, false},
                      RookieCase{"ThirdSeason", false, 3, 500, 0, false},
                      RookieCase{"Pitcher161", true, 0, 161, 0, false}, RookieCase{"Pitcher162", true, 0, 162, 25, true},
                      RookieCase{"Pitcher26Before", true, 1, 170, 26, false}),
    [](const auto& info) { return std::string(info.param.Name); });

// The fixture is a league of one sub-league, one division and two teams. Team 1 goes 90-72 and
// team 2 goes 80-82. The custom award names appear word for word in the history lines.
class SeasonAwards : public SmallLeague {
protected:
    void SetUp() override {
        SmallLeague::SetUp();
        MakeLeague(1, 1, 2);
        SetRecord(1, 90, 72);
        SetRecord(2, 80, 82);
        CopyToFixedBuffer("Best Pitcher", g_League.PitcherAwardName);
        CopyToFixedBuffer("Best Batter", g_League.BatterAwardName);
        CopyToFixedBuffer("Top Rookie", g_League.RookieAwardName);
    }

    // A starter who qualifies with 30 starts. Innings 220 with Thirds 1 is printed as "220.1".
    CPlayer& Starter(int team, int wins, int losses, double era) {
        CPlayer& p = NewPlayer(team, true, 0);
        p.PitcherRole = 1;
        PitchingLine& l = p.SeasonPitching;
        l.GamesStarted = 30;
        l.Wins = static_cast<std::uint8_t>(wins);
        l.Losses = static_cast<std::uint8_t>(losses);
        l.Era = era;
        l.Innings = 220;
        l.Thirds = 1;
        l.Strikeouts = 200;
        l.Walks = 50;
        return p;
    }
    // Average is derived from hits over 550 at-bats: 180 hits gives .327 and 150 hits gives .273,
    // as the expected lines show.
    CPlayer& Batter(int team, int hits, int homeRuns, int rbi) {
        CPlayer& p = NewPlayer(team, false, POS_SHORTSTOP);
        BattingLine& l = p.SeasonBatting;
        l.PlateAppearances = 600;
        l.AtBats = 550;
        l.Hits = static_cast<std::uint16_t>(hits);
        l.HomeRuns = static_cast<std::uint8_t>(homeRuns);
        l.RunsBattedIn = static_cast<std::uint8_t>(rbi);
        l.Average = hits / 550.0;
        l.SluggingPct = .600;
        l.Ops = .950;
        return p;
    }
};

// Players are numbered in creation order, so the ace is First1 and the slugger is First4.
TEST_F(SeasonAwards, PitcherAndBatterOfTheYearFromOneListGoToNewsHistoryAndTeams) {
    CPlayer& ace = Starter(1, 20, 5, 2.5);
    ace.SeasonPitching.Shutouts = 3;
    // The season's award mark goes into the first history entry without a year: entry 1 for the
    // ace and entry 0 for the slugger.
    ace.PitchingHistory[0].Year = 2000;  // last season's entry is taken
    Starter(2, 12, 10, 4.1);
    Batter(1, 150, 20, 80);
    CPlayer& slugger = Batter(2, 180, 40, 120);

    AwardPlayersOfYear(g_League);

    const std::string lines = " \n"
                              "6 Alpha League Best Pitcher : \n"
                              "1    First1 Last1 (T1) !!\n"
                              "1    He had a record of 20-5 with an ERA of 2.50 and 3 shutouts.\n"
                              "1    In 30 games started, he pitched 220.1 innings, fanning 200 and walking 50 batters.\n"
                              "6 Alpha League Best Batter : \n"
                              "1    First4 Last4 (T2) !!\n"
                              "1    He batted .327 in 550 AB, with 40 homers and 120 RBI.\n"
                              "\n";
    // The league history holds exactly these lines, while the league news must only contain them
    // somewhere among other items.
    EXPECT_EQ(NewsFile("lhistory.txt"), lines);
    EXPECT_NE(NewsFile("lnews.txt").find(lines), std::string::npos);
    // Each winner's own team news file gets a naming line followed by the same season summary.
    EXPECT_NE(NewsFile("tnews1.txt").find("1    First1 Last1 was named Alpha League-Pitcher of the year !\n"
                                         "1    In 30 games started"),
              std::string::npos);
    EXPECT_NE(NewsFile("tnews2.txt").find("1    First4 Last4 was named Alpha League-Batter of the Year !!\n"
                                         "1    He batted .327 in 550 AB"),
              std::string::npos);

    // The counter, and the mark in the entry this season will take.
    EXPECT_EQ(ace.Awards[4], 1);
    // Entry 0 already holds last season, so it must stay unmarked.
    EXPECT_EQ(ace.PitchingHistory[0].PitcherOfTheYear, 0);
    EXPECT_EQ(ace.PitchingHistory[1].PitcherOfTheYear, 1);
    EXPECT_EQ(slugger.Awards[4], 1);
    EXPECT_EQ(slugger.BattingHistory[0].BatterOfTheYear, 1);
}

TEST_F(SeasonAwards, APitcherAboveEveryBatterStillLeavesTheBatterAwardToTheBestBatter) {
    Starter(1, 25, 2, 1.5);
    Starter(2, 24, 3, 1.6);
    Batter(1, 160, 10, 60);
    AwardPlayersOfYear(g_League);
    const std::string history = NewsFile("lhistory.txt");
    EXPECT_NE(history.find("Best Pitcher : \n1    First1 Last1 (T1) !!"), std::string::npos);
    EXPECT_NE(history.find("Best Batter : \n1    First3 Last3 (T1) !!"), std::string::npos);
}

// A qualified starter on his own is not enough: with no qualified batter, not even the pitcher
// award is written.
TEST_F(SeasonAwards, WithoutAQualifiedBatterNothingIsWritten) {
    Starter(1, 20, 5, 2.5);
    AwardPlayersOfYear(g_League);
    EXPECT_EQ(NewsFile("lhistory.txt"), "");
}

// The history is read after the first call to show it is empty. The second call's output is then
// the whole file.
TEST_F(SeasonAwards, RookieOfTheYearAndNoRookieItemWithoutACandidate) {
    Batter(1, 180, 40, 120);  // five seasons: no rookie
    AwardRookieOfYear(g_League);
    EXPECT_EQ(NewsFile("lhistory.txt"), "");

    CPlayer& rookie = Batter(2, 150, 25, 90);
    rookie.YearsOfService = 0;
    AwardRookieOfYear(g_League);
    EXPECT_EQ(NewsFile("lhistory.txt"), " \n"
                                        "6 Alpha League Top Rookie : \n"
                                        "1    First2 Last2 (T2) !!\n"
                                        "1    He batted .273 in 550 AB, with 25 homers and 90 RBI.\n"
                                        "\n");
    EXPECT_NE(NewsFile("tnews2.txt").find("1    First2 Last2 was named Alpha League Top Rookie !\n"), std::string::npos);
    // The rookie award leaves counter 4 alone; only player-of-the-year awards raise it.
    EXPECT_EQ(rookie.Awards[4], 0);
}

} // namespace
