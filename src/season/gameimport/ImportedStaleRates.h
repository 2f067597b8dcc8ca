#pragma once
// The stored rates a season line keeps stale between plays (docs/FILES.md,
// the "outcome" class of season/gameimport/ImportedFieldTable.h): each takes
// the file's value into the derived record only when the engine could have
// left it there; otherwise the derived record keeps the league's and the
// comparison refuses the file.
#include "records/Player.h"

// The season batting line's runs created (and per 27 outs), total average
// and stolen-base percentage: the league's, or the engine's refresh of the
// counts at some point of the game (before some of its steals, caught
// stealing, catcher's interference, double plays or intentional walks).
void TakeStaleBattingRates(BattingLine& derived, const BattingLine& league, const BattingLine& exported, bool home);

// The season pitching line's percentages of the game's end (quality starts,
// complete games, saves, inherited and left runners scored) as the end of
// the game refreshes them for a pitcher it used: from the derived counts,
// the league's where a divisor is 0. Whatever a play set before is gone.
void RefreshGameEndPercentages(PitchingLine& derived, const PitchingLine& league);

// A pitcher's season line in a game of the regular season: the percentages
// of the game's end refreshed, and run support per nine innings the
// league's or what a run scoring during the game left.
void TakeStalePitchingRates(PitchingLine& derived, const PitchingLine& league, const PitchingLine& exported);
