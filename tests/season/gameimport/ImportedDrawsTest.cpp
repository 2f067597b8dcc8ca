// Running a routine over the draws it could take (season/gameimport/ImportedDraws.h):
// every sequence of RandomInt results once, after a fixed prefix; and each
// RandomInt at its lowest or highest by its n, every mix.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "platform/Random.h"
#include "records/Random.h"
#include "season/gameimport/ImportedDraws.h"

namespace {

// A routine whose second draw depends on its first.
std::vector<int> Branching() {
    std::vector<int> drawn{RandomInt(3)};
    if (drawn[0] == 2) drawn.push_back(RandomInt(2));
    drawn.push_back(RandomInt(1));
    return drawn;
}

TEST(ImportedDraws, EverySequenceOfDrawsRunsOnce) {
    std::vector<std::vector<int>> runs, paths;
    EXPECT_TRUE(ForEveryDraw({}, [&] { runs.push_back(Branching()); },
                             [&](const DrawPath& path) { paths.push_back(path); }, 100));
    const std::vector<std::vector<int>> every = {{1, 1}, {2, 1, 1}, {2, 2, 1}, {3, 1}};
    EXPECT_EQ(runs, every);
    EXPECT_EQ(paths, every);
}

TEST(ImportedDraws, APrefixFixesTheFirstDrawsAndTooManyRunsCutTheWalk) {
    std::vector<std::vector<int>> runs;
    EXPECT_TRUE(ForEveryDraw({2}, [&] { runs.push_back(Branching()); }, [](const DrawPath&) {}, 100));
    EXPECT_EQ(runs, (std::vector<std::vector<int>>{{2, 1, 1}, {2, 2, 1}}));
    runs.clear();
    EXPECT_FALSE(ForEveryDraw({}, [&] { runs.push_back(Branching()); }, [](const DrawPath&) {}, 3));
    EXPECT_EQ(runs.size(), 3u);
}

TEST(ImportedDraws, EachRangeAtItsLowestOrHighestInEveryMix) {
    std::set<std::pair<int, int>> seen;
    ForEveryExtremeDraw([&] {
        const int coin = RandomInt(2);
        const int seven = RandomInt(7);
        seen.emplace(coin, seven);
    }, 100);
    EXPECT_EQ(seen, (std::set<std::pair<int, int>>{{1, 1}, {1, 7}, {2, 1}, {2, 7}}));
}

// A draw only one mix of the others reaches is then walked at both ends.
TEST(ImportedDraws, ADrawOnlyAMixReachesIsMixedToo) {
    std::set<int> sevens;
    ForEveryExtremeDraw([&] {
        const int coin = RandomInt(2);
        const int three = RandomInt(3);
        if (coin == 2 && three == 1) sevens.insert(RandomInt(7));
    }, 100);
    EXPECT_EQ(sevens, (std::set<int>{1, 7}));
}

TEST(ImportedDraws, TheDrawsComeBackWhenTheWalkEnds) {
    plat::ClearScriptedDraws();
    plat::ScriptRandomDraws({plat::kRandomMax});
    ForEveryDraw({}, [] { Branching(); }, [](const DrawPath&) {}, 100);
    ForEveryExtremeDraw([] { Branching(); }, 10);
    EXPECT_EQ(RandomInt(5), 5);
}

} // namespace
