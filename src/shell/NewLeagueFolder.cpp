#include "shell/NewLeagueFolder.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <sys/stat.h>

#include "display/Boxes.h"
#include "platform/AtomicFile.h"
#include "platform/Encoding.h"
#include "platform/FileStep.h"
#include "platform/Files.h"
#include "platform/FolderTree.h"
#include "platform/Paths.h"
#include "records/FileNames.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeagueCommit.h"
#include "records/LeaguePaths.h"
#include "records/SpecialEvents.h"
#include "shell/LeagueSession.h"

namespace {

constexpr const char* kInfoFile = "info.txt";
constexpr const char* kBuildingPrefix = "newleague.tmp-";
constexpr const char* kBuildingPattern = "newleague.tmp-??????";
constexpr const char* kBuildingMark = "building.mark";
constexpr const char* kBuildingMarkText = "A new league is built here. A start of the program removes this folder.\n";
constexpr const char* kBuiltLeague = "league";
constexpr const char* kNotCreated = "The new league was not created.";

// The league open before the build that is entered, while it is.
std::optional<std::string> g_openBefore;

bool WriteInfoFile(const std::string& path) {
    plat::TextFile file = plat::OpenTextFile(path, "w+t");
    return file && std::fputs("INFO\n", file.get()) >= 0;
}

// The bytes of the regular file of exactly that name in folder, when it
// holds at most the mark's.
std::optional<std::string> MarkSizedFile(const std::string& folder, const std::string& name) {
    const std::string path = plat::Join(folder, name);
    struct stat st {};
    std::string text;
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
        !plat::ReadSmallFile(path, std::strlen(kBuildingMarkText), text))
        return std::nullopt;
    return text;
}

// A building of the program's: its mark holding exactly the mark's words;
// or (cut short as the mark was written, before anything else) an empty
// folder, or one that holds only the mark's temporary file with a beginning
// of the words.
bool IsOwnBuilding(const std::string& folder) {
    if (MarkSizedFile(folder, kBuildingMark) == kBuildingMarkText) return true;
    if (!plat::ListFolders(folder, "*").empty()) return false;
    const std::string_view words = kBuildingMarkText;
    for (const std::string& name : plat::ListFiles(folder, "*")) {
        const std::optional<std::string> text = MarkSizedFile(folder, name);
        if (!plat::IsTempFileNameOf(name, kBuildingMark) || !text || !words.starts_with(*text)) return false;
    }
    return true;
}

// The players of the league in memory, and the pools that point to them.
void DropPlayers() {
    g_DraftPool.RemoveAll();
    g_FreeAgentPool.RemoveAll();
    g_Players.DeleteAll();
}

std::string ReasonOf(int error, const std::string& otherwise) {
    return error ? std::string(std::strerror(error)) : otherwise;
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
    // Anything at the name (a folder, a file, even one that cannot be read, a
    // link to nothing) would refuse the building's last rename: refused now,
    // before anything is built.
    struct stat st {};
    if (::lstat(plat::ResolvePath(ProgramPath(folder)).c_str(), &st) == 0)
        return "A league of that name already exists.";
    return {};
}

CNewLeagueBuild::CNewLeagueBuild(const std::string& leagueName) {
    if (const std::string refusal = NewLeagueRefusal(leagueName); !refusal.empty()) {
        ShowNotice("The league was not created.", refusal);
        return;
    }
    final_ = NewLeagueFolderName(leagueName);
    errno = 0;
    const std::string building = plat::CreateUniqueFolder(g_ProgramDir, kBuildingPrefix);
    if (building.empty()) {
        ShowNotice("Could not create the league's folder.", ReasonOf(errno, g_ProgramDir));
        return;
    }
    // The mark first, on the disk: whatever a crash leaves of the league
    // in it is the program's own to remove.
    errno = 0;
    const std::string league = plat::Join(building, kBuiltLeague);
    if (!plat::SaveFileAtomically(plat::Join(building, kBuildingMark), kBuildingMarkText) ||
        !plat::CreateFolder(league)) {
        const int error = errno;
        plat::RemoveFolderTree(building);
        ShowNotice("Could not create the league's folder.", ReasonOf(error, league));
        return;
    }
    building_ = building;
    folder_ = plat::Join(building.substr(building.find_last_of('/') + 1), kBuiltLeague);
}

CNewLeagueBuild::~CNewLeagueBuild() {
    if (Ok() && !finished_) Undo();
}

