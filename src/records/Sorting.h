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
#include <vector>

#include "records/ItemArray.h"

extern int32_t g_SortDescending;  // 1: larger keys first (initially 1)
extern int32_t g_SortPosition;    // fielding position read by the fielding predicates (initially 1)

// Predicate over elements of class T. T = CObject sorts any array.
template <typename T>
using TSortPredicate = int (*)(const T* first, const T* second);
using SortPredicate = TSortPredicate<CObject>;

// Gaps 1, 4, 13, 40, ... (3h + 1), largest not above the count first; every
// sort here runs passes with these gaps and the same comparisons, so the same
// comparisons give the same order. Within a pass an element moves forward
// while it goes first before the one a gap ahead: it is held aside and the
// ones it passes slide up behind it.
template <typename Pass>
void ForEachShellGap(int n, Pass pass) {
    int h = 1;
    while (h <= n) h = 3 * h + 1;
    while (h > 2) {
        h /= 3;
        pass(h);
    }
}

// goesFirst(later, earlier) on two values.
template <typename T, typename GoesFirst>
void ShellSortValues(T* values, int n, GoesFirst goesFirst) {
    ForEachShellGap(n, [&](int h) {
        for (int i = h; i < n; ++i) {
            if (!goesFirst(values[i], values[i - h])) continue;
            T held = std::move(values[i]);
            int j = i - h;
            do {
                values[j + h] = std::move(values[j]);
                j -= h;
            } while (j >= 0 && goesFirst(held, values[j]));
            values[j + h] = std::move(held);
        }
    });
}

// Only the pointers move.
template <typename T>
void ShellSortArray(CItemArray& array, TSortPredicate<T> predicate) {
    ShellSortValues(array.Items().data(), array.GetSize(), [predicate](const CObject* later, const CObject* earlier) {
        return predicate(static_cast<const T*>(later), static_cast<const T*>(earlier)) < 0;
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
// comparison. Keys and elements move in step; the direction is read once, as
// nothing stores the flag while a list is sorted.
template <bool Descending, typename Key>
void ShellSortKeysInDirection(std::vector<CObject*>& items, Key* keys, int n) {
    const auto goesFirst = [](Key later, Key earlier) { return Descending ? later > earlier : later < earlier; };
    ForEachShellGap(n, [&](int h) {
        for (int i = h; i < n; ++i) {
            const Key key = keys[i];
            if (!goesFirst(key, keys[i - h])) continue;
            CObject* const item = items[static_cast<std::size_t>(i)];
            int j = i - h;
            do {
                keys[j + h] = keys[j];
                items[static_cast<std::size_t>(j + h)] = items[static_cast<std::size_t>(j)];
                j -= h;
            } while (j >= 0 && goesFirst(key, keys[j]));
            keys[j + h] = key;
            items[static_cast<std::size_t>(j + h)] = item;
        }
    });
}

template <typename Key>
void ShellSortByKeys(CItemArray& array, Key* keys) {
    if (g_SortDescending == 1)
        ShellSortKeysInDirection<true>(array.Items(), keys, array.GetSize());
    else
        ShellSortKeysInDirection<false>(array.Items(), keys, array.GetSize());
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
