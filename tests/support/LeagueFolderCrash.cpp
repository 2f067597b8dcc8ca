#include "support/LeagueFolderCrash.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/FileErrors.h"
#include "platform/Random.h"
#include "records/FileNames.h"
#include "records/League.h"
#include "records/LeagueCommit.h"
#include "records/LeaguePaths.h"
#include "records/Player.h"
#include "records/PlayerFiles.h"
#include "records/RecordIo.h"
#include "records/Team.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// What a child tells of the folder it opened.
enum Outcome { kBefore = 10, kAfter = 11, kNotOpened = 12, kLeftovers = 13, kMixed = 14 };

void AddFilesOf(const fs::path& folder, const std::string& prefix, FolderFiles& files) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = prefix + entry.path().filename().string();
        if (entry.is_directory()) AddFilesOf(entry.path(), name + "/", files);
        else if (entry.is_regular_file()) files[name] = ReadWholeFile(entry.path().string());
    }
}

// The files as they are now, linked: the opening only renames and removes,
// and the work waits until it is done.
void LinkFiles(const fs::path& from, const fs::path& to) {
    fs::create_directory(to);
    for (const auto& entry : fs::directory_iterator(from)) {
        if (entry.is_directory()) LinkFiles(entry.path(), to / entry.path().filename());
        else if (entry.is_regular_file()) fs::create_hard_link(entry.path(), to / entry.path().filename());
    }
}

bool IsLeftover(const std::string& name) {
    const auto endsWith = [&name](const std::string& end) {
        return name.size() >= end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0;
    };
    return name == fname::kCommitJournal || name.find(".tmp-") != std::string::npos || endsWith(".bak");
}

} // namespace

FolderFiles AllFilesOf(const fs::path& folder) {
    FolderFiles files;
    AddFilesOf(folder, "", files);
    return files;
}

std::optional<std::string> FindPlayerOutOfPlace() {
    CLeagueRecord league{};
    if (!ReadRecordAt(LeaguePath(fname::kLeague), 0, &league, sizeof league)) return "no league.dat";
    std::set<int> placed;
    for (int n = 1; n <= std::clamp<int>(league.TeamCount, 0, kMaxTeams); ++n) {
        CTeam team;
        team.Load(n);
        for (int slot = kOrganisationSlots.First; slot < kOrganisationSlots.End; ++slot)
            if (const int id = team.PlayerSlots[slot]; id != 0 && !placed.insert(id).second)
                return "player " + std::to_string(id) + " holds two places, one of team " + std::to_string(n);
    }
    CPlayerArray players;
    ReadPlayerFile(PlayersFilePath(), players, kMaxPlayerRecords, true);
    std::optional<std::string> orphan;
    for (int i = 0; i < players.GetSize() && !orphan; ++i) {
        const CPlayer& p = *players[i];
        if (!p.IsEmptySlot && !p.IsFreeAgent && !placed.count(p.PlayerId))
            orphan = "player " + std::to_string(p.PlayerId) + " is signed but on no team";
    }
    players.DeleteAll();
    return orphan;
}

void LeagueFolderCrash::SetUp() {
    ShippedLeagueCopy::SetUp();
    if (!Loaded()) return;
    league_ = fs::path(LeagueFolderPath());
    TakeBefore();
}

void LeagueFolderCrash::TearDown() {
    plat::SetFileOperationHook({});
    ShippedLeagueCopy::TearDown();
}

void LeagueFolderCrash::TakeBefore() {
    before_ = AllFilesOf(league_);
    fs::remove_all(fs::path(ProgramDir()) / "before");
    fs::copy(league_, fs::path(ProgramDir()) / "before", fs::copy_options::recursive);
}

long long LeagueFolderCrash::RunUninterrupted(const std::function<void()>& work) {
    const fs::path count = fs::path(ProgramDir()) / "operations";
    const pid_t pid = fork();
    if (pid == 0) {
        plat::SeedRandom(23u);
        const long long start = plat::FileOperationCount();
        work();
        WriteWholeFile(count.string(), std::to_string(plat::FileOperationCount() - start));
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    after_ = AllFilesOf(league_);
    EXPECT_NE(after_, before_);
    for (const auto& [name, bytes] : after_) EXPECT_FALSE(IsLeftover(name)) << name;
    fs::remove_all(league_);
    fs::copy(fs::path(ProgramDir()) / "before", league_, fs::copy_options::recursive);
    return std::stoll(ReadWholeFile(count.string()));
}

int LeagueFolderCrash::OpenCopyOfTheMoment() {
    const fs::path copy = fs::path(ProgramDir()) / "crash.lg";
    const pid_t pid = fork();
    if (pid == 0) {
        inChild_ = true;
        LinkFiles(league_, copy);
        if (FinishLeagueCommit(copy.string())) _exit(kNotOpened);
        const FolderFiles files = AllFilesOf(copy);
        for (const auto& [name, bytes] : files)
            if (IsLeftover(fs::path(name).filename().string())) _exit(kLeftovers);
        if (files == before_) _exit(kBefore);
        if (files == after_) _exit(kAfter);
        std::string mixed;
        for (const auto& [name, bytes] : files)
            mixed += name + (before_.count(name) && before_.at(name) == bytes ? " old" : "") +
                     (after_.count(name) && after_.at(name) == bytes ? " new" : "") + "; ";
        WriteWholeFile((fs::path(ProgramDir()) / "mixed").string(), mixed);
        _exit(kMixed);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    fs::remove_all(copy);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void LeagueFolderCrash::CrashAtSampledOperations(const std::function<void()>& work, long long total,
                                                 long long every) {
    std::map<int, int> outcomes;
    const long long start = plat::FileOperationCount();
    plat::SetFileOperationHook([&](long long operation) {
        if (inChild_) return;
        const long long n = operation - start;
        const bool committing = fs::exists(league_ / fname::kCommitJournal);
        if (n > 3 && n < total - 30 && !committing && n % every != 0) return;
        const int outcome = OpenCopyOfTheMoment();
        ++outcomes[outcome];
        EXPECT_TRUE(outcome == kBefore || outcome == kAfter)
            << "operation " << n << " of " << total << ": outcome " << outcome << " "
            << (outcome == kMixed ? ReadWholeFile((fs::path(ProgramDir()) / "mixed").string()) : "");
    });
    plat::SeedRandom(23u);
    work();
    plat::SetFileOperationHook({});
    EXPECT_EQ(plat::FileOperationCount() - start, total);
    EXPECT_GT(outcomes[kBefore], 0);
    EXPECT_GT(outcomes[kAfter], 0);
    EXPECT_TRUE(AllFilesOf(league_) == after_);
}
