// The default spring-training plans: 5 points in each area of the player's
// kind, one plan per player of g_Players. "Spring.dat" is written whole.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/AtomicFile.h"
#include "records/FileNames.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/Player.h"
#include "records/TrainingPlan.h"

namespace {
constexpr std::int32_t kNeutralPoints = 5;
}

void CLeague::ResetSpringPlans() {
    const int count = std::min(g_Players.GetSize(), kMaxPlayerRecords);
    // Record i is player id i; record 0 is never a plan.
    std::string bytes(static_cast<std::size_t>(count + 1) * sizeof(CTrainingPlanRecord), '\0');
    for (int i = 1; i <= count; ++i) {
        const CPlayer* p = g_Players[i - 1];
        CTrainingPlanRecord plan{};
        plan.PlanPlayerId = i;
        if (p && p->IsPitcher) {
            plan.PureStuff = plan.Control = plan.Velocity = plan.Stamina = kNeutralPoints;
        } else {
            plan.ContactHitting = plan.Power = plan.StrikeZoneJudgement = plan.Defense = kNeutralPoints;
        }
        std::memcpy(bytes.data() + static_cast<std::size_t>(i) * sizeof plan, &plan, sizeof plan);
    }
    plat::SaveFileAtomically(LeaguePath(fname::kSpring), bytes);
}
