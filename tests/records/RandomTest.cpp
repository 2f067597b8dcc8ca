#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <map>
#include <random>
#include <vector>

#include "platform/Random.h"
#include "records/Random.h"

namespace {
// How often RandomInt(n) gives each value over all 32768 generator draws.
std::map<int, int> ShareOverAllDraws(int n) {
    std::map<int, int> counts;
    for (int r = 0; r <= plat::kRandomMax; ++r) {
        plat::ScriptRandomDraws({r});
        ++counts[RandomInt(n)];
    }
    return counts;
}
} // namespace

TEST(RandomInt, EndValuesGetHalfTheShare) {
    auto ten = ShareOverAllDraws(10);
    EXPECT_EQ(ten[1], 1821);
    EXPECT_EQ(ten[10], 1821);
    for (int v = 2; v <= 9; ++v) EXPECT_TRUE(ten[v] == 3640 || ten[v] == 3641) << v;

    auto three = ShareOverAllDraws(3);
    EXPECT_EQ(three[1], 8192);
    EXPECT_EQ(three[2], 16384);
    EXPECT_EQ(three[3], 8192);

    auto two = ShareOverAllDraws(2);
    EXPECT_EQ(two[1], 16384);
    EXPECT_EQ(two[2], 16384);

    auto hundred = ShareOverAllDraws(100);
    EXPECT_EQ(hundred[1], 166);
    EXPECT_EQ(hundred[100], 166);

    EXPECT_EQ(ShareOverAllDraws(1)[1], 32768);
    auto zero = ShareOverAllDraws(0);
    EXPECT_EQ(zero[1], 32767);
    EXPECT_EQ(zero[0], 1);
}

TEST(RandomInt, GeneratedDrawsStayInRangeAndCoinFlipIsHalfTheDraws) {
    plat::SeedRandom(7);
    for (int i = 0; i < 10000; ++i) {
        const int v = RandomInt(6);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 6);
    }
    plat::ScriptRandomDraws({0, 16383, 16384, 32767});
    EXPECT_EQ(CoinFlip(), 1);
    EXPECT_EQ(CoinFlip(), 1);
    EXPECT_EQ(CoinFlip(), 0);
    EXPECT_EQ(CoinFlip(), 0);
    const auto before = plat::RandomDrawCount();
    RandomInt(5);
    EXPECT_EQ(plat::RandomDrawCount(), before + 1);
}

// Saved leagues replay from their seed: the draws are the top 15 bits of the
// standard 32-bit Mersenne twister's, across several refills of its state.
TEST(NextRandom15, DrawsAreTheStandardMersenneTwistersTopBits) {
    for (const std::uint32_t seed : {7u, 12345u, 0xFFFFFFFFu}) {
        plat::SeedRandom(seed);
        std::mt19937 reference(seed);
        for (int i = 0; i < 2000; ++i)
            ASSERT_EQ(plat::NextRandom15(), static_cast<int>(reference() >> 17)) << "seed " << seed << " draw " << i;
    }
}

TEST(Rounding, HalfUpAndNegativesTruncate) {
    struct Case { double x; int expected; };
    for (const Case& c : {Case{2.4999999, 2}, {2.5, 3}, {-2.5, -2}, {-2.7, -2}, {-0.4, 0}, {0.0, 0},
                          // the ends of int: clamped, never past them
                          {2147483646.5, INT_MAX}, {2147483646.4, 2147483646}, {1e12, INT_MAX},
                          {-2147483647.9, -2147483647}, {-1e12, INT_MIN},
                          {std::nan(""), 0}, {HUGE_VAL, 0}, {-HUGE_VAL, 0}})
        EXPECT_EQ(RoundToInt(c.x), c.expected) << c.x;
    EXPECT_EQ(RoundToHundred(149.99), 100);
    EXPECT_EQ(RoundToHundred(150), 200);
    EXPECT_EQ(RoundToTenThousand(24999.99), 20000);
    EXPECT_EQ(RoundToTenThousand(25000), 30000);
}

TEST(IsInRange, LowerBoundExcludedUpperIncluded) {
    EXPECT_FALSE(IsInRange(5, 5, 10));
    EXPECT_TRUE(IsInRange(10, 5, 10));
    EXPECT_FALSE(IsInRange(7, 10, 5));
}

namespace {
// A source that answers every draw with one value and keeps the n asked.
class CFixedSource : public plat::IDrawSource {
public:
    explicit CFixedSource(int draw) : draw_(draw) {}
    int Draw(int range) override {
        ranges.push_back(range);
        return draw_;
    }
    std::vector<int> ranges;

private:
    int draw_;
};
} // namespace

// While a source is installed it answers every draw, told the n of the
// RandomInt it serves, before any scripted draw; when it goes the draws
// come from where they came before.
TEST(DrawSource, AnswersEveryDrawWhileInstalledAndNoLonger) {
    plat::ClearScriptedDraws();
    plat::ScriptRandomDraws({0});
    CFixedSource high(plat::kRandomMax);
    {
        const plat::ScopedDrawSource source(high);
        EXPECT_EQ(RandomInt(7), 7);
        EXPECT_EQ(CoinFlip(), 0);
        {
            CFixedSource low(0);
            const plat::ScopedDrawSource inner(low);
            EXPECT_EQ(RandomInt(12), 1);
        }
        EXPECT_EQ(RandomInt(3), 3);
    }
    EXPECT_EQ(high.ranges, (std::vector<int>{7, 2, 3}));
    EXPECT_EQ(plat::ScriptedDrawsLeft(), 1u);
    EXPECT_EQ(RandomInt(7), 1);  // the scripted draw
    EXPECT_EQ(RandomIntFromDraw(plat::kRandomMax, 7), 7);
}
