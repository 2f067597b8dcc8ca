#pragma once
// The postseason series table of the league record: counting a game's win,
// telling when a series is decided, and taking the rest of a decided series
// off the schedule. The game's post-game work counts every finished
// postseason game here, whichever way it was played, so each counts once.
#include <cstdint>

class CLeague;
struct CLeagueRecord;

// Best-of length of round r (1..4), or 0 for a round outside the table.
int RoundBestOf(const CLeagueRecord& league, int round);
// True when one side of series s (0..3) of round r has more than half the
// round's best-of in wins.
bool IsSeriesDecided(const CLeagueRecord& league, int series, int round);
// The winner of series s of round r, or 0 while it is open.
int SeriesWinner(const CLeagueRecord& league, int series, int round);

// Adds the win to every series of the current round that holds the team;
// a series this decides loses its remaining games. Saves "league.dat".
void RecordPostseasonWin(CLeague& league, int winner);
// Empties the team's first game slot on each of the five days after the
// current day (the game-id counter is not taken back).
void RemoveDecidedSeriesGames(const CLeagueRecord& league, int team);

// The id for a new schedule game, moving the counter on. Ids run from 1 and
// skip the all-star game's id, so no regular game is ever taken for it.
int TakeNextGameId(CLeagueRecord& league);