std::string CNewLeagueBuild::Fill(const std::vector<TemplateCopy>& templates, int logoCount) const {
    const std::string target = ProgramPath(folder_);
    const std::string create = ProgramPath(fname::kCreateFolder);
    for (const TemplateCopy& copy : templates)
        if (!plat::CopyFile(plat::Join(create, copy.from), plat::Join(target, copy.to))) return copy.from;
    for (const char* sub : {fname::kNewsFolder, fname::kBoxFolder, fname::kLogosFolder, fname::kExchangeFolder})
        if (!plat::FolderExists(plat::Join(target, sub)) && !plat::CreateFolder(plat::Join(target, sub))) return sub;
    for (int n = 1; n <= logoCount; ++n) {
        const std::string logo = "logo" + std::to_string(n) + ".bmp";
        if (!plat::CopyFile(plat::Join(create, logo), plat::Join(target, fname::kLogosFolder, logo))) return logo;
    }
    for (const char* sub : {fname::kNewsFolder, fname::kBoxFolder, fname::kExchangeFolder})
        if (!WriteInfoFile(plat::Join(target, sub, kInfoFile))) return plat::Join(sub, kInfoFile);
    return {};
}

void CNewLeagueBuild::TellFailedPiece(const std::string& failedPiece) {
    ShowNotice("Could not create " + failedPiece, kNotCreated);
}

bool CNewLeagueBuild::Enter() {
    if (!Ok() || entered_) return false;
    // A league that could not be saved stays open rather than lose its changes.
    if (!SaveOpenLeague() || (LeagueIsOpen() && g_SpecialEvents && !g_SpecialEvents->Save())) {
        ShowNotice("The open league could not be saved.", kNotCreated);
        return false;
    }
    before_ = g_LeagueFolder;
    beforeOpen_ = LeagueIsOpen();
    settingsBefore_ = g_League.Settings();
    DropPlayers();
    g_LeagueFolder = folder_;
    g_SpecialEvents = std::make_unique<CSpecialEvents>();
    SetLeagueOpen(true);
    entered_ = true;
    g_openBefore = before_;
    return true;
}

bool CNewLeagueBuild::Finish() {
    if (!entered_ || finished_) return false;
    // Whatever the building set in memory reaches its folder, and the whole
    // folder the disk, before its name makes it a league.
    if (!CommitLeague(ShowFileProgress) || !g_SpecialEvents->Save() || !plat::SyncFolderTree(building_)) {
        ShowNotice("The new league could not be saved.", kNotCreated);
        Undo();
        return false;
    }
    if (!plat::MoveFolderIntoPlace(plat::Join(building_, kBuiltLeague), ProgramPath(final_))) {
        const int error = errno;
        ShowNotice3("Could not put \"" + final_ + "\" in place:",
                    error == EEXIST ? "A league of that name already exists." : ReasonOf(error, final_), kNotCreated);
        Undo();
        return false;
    }
    finished_ = true;
    g_openBefore.reset();
    g_LeagueFolder = final_;
    plat::RemoveFolderTree(building_);  // its mark alone
    // The league as every league is opened: from its folder, under its name.
    DropPlayers();
    LoadOpenLeague();
    return true;
}

void CNewLeagueBuild::Undo() {
    if (entered_) {
        g_openBefore.reset();
        DropPlayers();
        ResetLeagueObjects();
        g_LeagueFolder = before_;
        SetLeagueOpen(false);
    }
    plat::RemoveFolderTree(building_);
    building_.clear();
    if (entered_ && beforeOpen_ && !CheckLeagueToOpen(before_)) {
        ShowWaitBox(kLoadingLeagueText);
        LoadOpenLeague();
    }
    // The building replaced the league object, and a load puts the web
    // site's settings back to their defaults: the session's come back with
    // the league before.
    if (entered_) g_League.Settings() = settingsBefore_;
    entered_ = false;
}

std::optional<std::string> LeagueOpenBeforeTheBuild() { return g_openBefore; }

void RemoveLeftoverNewLeagueFolders() {
    for (const std::string& name : plat::ListFolders(g_ProgramDir, kBuildingPattern)) {
        if (name.rfind(kBuildingPrefix, 0) != 0) continue;  // the program's own spelling only
        const std::string path = plat::Join(g_ProgramDir, name);
        if (IsOwnBuilding(path)) plat::RemoveFolderTree(path);
    }
}

void ShowFileProgress(const char* text, int percent) { ShowProgressBox(text, percent); }
