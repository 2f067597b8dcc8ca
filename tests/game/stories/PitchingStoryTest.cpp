// The pitching story written at the end of a game: when it is written, its
// headline, dateline, lead rules, no-hit bids, no-hitters and perfect
// games, and the closing paragraphs.
#include <gtest/gtest.h>

#include "StoryFixture.h"

namespace {

class PitchingStory : public StoryFixture {
protected:
    // The story of the prepared game, its draws scripted from the start.
    std::string Story(std::initializer_list<std::pair<int, int>> draws) {
        ScriptRandomInts(draws);
        Game().RecordGameEnd();
        return StoryCount() == 1 ? Body(1) : std::string();
    }
};

// The fixture's game is a 1-hit, 3-0 shutout, and the pitcher had 2 shutouts before it, so the
// lead calls it his 3rd. After PrepareGame the same game with 3 hits writes no second story, so
// the count stays at 1.
TEST_F(PitchingStory, AOneHitShutoutWritesOneStoryAThreeHitShutoutNone) {
    // Headline 3, set B, shutout table B row 2.
    ScriptRandomInts({{9, 3}, {2, 2}, {5, 2}});
    Game().RecordGameEnd();
    ASSERT_EQ(StoryCount(), 1);
    const auto lines = StoryLines(1);
    // At least the headline, the blank line and one body line.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Pitcher Number1 fires 1-hitter against Mediancity");
    // The second line is a single blank, not an empty line.
    EXPECT_EQ(lines[1], " ");
    // rfind from position 0 can only match at the start, so this checks that the body begins with
    // the dateline and lead.
    EXPECT_EQ(Body(1).rfind("AVERAGETOWN - Pitcher Number1 had his best stuff going, and Mediancity hitters had "
                            "nothing to cheer about. Averagetown's right-hander pitched a 1-hitter, his 3rd shutout "
                            "of the season.",
                            0),
              0u)
        << Body(1);

    // PrepareGame rebuilds the game but leaves the story files and the count, so a new story would
    // appear as story 2.
    PrepareGame();
    Pitcher().GamePitchingLine.Hits = 3;
    Game().RecordGameEnd();
    EXPECT_EQ(StoryCount(), 1);
    EXPECT_TRUE(StoryLines(2).empty());
}

// Two hits still earn a story; headline 1 of 9 names the hit count.
TEST_F(PitchingStory, TwoHitsAndTheHeadlineOfTheSeasonShutout) {
    Pitcher().GamePitchingLine.Hits = 2;
    ScriptRandomInts({{9, 1}});
    Game().RecordGameEnd();
    ASSERT_EQ(StoryCount(), 1);
    EXPECT_EQ(StoryLines(1)[0], "Pitcher Number1 shuts out Mediancity on 2 hits");
}

// Each case sets the starts, age, rating, shutouts, wins and the losers' average, then checks only
// how the body opens. Within a set, each case is built to fail the rules that come before the one
// it expects.
TEST_F(PitchingStory, TheLeadFollowsTheFirstRuleThatHolds) {
    struct SCase {
        const char* Name;
        int CareerStarts, Age, Rating, CareerShutouts, Wins;
        double LosersAverage;
        int Set, Row;  // the set drawn and, for a table, the row drawn
        const char* Lead;
    };
    // Pairs pin the boundaries: in set 1, age 37 and rating 4 pass while 36 and 5 fall through to
    // a table row; in set 2, age 22 and rating 2 pass while 23 and 3 fall through. Losers'
    // averages of .25 and .30 share one text, while .2499 and .3001 each get their own.
    const SCase cases[] = {
        {"first start A", 1, 40, 1, 1, 1, 0.27, 1, 0, "Pitcher Number1 made some history on Friday by pitching"},
        {"first start B", 1, 20, 9, 1, 3, 0.27, 2, 0, "Pitcher Number1 made some history on Friday by pitching"},
        {"age 37", 10, 37, 1, 3, 5, 0.27, 1, 0, "Age doesn't matter. At least Averagetown's right-hander"},
        {"age 36", 10, 36, 6, 3, 5, 0.27, 1, 3, "Good things can happen when you throw strikes."},
        {"rating 4", 10, 30, 4, 3, 5, 0.27, 1, 0, "Pitcher Number1 had an unexpectedly great performance"},
        {"rating 5", 10, 30, 5, 3, 5, 0.27, 1, 3, "Good things can happen when you throw strikes."},
        {"first shutout A", 10, 30, 6, 1, 5, 0.27, 1, 0, "It was a great day for Averagetown's right-hander"},
        {"ace A", 10, 30, 8, 3, 2, 0.27, 1, 2, "Averagetown's right-hander Pitcher Number1 is a great pitcher."},
        {"one win", 10, 30, 8, 3, 1, 0.27, 1, 3, "Good things can happen when you throw strikes."},
        {"age 22", 10, 22, 1, 3, 5, 0.27, 2, 0, "Averagetown's right-hander Pitcher Number1 didn't look"},
        {"age 23", 10, 23, 6, 3, 5, 0.27, 2, 3, "All you need to win is a dominating pitching performance."},
        {"rating 2", 10, 30, 2, 3, 5, 0.27, 2, 0, "Pitcher Number1, usually uneffective, had a great"},
        {"rating 3", 10, 30, 3, 3, 5, 0.27, 2, 3, "All you need to win is a dominating pitching performance."},
        {"age 40 rating 2 B", 10, 40, 2, 3, 5, 0.27, 2, 0, "Pitcher Number1, usually uneffective"},
        {"first shutout B", 10, 30, 6, 1, 5, 0.27, 2, 0, "Averagetown's right-hander Pitcher Number1 will never"},
        {"ace B", 10, 30, 10, 3, 2, 0.27, 2, 3, "Averagetown's right-hander Pitcher Number1 is clearly one"},
        {"losers .250", 10, 30, 6, 3, 5, 0.25, 1, 4, "Mediancity's hitters looked uncomfortable"},
        {"losers .300", 10, 30, 6, 3, 5, 0.3, 2, 4, "Mediancity's hitters looked uncomfortable"},
        {"losers .2499", 10, 30, 6, 3, 5, 0.2499, 1, 4, "Mediancity's offense is struggling"},
        {"losers .3001", 10, 30, 6, 3, 5, 0.3001, 1, 4, "Mediancity's offense is good, but"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.Name);
        PrepareGame();
        CPlayer& p = Pitcher();
        p.SeasonPitching.GamesStarted = static_cast<std::uint8_t>(c.CareerStarts);
        p.Age = static_cast<std::int16_t>(c.Age);
        p.EraRating = static_cast<std::uint8_t>(c.Rating);
        p.SeasonPitching.Shutouts = static_cast<std::uint8_t>(c.CareerShutouts - 1);  // this game adds one
        // As with shutouts, the case's win count includes this game's win, so one less is stored.
        p.SeasonPitching.Wins = static_cast<std::uint8_t>(c.Wins - 1);
        // The away team loses this game, so its average is the losers' average that the lead
        // compares.
        Game().AwayTeam()->TeamAverage = c.LosersAverage;
        // A case with Row 0 draws from no table; the ace leads use a 3-row table and the others a
        // 5-row one. For example, "ace A" scripts {3, 2} and "age 36" scripts {5, 3}.
        const int tableRows = c.Row == 0 ? 0 : (std::string(c.Name).rfind("ace", 0) == 0 ? 3 : 5);
        if (tableRows)
            ScriptRandomInts({{9, 1}, {2, c.Set}, {tableRows, c.Row}});
        else
            ScriptRandomInts({{9, 1}, {2, c.Set}});
        Game().RecordGameEnd();
        ASSERT_EQ(StoryCount(), 1);
        const std::string body = Body(1);
        // find returning 0 means the body starts with the dateline followed by the lead.
        EXPECT_EQ(body.find(std::string("AVERAGETOWN - ") + c.Lead), 0u) << body;
        // Clean up for the next case.
        WriteStoryCount(0);
    }
}

// Each first-reached record holds the batter, the inning, how he reached and the outs, as the
// expected sentences show: {40, 8, 2, 2} is a double with two outs in the 8th. A bid counts only
// from the 5th inning, and only when the first runner reached on a hit.
TEST_F(PitchingStory, ABrokenUpNoHitBidOnlyFromTheFifthInning) {
    struct SCase {
        SFirstReached First;
        const char* Sentence;  // null: none
    };
    const SCase cases[] = {
        {{40, 5, 1, 1}, "Batter Number40 spoiled the bid for a no-hitter when he singled with one out in the 5th inning."},
        {{40, 8, 2, 2}, "Batter Number40 spoiled the bid for a no-hitter when he doubled with two outs in the 8th inning."},
        {{40, 4, 1, 1}, nullptr},
        {{40, 2, 5, 0}, nullptr},  // a walk first, whenever the hit came
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.First.Inning);
        PrepareGame();
        // The away side's first runner is the one who broke up the home pitcher's bid.
        Game().FirstReached[SIDE_AWAY] = c.First;
        // Headline 1, set A, rating 4 (one text), then the bid row 1.
        Pitcher().EraRating = 4;
        ScriptRandomInts({{9, 1}, {2, 1}, {3, 1}, {2, 2}, {3, 1}});
        Game().RecordGameEnd();
        const std::string body = Body(1);
        // Without an expected sentence, the check is only that no bid phrase appears anywhere.
        if (c.Sentence)
            EXPECT_NE(body.find(c.Sentence), std::string::npos) << body;
        else
            EXPECT_EQ(body.find("bid for a no-hitter"), std::string::npos) << body;
        WriteStoryCount(0);
    }
}

