#pragma once
// The leader ranks for the newspaper's season summaries: every player's
// eight ranks set to 0, then the first ten of each sub-league in batting
// average (more plate appearances than 3.1 a team game, more than 20
// at-bats), doubles, home runs, runs batted in, ERA, wins, losses and saves
// get their rank (1, 2, 2, 4 for tied values). The game's own ranking before
// a displayed game is CGame::ComputeLeaderRanks.
void ComputeLeaderRanks();
