#pragma once
// Taking in a game of an internet league that another manager played: the
// result file "EXPIMP/GAME<id>.EXP" (game/ResultExport.h) of one unplayed
// game of the league's current day. The file comes from another person, so
// all of it is checked against the league before anything changes, and the
// league applies the game to its own records: the copy's records are first
// put back on the league's own for what the copy's own days decided
// (season/gameimport/ImportedRebase.h), then its game lines must be a game
// that can be played (season/gameimport/GameImportLines.h), and every player
// and team record exactly what those lines give the league's records from
// before the game (season/gameimport/ImportedDerivation.h), but for the few
// fields no game line decides (docs/FILES.md, "What an imported game may
// change"). Ratings, contracts, names, roster slots, passwords, the human
// flag and finances stay as the league has them. The import is one step
// (records/LeagueCommit.h): all of it or nothing.
#include <optional>
#include <string>
#include <vector>

#include "game/ResultExport.h"
#include "records/Player.h"
#include "records/Team.h"

class ISeasonView;
struct CScheduleDayRecord;

// What the import takes from a file that fits: the slot of the game (0..19)
// and the records the game gives the league's teams (away, home) and the
// players of the file (in file order: the away section's, then the home's).
// Played holds the ids of those who played the game: the farm games the
// import plays leave them out, since the league may still hold on a farm
// roster one the manager's copy called up.
struct SImportedRecords {
    int Slot = -1;
    CTeamRecord Teams[2]{};
    std::vector<PlayerRecord> Players;
    std::vector<int> Played;
};

// The record of a team of the game, or of a player of it, that a copy out
// of step holds otherwise than the league plus the game.
enum class EOutOfStep {
    None,
    TeamGames,        // the team's games, wins, losses or its game lines' totals
    PlayerGames,      // his season line (the postseason line in the postseason)
    PlayerNotOnTeam,  // the copy's own days traded, signed or released him
    PlayerHurt,       // he took the field, whom the league holds hurt
    TeamPark,         // the team's park drew a crowd the league's park cannot draw
};

// Why a read file does not fit the league (Problem "" when it fits). A file
// of a copy whose records of a team of the game are not the league's plus
// the game (it booked other games for the team or a player of it, or the
// team holds other players), or whose home park drew a crowd the league's
// park cannot draw (the regular season's attendance, or the crowd inside
// the home side's playoff gate in the postseason), is out of step with the
// league for that team:
// OutOfStepTeam names it, OutOfStepRecord the record that differs and
// OutOfStepPlayer the player whose record it is (0 for the team's own).
// The checks of every count, id and index run first, and nothing changes.
struct SImportRefusal {
    std::string Problem;
    int OutOfStepTeam = 0;
    EOutOfStep OutOfStepRecord = EOutOfStep::None;
    int OutOfStepPlayer = 0;
};
SImportRefusal GameImportProblem(const SGameResultFile& file, int gameId, int displayedDay,
                                 const CScheduleDayRecord& day, SImportedRecords& taken);

// The three lines that tell the commissioner a game was refused because the
// copy that played it is out of step with the league for a team, and what
// the manager should do: the team and the player named by the names given,
// their numbers in brackets ("... for Copper Springs (team 21): the games of
// Ann Lee (player 2452) differ.").
std::vector<std::string> OutOfStepNoticeLines(int gameId, const SImportRefusal& refusal, const std::string& teamName,
                                              const std::string& playerName);
// The same with the league's names of the team and the player.
std::vector<std::string> OutOfStepNotice(int gameId, const SImportRefusal& refusal);

// Imports the result file of game gameId into displayedDay, which must be
// the league's current day. Tells the user of a missing file ("File not
// found :"), a refused one ("Invalid file !", naming the file and what is
// wrong, "the game has already been played" for a slot with a result; or
// that the copy is out of step, OutOfStepNotice) and a restarted game;
// "Import complete !" when announce is set. With "Simulate Minors" on, the
// league plays the game's farm games itself. Ends the day when the import
// played its last game. True when the game was imported.
bool ImportGameResult(int gameId, int displayedDay, bool announce, ISeasonView& view);
