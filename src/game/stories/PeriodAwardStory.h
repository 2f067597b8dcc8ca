#pragma once
// The newspaper story of a period award: Player of the Week, Batter of the
// Month, Pitcher of the Month. One story names the winner of every
// sub-league, the winner of sub-league 1 first. The season engine calls it
// after it has chosen the winners and raised their award counts.
class CPlayer;

constexpr int kPeriodStoryPlayerOfWeek = 1;
constexpr int kPeriodStoryBatterOfMonth = 2;
constexpr int kPeriodStoryPitcherOfMonth = 3;

// Writes nothing when a winner is missing (the second only matters with two
// sub-leagues) or, for the monthly kinds, when the month just ended is not
// April .. September. With one sub-league player2 and team2 are not read.
void WritePeriodAwardStory(int kind, CPlayer* player1, CPlayer* player2, int team1, int team2);
