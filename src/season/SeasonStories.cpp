/*
 * Passes each award story call, with all its arguments, straight to the newspaper's writers, so
 * the season engine includes only this header.
 */
#include "season/SeasonStories.h"

#include "game/stories/PeriodAwardStory.h"
#include "game/stories/SeasonAwardStory.h"

void CallWriteSeasonAwardStory(int kind, CPlayer* first, CPlayer* second, int firstTeam, int secondTeam) {
    WriteSeasonAwardStory(kind, first, second, firstTeam, secondTeam);
}

void CallWritePeriodAwardStory(int kind, CPlayer* first, CPlayer* second, int firstTeam, int secondTeam) {
    WritePeriodAwardStory(kind, first, second, firstTeam, secondTeam);
}
