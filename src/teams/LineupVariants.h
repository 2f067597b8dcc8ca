#pragma once
// The four stored lineups and depth charts (records/Team.h: DEPTH_VS_RHP ..
// DEPTH_VS_LHP_DH) by the names the team pages and notices give them.

// "vs. RHP", "vs. RHP+DH", "vs. LHP", "vs. LHP+DH"; empty for another number.
inline const char* LineupVariantName(int variant) {
    constexpr const char* kNames[] = {"vs. RHP", "vs. RHP+DH", "vs. LHP", "vs. LHP+DH"};
    return variant >= 0 && variant < 4 ? kNames[variant] : "";
}
// Variants 1 and 3 use the designated hitter.
inline bool LineupVariantUsesDh(int variant) { return variant == 1 || variant == 3; }
