/*
 * A coin flip from a two-way draw, and rounding to hundreds or ten-thousands by the shared half-up
 * rule.
 */
#include "records/Random.h"

#include <climits>
#include <cmath>

#include "platform/Random.h"

int CoinFlip() { return RandomInt(2) == 1 ? 1 : 0; }

// 1250 gives 1300, and -1250 gives -1200.
int RoundToHundred(double x) { return RoundToInt(x / 100.0) * 100; }
int RoundToTenThousand(double x) { return RoundToInt(x / 10000.0) * 10000; }

bool IsInRange(int v, int lo, int hi) { return lo < v && v <= hi; }
