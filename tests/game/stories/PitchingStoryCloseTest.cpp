// The closing paragraphs of the pitching story: the quote, the strikeout
// sentence classes, the batting star and the closing sentence.
#include <gtest/gtest.h>

#include "StoryFixture.h"

namespace {

// The prepared game writes one pitching story when RecordGameEnd is called. These tests check the
// part of that story after the lead.
class PitchingStoryClose : public StoryFixture {
protected:
    // These are the settings for one story. F picks the wording of the strikeout sentence, Star
    // the star sentence and Closing the closing sentence. EarlyQuote decides whether the quote
    // comes before the strikeout sentence.
    struct SClose {
        int Strikeouts = 6, Walks = 2;
        bool EarlyQuote = true;
        int F = 1, Star = 4, Closing = 1;
    };
    // The story of the prepared game with the surprise lead (one text) and
    // the star Batter Number13 going 3 for 5 with 2 homers, 3 runs, 4 RBI.
    std::string Story(const SClose& c) {
        CPlayer& p = Pitcher();
        p.EraRating = 4;
        p.GamePitchingLine.Strikeouts = static_cast<std::uint16_t>(c.Strikeouts);
        p.GamePitchingLine.Walks = static_cast<std::uint8_t>(c.Walks);
        CPlayer& star = Player(13);
        star.SelectionScore = 9;
        star.GamePosition = 10;
        SplitBattingLine& g = star.GameBattingLine;
        g.AtBats = 5;
        g.Hits = 3;
        g.HomeRuns = 2;
        g.Runs = 3;
        g.RunsBattedIn = 4;
        // Scripted draws are used in order. The quote's draw must therefore come before or after
        // the strikeout draw, following the coin that places the quote.
        std::vector<std::pair<int, int>> draws = {{9, 1}, {2, 1}, {2, c.EarlyQuote ? 1 : 2}};
        if (c.EarlyQuote) draws.push_back({20, 1});
        draws.push_back({3, c.F});
        if (!c.EarlyQuote) draws.push_back({20, 1});
        // After the star row come three more draws that these tests do not vary, and the closing
        // row is drawn last.
        for (std::pair<int, int> d : {std::pair{4, c.Star}, {6, 1}, {3, 1}, {3, 1}, {3, 1}, {3, c.Closing}})
            draws.push_back(d);
        ScriptRandomInts(draws);
        Game().RecordGameEnd();
        EXPECT_EQ(StoryCount(), 1);
        return Body(1);
    }
    static constexpr const char* kLead =
        "AVERAGETOWN - Pitcher Number1 had an unexpectedly great performance against Mediancity on Friday, pitching "
        "a 1-hitter for his 3rd shutout of the season. ";
    static constexpr const char* kQuote = "'Today I just felt fine. I had a good feeling while warming up.' ";
    static constexpr const char* kStar =
        "The hitting star for Averagetown was designated hitter Batter Number13, he went 3 for 5, going deep twice, "
        "scoring three times and driving in 4 runs. ";
};

// F=2 adds the pitch count with strikes, and the default closing row gives the final score.
TEST_F(PitchingStoryClose, TheWholeRemainderInItsOrder) {
    SClose c;
    c.F = 2;
    EXPECT_EQ(Story(c), std::string(kLead) + kQuote +
                            "Number1 (5-3) struck out 6 and walked 2, throwing 70 of 112 pitches for strikes. " +
                            kStar + "The final score of the game was 3-0. ");
}

// With the quote placed late, F=1 gives the plain "fanned" sentence with the total pitches only.
TEST_F(PitchingStoryClose, TheQuoteComesAfterTheStrikeoutsWithoutTheEarlyCoin) {
    SClose c;
    c.EarlyQuote = false;
    EXPECT_EQ(Story(c), std::string(kLead) + "Number1 (5-3) fanned 6 and walked 2, throwing 112 pitches. " + kQuote +
                            kStar + "The final score of the game was 3-0. ");
}

// 10 to 12 strikeouts read "overpowering" for both F=1 and F=3. 13 to 15 read "astounding", and 16
// reads "unbelievable". With no walks, F=3 praises control. Five walks use the "issued" form,
// while six use the "did not have perfect control" form. Zero with F=2 falls back to the plain
// sentence with "none".
TEST_F(PitchingStoryClose, StrikeoutSentenceClasses) {
    struct SCase {
        int K, BB, F;
        const char* Sentence;
    };
    const SCase cases[] = {
        {9, 2, 1, "Number1 (5-3) fanned 9 and walked 2, throwing 112 pitches."},
        {10, 2, 1, "Number1 (5-3) was overpowering, fanning 10 while walking 2, throwing 112 pitches."},
        {12, 2, 3, "Number1 (5-3) was overpowering, fanning 12 while walking 2, throwing 112 pitches."},
        {13, 2, 2, "Number1 (5-3) struck out an astounding 13 and walked 2, throwing 70 of 112 pitches for strikes."},
        {15, 0, 1, "Number1 (5-3) struck out an astounding 15 and walked none, throwing 70 of 112 pitches for strikes."},
        {16, 1, 3, "Number1 (5-3) was really unbelievable, striking out 16 and walking 1, throwing 70 of 112 pitches "
                   "for strikes."},
        {5, 0, 3, "Number1 (5-3) showed excellent control, walking nobody and fanning 5."},
        {0, 0, 3, "Number1 (5-3) showed excellent control, walking nobody and fanning none."},
        {4, 5, 3, "Number1 (5-3) struck out 4 and issued 5 BB, throwing 70 of 112 pitches for strikes."},
        {4, 6, 3, "Number1 (5-3) did not have perfect control, walking 6. He struck out 4."},
        {0, 0, 2, "Number1 (5-3) struck out none and walked none, throwing 70 of 112 pitches for strikes."},
    };
    for (const SCase& k : cases) {
        SCOPED_TRACE(k.Sentence);
        PrepareGame();
        SClose c;
        c.Strikeouts = k.K;
        c.Walks = k.BB;
        c.F = k.F;
        const std::string body = Story(c);
        // The strikeout sentence must sit between the quote and the star sentence.
        EXPECT_NE(body.find(std::string(kQuote) + k.Sentence + " The hitting star"), std::string::npos) << body;
        // The store is emptied so that each case's story is story 1 again.
        WriteStoryCount(0);
    }
}

TEST_F(PitchingStoryClose, StarSentences) {
    const char* kLine = "went 3 for 5, going deep twice, scoring three times and driving in 4 runs.";
    const std::string sentences[] = {
        std::string("Batter Number13 provided Averagetown with the offense Number1 needed as he ") + kLine,
        std::string("Batter Number13 helped Number1 at the plate, he ") + kLine,
        std::string("Averagetown's designated hitter Batter Number13 ") + kLine +
            " That was enough to support the brilliant performance of Number1.",
        std::string("The hitting star for Averagetown was designated hitter Batter Number13, he ") + kLine,
    };
    // Each star row from 1 to 4 must come right before the closing sentence.
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        PrepareGame();
        SClose c;
        c.Star = n;
        const std::string body = Story(c);
        EXPECT_NE(body.find(sentences[n - 1] + " The final score"), std::string::npos) << body;
        WriteStoryCount(0);
    }
}

