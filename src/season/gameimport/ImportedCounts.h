#pragma once
// What one game can add to the league's records, for the import of a game
// another manager played: the exported records are compared with the
// league's own, field by field, and with the game lines of the same file
// (checked on their own by season/gameimport/GameImportLines.h). The season lines grow
// by exactly the player's game line, the splits by at most it, the team
// totals by exactly the sums of their players' lines; the counts no game
// line holds grow by at most one game's worth; the standings move by
// exactly the game's result; no injury comes or goes outside the game.
#include <span>
#include <string>

#include "game/ResultExport.h"
#include "records/Player.h"
#include "records/Team.h"

// The most any count of one player or team can grow in a game of this
// length and score: every inning sends at most six batters and one per run
// to the plate, and a plate appearance counts at most four (total bases,
// runs batted in).
int MostPlaysInGame(int innings, int homeRuns, int awayRuns);

// "" when the exported player is the league's own plus his game line: the
// fields no game changes (season/gameimport/ImportedFieldTable.h: identity, contracts,
// last season, last week, the minor leagues, the history) untouched; the
// season line (the postseason line in the postseason) grows by exactly the
// game line, every split and period line by at most it, a career high of a game becomes this
// game's when it is higher; the counts no game line holds (fielding,
// sacrifices allowed, ...) grow by 0 to plays, the games and awards of a
// game by at most one, a streak goes on by one game or ends, the game logs
// take at most one entry each.
std::string PlayerCountsProblem(const PlayerRecord& league, const PlayerRecord& exported, const CExportedGameLine& game,
                                bool postseason, int plays);

// Whether the exported season line (the postseason line in the postseason)
// is the league's plus the player's game line, count for count: the copy
// that played the game had booked the same games for him as the league. A
// file whose records are not is out of step with the league (or forged):
// which plays of his game went where cannot be read from it.
bool SeasonLinesInStep(const PlayerRecord& league, const PlayerRecord& exported, const CExportedGameLine& game,
                       bool postseason);

// "" when the exported player's injury is the league's, or a new one the
// game line records for a player who could take the field (fit, or playing
// hurt); else "it heals player N: <field>" or "it injures player N outside
// the game: <field>", naming the first injury field that differs.
std::string InjuryChangeProblem(const PlayerRecord& league, const PlayerRecord& exported, bool injuredInGame);

// The result of the game for one of its teams.
struct STeamResult {
    bool Won = false;
    int RunsFor = 0;
    int RunsAgainst = 0;
    bool IsHome = false;
    bool RegularSeason = true;  // a postseason game leaves the standings and totals alone
    int Plays = 0;
    std::span<const CExportedGameLine> Lines;  // the team's game lines in the file
};

// Whether the exported team's games, wins, losses and the totals its game
// lines hold are the league's plus this game: the copy had booked the same
// games for the team as the league (TeamCountsProblem checks the same among
// its own).
bool TeamInStep(const CTeamRecord& league, const CTeamRecord& exported, const STeamResult& result);

// "" when the exported team record moves from the league's as the result
// says: one more game, the win or the loss with its splits and streak, the
// runs scored and allowed in the totals; the totals the game lines hold by
// exactly their sums, the other totals by 0 to plays; the home crowd of a
// regular-season game within what the largest park draws, no crowd for the
// visitors or in the postseason (a refusal names the attendance).
std::string TeamCountsProblem(const CTeamRecord& league, const CTeamRecord& exported, const STeamResult& result);
