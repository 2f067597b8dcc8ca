#pragma once
// The object arrays that live for the whole run.
#include <cstdint>

#include "records/ItemArray.h"

extern CPlayerArray g_Players;         // every player of the open league (owns); id N is element N-1
extern CPlayerArray g_RetiredPlayers;  // retired players (owns)
extern CCoachArray g_CoachPool;        // coaches without a team during the staff pass (owns)
extern CPlayerArray g_DraftPool;       // players still available in the draft (refers)
extern CPlayerArray g_FreeAgentPool;   // free agents of the running period (refers)
extern CIntItemArray g_OfferingTeams;  // teams still to make offers this round (owns)

// 1 while a week, month or season is simulated: the games, the end of day
// and the weekly upkeep leave "players.dat" alone and the run writes the
// whole player table once at its end.
extern std::uint8_t g_MultiDaySimulation;
