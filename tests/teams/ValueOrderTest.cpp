/*
 * Checks that the value orders, which read each sort key once, give exactly the order of
 * ShellSortArray with the same predicate. Players get random keys with many ties and sometimes NaN
 * batting numbers. Each list is sorted twice, the second time already sorted, and compared place
 * by place by player id.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "records/LeagueState.h"
#include "records/Player.h"
#include "records/PlayerSortPredicates.h"
#include "records/Sorting.h"
#include "teams/ValueOrder.h"

namespace {

// The value orders sort on keys read once; the order must be the one the
// predicate's own Shell sort gives, ties included, in both directions and
// for lists past the keys kept on the stack.
struct OrderCase {
    const char* name;
    PlayerPredicate predicate;
    int count;
    int distinctKeys;  // few distinct keys: many ties
    bool descending;
};

class ValueOrderTest : public ::testing::TestWithParam<OrderCase> {
protected:
    void TearDown() override { ResetLeagueState(); }
};

// Every value field gets the same key, so each value predicate ranks players alike. The split
// statistics are the key scaled down, keeping its order, or NaN when noNumber is set.
void SetKeys(CPlayer& p, int key, bool noNumber) {
    const auto k = static_cast<std::uint16_t>(key);
    p.Value = p.ValueVsLeft = p.ValueVsRight = p.PotentialValue = k;
    p.AdjustedValue = p.AdjustedValueVsLeft = p.AdjustedValueVsRight = k;
    p.BattingValueVsLeft = p.BattingValueVsRight = p.BaserunningValue = k;
    p.SplitBatting.SluggingPct = noNumber ? std::nan("") : key / 7.0;
    p.SplitBatting.Average = noNumber ? std::nan("") : key / 9.0;
}

TEST_P(ValueOrderTest, SortsAsThePredicatesShellSort) {
    const OrderCase c = GetParam();
    // The seed depends on the list length, so each case draws the same players on every run.
    std::mt19937 draw(1234u + static_cast<unsigned>(c.count));
    std::vector<std::unique_ptr<CPlayer>> players;
    CPlayerArray expected, actual;
    for (int i = 0; i < c.count; ++i) {
        players.push_back(std::make_unique<CPlayer>());
        // The key falls below distinctKeys, and roughly one player in eleven gets no batting
        // numbers.
        SetKeys(*players.back(), static_cast<int>(draw() % static_cast<unsigned>(c.distinctKeys)), draw() % 11 == 0);
        players.back()->PlayerId = static_cast<std::int16_t>(i + 1);
        expected.Add(players.back().get());
        actual.Add(players.back().get());
    }
    for (int round = 0; round < 2; ++round) {  // the second sorts a sorted list
        g_SortDescending = c.descending ? 1 : 0;
        ShellSortArray<CPlayer>(expected, c.predicate);
        // Descending cases exercise SortLargestFirst. Ascending cases exercise SortInSortDirection
        // with the direction flag cleared.
        if (c.descending) {
            SortLargestFirst(actual, c.predicate);
        } else {
            SortInSortDirection(actual, c.predicate);
        }
        for (int i = 0; i < c.count; ++i)
            ASSERT_EQ(actual[i]->PlayerId, expected[i]->PlayerId) << "round " << round << " place " << i;
    }
    expected.SetSize(0);
    actual.SetSize(0);
}

// The cases run from a single player up to lists of 280 and 300, with predicates on values,
// batting splits and last name.
INSTANTIATE_TEST_SUITE_P(
    Orders, ValueOrderTest,
    ::testing::Values(OrderCase{"ValueTiesDescending", ComparePlayersByValue, 60, 7, true},
                      OrderCase{"ValueTiesAscending", ComparePlayersByValue, 60, 7, false},
                      OrderCase{"PotentialLongList", ComparePlayersByPotentialValue, 300, 40, true},
                      OrderCase{"AdjustedVsLeftTwo", ComparePlayersByAdjustedValueVsLeft, 2, 2, true},
                      OrderCase{"BaserunningOne", ComparePlayersByBaserunningValue, 1, 3, true},
                      OrderCase{"SluggingWithNoNumbers", ComparePlayersBySplitSluggingPct, 50, 6, true},
                      OrderCase{"AverageLongList", ComparePlayersBySplitBattingAverage, 280, 9, false},
                      OrderCase{"OtherPredicate", ComparePlayersByLastName, 20, 4, true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
