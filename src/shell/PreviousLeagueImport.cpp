#include "shell/PreviousLeagueImport.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "display/Boxes.h"
#include "platform/AtomicFile.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "players/CoachGeneration.h"
#include "players/PlayerGeneration.h"
#include "records/Era.h"
#include "records/FileNames.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeagueCheck.h"
#include "records/LeaguePaths.h"
#include "records/Park.h"
#include "records/Player.h"
#include "records/TextHelpers.h"
#include "records/TextJoin.h"
#include "shell/NewLeagueFolder.h"

namespace {

constexpr int kImportedEra = 5;
constexpr int kParks = 31;
constexpr int kTeamRecordSize = 3000;
constexpr int kScheduleDaySize = 504;

// -1 unless a regular file holds it (a FIFO is not waited on).
std::int32_t LeadingCount(const std::string& path) {
    plat::RecordFile file = plat::RecordFile::OpenForRead(path);
    std::int32_t count = -1;
    if (!file || file.Read(&count, sizeof count) != sizeof count) return -1;
    return count;
}

// Every file (not folder) of the old folder into the new one; a failed copy
// is passed over.
void CopyFiles(const std::string& from, const std::string& to) {
    for (const std::string& name : plat::ListFiles(from, "*")) {
        const std::string source = plat::Join(from, name);
        if (plat::FolderExists(source)) continue;
        ShowWaitBox(name);
        plat::CopyFile(source, plat::Join(to, name));
    }
}

// The copied "league.dat" without the settings the previous version did not
// have: its first piece, the rest zero (the whole record, as this version
// reads it). False when it cannot be read or written.
bool ClearNewerLeagueSettings(const std::string& folderPath) {
    const std::string path = plat::Join(folderPath, fname::kLeague);
    std::string bytes;
    if (!plat::ReadSmallFile(path, kLeagueFileSize, bytes) || bytes.size() < kLeagueFirstPiece) return false;
    bytes.resize(kLeagueFirstPiece);
    bytes.resize(kLeagueFileSize, '\0');
    return plat::SaveFileAtomically(path, bytes);
}

// The staff template's records with every post vacant: the template names
// the template's coaches, which the old league does not have; the import
// gives every team its own staff.
bool VacateStaff(const std::string& folderPath) {
    const std::string path = plat::Join(folderPath, fname::kTeams2);
    const std::int64_t size = plat::RegularFileSize(path);
    return size >= 0 && plat::SaveFileAtomically(path, std::string(static_cast<std::size_t>(size), '\0'));
}

// The copy of the old league in the new league's folder, made whole with
// this version's templates and checked as every league is before it opens;
// the refusal names the file and what is wrong (the folder goes with the
// build).
std::optional<LeagueProblem> PrepareImportedFolder(const std::string& old, const CNewLeagueBuild& build) {
    const std::string target = plat::Join(g_ProgramDir, build.Folder());
    CopyFiles(old, target);
    // The subfolders and this version's staff and park-layout templates,
    // over what the old league had of them.
    std::optional<LeagueProblem> problem;
    if (const std::string failed =
            build.Fill({{fname::kTeams2, fname::kTeams2}, {fname::kParkConfig, fname::kParkConfig}}, 0);
        !failed.empty())
        problem = LeagueProblem{failed, "could not be made"};
    else if (!ClearNewerLeagueSettings(target))
        problem = LeagueProblem{fname::kLeague, "could not be copied"};
    else if (!VacateStaff(target))
        problem = LeagueProblem{fname::kTeams2, "could not be made"};
    if (!problem) {
        for (const char* sub : {fname::kBoxFolder, fname::kNewsFolder})
            CopyFiles(plat::Join(old, sub), plat::Join(target, sub));
        problem = CheckLeagueFolder(target);
    }
    return problem;
}

} // namespace

