/*
 * Defines the run-long object pools; the multi-day flag starts cleared.
 */
#include "records/GlobalPools.h"

CPlayerArray g_Players;
CPlayerArray g_RetiredPlayers;
CCoachArray g_CoachPool;
CPlayerArray g_DraftPool;
CPlayerArray g_FreeAgentPool;
CIntItemArray g_OfferingTeams;
std::uint8_t g_MultiDaySimulation = 0;
