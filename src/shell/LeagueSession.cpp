#include "shell/LeagueSession.h"

#include <memory>

#include "display/Boxes.h"
#include "platform/FileStep.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "records/FileNames.h"
#include "records/GlobalPools.h"
#include "records/HeldRecordFiles.h"
#include "records/League.h"
#include "records/LeagueCheck.h"
#include "records/LeagueCommit.h"
#include "records/LeaguePaths.h"
#include "records/SpecialEvents.h"
#include "records/TextHelpers.h"
#include "shell/NewLeagueFolder.h"

namespace {

void ShowPlayerFileProgress(const char* text, int percent) { ShowProgressBox(text, percent); }

} // namespace

void ChooseStartLeague() {
    // A save of "setup.dat" (or the challenge score) that a crash cut short
    // left its temporary file beside it; the user's own files stay, whatever
    // their names.
    plat::RemoveLeftoverTempFilesOf(g_ProgramDir, {fname::kSetup, fname::kScore});
    // So does a new league a crash cut short while it was built.
    RemoveLeftoverNewLeagueFolders();
    LoadSetupFile();
    if (!FolderExists(LeagueFolderPath())) g_LeagueFolder = fname::kFallbackLeague;
}

void ResetLeagueObjects() {
    ForgetUnsavedHeldRecordFiles();
    g_Players.DeleteAll();
    g_SpecialEvents = std::make_unique<CSpecialEvents>();
    g_League = CLeague();
}

void LoadOpenLeague() {
    ForgetUnsavedHeldRecordFiles();  // what a failed commit kept belongs to the league replaced
    g_League.Load();
    g_League.LoadPlayers(ShowPlayerFileProgress);
    SetLeagueOpen(true);
}

bool SaveOpenLeague() {
    if (!LeagueIsOpen()) return true;
    // One step: a failure (or a crash) leaves every file old or every file
    // new, and a league that opens.
    return CommitLeague(ShowPlayerFileProgress);
}

bool OpenStartLeague() {
    const auto problem = CheckLeagueToOpen(g_LeagueFolder);
    SetLeagueOpen(!problem);
    if (problem) {
        // No folder at all is a first start without a league, not damage.
        if (plat::FolderExists(LeagueFolderPath()))
            ShowLeagueProblem(g_LeagueFolder, *problem, "The program runs without a league.");
        return false;
    }
    LoadOpenLeague();
    return true;
}

std::optional<LeagueProblem> CheckLeagueToOpen(const std::string& folder) {
    if (!plat::IsPlainFileName(folder)) return LeagueProblem{folder, "is not a league folder of the program"};
    const std::string path = plat::Join(g_ProgramDir, folder);
    // A save a crash cut short is completed (or was never in place) first.
    if (plat::FolderExists(path))
        if (auto problem = FinishLeagueCommit(path)) return problem;
    return CheckLeagueFolder(path);
}

void ShowLeagueProblem(const std::string& folder, const LeagueProblem& problem, const std::string& outcome) {
    ShowNotice3("\"" + folder + "\" is damaged and was not opened.", problem.Message(), outcome);
}

bool SwitchToLeague(const std::string& folder) {
    // Loading reads over the league in memory: a damaged league would mix
    // into the open one, and its next save would make the damage permanent.
    if (const auto problem = CheckLeagueToOpen(folder)) {
        ShowLeagueProblem(folder, *problem, "The open league stays open.");
        return false;
    }
    // A league that could not be saved stays open rather than lose its changes.
    // The special events go with their league, and a league without its own
    // file starts from none.
    if (!SaveOpenLeague() || (LeagueIsOpen() && !g_SpecialEvents->Save())) return false;
    g_Players.DeleteAll();
    g_LeagueFolder = folder;
    ShowWaitBox(kLoadingLeagueText);
    g_SpecialEvents = std::make_unique<CSpecialEvents>();
    LoadOpenLeague();
    return true;
}
