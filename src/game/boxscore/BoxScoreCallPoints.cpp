/*
 * Defines the box-score hand-over as a call that returns at once.
 */
#include "game/boxscore/BoxScoreCallPoints.h"

void CallShowBoxScore(int /*gameKey*/) {}
