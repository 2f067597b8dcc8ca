#pragma once
// The matchup lines of the players of one farm game. ComputeMatchupRates
// (without a park) makes a player's scratch lines from his rate lines, his
// throwing hand, pitcher flag and role alone, and nothing in a farm game
// writes any of those; so a player's scratch lines against one side are the
// same at every matchup of the game. They are computed at his first matchup
// against that side and copied back at the later ones: the bytes a fresh
// computation would write. A player is found through a small open-addressed
// table of addresses (a game meets a few dozen players).
#include <cstdint>
#include <vector>

#include "records/PlayerLines.h"

class CPlayer;

class CFarmMatchups {
public:
    // ComputeMatchupRates(player, vsLeft, 0, nullptr), from the kept lines
    // after the first time.
    void Compute(CPlayer& player, bool vsLeft);

private:
    struct SLines {
        SplitBattingLine batting;
        SplitPitchingLine pitching;
    };
    struct SSlot {
        std::uintptr_t key = 0;  // player address | vsLeft; 0 for a free slot
        std::uint32_t index = 0; // into lines_
    };
    // The slot holding the key, or the free slot where it belongs.
    SSlot& SlotOf(std::uintptr_t key);
    void Grow();

    std::vector<SSlot> slots_ = std::vector<SSlot>(256);  // a power of two, at most half full
    std::vector<SLines> lines_;
};
