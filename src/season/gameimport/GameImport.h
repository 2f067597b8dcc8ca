#pragma once
// Taking in a game of an internet league that another manager played: the
// result file "EXPIMP/GAME<id>.EXP" (game/ResultExport.h) of one unplayed
// game of the league's current day. The file comes from another person, so
// all of it is checked against the league before anything changes, and only
// what the game the file describes gives is taken: its game lines a game that
// can be played (season/gameimport/GameImportLines.h), and every player and team record
// exactly what those lines give the league's records from before the game
// (season/gameimport/ImportedDerivation.h), but for the few fields no game line decides
// (docs/FILES.md, "What an imported game may change"). Ratings, contracts,
// names, roster slots, passwords, the human flag and finances stay as the
// league has them. The import is one step (records/LeagueCommit.h): all of it
// or nothing.
#include <optional>
#include <string>

#include "game/ResultExport.h"

class ISeasonView;
struct CScheduleDayRecord;
struct CTeamRecord;

// Why a read file does not fit the league ("" when it fits): the checks of
// every count, id and index, without changing anything. The slot found is
// returned through slot (0..19), and when it fits the team records the game
// gives the league (away, home) through given.
std::string GameImportProblem(const SGameResultFile& file, int gameId, int displayedDay,
                              const CScheduleDayRecord& day, int& slot, CTeamRecord (&given)[2]);

// Imports the result file of game gameId into displayedDay, which must be
// the league's current day. Tells the user of a missing file ("File not
// found :"), a refused one ("Invalid file !", naming the file and what is
// wrong, "the game has already been played" for a slot with a result) and a
// restarted game; "Import complete !" when announce is set. Ends the day when
// the import played its last game. True when the game was imported.
bool ImportGameResult(int gameId, int displayedDay, bool announce, ISeasonView& view);
