/*
 * Holds the flag that says whether the league in memory belongs to a folder, and resets every
 * records-layer global to its start-up values.
 */
#include "records/LeagueState.h"

#include "records/GlobalPools.h"
#include "records/HeldRecordFiles.h"
#include "records/League.h"
#include "records/RecordBook.h"
#include "records/Sorting.h"
#include "records/SpecialEvents.h"

namespace {
// True from program start, so a league counts as open until start-up or a caller clears it.
bool g_LeagueOpen = true;
} // namespace

bool LeagueIsOpen() { return g_LeagueOpen; }
void SetLeagueOpen(bool open) { g_LeagueOpen = open; }

void ResetLeagueState() {
    // The pools that refer to players first, then the owners.
    g_DraftPool.RemoveAll();
    g_FreeAgentPool.RemoveAll();
    g_Players.DeleteAll();
    g_RetiredPlayers.DeleteAll();
    g_CoachPool.DeleteAll();
    g_OfferingTeams.DeleteAll();
    g_League = CLeague{};
    g_RecordBook.reset();
    g_SpecialEvents = std::make_unique<CSpecialEvents>();
    g_SortDescending = 1;
    g_SortPosition = 1;
    g_MultiDaySimulation = 0;
    // A reset reopens the league, and then the held record files' unsaved changes are forgotten,
    // so nothing of the previous league waits for a later commit.
    g_LeagueOpen = true;
    ForgetUnsavedHeldRecordFiles();
}
