#pragma once
// The matchup lines of the players of the farm games. ComputeMatchupRates
// (without a park) makes a player's scratch lines from his six rate lines,
// his throwing hand, pitcher flag and role alone (and completes the rate
// lines, a fixed point), and nothing in a farm game writes any of those. So
// the table keeps, per player and side, those inputs and the scratch lines
// the computation left, from game to game: at a player's first matchup of a
// game against a side, a player who still holds exactly the kept inputs only
// gets the kept scratch lines back, the bytes a fresh computation would
// write; any other player (his ratings developed, or another player in the
// same storage) is computed afresh. Within the game the checked lines are
// copied back without a check. A player is found through an open-addressed
// table of addresses.
#include <cstdint>
#include <vector>

#include "records/PlayerLines.h"

class CPlayer;

class CFarmMatchups {
public:
    // The table the farm games of this thread share.
    static CFarmMatchups& Shared();

    // A new game: every kept line is checked once more before it is used.
    void BeginGame() { ++game_; }
    // ComputeMatchupRates(player, vsLeft, 0, nullptr), from the kept lines
    // when the player holds the inputs they were computed from.
    void Compute(CPlayer& player, bool vsLeft);
    // Forgets every kept line.
    void Clear();

private:
    // What the computation reads (the rate lines as it leaves them).
    struct SInputs {
        SplitBattingLine batting[3];
        SplitPitchingLine pitching[3];
        std::uint8_t throws = 0;
        std::uint8_t isPitcher = 0;
        std::uint8_t pitcherRole = 0;
    };
    struct SLines {
        SInputs inputs;
        SplitBattingLine batting;
        SplitPitchingLine pitching;
        std::uint32_t checkedInGame = 0;
    };
    struct SSlot {
        std::uintptr_t key = 0;  // player address | vsLeft; 0 for a free slot
        std::uint32_t index = 0; // into lines_
    };
    static bool Holds(const CPlayer& player, const SInputs& inputs);
    static void Take(const CPlayer& player, SLines& lines);
    // The slot holding the key, or the free slot where it belongs.
    SSlot& SlotOf(std::uintptr_t key);
    void Grow();

    std::vector<SSlot> slots_ = std::vector<SSlot>(256);  // a power of two, at most half full
    std::vector<SLines> lines_;
    std::uint32_t game_ = 1;
};
