// The story of three or more home runs in a win: written from the post-game
// checks, its tables by age and rating, the last multi-homer game and the
// closing paragraph.
#include <gtest/gtest.h>

#include "StoryFixture.h"
#include "game/stories/PitchingStory.h"
#include "records/SpecialEvents.h"

namespace {

// Each test starts from the prepared game with Batter Number13's three-homer game already loaded.
// The home side wins 3-0, and the team's record is 10-5.
class MultiHomerStory : public StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        Homers();
    }
    // Batter Number13, the designated hitter, 30 years old and rated 5 for
    // home runs: three homers (a solo, a two-run, a solo) in 4 at-bats.
    void Homers() {
        CPlayer& b = Batter();
        b.Age = 30;
        b.GamePosition = 10;
        b.BattingRatings[3] = 5;
        SplitBattingLine& g = b.GameBattingLine;
        g.AtBats = 4;
        g.Hits = 3;
        g.HomeRuns = 3;
        g.Runs = 3;
        g.RunsBattedIn = 4;
        SAtBatLog& log = Game().AtBatLogs[13];
        // Log entries 1, 2 and 4 are the homers, in innings 2, 4 and 8. Entry 2 scores two
        // runners, which makes it the two-run homer.
        for (int i : {1, 2, 4}) {
            SAtBatLogEntry& e = log[static_cast<std::size_t>(i)];
            // Each entry is reset first so that nothing from the prepared game's log is left in
            // the homer rows.
            e = {};
            e.HitKind = PA_HOME_RUN;
            e.Inning = 2 * i;
            e.PitcherId = 26;
            e.HomeRunZone = 6;
            e.HomeRunDistance = 410;
            e.RunnersScored = i == 2 ? 2 : 1;
        }
        // The 10-5 record is the one the third closing sentence prints.
        Game().HomeTeam()->Wins = 10;
        Game().HomeTeam()->Losses = 5;
    }
    static CPlayer& Batter() { return Player(13); }
    std::string Story(std::initializer_list<std::pair<int, int>> draws) {
        ScriptRandomInts(draws);
        // The batter is passed as the story's subject for the multi-homer kind.
        WritePitchingStory(PITCHING_STORY_MULTI_HOMER, Game(), &Batter());
        EXPECT_EQ(StoryCount(), 1);
        return Body(1);
    }
    // True if the body holds any of the three closing sentences the story can end with.
    static bool HasClosing(const std::string& body) {
        for (const char* closing : {"The final score of the game was 3-0.", "Averagetown scored 3 runs on 8 hits.",
                                    "Averagetown improved it's record to 10-5, scoring 3 runs on 8 hits."})
            if (body.find(closing) != std::string::npos) return true;
        return false;
    }
};

// The first check, after a 3-0 win, writes one story. The second game gives the visitors 5 runs,
// so it is a loss: no second story is written, but MultiHomerGames still rises to 2 and the last
// player is still 13.
TEST_F(MultiHomerStory, AWinWritesOneStoryALossNoneButBothAreCounted) {
    Game().CheckCareerMilestones();
    ASSERT_EQ(StoryCount(), 1);
    const auto lines = StoryLines(1);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[1], " ");
    EXPECT_EQ(Body(1).rfind("AVERAGETOWN - ", 0), 0u);
    EXPECT_EQ(g_SpecialEvents->MultiHomerGames, 1);
    EXPECT_EQ(g_SpecialEvents->LastMultiHomerPlayerId, 13);

    PrepareGame();
    Homers();
    Game().AwayRuns = 5;
    Game().CheckCareerMilestones();
    EXPECT_EQ(StoryCount(), 1) << "no story after a loss";
    EXPECT_EQ(g_SpecialEvents->MultiHomerGames, 2);
    EXPECT_EQ(g_SpecialEvents->LastMultiHomerPlayerId, 13);
}

// At 36 the story opens from the veteran table. At 35, with the same first draw, it opens from the
// ordinary table.
TEST_F(MultiHomerStory, TheVeteranTableFromThirtySix) {
    Batter().Age = 36;
    EXPECT_EQ(Story({{15, 1}, {10, 7}}).rfind("AVERAGETOWN - Old men can't play baseball? Tell that to Batter Number13 "
                                              "who tonight defied logic, and slammed three jacks.",
                                              0),
              0u);
    PrepareGame();
    Homers();
    // The story store is emptied, so the next story is story 1 again.
    WriteStoryCount(0);
    Batter().Age = 35;
    EXPECT_EQ(Story({{15, 1}, {6, 6}}).rfind("AVERAGETOWN - Hitting homeruns is one of the most difficult things in "
                                             "sports. To hit three of them in one game is almost sensational. "
                                             "Averagetown's designated hitter Batter Number13 accomplished",
                                             0),
              0u);
}

// A home run rating of 9 reaches the slugger rows. At 8, the same row draw gives an ordinary
// sentence.
TEST_F(MultiHomerStory, SluggerRowsOnlyFromARatingOfNine) {
    Batter().BattingRatings[3] = 9;
    EXPECT_NE(Story({{15, 1}, {6, 2}, {3, 1}, {4, 3}}).find("Batter Number13 beat Mediancity, but he did it without mercy"),
              std::string::npos);
    PrepareGame();
    Homers();
    WriteStoryCount(0);
    Batter().BattingRatings[3] = 8;
    EXPECT_NE(Story({{15, 1}, {6, 2}}).find("Batter Number13 powered Averagetown to a 3-0 win over Mediancity. He did "
                                            "it in style by homering three times."),
              std::string::npos);
}

// A closing paragraph is written only for row 6 and up, and never in the postseason.
TEST_F(MultiHomerStory, AClosingParagraphOnlyAfterRowsAboveFiveOutsideThePostseason) {
    struct SCase {
        int Row;
        bool Postseason, Closing;
    };
    for (const SCase c : {SCase{5, false, false}, SCase{6, false, true}, SCase{6, true, false}}) {
        SCOPED_TRACE(c.Row);
        PrepareGame();
        Homers();
        WriteStoryCount(0);
        g_League.InPostseason = c.Postseason ? 1 : 0;
        EXPECT_EQ(HasClosing(Story({{15, 1}, {6, c.Row}})), c.Closing) << Body(1);
        // The global postseason flag is cleared so that the next case and later tests start in the
        // regular season.
        g_League.InPostseason = 0;
    }
}

TEST_F(MultiHomerStory, TheLastMultiHomerGameAndTheCountHeadline) {
    g_SpecialEvents->LastMultiHomerPlayerId = 40;
    g_SpecialEvents->LastMultiHomerMonth = 5;
    g_SpecialEvents->LastMultiHomerDay = 3;
    g_SpecialEvents->LastMultiHomerYear = 2001;
    g_League.InPostseason = 1;  // no batting summary and no closing: the draws stay few
    // The headline counts the homers ("3 HR"). The stored last multi-homer game, player 40 on
    // 5/3/2001, closes the body, with the date printed as month/day/year.
    const std::string body = Story({{15, 10}, {6, 1}, {7, 1}, {6, 1}, {5, 1}, {2, 1}, {2, 1}});
    EXPECT_EQ(StoryLines(1)[0], "Batter Number13 slams 3 HR");
    const std::string last = "Batter Number40 was the last player to hit 3 homeruns in a game, doing it 5/3/2001. ";
    ASSERT_GT(body.size(), last.size());
    EXPECT_EQ(body.substr(body.size() - last.size()), last);
    g_League.InPostseason = 0;
}

}  // namespace
