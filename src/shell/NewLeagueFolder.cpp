#include "shell/NewLeagueFolder.h"

#include <cerrno>
#include <cstring>
#include <memory>

#include "display/Boxes.h"
#include "platform/Encoding.h"
#include "platform/Files.h"
#include "platform/FolderTree.h"
#include "platform/Paths.h"
#include "records/FileNames.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/SpecialEvents.h"
#include "shell/LeagueSession.h"

namespace {

constexpr const char* kInfoFile = "info.txt";

bool WriteInfoFile(const std::string& path) {
    plat::TextFile file = plat::OpenTextFile(path, "w+t");
    return file && std::fputs("INFO\n", file.get()) >= 0;
}

} // namespace

std::string NewLeagueFolderName(const std::string& leagueName) {
    // The name is typed by the user and becomes a folder of the program
    // folder: it may never reach outside it. The file system sees UTF-8
    // names; the league keeps its own Windows-1252 name.
    if (leagueName.find("..") != std::string::npos) return {};
    const std::string folder = plat::Cp1252ToUtf8(leagueName) + fname::kLeagueExtension;
    return plat::IsPlainFileName(folder) ? folder : std::string{};
}

std::string NewLeagueRefusal(const std::string& leagueName) {
    if (leagueName.empty()) return "The name is empty.";
    if (plat::Cp1252ToUtf8(leagueName).size() + std::string(fname::kLeagueExtension).size() > kMaxFolderName)
        return "The name is too long.";
    const std::string folder = NewLeagueFolderName(leagueName);
    if (folder.empty()) return "A league name cannot hold / \\ : or ..";
    const std::string path = ProgramPath(folder);
    if (plat::FolderExists(path) || plat::FileExists(path)) return "A league of that name already exists.";
    return {};
}

std::string CreateNewLeagueFolder(const std::string& leagueName) {
    if (const std::string refusal = NewLeagueRefusal(leagueName); !refusal.empty()) {
        ShowNotice("The league was not created.", refusal);
        return {};
    }
    const std::string folder = NewLeagueFolderName(leagueName);
    errno = 0;
    if (!plat::CreateFolder(ProgramPath(folder))) {
        ShowNotice("Could not create the league's folder.", errno ? std::strerror(errno) : folder);
        return {};
    }
    return folder;
}

std::string FillNewLeagueFolder(const std::string& folder, const std::vector<TemplateCopy>& templates,
                                int logoCount) {
    const std::string target = ProgramPath(folder);
    const std::string create = ProgramPath(fname::kCreateFolder);
    for (const TemplateCopy& copy : templates)
        if (!plat::CopyFile(plat::Join(create, copy.from), plat::Join(target, copy.to))) return copy.from;
    for (const char* sub : {fname::kNewsFolder, fname::kBoxFolder, fname::kLogosFolder, fname::kExchangeFolder})
        if (!plat::CreateFolder(plat::Join(target, sub))) return sub;
    for (int n = 1; n <= logoCount; ++n) {
        const std::string logo = "logo" + std::to_string(n) + ".bmp";
        if (!plat::CopyFile(plat::Join(create, logo), plat::Join(target, fname::kLogosFolder, logo))) return logo;
    }
    for (const char* sub : {fname::kNewsFolder, fname::kBoxFolder, fname::kExchangeFolder})
        if (!WriteInfoFile(plat::Join(target, sub, kInfoFile))) return plat::Join(sub, kInfoFile);
    return {};
}

void AbandonNewLeagueFolder(const std::string& folder, const std::string& failedPiece) {
    // A folder with a league.dat would be offered as a league: nothing of a
    // league that could not be made whole stays behind.
    plat::RemoveFolderTree(ProgramPath(folder));
    ShowNotice("Could not create " + failedPiece, "The new league was not created.");
}

void ShowFileProgress(const char* text, int percent) { ShowProgressBox(text, percent); }

void CloseOpenLeague() {
    if (SaveOpenLeague() && LeagueIsOpen() && g_SpecialEvents) g_SpecialEvents->Save();
    g_Players.DeleteAll();
}

void EnterLeagueFolder(const std::string& folder) {
    g_LeagueFolder = folder;
    g_SpecialEvents = std::make_unique<CSpecialEvents>();
    SetLeagueOpen(true);
}
