#pragma once
// The crowd of a regular-season game (CGame::ComputeAttendance): a share of
// the park's capacity, held within its bounds whatever the fans, record and
// ticket price, plus kCrowdSeatsAdded seats less a draw of 1 to kCrowdDraws.
// The range of crowds a park can draw follows from the same rule, so that
// an imported game's crowd is judged by the engine's own arithmetic. A
// postseason or all-star crowd is PostseasonCrowd's (game/GameFinances.h).

// The share of the park in percent, after every adjustment.
inline constexpr int kLeastCrowdShare = 5;
inline constexpr int kMostCrowdShare = 100;
inline constexpr int kCrowdSeatsAdded = 25;
inline constexpr int kCrowdDraws = 50;

// The crowd of a park of the capacity at the share, for a draw of
// RandomInt(kCrowdDraws); never below 0.
int RegularSeasonCrowd(int capacity, int share, int draw);

// The least and the most crowd a regular-season game in a park of the
// capacity (bounded as ComputeAttendance bounds it) can draw.
struct SCrowdRange {
    int Least = 0;
    int Most = 0;
    bool Holds(long long crowd) const { return crowd >= Least && crowd <= Most; }
};
SCrowdRange RegularSeasonCrowds(int capacity);