// The test clears every way the away side could reach base: no hits, no walks, 27 batters for 27
// outs and an empty first-reached record.
TEST_F(PitchingStory, APerfectGameHasItsHeadlineAndTheCrowdSentence) {
    SplitPitchingLine& g = Pitcher().GamePitchingLine;
    g.Hits = 0;
    g.Walks = 0;
    g.BattersFaced = 27;
    Game().AwayHits = 0;
    Game().FirstReached[SIDE_AWAY] = {};
    // Headline 1, first start (one text).
    Pitcher().SeasonPitching.GamesStarted = 1;
    // This headline draw has 5 choices, not the 9 used for the ordinary shutout headlines.
    ScriptRandomInts({{5, 1}});
    Game().RecordGameEnd();
    ASSERT_EQ(StoryCount(), 1);
    EXPECT_EQ(StoryLines(1)[0], "Pitcher Number1 throws PERFECT GAME against Mediancity");
    const std::string body = Body(1);
    // The crowd figure in the closing sentence is the fixture's attendance of 30000.
    EXPECT_EQ(body.find("AVERAGETOWN - Pitcher Number1 made some history on Friday by pitching a perfect game in his "
                        "first big-league start. Averagetown's right-hander baffled Mediancity all day witch his "
                        "great stuff. What a way to begin a career! The crowd of 30000 gave him a standing ovation "
                        "when teammates carried him off the field on their shoulders."),
              0u)
        << body;
}

