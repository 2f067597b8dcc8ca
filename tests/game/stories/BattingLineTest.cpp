// A batter's game line in prose: the frame and its clauses by the draws.
#include <gtest/gtest.h>

#include "../ScriptedDraws.h"
#include "game/stories/BattingLine.h"
#include "records/Player.h"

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
    std::vector<int> raw;
    for (const auto& [n, value] : c.Draws) raw.push_back(RawDrawFor(n, value));
    plat::ScriptRandomDraws(raw);
    const auto before = plat::RandomDrawCount();
    EXPECT_EQ(DescribeBattingLine(p), c.Text);
    EXPECT_EQ(plat::RandomDrawCount() - before, c.Draws.size());
}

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
