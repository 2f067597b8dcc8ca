// The call points of GameCallPoints.h. Until its subsystem arrives each
// does nothing (or answers as a program without it would): single-game
// saving, no story.
#include "game/GameCallPoints.h"

bool CallIsMultiDaySimulation() { return false; }
void CallWriteLongInjuryStory(int /*playType*/, CPlayer& /*player*/, CTeam& /*team*/, CGame& /*game*/) {}
