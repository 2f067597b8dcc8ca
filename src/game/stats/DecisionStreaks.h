#pragma once
// A pitcher's streaks of decisions as a win or a loss moves them: one
// bookkeeping for the games played here and an imported game's derivation
// (season/gameimport/ImportedDerivation), so both keep them alike. The venue is the
// pitcher's own side's.
#include "records/Player.h"

// Each answers whether the decision raised the career-long streak.
bool KeepWinningStreaks(PlayerRecord& p, bool home);
bool KeepLosingStreaks(PlayerRecord& p, bool home);
