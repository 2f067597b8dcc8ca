#pragma once
// Kills of a league's work at its file operations, seen from the folder: the
// work runs once in a child process for the files it leaves, then again
// here; before each sampled file operation a child of the moment copies the
// league folder (what a kill then would leave), opens the copy as the program
// opens a league and compares it with the folder before and after.
//
//   CFileOperationCrashes crashes(programDir, leagueFolder);
//   crashes.TakeBefore(true);                        // news folder compared too
//   const long long total = crashes.RunUninterrupted(work);
//   crashes.CrashAtEachSampledOperation(work, total, 500);
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/FileErrors.h"
#include "platform/Random.h"
#include "records/FileNames.h"
#include "records/LeagueCommit.h"
#include "support/TempFolder.h"

class CFileOperationCrashes {
public:
    // The league's own files by name (the news and box-score subfolders and
    // the story index are logs written as the games go, outside the
    // commit), with news: and the news folder's files ("news/<name>") and
    // the story index, which a reset of the season empties within its step
    // (the story files, no longer counted, are never read: the reset
    // empties them after its step).
    using Files = std::map<std::string, std::string>;

    // What a child tells of the folder it opened.
    enum Outcome { kBefore = 10, kAfter = 11, kNotOpened = 12, kLeftovers = 13, kMixed = 14 };

    CFileOperationCrashes(std::filesystem::path programDir, std::filesystem::path league)
        : programDir_(std::move(programDir)), league_(std::move(league)) {}
    ~CFileOperationCrashes() { plat::SetFileOperationHook({}); }

    static Files FilesOf(const std::filesystem::path& folder, bool news) {
        namespace fs = std::filesystem;
        Files files;
        for (const auto& entry : fs::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            if (entry.is_regular_file() && (news || name != fname::kStories))
                files[name] = ReadWholeFile(entry.path().string());
        }
        if (news && fs::is_directory(folder / fname::kNewsFolder))
            for (const auto& entry : fs::directory_iterator(folder / fname::kNewsFolder))
                if (entry.is_regular_file() && entry.path().filename().string().rfind("story", 0) != 0)
                    files[std::string(fname::kNewsFolder) + "/" + entry.path().filename().string()] =
                        ReadWholeFile(entry.path().string());
        return files;
    }

    // The league folder as it is now is the one each work starts from.
    void TakeBefore(bool news) {
        namespace fs = std::filesystem;
        news_ = news;
        before_ = FilesOf(league_, news_);
        fs::remove_all(programDir_ / "before");
        fs::copy(league_, programDir_ / "before", fs::copy_options::recursive);
    }

    // Runs the work in a child process: the number of file operations it
    // made, and the league folder it left in After(); the folder is then as
    // before again.
    long long RunUninterrupted(const std::function<void()>& work) {
        namespace fs = std::filesystem;
        const fs::path count = programDir_ / "operations";
        const pid_t pid = fork();
        if (pid == 0) {
            const long long start = plat::FileOperationCount();
            plat::SeedRandom(23u);
            work();
            WriteWholeFile(count.string(), std::to_string(plat::FileOperationCount() - start));
            _exit(0);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        after_ = FilesOf(league_, news_);
        EXPECT_NE(after_, before_);
        EXPECT_EQ(after_.count(fname::kCommitJournal), 0u);
        fs::remove_all(league_);
        fs::copy(programDir_ / "before", league_, fs::copy_options::recursive);
        return std::stoll(ReadWholeFile(count.string()));
    }

    // Runs the work here, opening the copy of the moment before each sampled
    // operation (the first ones, the last 30, every one while the journal is
    // there and every `every`-th of the rest); every copy opens as before or
    // after, and this run leaves what the uninterrupted one left.
    void CrashAtEachSampledOperation(const std::function<void()>& work, long long total, long long every) {
        std::map<int, int> outcomes;
        const long long start = plat::FileOperationCount();
        plat::SetFileOperationHook([&](long long operation) {
            if (inChild_) return;
            const long long n = operation - start;
            const long long sample = std::filesystem::exists(league_ / fname::kCommitJournal) ? 16 : every;
            if (n > 3 && n < total - 30 && n % sample != 0) return;
            const int outcome = OpenCopyOfTheMoment();
            ++outcomes[outcome];
            EXPECT_TRUE(outcome == kBefore || outcome == kAfter)
                << "operation " << n << " of " << total << ": outcome " << outcome << " "
                << (outcome == kMixed ? ReadWholeFile((programDir_ / "mixed").string()) : "");
        });
        plat::SeedRandom(23u);
        work();
        plat::SetFileOperationHook({});
        EXPECT_EQ(plat::FileOperationCount() - start, total);
        EXPECT_GT(outcomes[kBefore], 0);
        EXPECT_GT(outcomes[kAfter], 0);
        // Finishing the work from the folder before it gives the same files.
        EXPECT_TRUE(FilesOf(league_, news_) == after_);
    }

    const Files& Before() const { return before_; }
    const Files& After() const { return after_; }

private:
    // The files as they are now (and those of the news folder), linked: the
    // opening below only renames and removes, and the work waits until it is
    // done.
    static void LinkFiles(const std::filesystem::path& from, const std::filesystem::path& to) {
        namespace fs = std::filesystem;
        fs::create_directory(to);
        for (const auto& entry : fs::directory_iterator(from))
            if (entry.is_regular_file()) fs::create_hard_link(entry.path(), to / entry.path().filename());
        if (fs::is_directory(from / fname::kNewsFolder)) LinkFiles(from / fname::kNewsFolder, to / fname::kNewsFolder);
    }

    // The folder a kill at this moment leaves, opened as the program opens a
    // league: a child's outcome.
    int OpenCopyOfTheMoment() {
        namespace fs = std::filesystem;
        const fs::path copy = programDir_ / "crash.lg";
        const pid_t pid = fork();
        if (pid == 0) {
            inChild_ = true;
            LinkFiles(league_, copy);
            if (FinishLeagueCommit(copy.string())) _exit(kNotOpened);
            const Files files = FilesOf(copy, news_);
            for (const auto& [name, bytes] : files)
                if (name == fname::kCommitJournal || name.find(".tmp-") != std::string::npos ||
                    name.ends_with(".bak"))
                    _exit(kLeftovers);
            if (files == before_) _exit(kBefore);
            if (files == after_) _exit(kAfter);
            std::string mixed;
            for (const auto& [name, bytes] : files)
                mixed += name + (before_.count(name) && before_.at(name) == bytes ? " old" : "") +
                         (after_.count(name) && after_.at(name) == bytes ? " new" : "") + "; ";
            WriteWholeFile((programDir_ / "mixed").string(), mixed);
            _exit(kMixed);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        std::filesystem::remove_all(copy);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::filesystem::path programDir_, league_;
    Files before_, after_;
    bool inChild_ = false;
    bool news_ = false;
};
