// The stories of a big hitting game and of a cycle: written from the
// post-game checks, the leads by rating, the closing sentence, the league's
// cycle count and the previous cycle.
#include <gtest/gtest.h>

#include "StoryFixture.h"
#include "game/stories/HittingStory.h"
#include "records/SpecialEvents.h"

namespace {

// Drives WriteHittingStory directly, or through the post-game CheckCareerMilestones, for Batter
// Number13 in a 3-0 home win over Mediancity.
class HittingStory : public StoryFixture {
protected:
    static CPlayer& Batter() { return Player(13); }
    // Hits of Batter Number13 (the designated hitter) in at-bats 1, 2, ...:
    // kinds 1 single .. 4 home run, no runs scoring.
    void Hits(std::initializer_list<int> kinds) {
        // BattingRates.Average is the rating the leads go by: at 0.28 the cycle lead calls him a
        // pretty good hitter, and tests raise it to 0.34 or 0.35.
        CPlayer& b = Batter();
        b.GamePosition = 10;
        b.BattingRates.Average = 0.28;
        SplitBattingLine& g = b.GameBattingLine;
        g = {};
        SAtBatLog& log = Game().AtBatLogs[13];
        log = {};
        int atBat = 0;
        for (int kind : kinds) {
            SAtBatLogEntry& e = log[static_cast<std::size_t>(++atBat)];
            e.HitKind = kind;
            e.Inning = atBat;
            e.PitcherId = 26;
            e.HomeRunZone = 4;
            e.HomeRunDistance = 400;
            e.RunnersScored = kind == PA_HOME_RUN ? 1 : 0;
            ++g.Hits;
            if (kind == PA_DOUBLE) ++g.Doubles;
            if (kind == PA_TRIPLE) ++g.Triples;
            if (kind == PA_HOME_RUN) ++g.HomeRuns;
        }
        // There is one at-bat more than hits, so six hits read as 6 hits in 7 AB. The 10-5 record
        // shows up in one closing wording.
        g.AtBats = static_cast<std::uint16_t>(atBat + 1);
        Game().HomeTeam()->Wins = 10;
        Game().HomeTeam()->Losses = 5;
    }
    // Kind 2 is the six-hit story and kind 3 the cycle story. Each call must leave exactly one
    // story, and its first body line is returned.
    std::string Story(int kind, std::initializer_list<std::pair<int, int>> draws) {
        ScriptRandomInts(draws);
        WriteHittingStory(kind, Game(), Batter());
        EXPECT_EQ(StoryCount(), 1);
        return Body(1, 1);
    }
    // Any of the three closing wordings counts, so the check does not depend on which one is
    // picked.
    static bool HasClosing(const std::string& body) {
        for (const char* closing : {"The final score of the game was 3-0.", "Averagetown scored 3 runs on 8 hits.",
                                    "Averagetown improved it's record to 10-5, scoring 3 runs on 8 hits."})
            if (body.find(closing) != std::string::npos) return true;
        return false;
    }
};

TEST_F(HittingStory, SixHitsInAWinWriteOneStoryWithoutABlankLine) {
    Hits({1, 1, 2, 1, 1, 1});
    Game().CheckCareerMilestones();
    ASSERT_EQ(StoryCount(), 1);
    const auto lines = StoryLines(1);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[1].rfind("AVERAGETOWN - ", 0), 0u);
    PrepareGame();
    Hits({1, 1, 2, 1, 1, 1});
    Game().AwayRuns = 5;
    Game().CheckCareerMilestones();
    EXPECT_EQ(StoryCount(), 1) << "none after a loss";
}

// Either count wording is accepted because the choice between them is not scripted. The milestone
// check also records the cycle and its player in g_SpecialEvents.
TEST_F(HittingStory, TheLeaguesFirstCycle) {
    Hits({1, 2, 3, 4});
    Game().CheckCareerMilestones();
    ASSERT_EQ(StoryCount(), 1);
    const std::string body = Body(1, 1);
    EXPECT_TRUE(body.find("the 1st player in league history") != std::string::npos ||
                body.find("1 players in league history have so far hit for the cycle") != std::string::npos)
        << body;
    EXPECT_EQ(body.find("was the last player to hit for the cycle"), std::string::npos);
    EXPECT_EQ(g_SpecialEvents->Cycles, 1);
    EXPECT_EQ(g_SpecialEvents->LastCyclePlayerId, 13);
}

