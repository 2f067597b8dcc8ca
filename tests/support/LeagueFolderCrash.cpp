/*
 * Drives crash tests of a league step in three calls that must come in order: TakeBefore snapshots
 * the folder, RunUninterrupted runs the work in a forked child to learn its file-operation count
 * and the files it leaves, then CrashAtSampledOperations reruns it here. During the rerun a
 * file-operation hook forks, at sampled operations, a child that hard-links the folder into
 * "crash.lg", finishes the commit and classifies the result against before_ and after_. The parent
 * and children talk through exit codes and the files "before", "operations" and "mixed" under
 * programDir_. The scope decides which files each snapshot compares.
 */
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

// The files of the scope below the folder, their paths begun with the prefix.
void AddFilesOf(const fs::path& folder, const std::string& prefix, CrashScope scope, FolderFiles& files) {
    // Recurses into the subfolders the scope allows; each file's key is its path relative to the
    // top folder, with "/" as separator.
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string file = entry.path().filename().string(), name = prefix + file;
        if (entry.is_directory()) {
            // The name carries the prefix, so under WithNews only the top-level news folder is
            // entered, never a nested folder of that name.
            if (scope == CrashScope::EveryFile || (scope == CrashScope::WithNews && name == fname::kNewsFolder))
                AddFilesOf(entry.path(), name + "/", scope, files);
        } else if (entry.is_regular_file()) {
            // EveryFile counts every file. LeagueFiles never descends, so it counts the top-level
            // files except the story index. WithNews counts every top-level file and, inside the
            // news folder, only files whose name does not begin with "story": "news/tnews3.txt"
            // counts, "news/story12.txt" does not.
            const bool counted = scope == CrashScope::EveryFile ||
                                 (scope == CrashScope::LeagueFiles ? name != fname::kStories
                                                                   : prefix.empty() || file.rfind("story", 0) != 0);
            if (counted) files[name] = ReadWholeFile(entry.path().string());
        }
    }
}

// The files as they are now (of every folder, or of the news folder only),
// linked: the opening only renames and removes, and the work waits until it
// is done.
void LinkFiles(const fs::path& from, const fs::path& to, bool everyFolder) {
    // Under WithNews and LeagueFiles only the top-level files and the news folder are linked,
    // which are all that those scopes compare.
    fs::create_directory(to);
    for (const auto& entry : fs::directory_iterator(from)) {
        if (entry.is_directory()) {
            if (everyFolder || entry.path().filename() == fname::kNewsFolder)
                LinkFiles(entry.path(), to / entry.path().filename(), everyFolder);
        } else if (entry.is_regular_file()) {
            // Hard links share the file's bytes without copying them; they need the copy on the
            // same filesystem as the league.
            fs::create_hard_link(entry.path(), to / entry.path().filename());
        }
    }
}

// The commit journal, temporary files (".tmp-" anywhere in the name) and ".bak" files must all be
// gone once a step or its finishing is complete.
bool IsLeftover(const std::string& path) {
    const std::string name = fs::path(path).filename().string();
    return name == fname::kCommitJournal || name.find(".tmp-") != std::string::npos || name.ends_with(".bak");
}

} // namespace

// Top-level files are keyed by their bare name, since the prefix starts empty.
FolderFiles FolderFilesOf(const fs::path& folder, CrashScope scope) {
    FolderFiles files;
    AddFilesOf(folder, "", scope, files);
    return files;
}

// Collects every non-zero player id in the organisation slots of all teams; a failed set insert
// means the id was already placed, which is reported at once. Then the first signed player (not an
// empty slot, not a free agent) whose id was never placed is reported. The player array is emptied
// before returning either way.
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

// Clears the hook in case it is still installed, since it captures this object and the locals of
// CrashAtSampledOperations by reference.
CLeagueFolderCrashes::~CLeagueFolderCrashes() { plat::SetFileOperationHook({}); }

// The recursive copy under "before" is what RunUninterrupted restores the league from; any earlier
// copy is removed first so stale files cannot survive into it.
void CLeagueFolderCrashes::TakeBefore() {
    before_ = FolderFilesOf(league_, scope_);
    fs::remove_all(programDir_ / "before");
    fs::copy(league_, programDir_ / "before", fs::copy_options::recursive);
}

