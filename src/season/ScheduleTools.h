#pragma once
// Preparing "schedule.dat" for a new season (the CLeague members
// ClearSchedule, CleanScheduleForNewSeason and ShuffleScheduleForNewSeason
// live in ScheduleTools.cpp) and the table the shuffle leaves behind.

// Room for every division slot of a league, so no division team is ever
// left out of the shuffle.
inline constexpr int kNewSeasonTeamMapSize = 80;

// The new team number the last shuffle gave last season's team `oldTeam`;
// 0 for 0 or a number the shuffle did not map.
int MapTeamNumber(int oldTeam);