// Rows 2 and 3 print "run" or "runs" to match the home runs scored. Row 3 shows the record after
// this win (11-5, from 10-5). In the postseason, row 3 writes nothing, so the body ends with the
// star sentence, but row 2 is still written.
TEST_F(PitchingStoryClose, ClosingSentences) {
    struct SCase {
        int Closing, WinningRuns;
        bool Postseason;
        const char* Ending;
    };
    const SCase cases[] = {
        {1, 3, false, "The final score of the game was 3-0. "},
        {2, 3, false, "Averagetown scored 3 runs on 8 hits. "},
        {2, 1, false, "Averagetown scored 1 run on 8 hits. "},
        {3, 3, false, "Averagetown improved it's record to 11-5, scoring 3 runs on 8 hits. "},
        {3, 1, false, "Averagetown improved it's record to 11-5, scoring 1 run on 8 hits. "},
        {3, 3, true, kStar},
        {2, 3, true, "Averagetown scored 3 runs on 8 hits. "},
    };
    for (const SCase& k : cases) {
        SCOPED_TRACE(k.Ending);
        PrepareGame();
        // HomeRuns is the home team's score, so 3 gives the 3-0 final and 1 gives the singular
        // "run".
        Game().HomeRuns = k.WinningRuns;
        Game().HomeTeam()->Wins = 10;
        Game().HomeTeam()->Losses = 5;
        g_League.InPostseason = k.Postseason ? 1 : 0;
        SClose c;
        c.Closing = k.Closing;
        const std::string body = Story(c);
        ASSERT_GE(body.size(), std::string(k.Ending).size());
        EXPECT_EQ(body.substr(body.size() - std::string(k.Ending).size()), k.Ending) << body;
        g_League.InPostseason = 0;
        WriteStoryCount(0);
    }
}

}  // namespace
