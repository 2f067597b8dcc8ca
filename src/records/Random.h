#pragma once
// Random draws and the system's one rounding rule.

// 1 to n (for n >= 1), from one 15-bit draw scaled and rounded half up, so
// the end values get half the share of the values between them.
int RandomInt(int n);
// 1 or 0 with equal chance.
int CoinFlip();
// Half up for positive values; negative values truncate toward zero.
int RoundToInt(double x);
int RoundToHundred(double x);
int RoundToTenThousand(double x);
// lo < v <= hi.
bool IsInRange(int v, int lo, int hi);
