#pragma once
// The computer's batting orders for a farm game's scratch team (the team's
// own four are CTeam::GenerateAutoLineups).
#include <functional>

class CPlayer;
class CTeam;

// What ComputeMatchupRates(player, vsLeft, 0, nullptr) would leave in the
// player's scratch lines, from wherever the caller keeps them.
using MatchupFunction = std::function<void(CPlayer& player, bool vsLeft)>;

// Leaves the team and its players as GenerateAutoLineups(false) does, except
// that only the two lineups with a designated hitter are put in order (a
// farm game reads no other): the starters of the other two are still placed
// at their positions with their matchup lines, in the same order, since the
// players keep what the last lineup left them.
void GenerateAutoDhLineups(CTeam& team, const MatchupFunction& computeMatchup);
