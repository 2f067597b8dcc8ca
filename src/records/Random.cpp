#include "records/Random.h"

#include <climits>
#include <cmath>

#include "platform/Random.h"

// Called for every rate of every plate appearance: the cast truncates as
// std::modf would, and x - whole is exact, without a library call.
int RoundToInt(double x) {
    if (!std::isfinite(x)) return 0;
    if (x >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (x <= static_cast<double>(INT_MIN)) return INT_MIN;
    const int whole = static_cast<int>(x);
    return whole + (x - whole >= 0.5 ? 1 : 0);
}

int RandomInt(int n) {
    const double span = static_cast<double>(n) - 1.0;
    const int r = plat::NextRandom15();
    const double x = (r / 32767.0) * span;
    return RoundToInt(x) + 1;
}

int CoinFlip() { return RandomInt(2) == 1 ? 1 : 0; }

int RoundToHundred(double x) { return RoundToInt(x / 100.0) * 100; }
int RoundToTenThousand(double x) { return RoundToInt(x / 10000.0) * 10000; }

bool IsInRange(int v, int lo, int hi) { return lo < v && v <= hi; }
