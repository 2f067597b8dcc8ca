/*
 * Runs the weekly season pass: organisations develop, staff and rosters change, and then every
 * player's week lines roll over. The roll-over runs on each call, whatever the replay or
 * postseason mode.
 */
#include "season/WeeklyUpkeep.h"

#include "players/Development.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/Player.h"
#include "records/Team.h"
#include "teams/LeaguePasses.h"
#include "teams/StaffManagement.h"

namespace {

// Each organisation's players develop; a multi-day run writes them once at
// its end. A team that wrote development news keeps that day's marker.
void DevelopOrganisations(const CLeague& league) {
    for (int n = 1; n <= league.ValidTeamCount(); ++n) {
        CTeam team;
        team.Load(n);
        // The team record is saved only when development changes this day marker.
        const auto marker = team.LastDevelopmentNewsDay;
        DevelopOrganisationWeekly(team);
        // During a multi-day run, the player records are not written here.
        if (!g_MultiDaySimulation) team.SavePlayers();
        if (team.LastDevelopmentNewsDay != marker) team.Save(n);
    }
}

} // namespace

void RunWeeklyUpkeep(CLeague& league) {
    if (!league.ReplayMode) {
        DevelopOrganisations(league);
        RunComputerStaffChanges();
    }
    if (!league.InPostseason) {
        UpdateComputerRosters(league);
        RunWeeklySignings(league);
    }
    RollOverWeekLines();
}

void RollOverWeekLines() {
    for (int i = 0; i < g_Players.GetSize(); ++i) {
        CPlayer* p = g_Players[i];
        // Null entries are skipped, but empty-slot players still roll over.
        if (!p) continue;
        p->LastWeekBatting = p->ThisWeekBatting;
        p->LastWeekPitching = p->ThisWeekPitching;
        p->ThisWeekBatting = SplitBattingLine{};
        p->ThisWeekPitching = SplitPitchingLine{};
    }
}
