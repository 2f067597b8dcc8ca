#include "game/farm/FarmMatchups.h"

#include <cassert>
#include <cstring>

#include "records/MatchupRates.h"
#include "records/Player.h"

namespace {
// Players met by the farm games of a season, both sides: a few thousand.
// Past this many kept lines (players gone, storage reused) the table starts
// over, so it stays bounded over a career (about 4 MB).
constexpr std::size_t kMaxKept = 8192;

template <typename T>
bool SameBytes(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

#ifndef NDEBUG
// Debug builds check the premise: a fresh computation gives the kept lines.
bool SameAsFresh(const CPlayer& player, bool vsLeft) {
    CPlayer fresh = player;
    ComputeMatchupRates(fresh, vsLeft ? 1 : 0, 0, nullptr);
    return SameBytes(fresh.SplitBatting, player.SplitBatting) && SameBytes(fresh.SplitPitching, player.SplitPitching);
}
#endif
} // namespace

CFarmMatchups& CFarmMatchups::Shared() {
    thread_local CFarmMatchups table;
    return table;
}

bool CFarmMatchups::Holds(const CPlayer& p, const SInputs& in) {
    return p.Throws == in.throws && p.IsPitcher == in.isPitcher && p.PitcherRole == in.pitcherRole &&
           SameBytes(p.BattingRates, in.batting[0]) && SameBytes(p.BattingRatesVsLeft, in.batting[1]) &&
           SameBytes(p.BattingRatesVsRight, in.batting[2]) && SameBytes(p.PitchingRates, in.pitching[0]) &&
           SameBytes(p.PitchingRatesVsLeft, in.pitching[1]) && SameBytes(p.PitchingRatesVsRight, in.pitching[2]);
}

void CFarmMatchups::Take(const CPlayer& p, SLines& lines) {
    SInputs& in = lines.inputs;
    in.batting[0] = p.BattingRates;
    in.batting[1] = p.BattingRatesVsLeft;
    in.batting[2] = p.BattingRatesVsRight;
    in.pitching[0] = p.PitchingRates;
    in.pitching[1] = p.PitchingRatesVsLeft;
    in.pitching[2] = p.PitchingRatesVsRight;
    in.throws = p.Throws;
    in.isPitcher = p.IsPitcher;
    in.pitcherRole = p.PitcherRole;
    lines.batting = p.SplitBatting;
    lines.pitching = p.SplitPitching;
}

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

void CFarmMatchups::Clear() {
    slots_.assign(256, SSlot{});
    lines_.clear();
}

void CFarmMatchups::Compute(CPlayer& player, bool vsLeft) {
    // CPlayer is far more than 2-aligned, so the low bit is free for the side.
    const std::uintptr_t key = reinterpret_cast<std::uintptr_t>(&player) | (vsLeft ? 1u : 0u);
    SSlot& slot = SlotOf(key);
    if (slot.key == key) {
        SLines& lines = lines_[slot.index];
        if (lines.checkedInGame == game_ || Holds(player, lines.inputs)) {
            lines.checkedInGame = game_;
            player.SplitBatting = lines.batting;
            player.SplitPitching = lines.pitching;
            assert(SameAsFresh(player, vsLeft));
            return;
        }
        ComputeMatchupRates(player, vsLeft ? 1 : 0, 0, nullptr);
        Take(player, lines);
        lines.checkedInGame = game_;
        return;
    }
    ComputeMatchupRates(player, vsLeft ? 1 : 0, 0, nullptr);
    const bool full = lines_.size() >= kMaxKept;
    if (full) Clear();
    SSlot& free = full ? SlotOf(key) : slot;
    if (lines_.capacity() < kMaxKept) lines_.reserve(kMaxKept);  // no copy as it grows
    free.key = key;
    free.index = static_cast<std::uint32_t>(lines_.size());
    lines_.emplace_back();
    Take(player, lines_.back());
    lines_.back().checkedInGame = game_;
    if (lines_.size() * 2 > slots_.size()) Grow();
}
