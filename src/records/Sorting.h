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
// a pass an element moves forward while the predicate, called with (later,
// earlier), says it goes first. Only the pointers move.
template <typename T>
void ShellSortArray(CItemArray& array, TSortPredicate<T> predicate) {
    auto& items = array.Items();
    const int n = array.GetSize();
    int h = 1;
    while (h <= n) h = 3 * h + 1;
    while (h > 2) {
        h /= 3;
        for (int i = h; i < n; ++i) {
            for (int j = i - h; j >= 0; j -= h) {
                CObject*& later = items[static_cast<std::size_t>(j + h)];
                CObject*& earlier = items[static_cast<std::size_t>(j)];
                if (predicate(static_cast<const T*>(later), static_cast<const T*>(earlier)) >= 0) break;
                std::swap(later, earlier);
            }
        }
    }
}

// The comparison rule shared by every one-key predicate.
template <typename Key>
constexpr int CompareSortKeys(Key first, Key second) {
    if (g_SortDescending == 1) return first > second ? -1 : 0;
    return first < second ? -1 : 0;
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
