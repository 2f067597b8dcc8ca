// The call points of GameCallPoints.h. Until its subsystem arrives each
// does nothing (or answers as a program without it would): no story.
#include "game/GameCallPoints.h"

void CallWriteLongInjuryStory(int /*playType*/, CPlayer& /*player*/, CTeam& /*team*/, CGame& /*game*/) {}