// One home error puts a runner on without a hit or walk; the game is still a no-hitter (headline 3
// of 5), but the body has neither a spoiled sentence nor the perfect-game crowd sentence.
TEST_F(PitchingStory, ANoHitterSpoiledOnlyByAnErrorHasNoSpoiledSentence) {
    SplitPitchingLine& g = Pitcher().GamePitchingLine;
    g.Hits = 0;
    g.Walks = 0;
    g.BattersFaced = 27;
    Game().HomeErrors = 1;
    Game().FirstReached[SIDE_AWAY] = {};
    ScriptRandomInts({{5, 3}});
    Game().RecordGameEnd();
    ASSERT_EQ(StoryCount(), 1);
    EXPECT_EQ(StoryLines(1)[0], "Pitcher Number1 fires NO-NO against Mediancity");
    EXPECT_EQ(Body(1).find("spoiled"), std::string::npos);
    EXPECT_EQ(Body(1).find("crowd"), std::string::npos);
}

// With no hits and the fixture's 2 walks, this is a no-hitter but not a perfect game. A walk or
// hit-by-pitch as the first runner from the 5th inning on writes the spoiled-perfect-game
// sentence, while one in the 4th writes none.
TEST_F(PitchingStory, ANoHitterWithAWalkInTheFifthIsSpoiledForAPerfectGame) {
    struct SCase {
        SFirstReached First;
        const char* Sentence;
    };
    const SCase cases[] = {
        {{40, 5, 5, 1}, "Batter Number40 spoiled the bid for a perfect game when he walked with 1 away in the 5th inning."},
        {{40, 7, 6, 0},
         "Batter Number40 spoiled the bid for a perfect game when he was hit by a pitch with no outs in the 7th inning."},
        {{40, 4, 5, 1}, nullptr},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.First.Inning);
        PrepareGame();
        SplitPitchingLine& g = Pitcher().GamePitchingLine;
        g.Hits = 0;
        // Walks stay at the fixture's 2, and 29 batters faced covers 27 outs plus those two
        // runners.
        g.BattersFaced = 29;
        Game().FirstReached[SIDE_AWAY] = c.First;
        Pitcher().EraRating = 4;  // the surprise lead, one text
        // Headline 2 of the 5 no-hit headlines.
        ScriptRandomInts({{5, 2}});
        Game().RecordGameEnd();
        ASSERT_EQ(StoryCount(), 1);
        EXPECT_EQ(StoryLines(1)[0], "Pitcher Number1 dominates Mediancity, throws NO-HITTER");
        const std::string body = Body(1);
        // The fixture's 2 shutouts plus this game make the 3rd.
        EXPECT_NE(body.find("had a historical performance against Mediancity on Friday, pitching a no-hitter for his "
                            "3rd shutout of the season."),
                  std::string::npos)
            << body;
        if (c.Sentence)
            EXPECT_NE(body.find(c.Sentence), std::string::npos) << body;
        else
            EXPECT_EQ(body.find("spoiled"), std::string::npos) << body;
        WriteStoryCount(0);
    }
}

