#include "records/LeaguePaths.h"

#include "records/FileNames.h"

std::string g_ProgramDir = ".";
std::string g_LeagueFolder = fname::kDefaultLeague;

std::string ProgramPath(const std::string& name) { return plat::Join(g_ProgramDir, name); }
std::string LeagueFolderPath() { return plat::Join(g_ProgramDir, g_LeagueFolder); }
std::string LeaguePath(const std::string& name) { return plat::Join(g_ProgramDir, g_LeagueFolder, name); }
std::string LeagueSubPath(const std::string& folder, const std::string& name) {
    return plat::Join(g_ProgramDir, g_LeagueFolder, folder, name);
}
