#pragma once
// The money one game books for each team, as pure rules that a game played
// here and an imported game both apply. A draw is RandomInt's: 1 to its
// count. Per-game shares divide a season figure by the league's games per
// team.
#include "records/Team.h"

inline constexpr int kMerchandisingDraws = 5000;
inline constexpr int kBroadcastingDraws = 5000;
inline constexpr int kPlayoffDraws = 2500;
// A postseason crowd fills the park but for a draw of up to this many seats.
inline constexpr int kPostseasonCrowdDraws = 100;

// The per-game charge of the team's players under a major contract and of
// its staff as loaded (CTeam::LoadStaff).
int SalariesPerGame(const CTeam& team);
int MerchandisingShare(const CTeamRecord& team, int draw);
// Reads the standings as they stand after the game is booked.
int BroadcastingShare(const CTeamRecord& team, int draw);
int PlayoffShare(const CTeamRecord& team, int draw);
int GateOf(const CTeamRecord& home, int attendance);
int PostseasonCrowd(int capacity, int draw);
