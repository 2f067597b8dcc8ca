/*
 * Tests the shell sort over item arrays and the text helpers it sorts by. SortFixture builds
 * arrays of Item pointers whose Id is the fill index, so a test can check both the resulting keys
 * and which element ended where. The direction comes from the global g_SortDescending, which every
 * test here that changes it puts back through ResetLeagueState, either in the fixture's TearDown
 * or at the test's end. Predicates return -1 when the first argument must move ahead of the second
 * and 0 otherwise. RecordCall logs each pair through g_calls to expose the exact gap sequence.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "records/LeagueState.h"
#include "records/Sorting.h"

namespace {
// Id records the position given by Fill, so Ids() after a sort shows where each original element
// moved; Key is what CompareItemsByKey orders on.
struct Item : CObject {
    Item(int id, double key) : Id(id), Key(key) {}
    int Id;
    double Key;
};

int CompareItemsByKey(const Item* first, const Item* second) {
    return CompareSortKeys(first->Key, second->Key);
}

// Owns the items of a test array and returns the sort flag to its start
// afterwards.
class SortFixture : public ::testing::Test {
protected:
    // Empties the array while the items in owned_ are still alive, so array_ is left holding no
    // pointers to freed items, then puts the sort flags back at their start values.
    void TearDown() override {
        array_.SetSize(0);
        ResetLeagueState();
    }
    // Appends one Item per key; owned_ keeps each item alive while array_ holds only its raw
    // pointer.
    void Fill(const std::vector<double>& keys) {
        for (std::size_t i = 0; i < keys.size(); ++i) {
            owned_.push_back(std::make_unique<Item>(static_cast<int>(i), keys[i]));
            array_.Add(owned_.back().get());
        }
    }
    std::vector<double> Keys() const {
        std::vector<double> keys;
        for (int i = 0; i < array_.GetSize(); ++i) keys.push_back(array_[i]->Key);
        return keys;
    }
    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (int i = 0; i < array_.GetSize(); ++i) ids.push_back(array_[i]->Id);
        return ids;
    }
    TItemArray<Item> array_;
    std::vector<std::unique_ptr<Item>> owned_;
};

// Element pairs (later, earlier) that a sort asks about when nothing ever moves.
std::vector<std::pair<int, int>> CallsWithoutSwaps(int n, const std::vector<int>& gaps) {
    // With a predicate that always returns 0, each gap pass compares element i with i - h exactly
    // once and stops; for n = 5 and gaps {4, 1} this yields (4,0), (1,0), (2,1), (3,2), (4,3).
    std::vector<std::pair<int, int>> calls;
    for (int h : gaps)
        for (int i = h; i < n; ++i) calls.emplace_back(i, i - h);
    return calls;
}

// Set only for the length of one sort, because a plain function-pointer predicate has no other way
// to reach the test's vector.
std::vector<std::pair<int, int>>* g_calls = nullptr;
// Returning 0 means no element ever moves, so the logged pairs depend only on the gaps used.
int RecordCall(const Item* first, const Item* second) {
    g_calls->emplace_back(first->Id, second->Id);
    return 0;
}
} // namespace

TEST(SortingGlobals, StartAtOne) {
    // Other tests restore the flags they change.
    EXPECT_EQ(g_SortDescending, 1);
    EXPECT_EQ(g_SortPosition, 1);
}

TEST_F(SortFixture, UsesTheGapsNotAboveTheCountLargestFirst) {
    struct Case {
        int n;
        std::vector<int> gaps;
    };
    // Gaps come from 1, 4, 13, 40, 121 and a gap is used once it is not above n: for n = 13 the
    // gap 13 appears but adds no comparisons, since its loop starts at i = 13.
    const Case cases[] = {
        {0, {}}, {1, {}}, {2, {1}}, {4, {1}}, {5, {4, 1}}, {10, {4, 1}},
        {13, {13, 4, 1}}, {14, {13, 4, 1}}, {40, {40, 13, 4, 1}}, {121, {121, 40, 13, 4, 1}},
    };
    for (const Case& c : cases) {
        // The array is cleared before owned_ so no pointer outlives its item between cases.
        array_.SetSize(0);
        owned_.clear();
        Fill(std::vector<double>(static_cast<std::size_t>(c.n), 1.0));
        std::vector<std::pair<int, int>> calls;
        g_calls = &calls;
        ShellSortArray(array_, &RecordCall);
        g_calls = nullptr;
        EXPECT_EQ(calls, CallsWithoutSwaps(c.n, c.gaps)) << "n=" << c.n;
    }
}

TEST_F(SortFixture, DirectionFollowsTheFlagAndTheFlagIsLeftAsStored) {
    Fill({0.250, 0.300, 0.275});
    g_SortDescending = 1;
    ShellSortArray(array_, &CompareItemsByKey);
    EXPECT_EQ(Keys(), (std::vector<double>{0.300, 0.275, 0.250}));
    EXPECT_EQ(g_SortDescending, 1);

    g_SortDescending = 0;
    ShellSortArray(array_, &CompareItemsByKey);
    EXPECT_EQ(Keys(), (std::vector<double>{0.250, 0.275, 0.300}));
    EXPECT_EQ(g_SortDescending, 0);

    // A later sort without a store of its own keeps the direction.
    array_.Swap(0, 2);
    ShellSortArray(array_, &CompareItemsByKey);
    EXPECT_EQ(Keys(), (std::vector<double>{0.250, 0.275, 0.300}));
}

TEST_F(SortFixture, AnyValueOtherThanOneSortsAscending) {
    Fill({3, 1, 2});
    // Only the value 1 selects descending order; 7 falls through to ascending just as 0 does.
    g_SortDescending = 7;
    ShellSortArray(array_, &CompareItemsByKey);
    EXPECT_EQ(Keys(), (std::vector<double>{1, 2, 3}));
}

TEST_F(SortFixture, SortsLongListsCompletely) {
    std::vector<double> keys;
    // 503 is prime and 7919 is not a multiple of it, so the 500 keys are distinct; sorting both
    // ways checks that the final gap-1 pass leaves nothing out of place.
    for (int i = 0; i < 500; ++i) keys.push_back((i * 7919) % 503);
    Fill(keys);
    g_SortDescending = 0;
    ShellSortArray(array_, &CompareItemsByKey);
    const auto sorted = Keys();
    EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end()));
    g_SortDescending = 1;
    ShellSortArray(array_, &CompareItemsByKey);
    const auto reversed = Keys();
    EXPECT_TRUE(std::is_sorted(reversed.rbegin(), reversed.rend()));
}

TEST_F(SortFixture, ShortListsKeepEqualElementsInOrder) {
    Fill({2, 5, 2, 5});
    g_SortDescending = 1;
    ShellSortArray(array_, &CompareItemsByKey);
    // For n = 4 only gap 1 runs, a plain insertion sort in which an equal key stops the element
    // moving, so ids 1 and 3 (key 5) and then 0 and 2 (key 2) keep their relative order.
    EXPECT_EQ(Ids(), (std::vector<int>{1, 3, 0, 2}));
}

TEST_F(SortFixture, GapFourPassCanReorderEqualKeysInLongerLists) {
    // Element 4 (key 9) jumps over element 0 in the gap-4 pass, then element 1
    // (key 1, equal to element 0) is not passed again: the two ones swap sides.
    Fill({1, 1, 0, 0, 9});
    g_SortDescending = 1;
    ShellSortArray(array_, &CompareItemsByKey);
    // After the gap-4 pass the keys are 9, 1, 0, 0, 1 with ids 4, 1, 2, 3, 0; the gap-1 pass moves
    // id 0 back over the two zeros and stops at the equal key of id 1.
    EXPECT_EQ(Keys(), (std::vector<double>{9, 1, 1, 0, 0}));
    EXPECT_EQ(Ids(), (std::vector<int>{4, 1, 0, 2, 3}));
}

TEST(SortTexts, ByteOrderWithPrefixesFirst) {
    struct Case {
        const char* first;
        const char* second;
        int ascending;   // result with the flag at 0
        int descending;  // result with the flag at 1
    };
    // Ascending gives -1 only when first sorts strictly before second, descending only when it
    // sorts strictly after, so equal texts give 0 both ways and a prefix sorts before its
    // extension.
    const Case cases[] = {
        {"Lee", "Leeds", -1, 0},
        {"Leeds", "Lee", 0, -1},
        {"Zed", "abel", -1, 0},          // upper case before lower case
        {"\xC9mile", "Zed", 0, -1},      // bytes above 127 compare as unsigned
        {"Same", "Same", 0, 0},
        {"", "A", -1, 0},
    };
    for (const Case& c : cases) {
        g_SortDescending = 0;
        EXPECT_EQ(CompareSortTexts(c.first, c.second), c.ascending) << c.first << " / " << c.second;
        g_SortDescending = 1;
        EXPECT_EQ(CompareSortTexts(c.first, c.second), c.descending) << c.first << " / " << c.second;
    }
    // A plain TEST has no TearDown, so the flag is reset here.
    ResetLeagueState();
}

TEST(SortTexts, FixedFieldStopsAtZeroOrWidth) {
    const char full[5] = {'A', 'B', 'C', 'D', 'E'};
    const char shortText[5] = {'A', 'B', 0, 'X', 'Y'};
    // The five-byte array has no terminator, so the view must stop at the width; in the second
    // array the zero at index 2 ends the text before 'X' and 'Y'.
    EXPECT_EQ(FixedFieldView(full), "ABCDE");
    EXPECT_EQ(FixedFieldView(shortText), "AB");
}
