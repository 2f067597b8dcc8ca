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

CFarmMatchups::SSlot& CFarmMatchups::SlotOf(std::uintptr_t key) {
    const std::size_t mask = slots_.size() - 1;
    // Fibonacci hashing spreads the aligned addresses over the table.
    std::size_t at = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 40) & mask;
    while (slots_[at].key != 0 && slots_[at].key != key) at = (at + 1) & mask;
    return slots_[at];
}

void CFarmMatchups::Grow() {
    std::vector<SSlot> old(slots_.size() * 2);
    old.swap(slots_);
    for (const SSlot& slot : old)
        if (slot.key != 0) SlotOf(slot.key) = slot;
}

void CFarmMatchups::Compute(CPlayer& player, bool vsLeft) {
    // CPlayer is far more than 2-aligned, so the low bit is free for the side.
    const std::uintptr_t key = reinterpret_cast<std::uintptr_t>(&player) | (vsLeft ? 1u : 0u);
    SSlot& slot = SlotOf(key);
    if (slot.key == key) {
        const SLines& lines = lines_[slot.index];
        player.SplitBatting = lines.batting;
        player.SplitPitching = lines.pitching;
        assert(SameAsFresh(player, vsLeft));
        return;
    }
    ComputeMatchupRates(player, vsLeft ? 1 : 0, 0, nullptr);
    slot.key = key;
    slot.index = static_cast<std::uint32_t>(lines_.size());
    lines_.push_back(SLines{player.SplitBatting, player.SplitPitching});
    if (lines_.size() * 2 > slots_.size()) Grow();
}
