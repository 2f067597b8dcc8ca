#pragma once
// The game-log entries a finished game appends for a batter and a pitcher,
// from their game lines: one writer for the games played here and for an
// imported game's derivation (season/gameimport/ImportedDerivation).
#include <cstdint>

#include "records/Player.h"

// The date and opponent every entry of one game carries.
struct SGameLogDate {
    int Day = 0;
    int Month = 0;
    int Opponent = 0;  // team number
};

// Each fills the fields a game gives in the entry's place of the log (the
// place's other bytes stay as the record holds them).
void FillBattingLogEntry(BattingGameLogEntry& entry, const SplitBattingLine& game, int lineupSpot,
                         const SGameLogDate& date, bool playerOfGame);
void FillPitchingLogEntry(PitchingGameLogEntry& entry, const SplitPitchingLine& game, std::uint8_t decision,
                          const SGameLogDate& date, bool playerOfGame, bool started);
