// The stories of Player of the Week and Batter and Pitcher of the Month.
#include <gtest/gtest.h>

#include <string>

#include "AwardStoryFixture.h"
#include "game/stories/PeriodAwardStory.h"
#include "news/StoryStore.h"
#include "records/TextHelpers.h"
#include "records/TextJoin.h"

namespace {

// These are indexes into CPlayer::Awards. The tests set them so that the story prints the award's
// ordinal count.
constexpr int kAwardPitcherOfMonth = 0, kAwardBatterOfMonth = 1, kAwardWeekPitcher = 2;

// Stories are written for the league as a whole, with winners from sub-league 1 and sub-league 2.
// When there is one sub-league, only the first winner is used.
class PeriodAwardStory : public AwardStoryFixture {
protected:
    // Writes a story with the draws scripted.
    static void Write(int kind, CPlayer* p1, CPlayer* p2, std::initializer_list<std::pair<int, int>> draws) {
        ScriptRandomInts(draws);
        WritePeriodAwardStory(kind, p1, p2, 1, 2);
    }
};

// Each call appends a new story. Its entry has the league day 166, the story number, and no player
// or team. The second call's different draw picks another headline.
TEST_F(PeriodAwardStory, EachCallWithTwoWinnersMakesTheNextStoryWithItsEntry) {
    Write(kPeriodStoryPlayerOfWeek, &Batter1(), &Batter2(), {{5, 1}});
    ASSERT_EQ(StoryCount(), 1);
    EXPECT_EQ(Headline(1), "Player of the Week honors go to Number13 and Number38");
    CStoryEntry entry{};
    entry.Read(1);
    EXPECT_EQ(entry.Day, 166);
    EXPECT_EQ(entry.Number, 1);
    EXPECT_EQ(entry.PlayerId, 0);
    EXPECT_EQ(entry.TeamNumber, 0);
    Write(kPeriodStoryPlayerOfWeek, &Batter1(), &Batter2(), {{5, 2}});
    EXPECT_EQ(StoryCount(), 2);
    EXPECT_EQ(Headline(2), "Number13 (AVG) and Number38 (MED) win P.O.W. award");
}

// With two sub-leagues, a missing winner on either side means no story. Months 4 and 11 write no
// story for either month award, so the store stays empty.
TEST_F(PeriodAwardStory, NoStoryWithoutTheSecondWinnerOrForAMonthWithoutAward) {
    WritePeriodAwardStory(kPeriodStoryPlayerOfWeek, &Batter1(), nullptr, 1, 0);
    WritePeriodAwardStory(kPeriodStoryPlayerOfWeek, nullptr, &Batter2(), 0, 2);
    for (int month : {4, 11}) {
        g_League.Month = static_cast<std::int16_t>(month);
        WritePeriodAwardStory(kPeriodStoryBatterOfMonth, &Batter1(), &Batter2(), 1, 2);
        WritePeriodAwardStory(kPeriodStoryPitcherOfMonth, &Pitcher(), &Pitcher2(), 1, 2);
    }
    EXPECT_EQ(StoryCount(), 0);
    EXPECT_TRUE(StoryLines(1).empty());
}

// With one sub-league, only Batter1 is named and Batter2 is ignored. The week line is empty, so it
// prints .000 and no RBI.
TEST_F(PeriodAwardStory, OneSubLeagueNamesItsOneWinner) {
    g_League.SubLeagueCount = 1;
    Write(kPeriodStoryPlayerOfWeek, &Batter1(), &Batter2(), {{4, 4}, {7, 1}, {7, 5}, {2, 2}, {2, 2}});
    EXPECT_EQ(Headline(1), "Averagetown's Number13 wins Player of the Week award");
    EXPECT_EQ(Body(1, 1),
              "The Eastern League Player of the Week award goes to Batter Number13, Averagetown's starting catcher. "
              "Number13 helped his team with an average of .000 and no RBI in 0 at bats. ");
}

// An ERA of 1.2857 is rounded to two decimals (1.29), and 7 innings plus 1 third prints as 7.1.
// Two shutouts give the shutout sentence. The second pitcher, with no shutouts but one complete
// game, gets the complete-game sentence and an ERA of 0.00.
TEST_F(PeriodAwardStory, WeekPitchersWithInningsShutoutsAndTheSecondAsWell) {
    CPlayer& p1 = Pitcher();
    p1.Awards[kAwardWeekPitcher] = 11;
    SplitPitchingLine& w1 = p1.LastWeekPitching;
    w1.Era = 1.2857;
    w1.Wins = 2;
    w1.Strikeouts = 9;
    w1.Innings = 7;
    w1.Thirds = 1;
    w1.Shutouts = 2;
    w1.CompleteGames = 2;
    SplitPitchingLine& w2 = Pitcher2().LastWeekPitching;
    w2.Wins = 1;
    w2.Innings = 7;
    w2.Strikeouts = 4;
    w2.CompleteGames = 1;
    Write(kPeriodStoryPlayerOfWeek, &p1, &Pitcher2(),
          {{5, 3}, {6, 3}, {3, 1}, {2, 2}, {6, 5}, {3, 1}, {2, 2}});
    EXPECT_EQ(Headline(1), "Number1 and Number26 win Player of the Week award");
    EXPECT_EQ(Body(1, 1),
              "Pitcher Number1 of Averagetown wins his 11th Player of the Week award for dominating Eastern League's "
              "hitters the entire week. Pitcher went 2-0 with an ERA of 1.29, while fanning 9 in 7.1 innings of "
              "work. He pitched two shutouts! Mediancity's pitcher Pitcher Number26 had some reason to celebrate "
              "as well, as the league named him the Western League Player of the Week. Pitcher went 1-0 with an "
              "ERA of 0.00, while fanning 4 in 7 innings of work. A complete game added to his brilliant "
              "performance. ");
}

// Each case holds the week's RBI, the row drawn for the batting sentence, and the text that row
// must produce.
struct SRbiCase {
    int Rbi;
    int Row;
    const char* Sentence;
};
class PeriodAwardRbi : public PeriodAwardStory, public ::testing::WithParamInterface<SRbiCase> {};

// Rows 2, 4, 6 and 7 each word the same week line in their own way. In row 2, 0 RBI reads "no", 1
// reads "one", and larger counts are printed as numbers.
TEST_P(PeriodAwardRbi, RbiWordsOfTheBatterNumbers) {
    g_League.SubLeagueCount = 1;
    SplitBattingLine& w = Batter1().LastWeekBatting;
    w.AtBats = 20;
    w.Hits = 7;
    w.Average = 0.350;
    w.OnBasePct = 0.4;
    w.HomeRuns = 1;
    w.RunsBattedIn = static_cast<std::uint8_t>(GetParam().Rbi);
    Write(kPeriodStoryPlayerOfWeek, &Batter1(), nullptr, {{4, 1}, {7, 1}, {7, GetParam().Row}, {2, 2}, {2, 2}});
    EXPECT_NE(Body(1, 1).find(GetParam().Sentence), std::string::npos) << Body(1, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PeriodAwardRbi,
    ::testing::Values(SRbiCase{0, 2, "In 20 at bats he hit .350 with 1 HR and no RBI."},
                      SRbiCase{1, 2, "In 20 at bats he hit .350 with 1 HR and one RBI."},
                      SRbiCase{5, 2, "In 20 at bats he hit .350 with 1 HR and 5 RBI."},
                      SRbiCase{1, 4, "He had an on base percentage of .400 and hit .350, while driving in 1 runs."},
                      SRbiCase{5, 6, "Batter was on fire, hitting .350 with 1 HR and 5 RBI."},
                      SRbiCase{5, 7, "Batter pounded opposing pitchers, hitting .350 with 1 and 5 RBI while"}));

class PeriodAwardCount : public PeriodAwardStory, public ::testing::WithParamInterface<std::pair<int, const char*>> {};

// The award count gets an ordinal suffix. 11, 12 and 13 take "th", while 1, 2 and 21 take "st" or
// "nd".
TEST_P(PeriodAwardCount, TheAwardCountIsAnOrdinal) {
    g_League.SubLeagueCount = 1;
    g_League.Month = 5;  // the April award
    // The count stored in Awards is printed as is. Setting it to N makes the sentence read the Nth
    // time.
    Batter1().Awards[kAwardBatterOfMonth] = static_cast<std::uint16_t>(GetParam().first);
    Write(kPeriodStoryBatterOfMonth, &Batter1(), nullptr, {{4, 1}, {6, 2}, {7, 3}});
    EXPECT_EQ(Body(1, 1).rfind(JoinText("It's the ", GetParam().second,
                                        " time that the Eastern League Batter of the Month award goes to "
                                        "Averagetown's catcher Batter Number13."),
                               0),
              0u)
        << Body(1, 1);
}

INSTANTIATE_TEST_SUITE_P(Counts, PeriodAwardCount,
                         ::testing::Values(std::pair{1, "1st"}, std::pair{2, "2nd"}, std::pair{11, "11th"},
                                           std::pair{12, "12th"}, std::pair{13, "13th"}, std::pair{21, "21st"}));

// Each write is a new story, so the second body is read from story 2. The three-game homer streak
// adds its own sentence whichever streak sentence comes before it.
TEST_F(PeriodAwardStory, WeekBatterStreaksTakeOneKindAndTheHomeRunStreak) {
    g_League.SubLeagueCount = 1;
    CPlayer& b = Batter1();
    b.CurrentHittingStreak = 8;
    b.CurrentRbiStreak = 6;
    b.CurrentHomeRunStreak = 3;
    // First coin 0: the RBI streak although the hitting streak is long enough.
    Write(kPeriodStoryPlayerOfWeek, &b, nullptr, {{4, 1}, {7, 1}, {7, 5}, {2, 2}, {2, 2}});
    EXPECT_NE(Body(1, 1).find("in 0 at bats. Batter managed to drive in at least one run in every game he played "
                              "this week. He now has homered in 3 consecutive games as well! "),
              std::string::npos)
        << Body(1, 1);
    // First coin 1: the hitting streak alone.
    Write(kPeriodStoryPlayerOfWeek, &b, nullptr, {{4, 1}, {7, 1}, {7, 5}, {2, 1}, {2, 2}, {2, 2}});
    const std::string body = Body(2, 1);
    EXPECT_NE(body.find("He hit in every game this week and extended his hitting streak to 8 games. He now has"),
              std::string::npos)
        << body;
    // When the hitting streak is chosen, the RBI streak sentence is not written.
    EXPECT_EQ(body.find("drive in"), std::string::npos);
}

// MonthPitching is indexed from April. Index 0 is read for the award given in month 5 and index 1
// for month 6.
TEST_F(PeriodAwardStory, MonthPitcherShutoutsAndTheSummaryAfterApril) {
    g_League.SubLeagueCount = 1;
    CPlayer& p = Pitcher();
    p.Awards[kAwardPitcherOfMonth] = 1;
    p.SeasonPitching.Games = 12;
    p.SeasonPitching.GamesStarted = 12;
    p.SeasonPitching.Innings = 80;
    // Fills one month line the same way each time, changing only the shutout count. The reference
    // it returns is not used here.
    const auto monthLine = [&](int index, int shutouts) -> SplitPitchingLine& {
        SplitPitchingLine& l = p.MonthPitching[index];
        l.Wins = 4;
        l.Losses = 1;
        l.Era = 2.5;
        l.Innings = 40;
        l.Thirds = 2;
        l.Strikeouts = 30;
        l.GamesStarted = 5;
        l.Shutouts = static_cast<std::uint8_t>(shutouts);
        return l;
    };
    monthLine(0, 1);
    g_League.Month = 5;  // April's award: no season summary
    // 40 innings and 2 thirds print as 40.2, and an ERA of 2.5 prints as 2.50. One shutout gets
    // its own sentence.
    Write(kPeriodStoryPitcherOfMonth, &p, nullptr, {{5, 5}, {7, 1}, {6, 1}, {2, 1}});
    EXPECT_EQ(Headline(1), "Number1 pitched great, wins Pitcher of the Month award");
    EXPECT_EQ(Body(1, 1),
              "Winner of this months Eastern League Pitcher of the Month award is Averagetown's Pitcher Number1. He "
              "went 4-1 in April and finished the month with an ERA of 2.50. He struck out 30 in 40.2 innings. "
              "Pitcher also fired a shutout. ");
    monthLine(1, 4);
    g_League.Month = 6;  // May's: four shutouts get no sentence, the summary follows
    Write(kPeriodStoryPitcherOfMonth, &p, nullptr, {{5, 1}, {7, 3}, {6, 6}});
    const std::string body = Body(2, 1);
    const std::string numbers = "His record in May is 4-1. ";
    ASSERT_NE(body.find(numbers), std::string::npos) << body;
    EXPECT_EQ(body.find("shutout"), std::string::npos) << body;
    // Text follows the record sentence, so the season summary is written after the May numbers.
    EXPECT_GT(body.size(), body.find(numbers) + numbers.size()) << "the season summary follows";
}

// In April the body ends with the month line. For month 10 the same line is still there, but the
// season summary comes after it.
TEST_F(PeriodAwardStory, MonthBatterGetsTheSummaryExceptForApril) {
    g_League.SubLeagueCount = 1;
    CPlayer& b = Batter1();
    b.SeasonBatting.AtBats = 100;
    b.SeasonBatting.PlateAppearances = 110;
    b.SeasonBatting.Average = 0.3;
    const std::string april = "Number13 helped his team with an average of .000 and no RBI in 0 at bats. ";
    g_League.Month = 5;
    Write(kPeriodStoryBatterOfMonth, &b, nullptr, {{4, 1}, {6, 1}, {7, 5}});
    EXPECT_TRUE(Body(1, 1).ends_with(april)) << Body(1, 1);
    g_League.Month = 10;
    Write(kPeriodStoryBatterOfMonth, &b, nullptr, {{4, 1}, {6, 1}, {7, 5}});
    EXPECT_FALSE(Body(2, 1).ends_with(april)) << Body(2, 1);
    EXPECT_NE(Body(2, 1).find(april), std::string::npos);
}

}  // namespace