// In the postseason, 0 season starts plus 1 postseason start still make this his first start,
// while the headline counts 2 season shutouts plus this one.
TEST_F(PitchingStory, InThePostseasonTheCountsTakeInThePostseasonsGames) {
    g_League.InPostseason = 1;
    Pitcher().SeasonPitching.GamesStarted = 0;  // his first start comes in the postseason
    Pitcher().PostseasonPitching.GamesStarted = 1;
    // Headline 8 of 9 is the one that quotes the shutout count.
    ScriptRandomInts({{9, 8}, {2, 1}});
    Game().RecordGameEnd();
    // The flag is reset before the asserts, because a failing ASSERT returns early and would
    // otherwise leave the league in the postseason.
    g_League.InPostseason = 0;
    ASSERT_EQ(StoryCount(), 1);
    EXPECT_EQ(StoryLines(1)[0], "Pitcher Number1 pitches his 3rd shutout of the season");
    EXPECT_NE(Body(1).find("made some history on Friday by pitching a shutout in his first big-league start"),
              std::string::npos)
        << Body(1);
}

TEST_F(PitchingStory, ALostNoHitterGetsNoStory) {
    // The away starter walks in the winning run without a hit; the home
    // side's pitcher is the winner but used two pitchers.
    CGame& game = Game();
    // The home side scores none and the away side one, so Number1 loses even though he allowed no
    // hits.
    game.HomeRuns = 0;
    game.AwayRuns = 1;
    CPlayer& loser = Pitcher();
    loser.GamePitchingLine.Hits = 0;
    loser.GamePitchingLine.Runs = 1;
    game.WinningPitcher = &Player(26);
    game.LosingPitcher = &loser;
    Player(26).GamePitchingLine.Hits = 6;
    Player(26).GamePitchingLine.Innings = 5;
    Game().RecordGameEnd();
    EXPECT_EQ(StoryCount(), 0);
}

}  // namespace
