// The stories of the batter, pitcher and rookie of the year.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "AwardStoryFixture.h"
#include "game/stories/SeasonAwardStory.h"

namespace {

// The index in Awards that the count sentence reads; the test writes each case's count there.
constexpr int kPlayerOfYearAward = 4;

// Gives players 13, 38, 1 and 26 age 27 and empty batting and pitching histories, names the three
// awards, and sets the year 2001 that the rookie story quotes.
class SeasonAwardStory : public AwardStoryFixture {
protected:
    void SetUp() override {
        AwardStoryFixture::SetUp();
        g_League.Year = 2001;
        // The names go into fixed-size fields; one test later fills a field whole with no
        // terminator.
        CopyToFixedBuffer("Silver Bat", g_League.BatterAwardName);
        CopyToFixedBuffer("Golden Arm", g_League.PitcherAwardName);
        CopyToFixedBuffer("Top Rookie", g_League.RookieAwardName);
        for (int id : {13, 38, 1, 26}) {
            CPlayer& p = Player(id);
            p.Age = 27;
            for (auto& s : p.BattingHistory) s = {};
            for (auto& s : p.PitchingHistory) s = {};
        }
    }
    static void Write(int kind, CPlayer* p1, CPlayer* p2, std::initializer_list<std::pair<int, int>> draws) {
        ScriptRandomInts(draws);
        // The last two arguments are the winners' sub-leagues; 1 and 2 show up in the bodies as
        // the Eastern and Western League.
        WriteSeasonAwardStory(kind, p1, p2, 1, 2);
    }
    // Seasons of batting history: played ones with games, one more without.
    static void History(CPlayer& p, int played) {
        for (int i = 0; i < played; ++i) {
            p.BattingHistory[i].Year = static_cast<std::uint16_t>(1998 + i);
            p.BattingHistory[i].Games = 100;
        }
        // The season after the played ones is written with no games, so History(b, 2) gives 1998
        // and 1999 with 100 games each and 2000 with none.
        p.BattingHistory[played].Year = static_cast<std::uint16_t>(1998 + played);  // no game that year
    }
    // Empty text when the story file is missing or has no lines.
    static std::string Headline(int n) { return StoryLines(n).empty() ? "" : StoryLines(n)[0]; }
};

struct SCountCase {
    int Kind;
    int Count;
    const char* Sentence;  // empty: none
};
class SeasonAwardCount : public SeasonAwardStory, public ::testing::WithParamInterface<SCountCase> {};

// The 5-year career in the sentence comes from YearsOfService, not from the two seasons of
// history.
TEST_P(SeasonAwardCount, TheCountSentenceNamesTheAwardsAndTheCareerBeforeThisSeason) {
    // With one sub-league only the first winner is written, so the body ends with that winner's
    // count sentence.
    g_League.SubLeagueCount = 1;
    CPlayer& b = Batter1();
    b.Awards[kPlayerOfYearAward] = static_cast<std::uint16_t>(GetParam().Count);
    // A generated veteran: five seasons of service, two of them in this league's history.
    b.YearsOfService = 5;
    History(b, 2);
    // Batter stories draw their text from 3 choices and the others from 5; the second draw is 2 of
    // 7.
    Write(GetParam().Kind, &b, nullptr, {{GetParam().Kind == kSeasonStoryBatter ? 3 : 5, 2}, {7, 2}});
    const std::string body = Body(1, 1);
    const std::string sentence = GetParam().Sentence;
    if (sentence.empty())
        EXPECT_EQ(body.find("wins the award"), std::string::npos) << body;
    else
        EXPECT_TRUE(body.ends_with(sentence + " ")) << body;
}

// A count of 1 writes no sentence, 11 and 21 check the ordinals "11th" and "21st", and the rookie
// story writes none even at 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, SeasonAwardCount,
    ::testing::Values(SCountCase{kSeasonStoryBatter, 1, ""},
                      SCountCase{kSeasonStoryBatter, 2, "Number13 wins the award for the 2nd time in his 5-year career."},
                      SCountCase{kSeasonStoryPitcher, 11, "Number13 wins the award for the 11th time in his 5-year career."},
                      SCountCase{kSeasonStoryPitcher, 21, "Number13 wins the award for the 21st time in his 5-year career."},
                      SCountCase{kSeasonStoryRookie, 5, ""}));

