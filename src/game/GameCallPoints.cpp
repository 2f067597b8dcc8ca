// The call points of GameCallPoints.h. Until its subsystem arrives each
// does nothing (or answers as a program without it would): no farm games,
// single-game saving, no story, no ratings collapse.
#include "game/GameCallPoints.h"

void CallPlayMinorLeagueGame(int /*homeTeam*/, int /*awayTeam*/, int /*level*/) {}
bool CallIsMultiDaySimulation() { return false; }
void CallWriteLongInjuryStory(int /*playType*/, CPlayer& /*player*/, CTeam& /*team*/, CGame& /*game*/) {}
