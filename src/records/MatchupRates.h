#pragma once
// Completes a player's rate lines (hits, PA, OBP, SLG, the overall lines
// blended from the handed ones, innings and component ERA) and copies the
// lines for the coming matchup into CPlayer::SplitBatting and
// CPlayer::SplitPitching, adjusted for a closer and for the ballpark.
// The engines call it for batter and pitcher before every plate appearance,
// so it is straight-line arithmetic with no allocation.
#include <cstdint>

class CPlayer;
struct CPark;

// ERA stored in an overall pitching rate line whose hits leave no innings
// (559..562 hits per 550): the worst rating band, never a division by zero.
inline constexpr double kEraWithoutInnings = 99.0;

// vsLeft: non-zero for the lines against left-handed opponents (and the
// left-handed park factors). overall: non-zero for the overall lines instead;
// vsLeft still chooses the park factors. park: the game's ballpark, whose
// AVG and HR factors of the batter's side and doubles and triples factors
// apply; null for no adjustment.
void ComputeMatchupRates(CPlayer& player, int vsLeft, int overall, const CPark* park);
