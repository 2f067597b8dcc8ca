#pragma once
// What one game can add to the league's records, for the import of a game
// another manager played: the exported records are compared with the
// league's own, field by field. Counts never shrink and grow by at most one
// game's worth; the standings move by exactly the game's result.
#include <string>

#include "records/Player.h"
#include "records/Team.h"

// The most any count of one player or team can grow in a game of this
// length and score: every inning sends at most six batters and one per run
// to the plate, and a plate appearance counts at most four (total bases,
// runs batted in).
int MostPlaysInGame(int innings, int homeRuns, int awayRuns);

// "" when the exported player is the league's own plus at most one game: his
// identity, ratings, rates and contracts as they are, last season, last
// week, the minor leagues and the history untouched, every season, split, period and fielding count grows by 0 to plays (the
// games, decisions and awards of a game by at most one), a streak goes on by
// one game or ends, the game logs take at most one entry each.
std::string PlayerCountsProblem(const PlayerRecord& league, const PlayerRecord& exported, int plays);

// The result of the game for one of its teams.
struct STeamResult {
    bool Won = false;
    int RunsFor = 0;
    int RunsAgainst = 0;
    bool IsHome = false;
    bool RegularSeason = true;  // a postseason game leaves the standings and totals alone
    int Plays = 0;
};

// "" when the exported team record moves from the league's as the result
// says: one more game, the win or the loss with its splits and streak, the
// runs scored and allowed in the totals, the other totals by 0 to plays.
std::string TeamCountsProblem(const CTeamRecord& league, const CTeamRecord& exported, const STeamResult& result);
