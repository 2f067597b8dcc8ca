#include "game/farm/FarmMatchups.h"

#include <cassert>
#include <cstring>

#include "records/MatchupRates.h"
#include "records/Player.h"

namespace {
#ifndef NDEBUG
// Debug builds check the premise: a fresh computation gives the kept lines.
bool SameAsFresh(const CPlayer& player, bool vsLeft) {
    CPlayer fresh = player;
    ComputeMatchupRates(fresh, vsLeft ? 1 : 0, 0, nullptr);
    return std::memcmp(&fresh.SplitBatting, &player.SplitBatting, sizeof player.SplitBatting) == 0 &&
           std::memcmp(&fresh.SplitPitching, &player.SplitPitching, sizeof player.SplitPitching) == 0;
}
#endif
} // namespace

void CFarmMatchups::Compute(CPlayer& player, bool vsLeft) {
    // CPlayer is far more than 2-aligned, so the low bit is free for the side.
    const std::uintptr_t key = reinterpret_cast<std::uintptr_t>(&player) | (vsLeft ? 1u : 0u);
    for (std::size_t at = 0; at < keys_.size(); ++at) {
        if (keys_[at] != key) continue;
        player.SplitBatting = lines_[at].batting;
        player.SplitPitching = lines_[at].pitching;
        assert(SameAsFresh(player, vsLeft));
        return;
    }
    ComputeMatchupRates(player, vsLeft ? 1 : 0, 0, nullptr);
    keys_.push_back(key);
    lines_.push_back(SLines{player.SplitBatting, player.SplitPitching});
}