// A 50-character name that fills its field with no terminator is still quoted whole, in both the
// headline and the body.
TEST_F(SeasonAwardStory, TheAwardNamesAreQuotedAsTheLeagueGivesThem) {
    const std::string fifty = "A very long award name that fills its field whole!";
    ASSERT_EQ(fifty.size(), 50u);
    std::memcpy(g_League.BatterAwardName, fifty.data(), 50);  // no terminator left
    Write(kSeasonStoryBatter, &Batter1(), &Batter2(), {{4, 1}, {7, 2}, {7, 2}});
    EXPECT_EQ(Headline(1), fifty + " winners announced");
    EXPECT_EQ(Body(1, 1),
              "The " + fifty + " in the Eastern League was handed to Averagetown's catcher Batter Number13! The " +
                  fifty + " in the Western League was handed to Mediancity's catcher Batter Number38! ");
    // An empty pitcher award name leaves the headline ending in a blank.
    g_League.PitcherAwardName[0] = '\0';
    Write(kSeasonStoryPitcher, &Pitcher(), &Pitcher2(), {{5, 2}, {7, 5}, {7, 5}});
    EXPECT_EQ(Headline(2), "Number1 (AVG) and Number26 (MED) win ");
    EXPECT_EQ(Body(2, 1),
              "All the hard work finally paid off for Averagetown's Pitcher Number1. The right-hander was named the "
              "winner in the Eastern League today. All the hard work finally paid off for Mediancity's Pitcher "
              "Number26 as well. The right-hander was named the winner in the Western League today. ")
        << "the story kit takes the two blanks around the empty name as one";
}

TEST_F(SeasonAwardStory, RookiesShareThePitcherHeadlinesAndTheSecondWinnerIsAsWell) {
    Write(kSeasonStoryRookie, &Batter1(), &Batter2(), {{5, 5}, {7, 4}, {7, 5}});
    EXPECT_EQ(Headline(1), "Mediancity's Number38 named Top Rookie");
    EXPECT_EQ(Body(1, 1),
              "Getting an award is a nice way to start a career. Averagetown's Batter Number13 smiled as he was "
              "named the Eastern League Top Rookie winner. Mediancity's Batter Number38 as well was almost in tears "
              "when he heard the news. The 27 year old catcher was named the Top Rookie winner in the Western "
              "League today. What a way to begin a career! ");
    // With one sub-league and a null second winner, only the first winner is written.
    g_League.SubLeagueCount = 1;
    Write(kSeasonStoryRookie, &Batter1(), nullptr, {{5, 5}, {7, 6}});
    EXPECT_EQ(Headline(2), "Number13 pitched great, wins Top Rookie");
    EXPECT_EQ(Body(2, 1),
              "Batter Number13 will never forget his first full season. The Eastern League was convinced that "
              "Averagetown's catcher, 27 years old, should be the Top Rookie winner of 2001. ");
}

// Each call leaves one side without a winner, either a null player or sub-league 0, and neither
// call writes a story.
TEST_F(SeasonAwardStory, NoStoryWithoutEveryWinner) {
    WriteSeasonAwardStory(kSeasonStoryBatter, &Batter1(), nullptr, 1, 0);
    WriteSeasonAwardStory(kSeasonStoryRookie, nullptr, &Batter2(), 0, 2);
    EXPECT_EQ(StoryCount(), 0);
}

// Number1's count reads only the PitcherOfTheYear flags in his pitching history (entries 2 and 24,
// giving 2) and ignores his batting flag. Number13's count reads only his batting flags, giving 1.
TEST_F(SeasonAwardStory, AwardYearsCountOnlyTheHistoryOfTheRole) {
    CPlayer& p = Pitcher();
    EXPECT_EQ(CountSeasonAwardYears(p), 0);
    p.BattingHistory[0].BatterOfTheYear = 1;
    p.PitchingHistory[2].PitcherOfTheYear = 1;
    p.PitchingHistory[24].PitcherOfTheYear = 1;
    EXPECT_EQ(CountSeasonAwardYears(p), 2);
    CPlayer& b = Batter1();
    b.PitchingHistory[0].PitcherOfTheYear = 1;
    b.BattingHistory[3].BatterOfTheYear = 1;
    EXPECT_EQ(CountSeasonAwardYears(b), 1);
}

}  // namespace