long long CLeagueFolderCrashes::RunUninterrupted(const std::function<void()>& work) {
    const fs::path count = programDir_ / "operations";
    // The work runs in a child so its changes to memory do not reach this process; only its files
    // and the count it writes to "operations" come back.
    const pid_t pid = fork();
    if (pid == 0) {
        // The same seed as CrashAtSampledOperations, so both runs make the same draws and
        // therefore the same file operations.
        plat::SeedRandom(23u);
        const long long start = plat::FileOperationCount();
        work();
        WriteWholeFile(count.string(), std::to_string(plat::FileOperationCount() - start));
        // _exit leaves the child without running exit handlers or the test framework's teardown,
        // which belong to the parent.
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    after_ = FolderFilesOf(league_, scope_);
    // The work must have changed at least one compared file, or before and after could not be told
    // apart.
    EXPECT_NE(after_, before_);
    // Leftovers are looked for in every file of the folder, whatever the scope.
    for (const auto& entry : fs::recursive_directory_iterator(league_))
        EXPECT_FALSE(IsLeftover(entry.path().string())) << entry.path();
    // The league is put back as TakeBefore found it, so the crash run starts from the same files.
    fs::remove_all(league_);
    fs::copy(programDir_ / "before", league_, fs::copy_options::recursive);
    return std::stoll(ReadWholeFile(count.string()));
}

int CLeagueFolderCrashes::OpenCopyOfTheMoment() {
    const fs::path copy = programDir_ / "crash.lg";
    const pid_t pid = fork();
    if (pid == 0) {
        // The forked child inherits the hook; this flag makes the hook return at once for the
        // operations the child makes itself.
        inChild_ = true;
        LinkFiles(league_, copy, scope_ == CrashScope::EveryFile);
        // When FinishLeagueCommit returns true the child reports kNotOpened; the exit codes are
        // the Outcome values, 10 to 14, which stay apart from an ordinary exit status of 0 or 1.
        if (FinishLeagueCommit(copy.string())) _exit(kNotOpened);
        const FolderFiles files = FolderFilesOf(copy, scope_);
        for (const auto& [name, bytes] : files)
            if (IsLeftover(name)) _exit(kLeftovers);
        if (files == before_) _exit(kBefore);
        if (files == after_) _exit(kAfter);
        std::string mixed;
        // Each file is marked " old", " new", both or neither, and the list goes to "mixed" for
        // the parent's failure message.
        for (const auto& [name, bytes] : files)
            mixed += name + (before_.count(name) && before_.at(name) == bytes ? " old" : "") +
                     (after_.count(name) && after_.at(name) == bytes ? " new" : "") + "; ";
        WriteWholeFile((programDir_ / "mixed").string(), mixed);
        _exit(kMixed);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // The copy is removed after each moment so the next child links into an empty folder.
    fs::remove_all(copy);
    // A child ended by a signal gives -1, which matches no outcome.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void CLeagueFolderCrashes::CrashAtSampledOperations(const std::function<void()>& work, long long total,
                                                    CrashSampling sampling) {
    std::map<int, int> outcomes;
    const long long start = plat::FileOperationCount();
    // n counts operations from this run's start. Operations 3 and below and those from total - 30
    // on are always tried; between them only each sampling.every-th, or each whileCommitting-th
    // while the journal exists. With every = 400 and total = 10000, n = 400 and n = 800 are tried,
    // n = 401 is not unless the journal is there.
    plat::SetFileOperationHook([&](long long operation) {
        if (inChild_) return;
        const long long n = operation - start;
        const bool committing = fs::exists(league_ / fname::kCommitJournal);
        if (n > 3 && n < total - 30 && n % (committing ? sampling.whileCommitting : sampling.every) != 0) return;
        const int outcome = OpenCopyOfTheMoment();
        ++outcomes[outcome];
        EXPECT_TRUE(outcome == kBefore || outcome == kAfter)
            << "operation " << n << " of " << total << ": outcome " << outcome << " "
            << (outcome == kMixed ? ReadWholeFile((programDir_ / "mixed").string()) : "");
    });
    plat::SeedRandom(23u);
    work();
    plat::SetFileOperationHook({});
    // An equal count shows this run repeated the uninterrupted one operation for operation.
    EXPECT_EQ(plat::FileOperationCount() - start, total);
    // A run that only ever saw one state would not show that the commit switches between them.
    EXPECT_GT(outcomes[kBefore], 0);
    EXPECT_GT(outcomes[kAfter], 0);
    // The hook does nothing now, so this run must end exactly as the uninterrupted one did.
    EXPECT_TRUE(FolderFilesOf(league_, scope_) == after_);
}
