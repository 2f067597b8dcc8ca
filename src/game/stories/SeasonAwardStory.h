#pragma once
// The newspaper story of a season award: batter, pitcher and rookie of the
// year, quoting the award names the league gives them. One story names the
// winner of every sub-league, the winner of sub-league 1 first.
class CPlayer;

constexpr int kSeasonStoryBatter = 1;
constexpr int kSeasonStoryPitcher = 2;
constexpr int kSeasonStoryRookie = 3;

// Writes nothing when a winner is missing (the second only matters with two
// sub-leagues). With one sub-league player2 and team2 are not read.
void WriteSeasonAwardStory(int kind, CPlayer* player1, CPlayer* player2, int team1, int team2);

// The seasons of the player's history that carry the season-award mark: the
// pitching history for a pitcher, the batting history for any other.
int CountSeasonAwardYears(const CPlayer& player);
