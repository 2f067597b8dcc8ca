#pragma once
// ComputeMatchupRates without the arithmetic when nothing it reads has
// changed. The engines ask for the same batter's and pitcher's matchup before
// every plate appearance and pitch. The computation is a fixed point: its
// rate lines are completed from fields it never writes, and the two scratch
// lines (SplitBatting, SplitPitching) are a function of the rate lines, the
// fields it reads and the arguments. So the memo keeps, per player and
// argument set, the six rate lines, the read fields and the scratch lines the
// last computation left; a call whose player still holds exactly those rate
// lines and fields only copies the kept scratch lines back, the bytes a fresh
// computation would write. Any other writer of the rate lines or fields (hot
// and cold form, development, the editor) changes those bytes and so brings a
// fresh computation; writers of the scratch lines are overwritten as before.
// No writer needs to know about the memo.
#include <cstdint>
#include <vector>

#include "records/PlayerLines.h"

class CPlayer;
struct CPark;

class CMatchupRatesMemo {
public:
    void Compute(CPlayer& player, int vsLeft, int overall, const CPark* park);
    void Clear();

private:
    struct SKey {
        const CPlayer* player = nullptr;
        bool vsLeft = false;
        bool overall = false;
        bool hasPark = false;
        std::int16_t parkFactors[6] = {};
        bool operator==(const SKey&) const = default;
    };
    struct SState {
        SplitBattingLine batting[3];
        SplitPitchingLine pitching[3];
        SplitBattingLine splitBatting;
        SplitPitchingLine splitPitching;
        std::uint8_t throws, isPitcher, pitcherRole;
    };
    static bool Holds(const CPlayer& player, const SState& state);
    static void Take(const CPlayer& player, SState& state);

    std::vector<SKey> keys_;  // parallel to states_
    std::vector<SState> states_;
};
