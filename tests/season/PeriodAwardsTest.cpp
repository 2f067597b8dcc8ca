/*
 * Tests the weekly and monthly award scores and the news the awards write. Each score function is
 * checked on a single player; it returns an empty optional for a non-candidate and a number
 * otherwise. The fixture then builds four teams in two leagues. It checks that AwardPlayerOfWeek
 * and AwardPlayersOfMonth name one winner per league, write the league and team news lines, and
 * count the award in the winner's Awards slots. A league or month without candidates must write
 * nothing.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "records/Player.h"
#include "records/Team.h"
#include "season/PeriodAwards.h"
#include "season/SmallLeague.h"

namespace {

// ---- Scores ----

SplitPitchingLine PitchingWeek(int wins, int earnedRuns, int shutouts, int starts) {
    // Builds a zeroed pitching split with only wins, earned runs, shutouts and starts set; the
    // small test values fit the uint8_t fields.
    SplitPitchingLine l{};
    l.Wins = static_cast<std::uint8_t>(wins);
    l.EarnedRuns = static_cast<std::uint8_t>(earnedRuns);
    l.Shutouts = static_cast<std::uint8_t>(shutouts);
    l.GamesStarted = static_cast<std::uint8_t>(starts);
    return l;
}

// Sets plate appearances equal to at-bats; the month tests raise them afterwards to cross the 65
// threshold.
SplitBattingLine BattingWeek(int atBats, int hits, int homeRuns, int rbi, double avg, double slg) {
    SplitBattingLine l{};
    l.AtBats = static_cast<std::uint16_t>(atBats);
    l.PlateAppearances = static_cast<std::uint16_t>(atBats);
    l.Hits = static_cast<std::uint16_t>(hits);
    l.HomeRuns = static_cast<std::uint8_t>(homeRuns);
    l.RunsBattedIn = static_cast<std::uint8_t>(rbi);
    l.Average = avg;
    l.SluggingPct = slg;
    return l;
}

// Two starts, 2 wins, 3 earned runs and a shutout score 56, and a winless two-start week with 9
// earned runs still scores -9. A reliever without starts is no candidate. A batter needs more than
// 15 at-bats, so 16 at-bats with 2 homers and 5 RBI scores 23 × 1.5 × 1.3 = 44.85. A pitcher with
// 16 at-bats is still scored on his pitching, 20.
TEST(PlayerOfWeekScore, CandidatesAndScores) {
    const struct {
        const char* name;
        bool pitcher;
        SplitPitchingLine pitching;
        SplitBattingLine batting;
        std::optional<double> score;
    } cases[] = {
        {"two-start winner with a shutout", true, PitchingWeek(2, 3, 1, 2), {}, 56},
        {"reliever with a win and no start", true, PitchingWeek(1, 0, 0, 0), {}, std::nullopt},
        {"one start is not enough", true, PitchingWeek(1, 0, 1, 1), {}, std::nullopt},
        {"a bad week still scores", true, PitchingWeek(0, 9, 0, 2), {}, -9},
        {"batter with exactly 15 at-bats", false, {}, BattingWeek(15, 9, 3, 8, 0.6, 1.2), std::nullopt},
        {"batter with 16 at-bats", false, {}, BattingWeek(16, 8, 2, 5, 0.5, 1.0), (16 + 2 + 5) * 1.5 * 1.3},
        {"pitcher batting 16 times is scored as a pitcher", true, PitchingWeek(1, 2, 0, 1),
         BattingWeek(16, 4, 0, 1, 0.25, 0.25), 20},
    };
    // ASSERT ends the test at the first case whose candidacy differs, so an empty score is never
    // dereferenced.
    for (const auto& c : cases) {
        CPlayer p;
        p.IsPitcher = c.pitcher;
        p.LastWeekPitching = c.pitching;
        p.LastWeekBatting = c.batting;
        const std::optional<double> score = PlayerOfWeekScore(p);
        ASSERT_EQ(score.has_value(), c.score.has_value()) << c.name;
        if (score) {
            EXPECT_DOUBLE_EQ(*score, *c.score) << c.name;
        }
    }
}

// Month 5 holds three starts with ERA 0, giving 20 × 3 + 40 × 40 = 1660. With two starts he is no
// candidate, and month 6 has no line. The batter needs 65 plate appearances: 64 fails, while 65
// scores 39 × 0.933 × 1.3 = 47.3031.
TEST(PlayersOfMonthScore, CandidatesAndScores) {
    CPlayer starter;
    starter.IsPitcher = 1;
    starter.MonthPitching[5] = PitchingWeek(3, 0, 0, 3);
    starter.MonthPitching[5].Era = 0;  // counts as 0.1
    EXPECT_DOUBLE_EQ(*PitcherOfMonthScore(starter, 5), 20 * 3 + 40 * 40);
    EXPECT_FALSE(BatterOfMonthScore(starter, 5));
    starter.MonthPitching[5].GamesStarted = 2;
    EXPECT_FALSE(PitcherOfMonthScore(starter, 5));
    EXPECT_FALSE(PitcherOfMonthScore(starter, 6));  // no such month line

    CPlayer batter;
    batter.MonthBatting[0] = BattingWeek(60, 20, 4, 15, 0.333, 0.6);
    batter.MonthBatting[0].PlateAppearances = 64;
    EXPECT_FALSE(BatterOfMonthScore(batter, 0));
    batter.MonthBatting[0].PlateAppearances = 65;
    EXPECT_DOUBLE_EQ(*BatterOfMonthScore(batter, 0), (20 + 4 + 15) * (0.333 + 0.6) * 1.3);
    EXPECT_FALSE(PitcherOfMonthScore(batter, 0));
}

// ---- Picks and news ----

class PeriodAwardsTest : public SmallLeague {
protected:
    void SetUp() override {
        SmallLeague::SetUp();
        MakeLeague(2, 1, 2);  // teams 1, 2 in the Alpha League; 3, 4 in the Beta League
    }
    // Every week pitcher has two starts, a 1.62 ERA and 17 strikeouts, so only wins, earned runs,
    // shutouts and innings tell them apart. Innings 16 with 2 thirds prints as 16.2.
    CPlayer& WeekPitcher(int team, int wins, int earnedRuns, int shutouts, int innings, int thirds) {
        CPlayer& p = NewPlayer(team, true, 0);
        p.LastWeekPitching = PitchingWeek(wins, earnedRuns, shutouts, 2);
        p.LastWeekPitching.Innings = static_cast<std::uint16_t>(innings);
        p.LastWeekPitching.Thirds = static_cast<std::uint8_t>(thirds);
        p.LastWeekPitching.Era = 1.62;
        p.LastWeekPitching.Strikeouts = 17;
        return p;
    }
    // Every week batter has 10 hits in 24 at-bats (.417) and slugs .750; only home runs and RBI
    // vary.
    CPlayer& WeekBatter(int team, int position, int homeRuns, int rbi) {
        CPlayer& p = NewPlayer(team, false, position);
        p.LastWeekBatting = BattingWeek(24, 10, homeRuns, rbi, 10.0 / 24, 0.75);
        return p;
    }
    // Matches a whole line only by requiring a newline on both sides, so the file's very first
    // line cannot match.
    static bool HasLine(const std::string& file, const std::string& line) {
        return file.find("\n" + line + "\n") != std::string::npos;
    }
};

// Team 2's ace wins the Alpha award over team 1's pitcher, and the lone shortstop wins for Beta.
// The ace is counted in Awards[2] and the batter in Awards[3]. Team 1, with no winner, gets an
// empty news file.
TEST_F(PeriodAwardsTest, PlayerOfTheWeekNamesOneWinnerPerLeagueWithHisLines) {
    CPlayer& ace = WeekPitcher(2, 2, 3, 1, 16, 2);  // 56
    WeekPitcher(1, 2, 4, 1, 18, 0);                  // 55
    CPlayer& slugger = WeekBatter(3, POS_SHORTSTOP, 0, 4);
    AwardPlayerOfWeek(g_League);

    const std::string news = NewsFile("lnews.txt");
    EXPECT_TRUE(HasLine(news, "6 Alpha League-Player of the Week : "));
    EXPECT_TRUE(HasLine(news, "1    P  First1 Last1 (T2) !!"));
    EXPECT_TRUE(HasLine(news, "1    He won 2 games, with one shutout, pitched 16.2 innings"));
    EXPECT_TRUE(HasLine(news, "1    with an ERA of 1.62, fanning 17."));
    EXPECT_TRUE(HasLine(news, "6 Beta League-Player of the Week : "));
    EXPECT_TRUE(HasLine(news, "1    SS First3 Last3 (T3) !!"));
    // No home run: two blanks after the comma.
    EXPECT_TRUE(HasLine(news, "1    He batted .417 in 24 AB,  with 4 RBI."));
    EXPECT_TRUE(HasLine(NewsFile("tnews2.txt"), "1    First1 Last1 was named Player of the Week !!"));
    EXPECT_TRUE(HasLine(NewsFile("tnews2.txt"), "1    He won 2 games, with one shutout, pitched 16.2 innings"));
    EXPECT_TRUE(HasLine(NewsFile("tnews3.txt"), "1    He batted .417 in 24 AB,  with 4 RBI."));
    EXPECT_EQ(NewsFile("tnews1.txt"), "");
    EXPECT_EQ(ace.Awards[2], 1);
    EXPECT_EQ(slugger.Awards[3], 1);
}

// Two Alpha batters have equal lines, and the one on team 1 is named and credited. With 2 homers
// his line reads "with 2 HR and 6 RBI", unlike the two-blank form when there are none.
TEST_F(PeriodAwardsTest, TiesGoToTheLowerTeamAndALeagueWithoutCandidatesGetsNoItems) {
    WeekBatter(2, POS_CATCHER, 2, 6);
    CPlayer& first = WeekBatter(1, POS_LEFT_FIELD, 2, 6);
    CPlayer& single = WeekPitcher(2, 1, 0, 0, 9, 0);
    single.LastWeekPitching.GamesStarted = 1;  // the Beta League has no player at all
    AwardPlayerOfWeek(g_League);
    const std::string news = NewsFile("lnews.txt");
    EXPECT_TRUE(HasLine(news, "1    LF First2 Last2 (T1) !!"));
    EXPECT_TRUE(HasLine(news, "1    He batted .417 in 24 AB, with 2 HR and 6 RBI."));
    EXPECT_EQ(first.Awards[3], 1);
    EXPECT_EQ(news.find("Beta League"), std::string::npos);
}

// November 1 names no one and writes nothing. October 1 names the September lines at month index 5
// and ignores the April line at index 0. The pitcher's SelectionScore comes to 1660 + 5 = 1665.
TEST_F(PeriodAwardsTest, OctoberFirstNamesTheSeptemberWinnersAndNovemberFirstNone) {
    CPlayer& pitcher = NewPlayer(1, true, 0);
    pitcher.MonthPitching[5] = PitchingWeek(3, 0, 1, 3);
    pitcher.MonthPitching[5].Era = 0;
    CPlayer& batter = NewPlayer(2, false, POS_FIRST_BASE);
    batter.MonthBatting[5] = BattingWeek(70, 28, 7, 21, 0.4, 0.8);
    batter.MonthBatting[5].PlateAppearances = 80;
    CPlayer& aprilBatter = NewPlayer(2, false, POS_CATCHER);
    aprilBatter.MonthBatting[0] = BattingWeek(90, 50, 9, 30, 0.555, 1.0);
    aprilBatter.MonthBatting[0].PlateAppearances = 100;

    SetDay(305, 1, 11, 4);
    AwardPlayersOfMonth(g_League);
    EXPECT_EQ(NewsFile("lnews.txt"), "");

    SetDay(274, 1, 10, 1);
    AwardPlayersOfMonth(g_League);
    const std::string news = NewsFile("lnews.txt");
    EXPECT_DOUBLE_EQ(pitcher.SelectionScore, 20 * 3 + 40 * 40 + 5);
    EXPECT_TRUE(HasLine(news, "6 Alpha League-Pitcher of the Month : "));
    EXPECT_TRUE(HasLine(news, "1    First1 Last1 (T1) !!"));
    EXPECT_TRUE(HasLine(news, "1    He had a record of 3-0 in 3 games started, with an ERA of 0.00 and 1 shutouts."));
    EXPECT_TRUE(HasLine(news, "6 Alpha League-Batter of the Month : "));
    EXPECT_TRUE(HasLine(news, "1    First2 Last2 (T2) !!"));
    EXPECT_TRUE(HasLine(news, "1    He batted .400 in 70 AB, with 7 homers and 21 RBI."));
    EXPECT_TRUE(HasLine(NewsFile("tnews1.txt"), "1    First1 Last1 was named Alpha League-Pitcher of the Month !"));
    EXPECT_TRUE(HasLine(NewsFile("tnews2.txt"), "1    First2 Last2 was named Alpha League-Batter of the Month !!"));
    EXPECT_EQ(pitcher.Awards[0], 1);
    EXPECT_EQ(batter.Awards[1], 1);
    EXPECT_EQ(aprilBatter.Awards[1], 0);
    // The Beta League has no candidates: no items of its own.
    EXPECT_EQ(news.find("Beta League"), std::string::npos);
}

// The only pitcher has two starts and is no candidate. Although month index 1 has a qualifying
// batter, neither award is written and Awards[1] stays 0.
TEST_F(PeriodAwardsTest, AMonthWithABatterButNoPitcherWritesNeitherAward) {
    CPlayer& batter = NewPlayer(2, false, POS_FIRST_BASE);
    batter.MonthBatting[1] = BattingWeek(70, 28, 7, 21, 0.4, 0.8);
    batter.MonthBatting[1].PlateAppearances = 80;
    CPlayer& twoStarts = NewPlayer(1, true, 0);
    twoStarts.MonthPitching[1] = PitchingWeek(2, 0, 0, 2);
    SetDay(182, 1, 7, 7);
    AwardPlayersOfMonth(g_League);
    EXPECT_EQ(NewsFile("lnews.txt"), "");
    EXPECT_EQ(batter.Awards[1], 0);
}

} // namespace
