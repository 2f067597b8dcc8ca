#pragma once
// Random draws and the system's one rounding rule.

#include <climits>
#include <cmath>

#include "platform/Random.h"

// 1 or 0 with equal chance.
int CoinFlip();
// Half up for positive values; negative values truncate toward zero.
// Inline: it is called for every rate of every plate appearance. The cast
// truncates toward zero and x - whole is exact, without a library call.
inline int RoundToInt(double x) {
    if (!std::isfinite(x)) return 0;
    if (x >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (x <= static_cast<double>(INT_MIN)) return INT_MIN;
    const int whole = static_cast<int>(x);
    return whole + (x - whole >= 0.5 ? 1 : 0);
}
// RandomInt(n): 1 to n (for n >= 1), from one 15-bit draw scaled and
// rounded half up, so the end values get half the share of the values
// between them; RandomIntFromDraw gives it for a chosen draw. Inline: the
// engines draw tens of millions of times a season.
inline int RandomIntFromDraw(int draw, int n) {
    const double span = static_cast<double>(n) - 1.0;
    const double x = (draw / 32767.0) * span;
    return RoundToInt(x) + 1;
}
inline int RandomInt(int n) { return RandomIntFromDraw(plat::NextRandom15(n), n); }
int RoundToHundred(double x);
int RoundToTenThousand(double x);
// lo < v <= hi.
bool IsInRange(int v, int lo, int hi);
