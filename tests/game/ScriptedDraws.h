#pragma once
// Scripting the 15-bit random source so that RandomInt(n) gives chosen values.
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/Random.h"
#include "records/Random.h"

// What RandomInt(n) makes of the raw draw r.
inline int RandomIntOf(int n, int r) { return 1 + RoundToInt(r / 32767.0 * (n - 1)); }

// A raw draw that RandomInt(n) turns into value, or the nearest one it can reach.
inline int RawDrawFor(int n, int value) {
    if (n <= 1) return 0;
    const int guess = static_cast<int>(std::lround((value - 1) * 32767.0 / (n - 1)));
    for (int delta : {0, -1, 1, -2, 2, -3, 3}) {
        const int r = guess + delta;
        if (r >= 0 && r <= 32767 && RandomIntOf(n, r) == value) return r;
    }
    return guess < 0 ? 0 : (guess > 32767 ? 32767 : guess);
}

// Queues RandomInt draws given as (n, value) pairs.
inline void ScriptRandomInts(const std::vector<std::pair<int, int>>& draws) {
    std::vector<int> raw;
    for (const auto& [n, value] : draws) raw.push_back(RawDrawFor(n, value));
    plat::ScriptRandomDraws(raw);
}
inline void ScriptRandomInts(std::initializer_list<std::pair<int, int>> draws) {
    ScriptRandomInts(std::vector<std::pair<int, int>>(draws));
}
