/*
 * Saves or loads one player's training plan as a fixed-size record in the league's spring file,
 * with the player id as the record number.
 */
#include "records/TrainingPlan.h"

#include "records/FileNames.h"
#include "records/LeaguePaths.h"
#include "records/Player.h"
#include "records/RecordIo.h"

void CTrainingPlan::Save(int playerId) const {
    WriteRecordNumber(LeaguePath(fname::kSpring), playerId, kMaxPlayerRecords, &Record(), sizeof(CTrainingPlanRecord));
}

void CTrainingPlan::Load(int playerId) {
    ReadRecordNumber(LeaguePath(fname::kSpring), playerId, kMaxPlayerRecords, &Record(), sizeof(CTrainingPlanRecord));
}
