#include "records/TrainingPlan.h"

#include "records/FileNames.h"
#include "records/LeaguePaths.h"
#include "records/RecordIo.h"

namespace {
std::int64_t PlanOffset(int playerId) {
    return static_cast<std::int64_t>(playerId) * sizeof(CTrainingPlanRecord);
}
} // namespace

void CTrainingPlan::Save(int playerId) const {
    WriteRecordAt(LeaguePath(fname::kSpring), PlanOffset(playerId), &Record(), sizeof(CTrainingPlanRecord));
}

void CTrainingPlan::Load(int playerId) {
    ReadRecordAt(LeaguePath(fname::kSpring), PlanOffset(playerId), &Record(), sizeof(CTrainingPlanRecord));
}
