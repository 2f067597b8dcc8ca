#include "shell/LeagueSession.h"

#include <memory>

#include "display/Boxes.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "records/FileNames.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/SpecialEvents.h"
#include "records/TextHelpers.h"

namespace {

void ShowPlayerFileProgress(const char* text, int percent) { ShowProgressBox(text, percent); }

} // namespace

void ChooseStartLeague() {
    LoadSetupFile();
    if (!FolderExists(LeagueFolderPath())) g_LeagueFolder = fname::kFallbackLeague;
}

void ResetLeagueObjects() {
    g_Players.DeleteAll();
    g_SpecialEvents = std::make_unique<CSpecialEvents>();
    g_League = CLeague();
}

void LoadOpenLeague() {
    g_League.Load();
    g_League.LoadPlayers(ShowPlayerFileProgress);
}

void SaveOpenLeague() {
    g_League.Save();
    g_League.SavePlayers(ShowPlayerFileProgress);
}

bool IsCompleteLeagueFolder(const std::string& folder) {
    if (!plat::IsPlainFileName(folder)) return false;
    plat::RecordFile file = plat::RecordFile::OpenForRead(plat::Join(g_ProgramDir, folder, fname::kLeague));
    return file && file.Size() >= static_cast<std::int64_t>(kLeagueFileSize);
}

bool SwitchToLeague(const std::string& folder) {
    // Loading reads over the league in memory: a missing or short file would
    // leave the old league's settings in the new one.
    if (!IsCompleteLeagueFolder(folder)) {
        ShowNotice("\"" + folder + "\" holds no complete league.dat!", "The open league stays open.");
        return false;
    }
    SaveOpenLeague();
    // The special events go with their league, and a league without its own
    // file starts from none.
    g_SpecialEvents->Save();
    g_Players.DeleteAll();
    g_LeagueFolder = folder;
    ShowWaitBox(kLoadingLeagueText);
    g_SpecialEvents = std::make_unique<CSpecialEvents>();
    LoadOpenLeague();
    return true;
}
