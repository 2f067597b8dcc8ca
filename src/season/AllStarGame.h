#pragma once
// The all-star squads: on the eve of the all-star day each sub-league picks
// 25 players from the season's statistics by fixed quotas per role and
// position, stores them as team TeamCount + 1 (first sub-league) and + 2,
// lets the computer arrange them and announces the selections. The game
// itself is the schedule slot with the all-star id, played like any other.
class CLeague;
class CPlayer;

// Builds and saves the squads of every sub-league and writes the news.
void PrepareAllStarGame(CLeague& league);

// A player's all-star selection score for a team that has played teamGames,
// or a negative value for a pitcher who misses his role's qualification.
double AllStarScore(const CPlayer& player, int teamGames);
