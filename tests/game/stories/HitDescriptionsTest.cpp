// A batter's game hit by hit: the home-run templates, triples, doubles,
// singles, the tie and winner remarks, the runs and season sentences, and a
// log naming no pitcher.
#include <gtest/gtest.h>

#include <set>

#include "../ScriptedDraws.h"
#include "../stats/StatsFixture.h"
#include "StoryBuffer.h"
#include "game/stories/HitDescriptions.h"

namespace {

// Describes the home batter's game from a local at-bat log filled through Hit. The postseason flag
// is reset in both SetUp and TearDown because several tests set it to keep the batting summary
// out.
class HitDescriptions : public StatsFixture {
protected:
    void SetUp() override {
        StatsFixture::SetUp();
        ClearStoryText();
        plat::ClearScriptedDraws();
        g_League.InPostseason = 0;
    }
    void TearDown() override {
        ClearStoryText();
        g_League.InPostseason = 0;
        StatsFixture::TearDown();
    }
    // At-bat i of the batter: a hit of kind off pitcher 26 in that inning.
    SAtBatLogEntry& Hit(int atBat, int kind, int inning, int runs = 0) {
        // Entries are indexed by at-bat number, starting at 1 here. Home runs land in zone 4,
        // which the texts call center field, at 400 plus the at-bat number feet, so at-bat 2 goes
        // 402 feet.
        SAtBatLogEntry& e = log_[static_cast<std::size_t>(atBat)];
        e.HitKind = kind;
        e.Inning = inning;
        e.PitcherId = 26;
        e.RunnersScored = runs;
        if (kind == PA_HOME_RUN) {
            e.HomeRunZone = 4;
            e.HomeRunDistance = 400 + atBat;
        }
        SplitBattingLine& g = Batter().GameBattingLine;
        // At-bats only grow to the highest at-bat seen. Each call also adds to the game line, so
        // tests that reuse the fixture reset GameBattingLine together with log_.
        g.AtBats = static_cast<std::uint16_t>(std::max<int>(g.AtBats, atBat));
        ++g.Hits;
        if (kind == PA_DOUBLE) ++g.Doubles;
        if (kind == PA_TRIPLE) ++g.Triples;
        if (kind == PA_HOME_RUN) ++g.HomeRuns;
        return e;
    }
    // Describe writes the whole description: hits, then the runs and season sentences.
    // DescribeHomeRuns writes only the home-run part. Both take the story text, so each call
    // returns only its own sentences.
    std::string Describe(std::initializer_list<std::pair<int, int>> draws) {
        ScriptRandomInts(draws);
        AppendHitDescriptions(Batter(), log_);
        return TakeStoryText();
    }
    std::string DescribeHomeRuns(std::initializer_list<std::pair<int, int>> draws) {
        ScriptRandomInts(draws);
        AppendHomeRunDescriptions(Batter(), log_);
        return TakeStoryText();
    }
    CPlayer& Batter() { return HomeBatter(); }
    SAtBatLog log_{};
};

// The home-run draws shrink from seven to six to five, one template fewer each time. Runners
// scored give solo for 1 and GRAND SLAM for 4; the two-run shot's template names no run count.
TEST_F(HitDescriptions, ThreeHomeRunsGetThreeDifferentTemplates) {
    Hit(1, PA_HOME_RUN, 2, 1);
    Hit(2, PA_HOME_RUN, 5, 2);
    Hit(4, PA_HOME_RUN, 9, 4);
    g_League.InPostseason = 1;  // no batting summary after them
    EXPECT_EQ(DescribeHomeRuns({{7, 1}, {6, 1}, {5, 1}}),
              "His 1st blast, a solo homerun off Pitcher Number26 in the 2nd inning, landed an estimated 401 feet "
              "from home plate. Number 2 in the 5th inning, a shot estimated 402 at feet, cleared the wall in center "
              "field. A pitch from Pitcher Number26 in the 9th inning left his bat for a GRAND SLAM, landing 404 feet "
              "from home plate in center field. ");
}

// No draws are scripted, so the templates come out at random. The test checks only the shape:
// eight sentences, and all seven marker phrases present.
TEST_F(HitDescriptions, SevenHomeRunsUseEachTemplateOnceAndAnEighthStartsTheDeckAnew) {
    for (int i = 1; i <= 8; ++i) Hit(i, PA_HOME_RUN, i, 1);
    g_League.InPostseason = 1;
    const std::string text = DescribeHomeRuns({});
    int sentences = 0;
    // Each search resumes one past the last match, so every ". " is counted once.
    for (std::size_t at = text.find(". "); at != std::string::npos; at = text.find(". ", at + 1)) ++sentences;
    EXPECT_EQ(sentences, 8) << text;
    // Templates 1, 4 and 7 read "His <n-th> blast", "... shot, off", "... shot, a": all seven tell apart.
    std::set<std::string> kinds;
    for (const char* mark : {" blast, a ", "a shot estimated", "left his bat for a", " shot, off ", "feet drive to",
                             "he unloaded a", " shot, a "})
        if (text.find(mark) != std::string::npos) kinds.insert(mark);
    EXPECT_EQ(kinds.size(), 7u) << text;
}

// Runs and RBI are zeroed to keep the runs sentence out. Runners scored turn the hits into a RBI
// double, a three-run double and a two-run triple.
TEST_F(HitDescriptions, TriplesAndDoublesByTheirDraws) {
    Hit(1, PA_TRIPLE, 1, 0);  // his first hit: draw 2 says nothing
    Hit(2, PA_DOUBLE, 3, 1);
    Hit(3, PA_DOUBLE, 6, 3);  // three runs: heads makes it template 6
    Hit(4, PA_TRIPLE, 8, 2);
    g_League.InPostseason = 1;
    Batter().GameBattingLine.Runs = 0;
    Batter().GameBattingLine.RunsBattedIn = 0;
    EXPECT_EQ(Describe({{5, 2}, {5, 2}, {5, 1}, {2, 1}, {5, 2}}),
              "Number 2 in the 3rd inning accounted for a RBI double. His 3rd cleared the based, a three-run double "
              "off Pitcher Number26 in the 6th inning. Hit number 4 followed in the 8th inning, a two-run triple. ");
    // Log and line are reset together, since Hit adds to the game line.
    log_ = {};
    Batter().GameBattingLine = {};
    Hit(1, PA_DOUBLE, 4, 0);
    EXPECT_EQ(Describe({{5, 2}}), "Number 1 in the 4th inning accounted for a double. ");
}

// In a cycle each single gets its own sentence instead of the singles summary. The home run that
// completes the cycle adds the cycle remark; only the double, triple and home run draw.
TEST_F(HitDescriptions, ACycleTellsItsSinglesAndTheHitThatCompletedIt) {
    Hit(1, PA_SINGLE, 3, 0);
    Hit(2, PA_DOUBLE, 5, 0);
    Hit(3, PA_TRIPLE, 7, 1);
    Hit(4, PA_HOME_RUN, 9, 1);
    Hit(5, PA_SINGLE, 10, 0);
    g_League.InPostseason = 1;
    EXPECT_EQ(Describe({{5, 4}, {5, 4}, {7, 6}}),
              "A single in the 3rd off Pitcher Number26 accounted for his 1st hit. In the 5th inning he belted a "
              "double off Pitcher Number26. In the 7th inning he unloaded a RBI triple off Pitcher Number26. In the "
              "9th inning he unloaded a solo homerun off Pitcher Number26. That drive completed the cycle, causing a "
              "smile on his face! A single in the 10th off Pitcher Number26 accounted for his 5th hit. ");
}

// Without a cycle, singles are summed into one sentence. Two singles with one runner scored end
// with (one RBI), three use a four-draw wording, and a lone single with two runners reads plating
// two runners.
TEST_F(HitDescriptions, SinglesSummedUp) {
    Hit(1, PA_SINGLE, 1, 0);
    Hit(3, PA_SINGLE, 6, 1);
    g_League.InPostseason = 1;
    EXPECT_EQ(Describe({{2, 1}, {2, 1}, {2, 1}}), "He had singles in the 1st inning and in the 6th inning (one RBI). ");
    log_ = {};
    Batter().GameBattingLine = {};
    Hit(1, PA_SINGLE, 1, 0);
    Hit(2, PA_SINGLE, 4, 0);
    Hit(3, PA_SINGLE, 7, 0);
    EXPECT_EQ(Describe({{2, 2}, {2, 1}, {2, 1}, {2, 2}}),
              "He collected singles in the 1st inning , in the 4th inning and in the 7th . ");
    log_ = {};
    Batter().GameBattingLine = {};
    Hit(2, PA_SINGLE, 4, 2);
    EXPECT_EQ(Describe({{2, 1}}), "He had a single in the 4th, plating two runners. ");
}

// TiedScore with TyingRuns 4 adds the 4-4 remark after the homer, and WalkOff on the double adds
// the winner remark. The single, though also marked, is told only in the singles sentence.
TEST_F(HitDescriptions, TieAndWinnerRemarks) {
    SAtBatLogEntry& tie = Hit(1, PA_HOME_RUN, 8, 2);
    tie.TiedScore = true;
    tie.TyingRuns = 4;
    SAtBatLogEntry& won = Hit(2, PA_DOUBLE, 10, 1);
    won.WalkOff = true;
    SAtBatLogEntry& single = Hit(3, PA_SINGLE, 11, 1);
    single.WalkOff = true;
    g_League.InPostseason = 1;
    Batter().GameBattingLine.Runs = 0;
    Batter().GameBattingLine.RunsBattedIn = 0;
    EXPECT_EQ(Describe({{7, 6}, {3, 3}, {5, 4}, {3, 2}, {2, 1}}),
              "In the 8th inning he unloaded a two-run homerun off Pitcher Number26. The game was tied, 4-4, after "
              "the blast. In the 10th inning he belted a RBI double off Pitcher Number26. His final hit proved to be "
              "the game winner as well! He had a single in the 11th, driving in one run. ");
}

// A pitcher id of 0 or 100000 on the second record ends the description there. The double is told,
// but the later homer and the runs and season sentences are not. The home-run part writes nothing.
TEST_F(HitDescriptions, ARecordNamingNoPitcherEndsTheDescription) {
    for (int id : {0, 100000}) {
        SCOPED_TRACE(id);
        log_ = {};
        Batter().GameBattingLine = {};
        Hit(1, PA_DOUBLE, 2, 0);
        Hit(2, PA_HOME_RUN, 4, 1).PitcherId = id;
        Hit(3, PA_HOME_RUN, 6, 1);
        EXPECT_EQ(Describe({{5, 4}}), "In the 2nd inning he belted a double off Pitcher Number26. ");
        EXPECT_EQ(DescribeHomeRuns({}), "");
    }
}

// A 2-draw picks between two wordings of the runs and RBI sentence. A 3-draw with value 3 gives
// the total-hits-and-average sentence; value 1 gives the HR and RBI form.
TEST_F(HitDescriptions, RunsAndSeasonSentences) {
    struct SCase {
        int Runs, RunsBattedIn;
        double Average, LastYear;
        std::vector<std::pair<int, int>> Draws;
        const char* Text;
    };
    // The very good season remark takes one extra draw. It appears for .301 against last year's
    // .200, but not for .300, nor for .301 against last year's .400.
    const SCase cases[] = {
        {1, 0, 0.250, 0.2, {{2, 1}, {3, 3}}, "Batter didn't drive in anybody, but he scored one run. He now has a total of 0 hits this season, accounting for a .250 batting average. "},
        {1, 0, 0.250, 0.2, {{2, 2}, {3, 3}}, "Batter scored one run. He didn't collect any RBIs, though. He now has a total of 0 hits this season, accounting for a .250 batting average. "},
        {2, 1, 0.250, 0.2, {{2, 1}, {3, 3}}, "Batter did drive in one while scoring 2 runs on his own. He now has a total of 0 hits this season, accounting for a .250 batting average. "},
        {2, 1, 0.250, 0.2, {{2, 2}, {3, 3}}, "Batter scored 2 runs, and he collected one RBI as well! He now has a total of 0 hits this season, accounting for a .250 batting average. "},
        {0, 3, 0.250, 0.2, {{2, 1}, {3, 3}}, "Batter did drive in 3, he didn't score himself. He now has a total of 0 hits this season, accounting for a .250 batting average. "},
        {0, 3, 0.250, 0.2, {{2, 2}, {3, 3}}, "Batter didn't scor, but he drove in 3. He now has a total of 0 hits this season, accounting for a .250 batting average. "},
        {0, 0, 0.300, 0.2, {{3, 1}}, "He is hitting .300 this season, with 0 HR and 0 RBI. "},
        {0, 0, 0.301, 0.2, {{3, 1}, {2, 1}}, "He's having a very good season so far, batting .301. "},
        {0, 0, 0.301, 0.4, {{3, 1}}, "He is hitting .301 this season, with 0 HR and 0 RBI. "},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.Text);
        log_ = {};
        Batter().GameBattingLine = {};
        Batter().GameBattingLine.Runs = static_cast<std::uint8_t>(c.Runs);
        Batter().GameBattingLine.RunsBattedIn = static_cast<std::uint8_t>(c.RunsBattedIn);
        Batter().SeasonBatting.Average = c.Average;
        Batter().LastYearBatting.Average = c.LastYear;
        ScriptRandomInts(c.Draws);
        AppendHitDescriptions(Batter(), log_);
        EXPECT_EQ(TakeStoryText(), c.Text);
    }
    // In the postseason an empty game line writes nothing at all.
    g_League.InPostseason = 1;
    Batter().GameBattingLine = {};
    EXPECT_EQ(Describe({}), "");
}

}  // namespace
