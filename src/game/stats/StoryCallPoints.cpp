#include "game/stats/StoryCallPoints.h"

void CallWritePitchingStory(int /*kind*/, CGame& /*game*/, CPlayer* /*player*/) {}
void CallWriteHittingStory(int /*kind*/, CGame& /*game*/, CPlayer& /*player*/) {}
