#pragma once
// The best single-game line of a team's players over the last days: each
// player's batting log (a pitcher's pitching log) is read from the newest
// game back until a game 6 or more days before today. A batting game scores
// H + 0.5 R + RBI + 0.7 HR, a pitching game IP - 1.2 R - 0.2 H + 0.1 K and 1
// more for a win. The best score above 0 wins; on a tie the first found stays
// (the earlier player, for one player the newer game).
#include <vector>

class CPlayer;
struct BattingGameLogEntry;
struct PitchingGameLogEntry;

struct SLineOfTheWeek {
    const CPlayer* Player = nullptr;  // null: no line
    const BattingGameLogEntry* Batting = nullptr;    // the game, for a batter
    const PitchingGameLogEntry* Pitching = nullptr;  // the game, for a pitcher
    double Score = 0;
};

// today: day of the year. A log date that does not exist counts as day 0.
SLineOfTheWeek FindLineOfTheWeek(const std::vector<const CPlayer*>& players, int today);
