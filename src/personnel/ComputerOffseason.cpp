/*
 * Closes every open off-season phase for the computer in a fixed order: coach hiring, free agency,
 * the draft, then spring training. Each phase is gated by its g_League flag. The players and the
 * league are saved at the end.
 */
#include "personnel/ComputerOffseason.h"

#include "personnel/CoachHiring.h"
#include "personnel/DraftPicks.h"
#include "personnel/DraftState.h"
#include "personnel/FreeAgency.h"
#include "personnel/PeriodView.h"
#include "personnel/TrainingPlans.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/Team.h"

void RunComputerOffseason(CPeriodView& view) {
    // Coach hiring runs only when the coach system is switched on.
    if (g_League.CoachSystemOn && g_League.InCoachHiring) FinishAllCoachRounds(view);
    if (g_League.InFreeAgency) {
        CTeam work;
        BuildFreeAgentPool();
        FinishFreeAgency(work, 1);
        g_FreeAgentPool.SetSize(0);
    }
    if (g_League.InDraft) {
        CDraftState draft;
        // A draft state that fails to load leaves the draft as it is.
        if (draft.Load()) {
            CDraftPicks(draft).DraftToEnd();
            draft.Save();
        }
    }
    if (g_League.SpringTrainingOpen) {
        CTrainingPlanSet plans;
        plans.Load();
        RunSpringTraining(plans, view, SpringPlayerSave::PlayersSavedByCaller);  // saved below, with every player
        plans.Save();
    }
    g_League.SavePlayers();
    g_League.Save();
}
