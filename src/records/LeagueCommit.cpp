#include "records/LeagueCommit.h"

#include <string_view>
#include <utility>

#include "platform/FileErrors.h"
#include "platform/FileStep.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "records/FileNames.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeagueFileNames.h"
#include "records/LeaguePaths.h"
#include "records/LeagueState.h"
#include "records/RecordBook.h"
#include "records/SpecialEvents.h"

namespace {

CLeagueStep* g_outermost = nullptr;
long long g_readBacks = 0;

// A league in memory that belongs to no folder (the start refused a damaged
// one) is never written over what is there.
bool RefusedWithoutOpenLeague() {
    if (LeagueIsOpen()) return false;
    plat::ReportFileError(LeagueFolderPath(), "no league is open, and nothing was written");
    return true;
}

// The league's saves within the open step, then the step put in place.
// Without allPlayers the players' own record writes are in the step already.
bool SaveAndCommit(plat::FileStep& step, const PlayerFileProgress& progress, bool allPlayers = true) {
    // The league record goes to its held copy during a run, else to the step;
    // the record book is saved with the games that set its records.
    const bool saved = (!allPlayers || SaveAllPlayers(progress)) && g_League.Save() && SaveChangedHeldRecordFiles() &&
                       (!g_RecordBook || g_RecordBook->Save());
    if (!saved || !step.Commit()) return false;
    HeldRecordFilesSaved();
    return true;
}

} // namespace

bool CommitLeague(const PlayerFileProgress& progress) {
    if (RefusedWithoutOpenLeague()) return false;
    plat::FileStep step(LeagueFolderPath(), fname::kCommitJournal);
    return SaveAndCommit(step, progress);
}

CLeagueStep::CLeagueStep(StepPlayers players)
    : joinsRun_(!g_outermost && RecordFilesHeld()), held_(HoldSeasonRunFiles()),
      savesAllPlayers_(players == StepPlayers::InMemory), outer_(g_outermost), multiDay_(g_MultiDaySimulation) {
    // Within a run, or a step that holds the players, they stay in memory:
    // the run's or that step's commit saves them all.
    const bool inMemory = players == StepPlayers::InMemory || joinsRun_ || PlayersHeldInMemory();
    if (inMemory) players_.emplace();
    if (outer_ && players == StepPlayers::InMemory) outer_->savesAllPlayers_ = true;  // outer_ is the outermost
    if (!outer_ && !joinsRun_) {
        if (g_SpecialEvents) specialEvents_ = g_SpecialEvents->Record();
        step_ = std::make_unique<plat::FileStep>(LeagueFolderPath(), fname::kCommitJournal);
        g_outermost = this;
    }
    if (inMemory) g_MultiDaySimulation = 1;
}

CLeagueStep::~CLeagueStep() {
    g_MultiDaySimulation = multiDay_;
    if (step_) g_outermost = nullptr;
}

bool CLeagueStep::Commit(const PlayerFileProgress& progress) {
    if (!step_) return true;
    g_MultiDaySimulation = multiDay_;
    if (RefusedWithoutOpenLeague()) {
        RevertHeldRecordFiles();
        return false;
    }
    if (!SaveAndCommit(*step_, progress, savesAllPlayers_)) {
        if (savesOnly_) return false;  // nothing of memory was the step's
        // Nothing of the step reached the folder: the league in memory goes
        // back to what the folder holds, so no later save brings half of it.
        ReloadLeagueFromFolder();
        if (g_SpecialEvents) g_SpecialEvents->Record() = specialEvents_;
        return false;
    }
    for (const std::function<void()>& work : std::exchange(afterCommit_, {})) work();
    return true;
}

void CLeagueStep::AfterCommit(std::function<void()> work) {
    if (joinsRun_) return;
    (outer_ ? outer_ : this)->afterCommit_.push_back(std::move(work));
}

bool CommitAsOneStep(const std::function<void()>& work, StepPlayers players) {
    CLeagueStep step(players);
    work();
    return step.Commit();
}

long long LeagueReadBacks() { return g_readBacks; }

void ReloadLeagueFromFolder() {
    ++g_readBacks;
    RevertHeldRecordFiles();
    g_DraftPool.RemoveAll();  // they point into the players read again
    g_FreeAgentPool.RemoveAll();
    // The special events are saved only at a switch or the Quit: those in
    // memory stay (a step puts back its own copy).
    auto events = std::move(g_SpecialEvents);
    g_League.ReadBack();
    g_SpecialEvents = std::move(events);
    LoadAllPlayers();
    // A record book open meanwhile (the calendar's) is committed with the league.
    if (g_RecordBook) g_RecordBook->Load();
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
    // Only the temporary files of the league's own files: a file of the
    // user's that only looks like one stays. A reset's step saves the news
    // logs too, a renumbering the team logs and logos.
    for (const auto& [sub, kind] : {std::pair{"", LeagueFileFolder::League},
                                    std::pair{fname::kNewsFolder, LeagueFileFolder::News},
                                    std::pair{fname::kLogosFolder, LeagueFileFolder::Logos}}) {
        const std::string folder = plat::ResolvePath(plat::Join(folderPath, sub));
        if (plat::FolderExists(folder))
            plat::RemoveLeftoverTempFilesOf(folder,
                                            [own = kind](std::string_view name) { return IsLeagueFileName(own, name); });
    }
    return std::nullopt;
}
