// Feeds arbitrary bytes as "Spring.dat": the training plans of any player
// id load, ids outside the file's records read and write nothing.
#include <cstdlib>

#include "FuzzMain.h"
#include "records/FileNames.h"
#include "records/LeaguePaths.h"
#include "records/Player.h"
#include "records/RecordIo.h"
#include "records/TrainingPlan.h"

namespace {
volatile long g_Sink = 0;
}

VELK_FUZZ_FILE_TARGET("-max_len=2000", [](const std::uint8_t* data, std::size_t size) {
    const std::string path = LeaguePath(fname::kSpring);
    fuzzleague::WriteFile(path, 0, data, size);
    long sum = 0;
    for (int id : {-1, 0, 1, 7, 40, kMaxPlayerRecords, kMaxPlayerRecords + 1, 1 << 30}) {
        CTrainingPlan plan;
        plan.Load(id);
        sum += long{plan.PlanPlayerId} + plan.LearnNew + plan.Stamina;
        plan.Save(id);
    }
    // No id could grow the file past the last player's plan.
    if (RecordFileSize(path) > (std::int64_t{kMaxPlayerRecords} + 1) * std::int64_t{sizeof(CTrainingPlanRecord)})
        std::abort();
    g_Sink = sum;
})
