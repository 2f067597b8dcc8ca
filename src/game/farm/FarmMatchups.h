#pragma once
// The matchup lines of the players of one farm game. ComputeMatchupRates
// (without a park) makes a player's scratch lines from his rate lines, his
// throwing hand, pitcher flag and role alone, and nothing in a farm game
// writes any of those; so a player's scratch lines against one side are the
// same at every matchup of the game. They are computed at his first matchup
// against that side and copied back at the later ones: the bytes a fresh
// computation would write. Looking a player up scans one small array of
// pointers (a game meets a few dozen players).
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
    std::vector<std::uintptr_t> keys_;  // player address | vsLeft, parallel to lines_
    std::vector<SLines> lines_;
};
