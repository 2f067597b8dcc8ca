// Feeds arbitrary bytes as a training-plan exchange file for a team of three
// players (a batter, a pitcher and a designated hitter): the check either
// refuses the file or gives only plans of the team's players, with lessons
// of each player's kind, areas 0..20 and none over its budget.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "personnel/TrainingPlans.h"
#include "records/GlobalPools.h"
#include "records/Player.h"
#include "records/Team.h"

namespace {

struct League {
    League() {
        for (int id = 1; id <= 4; ++id) {
            auto* p = new CPlayer();
            p->PlayerId = static_cast<std::int16_t>(id);
            p->IsPitcher = id == 2;
            p->Position = static_cast<std::int16_t>(id == 3 ? 10 : id == 2 ? 1 : 6);
            g_Players.Add(p);
        }
        for (int i = 0; i < 3; ++i) team.PlayerSlots[i] = static_cast<std::uint16_t>(i + 1);  // player 4 is not ours
        plans.Plans.assign(4, CTrainingPlanRecord{});
    }
    ~League() { g_Players.DeleteAll(); }
    CTeam team;
    CTrainingPlanSet plans;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static League league;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::string error;
    const std::vector<CTrainingPlanRecord> records = ParseTrainingPlanExchange(bytes, league.team, league.plans, error);
    if (!error.empty()) {
        if (!records.empty()) std::abort();
        return 0;
    }
    for (const CTrainingPlanRecord& r : records) {
        if (r.PlanPlayerId < 1 || r.PlanPlayerId > 3) std::abort();
        const bool pitcher = r.PlanPlayerId == 2;
        if (!IsValidLesson(r.LearnNew, pitcher) || PointsLeft(r, pitcher) < 0) std::abort();
        for (int a = 0; a < 4; ++a) {
            const int v = PlanAreaValue(r, pitcher, a);
            if (v < 0 || v > kTrainingPoints) std::abort();
        }
    }
    return 0;
}
