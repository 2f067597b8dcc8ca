#include "season/SeasonStories.h"

void CallWriteSeasonAwardStory(int /*kind*/, CPlayer* /*first*/, CPlayer* /*second*/, int /*firstTeam*/,
                               int /*secondTeam*/) {}

void CallWritePeriodAwardStory(int /*kind*/, CPlayer* /*first*/, CPlayer* /*second*/, int /*firstTeam*/,
                               int /*secondTeam*/) {}
