#pragma once
// The record book's view of a game another manager played (season/gameimport/GameImport.h):
// each player's season totals, game numbers and hitting streak against the
// team and sub-league records, batting then pitching, away side first. A
// player who reaches a record becomes its holder; a new holder at a value
// worth telling is announced in the league and team news.
#include "game/ResultExport.h"

// The game as the checks see it: the file's lines (ids already checked
// against the league) and the game's innings.
struct SImportedGame {
    const SGameResultFile* File = nullptr;
    int Innings = 9;
    int AwayTeam = 0;
    int HomeTeam = 0;
};

// Both work on g_RecordBook and save both teams; without a book, and for a
// postseason game (as for one played here, game/stats/RecordRows.h), they
// do nothing.
void CheckImportedBattingRecords(const SImportedGame& game);
void CheckImportedPitchingRecords(const SImportedGame& game);
