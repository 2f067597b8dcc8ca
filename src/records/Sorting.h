#pragma once
// One sort for every ordered list: a Shell sort of an object array driven by a
// predicate, with the direction chosen process-wide.
//
// A predicate compares two elements on one key and returns -1 when the first
// must come before the second, otherwise 0 (never +1). g_SortDescending == 1
// puts larger keys first, any other value smaller keys first. Nothing resets
// the flag: a sort runs in the direction that the last store left.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "records/ItemArray.h"

extern int32_t g_SortDescending;  // 1: larger keys first (initially 1)
extern int32_t g_SortPosition;    // fielding position read by the fielding predicates (initially 1)

// Predicate over elements of class T. T = CObject sorts any array.
template <typename T>
using TSortPredicate = int (*)(const T* first, const T* second);
using SortPredicate = TSortPredicate<CObject>;

// Gaps 1, 4, 13, 40, ... (3h + 1), largest not above the count first. Within
// a pass an element moves forward while goesFirst(later, earlier) says it goes
// first; swap(later, earlier) exchanges two places. Every sort here runs
// these passes, so the same comparisons give the same order.
template <typename GoesFirst, typename Swap>
void ShellSortPasses(int n, GoesFirst goesFirst, Swap swap) {
    int h = 1;
    while (h <= n) h = 3 * h + 1;
    while (h > 2) {
        h /= 3;
        for (int i = h; i < n; ++i) {
            for (int j = i - h; j >= 0; j -= h) {
                if (!goesFirst(j + h, j)) break;
                swap(j + h, j);
            }
        }
    }
}

// Only the pointers move.
template <typename T>
void ShellSortArray(CItemArray& array, TSortPredicate<T> predicate) {
    auto& items = array.Items();
    ShellSortPasses(
        array.GetSize(),
        [&](int later, int earlier) {
            return predicate(static_cast<const T*>(items[static_cast<std::size_t>(later)]),
                             static_cast<const T*>(items[static_cast<std::size_t>(earlier)])) < 0;
        },
        [&](int later, int earlier) {
            std::swap(items[static_cast<std::size_t>(later)], items[static_cast<std::size_t>(earlier)]);
        });
}

// The comparison rule shared by every one-key predicate.
template <typename Key>
constexpr int CompareSortKeys(Key first, Key second) {
    if (g_SortDescending == 1) return first > second ? -1 : 0;
    return first < second ? -1 : 0;
}

// ShellSortArray for a one-key predicate whose keys were read beforehand:
// keys[i] is the key of element i, and keys stay beside their elements.
// Comparing the stored keys as the predicate compares the elements' keys
// gives the same moves, without a call and a look into each element per
// comparison.
template <typename Key>
void ShellSortByKeys(CItemArray& array, Key* keys) {
    auto& items = array.Items();
    ShellSortPasses(
        array.GetSize(),
        [&](int later, int earlier) { return CompareSortKeys(keys[later], keys[earlier]) < 0; },
        [&](int later, int earlier) {
            std::swap(items[static_cast<std::size_t>(later)], items[static_cast<std::size_t>(earlier)]);
            std::swap(keys[later], keys[earlier]);
        });
}

// Texts compare byte by byte as unsigned codes; a prefix sorts before the
// longer text ("Lee" before "Leeds"), upper case before lower case.
int CompareSortTexts(std::string_view first, std::string_view second);

// A fixed text field up to its first zero, at most n bytes (no copy).
std::string_view FixedFieldView(const char* field, std::size_t n);
template <std::size_t N>
std::string_view FixedFieldView(const char (&field)[N]) {
    return FixedFieldView(field, N);
}
