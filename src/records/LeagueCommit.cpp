#include "records/LeagueCommit.h"

#include <utility>

#include "platform/FileStep.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "records/FileNames.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/RecordBook.h"

namespace {

CLeagueStep* g_outermost = nullptr;

// The league's saves within the open step, then the step put in place.
bool SaveAndCommit(plat::FileStep& step, const PlayerFileProgress& progress) {
    // The league record goes to its held copy during a run, else to the step;
    // the record book is saved with the games that set its records.
    const bool saved = SaveAllPlayers(progress) && g_League.Save() && SaveChangedHeldRecordFiles() &&
                       (!g_RecordBook || g_RecordBook->Save());
    if (!saved || !step.Commit()) return false;
    HeldRecordFilesSaved();
    return true;
}

} // namespace

bool CommitLeague(const PlayerFileProgress& progress) {
    plat::FileStep step(LeagueFolderPath(), fname::kCommitJournal);
    return SaveAndCommit(step, progress);
}

CLeagueStep::CLeagueStep()
    : held_(HoldSeasonRunFiles()), outer_(g_outermost), multiDay_(g_MultiDaySimulation) {
    if (!outer_) {
        step_ = std::make_unique<plat::FileStep>(LeagueFolderPath(), fname::kCommitJournal);
        g_outermost = this;
    }
    g_MultiDaySimulation = 1;
}

CLeagueStep::~CLeagueStep() {
    g_MultiDaySimulation = multiDay_;
    if (!outer_) g_outermost = nullptr;
}

bool CLeagueStep::Commit(const PlayerFileProgress& progress) {
    if (!step_) return true;
    g_MultiDaySimulation = multiDay_;
    if (!SaveAndCommit(*step_, progress)) return false;
    for (const std::function<void()>& work : std::exchange(afterCommit_, {})) work();
    return true;
}

void CLeagueStep::AfterCommit(std::function<void()> work) {
    (outer_ ? outer_ : this)->afterCommit_.push_back(std::move(work));
}

std::optional<LeagueProblem> FinishLeagueCommit(const std::string& folderPath) {
    switch (plat::FinishFileStep(folderPath, fname::kCommitJournal)) {
    case plat::StepRecovery::Damaged:
        return LeagueProblem{fname::kCommitJournal, "is damaged: the last save cannot be completed"};
    case plat::StepRecovery::Unfinished:
        return LeagueProblem{fname::kCommitJournal, "names files that cannot be put in place"};
    case plat::StepRecovery::NoJournal:
    case plat::StepRecovery::Finished: break;
    }
    plat::RemoveLeftoverTempFiles(folderPath);
    // A reset's step saves the news logs too, a renumbering the team logs and logos.
    for (const char* sub : {fname::kNewsFolder, fname::kLogosFolder}) {
        const std::string folder = plat::ResolvePath(plat::Join(folderPath, sub));
        if (plat::FolderExists(folder)) plat::RemoveLeftoverTempFiles(folder);
    }
    return std::nullopt;
}
