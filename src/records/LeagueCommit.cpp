#include "records/LeagueCommit.h"

#include "platform/FileStep.h"
#include "records/FileNames.h"
#include "records/HeldRecordFiles.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/RecordBook.h"

bool CommitLeague(const PlayerFileProgress& progress) {
    plat::FileStep step(LeagueFolderPath(), fname::kCommitJournal);
    // The league record goes to its held copy during a run, else to the step;
    // the record book is saved with the games that set its records.
    const bool saved = SaveAllPlayers(progress) && g_League.Save() && SaveChangedHeldRecordFiles() &&
                       (!g_RecordBook || g_RecordBook->Save());
    if (!saved || !step.Commit()) return false;
    HeldRecordFilesSaved();
    return true;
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
    return std::nullopt;
}
