#pragma once
// The close of a batter's introduction at his first plate appearance of the
// game: his season against this opponent or at home or on the road, his game
// of yesterday, his streaks, his pinch-hitting and his place among the
// league leaders.
class CGame;

void AddFirstTimeUpLines(CGame& game);
