#include "records/Random.h"

#include <climits>
#include <cmath>

#include "platform/Random.h"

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
