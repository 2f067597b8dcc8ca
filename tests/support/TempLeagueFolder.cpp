/*
 * Points g_ProgramDir at a fresh temporary folder and g_LeagueFolder at the given league, and
 * creates the league folder and its requested sub-folders. Restores both globals on destruction.
 */
#include "support/TempLeagueFolder.h"

#include <filesystem>

#include "records/HeldRecordFiles.h"
#include "records/LeaguePaths.h"

TempLeagueFolder::TempLeagueFolder(const std::string& league, const std::vector<std::string>& subFolders)
    : savedProgramDir_(g_ProgramDir), savedLeagueFolder_(g_LeagueFolder) {
    g_ProgramDir = folder_.Path();
    g_LeagueFolder = league;
    std::filesystem::create_directory(LeagueFolderPath());
    // An empty name makes LeagueSubPath name the sub-folder itself, and create_directories also
    // makes any missing parents.
    for (const std::string& sub : subFolders) std::filesystem::create_directories(LeagueSubPath(sub, ""));
}

TempLeagueFolder::~TempLeagueFolder() {
    // Changes a test left held belong to its folder, not the next test's.
    ForgetUnsavedHeldRecordFiles();
    g_ProgramDir = savedProgramDir_;
    g_LeagueFolder = savedLeagueFolder_;
}
