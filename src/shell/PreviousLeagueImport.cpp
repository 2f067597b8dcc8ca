#include "shell/PreviousLeagueImport.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>

#include "display/Boxes.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "players/CoachGeneration.h"
#include "players/PlayerGeneration.h"
#include "records/Era.h"
#include "records/FileNames.h"
#include "records/GlobalPools.h"
#include "records/League.h"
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

std::int32_t LeadingCount(const std::string& path) {
    std::ifstream file(plat::ResolvePath(path), std::ios::binary);
    std::int32_t count = -1;
    if (!file.read(reinterpret_cast<char*>(&count), sizeof count)) return -1;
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
    if (const std::int64_t size = plat::RegularFileSize(schedule);
        plat::FileExists(schedule) && size != 366 * kScheduleDaySize && size != 367 * kScheduleDaySize)
        return fname::kSchedule;
    return {};
}

bool RunImportPreviousLeague() {
    const std::optional<std::string> typed = AskTextUnlessClosed("Enter path of league;", "Example: C:\\VELK2\\LEAGUE.LG");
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
    const std::optional<std::string> name = AskNameUnlessClosed("Enter new name for league:", "Example IMPORTED LEAGUE");
    if (!name || name->empty()) return true;
    const std::string folder = CreateNewLeagueFolder(*name);
    if (folder.empty()) return true;
    CloseOpenLeague();
    const std::string target = plat::Join(g_ProgramDir, folder);
    CopyFiles(old, target);
    // The subfolders and this version's staff and park-layout templates,
    // over what the old league had of them.
    FillNewLeagueFolder(folder, {{fname::kTeams2, fname::kTeams2}, {fname::kParkConfig, fname::kParkConfig}}, 0);
    for (const char* sub : {fname::kBoxFolder, fname::kNewsFolder})
        CopyFiles(plat::Join(old, sub), plat::Join(target, sub));

    EnterLeagueFolder(folder);
    ShowWaitBox("LOADING LEAGUE");
    g_League = CLeague();
    g_League.Load();
    auto* bytes = reinterpret_cast<unsigned char*>(&g_League.Record());
    std::memset(bytes + kLeagueFirstPiece, 0, kLeagueFileSize - kLeagueFirstPiece);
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
    if (g_League.InternetLeague) ShowNotice("The commish password has been reset.", "Please re-enter it!");
    g_League.Save();
    return true;
}