// WriteHittingStory reads the cycle count rather than raising it. Preset to 1, as the milestone
// check would leave it, the story still calls him the 1st.
TEST_F(HittingStory, ACycleStoryInItsOrder) {
    Hits({1, 2, 3, 4});
    g_SpecialEvents->Cycles = 1;
    g_League.InPostseason = 1;  // no season sentence
    const std::string body = Story(3, {{8, 1}, {5, 5}, {5, 4}, {5, 4}, {7, 6}, {3, 2}});
    EXPECT_EQ(StoryLines(1)[0], "Batter Number13 hits for the cycle against Mediancity");
    EXPECT_EQ(body,
              "AVERAGETOWN - Batter Number13 is a pretty good hitter, but his 4 hit performance seemed to surprise "
              "even himself considering that the hits added up to the cycle, one of the most difficult things to "
              "accomplish in baseball. A single in the 1st off Pitcher Number26 accounted for his 1st hit. In the 2nd "
              "inning he belted a double off Pitcher Number26. In the 3rd inning he unloaded a triple off Pitcher "
              "Number26. In the 4th inning he unloaded a solo homerun off Pitcher Number26. That drive completed the "
              "cycle, causing a smile on his face! He's now "
              "the 1st player in league history to hit for the cycle! ");
    // Puts the flag back so no later test inherits the postseason.
    g_League.InPostseason = 0;
}

// In a loss the lead is the difficult-feat wording, with no winning score. With two cycles on
// record, the story ends on the count and on the previous cycle's player and date.
TEST_F(HittingStory, ThePreviousCycleAndALossWithoutTheWinningLead) {
    Hits({1, 2, 3, 4});
    Game().AwayRuns = 5;
    g_SpecialEvents->Cycles = 2;
    g_SpecialEvents->LastCyclePlayerId = 40;
    g_SpecialEvents->LastCycleMonth = 6;
    g_SpecialEvents->LastCycleDay = 15;
    g_SpecialEvents->LastCycleYear = 2001;
    g_League.InPostseason = 1;
    const std::string body = Story(3, {{8, 3}, {5, 1}, {5, 4}, {5, 4}, {7, 6}, {3, 3}, {2, 2}});
    EXPECT_EQ(body.rfind("AVERAGETOWN - Averagetown's designated hitter Batter Number13 accomplished a difficult feat "
                         "in a game against Mediancity, hitting for the cycle",
                         0),
              0u)
        << body;
    const std::string ending =
        "2 players in league history have so far hit for the cycle, including Batter. On 6/15/2001, Batter Number40 "
        "was the last player to hit for the cycle. ";
    ASSERT_GT(body.size(), ending.size());
    EXPECT_EQ(body.substr(body.size() - ending.size()), ending);
    g_League.InPostseason = 0;
}

// At 0.35 a pure hitter gets the tremendous-ability lead, with a closing only outside the
// postseason. At 0.34 the win lead is used and no closing follows.
TEST_F(HittingStory, APureHitterGetsTheLastFourLeadsAndAClosingOutsideThePostseason) {
    struct SCase {
        double Rating;
        bool Postseason;
        const char* Lead;
        bool Closing;
    };
    const SCase cases[] = {
        {0.35, false, "Averagetown's designated hitter Batter Number13 once again displayed his tremendous ability",
         true},
        {0.35, true, "Averagetown's designated hitter Batter Number13 once again displayed his tremendous ability",
         false},
        {0.34, false, "Batter Number13 led Averagetown to a 3-0 win over Mediancity by squeezing six hits", false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.Lead);
        PrepareGame();
        Hits({1, 1, 2, 1, 1, 1});
        Batter().BattingRates.Average = c.Rating;
        g_League.InPostseason = c.Postseason ? 1 : 0;
        const std::string body = Story(2, {{15, 1}, {10, 1}, {4, 1}});
        EXPECT_EQ(body.find(std::string("AVERAGETOWN - ") + c.Lead), 0u) << body;
        EXPECT_EQ(HasClosing(body), c.Closing) << body;
        g_League.InPostseason = 0;
        // Zeroes the story count so the next case's Story again finds exactly one story.
        WriteStoryCount(0);
    }
}

}  // namespace
