#include "setup/LeagueStepRun.h"

#include "records/GlobalPools.h"
#include "records/HeldRecordFiles.h"
#include "records/League.h"
#include "records/LeagueCommit.h"
#include "records/LeagueState.h"

namespace {

// The league as its folder holds it; the pools that refer to players go
// first, the players after them.
void ReloadLeagueFromFolder() {
    ForgetUnsavedHeldRecordFiles();
    g_DraftPool.RemoveAll();
    g_FreeAgentPool.RemoveAll();
    g_League.Load();
    g_League.LoadPlayers();
}

} // namespace

bool RunLeagueStep(const std::function<void()>& work) {
    bool committed = false;
    {
        CLeagueStep step;
        work();
        committed = step.Commit();
    }
    // The step's held files are let go before the league is read again;
    // without an open league the folder is not the one in memory.
    if (!committed && LeagueIsOpen()) ReloadLeagueFromFolder();
    return committed;
}
