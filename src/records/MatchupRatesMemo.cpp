/*
 * Skips ComputeMatchupRates when a player's inputs are unchanged. Entries are keyed by player
 * address, the two flags and the park factors, and are kept in two parallel vectors searched
 * linearly. When a key is found and its kept rate lines and read fields still match the player
 * byte for byte, the kept scratch lines are copied back. Otherwise the computation runs and its
 * result is recorded in that key's slot, or in a newly appended one.
 */
#include "records/MatchupRatesMemo.h"

#include <cstring>

#include "records/MatchupRates.h"
#include "records/Park.h"
#include "records/Player.h"

namespace {
// A game meets a few dozen players; the memo starts over past this many.
constexpr std::size_t kMaxEntries = 512;

template <typename T>
bool SameBytes(const T& a, const T& b) {
    // Compares bytes rather than using ==, so a line holding a NaN matches itself; any differing
    // byte, padding included, only brings a recomputation.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}
} // namespace

bool CMatchupRatesMemo::Holds(const CPlayer& p, const SState& s) {
    return p.Throws == s.throws && p.IsPitcher == s.isPitcher && p.PitcherRole == s.pitcherRole &&
           SameBytes(p.BattingRates, s.batting[0]) && SameBytes(p.BattingRatesVsLeft, s.batting[1]) &&
           SameBytes(p.BattingRatesVsRight, s.batting[2]) && SameBytes(p.PitchingRates, s.pitching[0]) &&
           SameBytes(p.PitchingRatesVsLeft, s.pitching[1]) && SameBytes(p.PitchingRatesVsRight, s.pitching[2]);
}

void CMatchupRatesMemo::Take(const CPlayer& p, SState& s) {
    s.batting[0] = p.BattingRates;
    s.batting[1] = p.BattingRatesVsLeft;
    s.batting[2] = p.BattingRatesVsRight;
    s.pitching[0] = p.PitchingRates;
    s.pitching[1] = p.PitchingRatesVsLeft;
    s.pitching[2] = p.PitchingRatesVsRight;
    s.splitBatting = p.SplitBatting;
    s.splitPitching = p.SplitPitching;
    s.throws = p.Throws;
    s.isPitcher = p.IsPitcher;
    s.pitcherRole = p.PitcherRole;
}

void CMatchupRatesMemo::Compute(CPlayer& player, int vsLeft, int overall, const CPark* park) {
    SKey key;
    key.player = &player;
    // The flags become bool so any two non-zero arguments share a key.
    key.vsLeft = vsLeft != 0;
    key.overall = overall != 0;
    key.hasPark = park != nullptr;
    if (park) {
        const std::int16_t factors[6] = {park->AvgFactorVsRight, park->DoublesFactor,  park->TriplesFactor,
                                         park->HrFactorVsRight,  park->AvgFactorVsLeft, park->HrFactorVsLeft};
        std::memcpy(key.parkFactors, factors, sizeof factors);
    }
    std::size_t at = 0;
    while (at < keys_.size() && !(keys_[at] == key)) ++at;
    if (at < keys_.size() && Holds(player, states_[at])) {
        player.SplitBatting = states_[at].splitBatting;
        player.SplitPitching = states_[at].splitPitching;
        return;
    }

    ComputeMatchupRates(player, vsLeft, overall, park);
    if (at == keys_.size()) {
        // Past 512 entries both vectors are emptied, and the new key becomes entry 0.
        if (keys_.size() >= kMaxEntries) {
            Clear();
            at = 0;
        }
        keys_.push_back(key);
        states_.emplace_back();
    }
    // Taken after the computation, so the kept rate lines are the completed ones that a later
    // Holds compares against.
    Take(player, states_[at]);
}

void CMatchupRatesMemo::Clear() {
    keys_.clear();
    states_.clear();
}
