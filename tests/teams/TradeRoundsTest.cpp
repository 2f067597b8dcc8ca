// The rounds of an in-season trade day: which generators the day's draws run.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "game/ScriptedDraws.h"
#include "records/League.h"
#include "teams/TradeGenerators.h"

namespace {

// The generators called, one letter each: L sell-off, S star swap, P pitcher
// trade, U surplus swap.
std::string g_Calls;
bool g_Files = false;

bool Record(char letter) {
    g_Calls += letter;
    return g_Files;
}

STradeRoundGenerators RecordingGenerators() {
    STradeRoundGenerators g;
    g.SellOff = [](CLeagueTeamSet&) { return Record('L'); };
    g.StarSwap = [](CLeagueTeamSet&) { return Record('S'); };
    g.Pitcher = [](CLeagueTeamSet&) { return Record('P'); };
    g.SurplusSwap = [](CLeagueTeamSet&) { return Record('U'); };
    return g;
}

struct RoundCase {
    const char* name;
    bool deadline;
    int rounds;
    bool files;  // what every generator answers
    std::vector<std::pair<int, int>> draws;
    const char* calls;
    std::size_t drawsLeft;
};

class TradeRoundsTest : public ::testing::TestWithParam<RoundCase> {
protected:
    void SetUp() override {
        g_League.TeamCount = 0;  // an empty team set: the generators are the test's own
        g_Calls.clear();
        plat::ClearScriptedDraws();
    }
    void TearDown() override { plat::ClearScriptedDraws(); }
};

TEST_P(TradeRoundsTest, TheDrawsPickTheGenerators) {
    const RoundCase& c = GetParam();
    g_Files = c.files;
    std::vector<int> raw;
    for (const auto& [n, value] : c.draws) raw.push_back(RawDrawFor(n, value));
    plat::ScriptRandomDraws(raw);
    CLeagueTeamSet set;
    RunTradeRounds(set, c.rounds, c.deadline, RecordingGenerators());
    EXPECT_EQ(g_Calls, c.calls);
    EXPECT_EQ(plat::ScriptedDrawsLeft(), c.drawsLeft);
}

// Each draw is (n, value) of RandomInt(n); a coin flip is RandomInt(2) == 1.
// The draws after the expected ones must stay unread.
INSTANTIATE_TEST_SUITE_P(
    Rounds, TradeRoundsTest,
    ::testing::Values(
        RoundCase{"StarSwapFilingNothingEndsTheRounds", false, 2, false, {{2, 1}, {3, 1}, {2, 1}}, "LS", 2},
        RoundCase{"StarSwapFilingEndsTheRounds", false, 2, true, {{2, 1}, {3, 1}}, "LS", 1},
        RoundCase{"PitcherTradeOnOneInThree", false, 2, false, {{2, 2}, {3, 1}, {2, 1}}, "LP", 1},
        RoundCase{"SurplusSwapOnTheLastCoin", false, 2, false, {{2, 2}, {3, 2}, {2, 1}, {2, 1}}, "LU", 1},
        RoundCase{"NonePickedGoesToTheNextRound", false, 2, false, {{2, 2}, {3, 3}, {2, 2}, {2, 1}, {2, 1}}, "LLS",
                  1},
        RoundCase{"NonePickedInTheLastRound", false, 1, true, {{2, 2}, {3, 2}, {2, 2}, {2, 1}}, "L", 1},
        RoundCase{"DeadlineDayRunsEveryGeneratorEveryRound", true, 2, true, {{2, 1}}, "LSPULSPU", 1}),
    [](const ::testing::TestParamInfo<RoundCase>& info) { return std::string(info.param.name); });

} // namespace