std::string PreviousLeagueRefusal(const std::string& old) {
    const std::int64_t league = plat::RegularFileSize(plat::Join(old, fname::kLeague));
    if (league != static_cast<std::int64_t>(kLeagueFirstPiece) && league != static_cast<std::int64_t>(kLeagueFileSize))
        return fname::kLeague;
    const std::string players = plat::Join(old, fname::kPlayers);
    const std::int32_t count = LeadingCount(players);
    if (count < 0 || count > kMaxPlayerRecords ||
        plat::RegularFileSize(players) != static_cast<std::int64_t>(count + 1) * kPlayerRecordSize)
        return fname::kPlayers;
    const std::int64_t teams = plat::RegularFileSize(plat::Join(old, fname::kTeams));
    if (teams < kTeamRecordSize || teams % kTeamRecordSize != 0) return fname::kTeams;
    const std::string schedule = plat::Join(old, fname::kSchedule);
    // A league is opened only with its schedule: an old one without it is refused here.
    if (const std::int64_t size = plat::RegularFileSize(schedule);
        size != 366 * kScheduleDaySize && size != 367 * kScheduleDaySize)
        return fname::kSchedule;
    return {};
}

bool RunImportPreviousLeague() {
    const std::optional<std::string> typed = AskTextUnlessClosed("Enter path of league;", "Example: /home/user/velk2/league.lg");
    if (!typed || typed->empty()) return true;
    std::string old = *typed;
    std::replace(old.begin(), old.end(), '\\', '/');
    while (old.size() > 1 && old.back() == '/') old.pop_back();
    if (!plat::FolderExists(old)) {
        ShowNotice("Path not found!", "");
        return true;
    }
    // A league whose files are not of the league's record sizes would be
    // read as something else: refused before anything is made.
    if (const std::string file = PreviousLeagueRefusal(old); !file.empty()) {
        ShowNotice(JoinText("\"", file, "\" of the old league"), "is not a league file of its size.");
        return true;
    }
    const std::optional<std::string> name =
        AskNameUnlessClosed("Enter new name for league:", "Example IMPORTED LEAGUE", sizeof g_League.Name);
    if (!name || name->empty()) return true;
    CNewLeagueBuild build(*name);
    if (!build.Ok()) return true;
    // Loading reads over the open league: a damaged old league is refused
    // while the open one is still open and untouched.
    if (const auto problem = PrepareImportedFolder(old, build)) {
        ShowNotice3("The old league is damaged and was not imported.", problem->Message(),
                    "The open league stays open.");
        return true;
    }
    if (!build.Enter()) return true;
    ShowWaitBox("LOADING LEAGUE");
    g_League = CLeague();
    g_League.Load();
    g_League.LoadPlayers();
    GenerateAllCoaches([](int percent, const char* text) { ShowProgressBox(text, percent); });
    g_League.CoachSystemOn = 1;
    g_League.TradeFrequency = 3;
    g_League.InjuryFrequency = 3;
    g_League.EraNumber = kImportedEra;
    g_League.CurrentEra->Load(kImportedEra);
    g_League.PlayByPlaySpeed = 3;
    CopyToFixedBuffer("Newcomer of the Year", g_League.RookieAwardName);
    for (int i = 0; i < g_Players.GetSize(); ++i)
        if (CPlayer* p = g_Players[i]; p && !p->HoldsNoPlayer()) DrawPersonality(*p);
    CPark park;
    for (int n = 1; n <= kParks; ++n) {
        park.Load(n);  // a park past the end keeps the last one read
        CopyToFixedBuffer("FIELD1.BMP", park.FieldPictureFile);
        park.Save(n);
    }
    SaveParkCount(kParks);
    std::memset(g_League.CommissionerPassword, 0, sizeof g_League.CommissionerPassword);
    g_League.Save();
    if (build.Finish() && g_League.InternetLeague)
        ShowNotice("The commish password has been reset.", "Please re-enter it!");
    return true;
}
