#pragma once
// A batter's game retold hit by hit from his at-bat log: one sentence per
// hit (inning, pitcher, kind of hit; distance and field for a home run),
// with remarks on hits that tied or won the game, then summary sentences;
// appended to the story being written.
#include "game/Game.h"

class CPlayer;

// Home runs, triples and doubles one by one, singles one by one only in a
// cycle game and otherwise summed up; then runs and runs batted in and,
// outside the postseason, the season. (The hitting story.)
void AppendHitDescriptions(const CPlayer& batter, const SAtBatLog& log);
// The home runs only, then AppendBattingSummary. (The multi-homer story.)
// Every home run of one description gets its own template of seven; an
// eighth home run starts the seven anew.
void AppendHomeRunDescriptions(const CPlayer& batter, const SAtBatLog& log);

// The log of a player in the game (empty when he had no hit).
const SAtBatLog& AtBatLogOf(const CGame& game, const CPlayer& player);
