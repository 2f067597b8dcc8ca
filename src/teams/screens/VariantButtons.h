#pragma once
// The four lineup and depth-chart variants and their buttons on the lineups
// and depth-chart pages.
#include "records/ItemArray.h"
#include "teams/LineupVariants.h"

constexpr int CMD_VARIANT_BASE = 200;  // + variant 0..3

// "vs. RHP", "vs. RHP+DH", "vs. LHP", "vs. LHP+DH"; empty for another number.
const char* VariantName(int variant);
inline bool IsVariantCommand(int command) { return command >= CMD_VARIANT_BASE && command <= CMD_VARIANT_BASE + 3; }
// Variants 1 and 3 use the designated hitter.
inline bool VariantUsesDh(int variant) { return LineupVariantUsesDh(variant); }
// The four buttons, 155 x 35, in the panel at (675, 50).
void AddVariantButtons(CScreenButtonArray& buttons);
