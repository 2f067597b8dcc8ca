// A batter's game line in prose: the frame and its clauses by the draws.
#include <gtest/gtest.h>

#include "../ScriptedDraws.h"
#include "StoryBuffer.h"
#include "game/stories/BattingLine.h"
#include "news/StoryText.h"
#include "records/League.h"
#include "records/Player.h"
#include "records/TextHelpers.h"

namespace {

struct SLineCase {
    int AtBats, Hits, Doubles, HomeRuns, Runs, RunsBattedIn;
    std::vector<std::pair<int, int>> Draws;
    const char* Text;
};

class DescribeBattingLineCases : public ::testing::TestWithParam<SLineCase> {
protected:
    void TearDown() override { plat::ClearScriptedDraws(); }
};

TEST_P(DescribeBattingLineCases, ReadsAsWritten) {
    const SLineCase& c = GetParam();
    CPlayer p;
    SplitBattingLine& g = p.GameBattingLine;
    g.AtBats = static_cast<std::uint16_t>(c.AtBats);
    g.Hits = static_cast<std::uint16_t>(c.Hits);
    g.Doubles = static_cast<std::uint8_t>(c.Doubles);
    g.HomeRuns = static_cast<std::uint8_t>(c.HomeRuns);
    g.Runs = static_cast<std::uint8_t>(c.Runs);
    g.RunsBattedIn = static_cast<std::uint8_t>(c.RunsBattedIn);
    ScriptRandomInts(c.Draws);
    const auto before = plat::RandomDrawCount();
    EXPECT_EQ(DescribeBattingLine(p), c.Text);
    // The draw counter must rise by exactly the number of scripted pairs, so a clause that draws
    // without writing, or writes without drawing, fails the case.
    EXPECT_EQ(plat::RandomDrawCount() - before, c.Draws.size());
}

// Each case's first pair is the frame draw out of six, and its value picks the verb: 1 went X for
// Y, 2 got, 3 collected, 4 stroked, 5 finished X for Y, 6 finished with. Later pairs, out of
// three, pick clause wordings. In the second case the single run and RBI add no clause, and frame
// 6 writes only its RBI clause despite 5 homers and 6 doubles.
INSTANTIATE_TEST_SUITE_P(
    BattingLine, DescribeBattingLineCases,
    ::testing::Values(
        SLineCase{5, 3, 0, 2, 3, 4, {{6, 1}, {3, 1}, {3, 1}, {3, 1}},
                  "went 3 for 5, going deep twice, scoring three times and driving in 4 runs."},
        SLineCase{4, 3, 1, 1, 1, 1, {{6, 1}, {3, 1}, {3, 2}}, "went 3 for 4, hitting a homerun, doubling once."},
        SLineCase{4, 0, 0, 0, 0, 0, {{6, 2}}, "got 0 hit in 4 AB."},
        SLineCase{4, 1, 0, 0, 0, 0, {{6, 4}}, "stroked 1 hit in 4 AB."},
        SLineCase{4, 2, 0, 0, 2, 0, {{6, 3}, {3, 2}}, "collected 2 hits in 4 trips to the plate, scoring twice."},
        SLineCase{7, 6, 6, 5, 6, 9, {{6, 6}, {3, 3}}, "finished with 6 hits in 7 AB, with 9 RBI."},
        SLineCase{6, 5, 5, 4, 5, 2, {{6, 5}, {3, 3}, {3, 3}, {3, 3}, {3, 2}},
                  "finished 5 for 6, connecting for 4 homeruns, connecting for 5 doubles, with FIVE runs scored and "
                  "collecting 2 RBI."}));

}  // namespace

namespace {

// Joe's game is 5-3 with 2 homers, 3 runs and 4 RBI, in a .300 season of 500 AB, 30 HR and 100
// RBI. History homers are cast to uint8_t, so the 471 earlier career homers are split 250 and 221
// over two slots.
class BattingSummary : public ::testing::Test {
protected:
    void SetUp() override {
        ClearStoryText();
        g_League.InPostseason = 0;
        SplitBattingLine& g = p_.GameBattingLine;
        g.AtBats = 5;
        g.Hits = 3;
        g.HomeRuns = 2;
        g.Runs = 3;
        g.RunsBattedIn = 4;
        CopyToFixedBuffer("Joe", p_.FirstName, sizeof p_.FirstName);
        BattingLine& s = p_.SeasonBatting;
        s.AtBats = 500;
        s.HomeRuns = 30;
        s.RunsBattedIn = 100;
        s.Average = 0.3;
        // Career totals add the four history slots to the season: 8500 + 500 = 9000 at bats, 250 +
        // 221 + 30 = 501 homers, and 4 × 200 + 100 = 900 RBI.
        for (int slot = 0; slot < 4; ++slot) {
            p_.BattingHistory[slot].AtBats = slot == 0 ? 8500 : 0;
            p_.BattingHistory[slot].HomeRuns = static_cast<std::uint8_t>(slot == 0 ? 250 : (slot == 1 ? 221 : 0));
            p_.BattingHistory[slot].RunsBattedIn = 200;
        }
    }
    void TearDown() override {
        plat::ClearScriptedDraws();
        ClearStoryText();
        g_League.InPostseason = 0;
    }
    CPlayer p_;
};

// The summary's game line leaves out the two homers, so only the runs and RBI clauses draw, and
// 501 career homers bring the Hall of Fame sentence.
TEST_F(BattingSummary, TheLineWithoutHomeRunsThenTheCareerAndTheHallOfFame) {
    ScriptRandomInts({{6, 1}, {3, 1}, {3, 1}, {2, 1}, {2, 1}, {3, 3}, {2, 2}});
    AppendBattingSummary(p_);
    EXPECT_EQ(TakeStoryText(),
              "Overall he went 3 for 5, scoring three times and driving in 4 runs. In 9000 career at bats, he has hit "
              "501 homeruns and collected 900 RBI. The induction into the VELK Hall of Fame is almost a sure thing "
              "for him now! ");
}

// With 29 season homers the career total is exactly 500, which still brings no Hall of Fame
// sentence. The second call's draws end the summary after the game line alone.
TEST_F(BattingSummary, FiveHundredHomersBringNoHallOfFameAndTailsEndAfterTheLine) {
    p_.SeasonBatting.HomeRuns = 29;
    ScriptRandomInts({{6, 5}, {3, 2}, {3, 3}, {2, 2}, {2, 1}, {3, 1}});
    AppendBattingSummary(p_);
    EXPECT_EQ(TakeStoryText(),
              "Joe finished 3 for 5, scoring three runs with 4 RBI. So far this season he is batting .300 with 29 "
              "homers and 100 RBI. ");
    ScriptRandomInts({{6, 1}, {3, 1}, {3, 1}, {2, 1}, {2, 2}});
    AppendBattingSummary(p_);
    EXPECT_EQ(TakeStoryText(), "Overall he went 3 for 5, scoring three times and driving in 4 runs. ");
}

// In the postseason the summary writes nothing and makes no draw.
TEST_F(BattingSummary, NothingInThePostseason) {
    g_League.InPostseason = 1;
    const auto before = plat::RandomDrawCount();
    AppendBattingSummary(p_);
    EXPECT_EQ(TakeStoryText(), "");
    EXPECT_EQ(plat::RandomDrawCount(), before);
}

}  // namespace
