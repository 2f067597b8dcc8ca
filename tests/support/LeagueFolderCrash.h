#pragma once
// Crash tests of a step that changes the league: a kill at a file operation
// of the work leaves the league folder as before the work or as an
// uninterrupted run leaves it, never between, and with nothing left over.
//
// The work runs once in a child process for the files it leaves, then again
// here; before each sampled file operation a child of the moment links the
// league folder's files into a copy (what a kill then would leave), finishes
// it as the program's opening does (FinishLeagueCommit) and compares the
// files of the harness's scope with both.
//
//   CLeagueFolderCrashes crashes(programDir, leagueFolder, CrashScope::EveryFile);
//   crashes.TakeBefore();
//   const long long total = crashes.RunUninterrupted(work);
//   crashes.CrashAtSampledOperations(work, total, {.every = 400});
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

// Files by their path in the folder ("news/tnews3.txt"), with their bytes.
using FolderFiles = std::map<std::string, std::string>;

// Which files of the league folder a kill is judged by.
enum class CrashScope {
    // The league's own files: not the story index nor the logs of the
    // subfolders (news, box scores), written as the games go, outside the
    // commit.
    LeagueFiles,
    // Those, the story index and the news folder's logs but its story
    // files: a reset of the season empties them within its step (the story
    // files, no longer counted, are never read; it empties them after).
    WithNews,
    // Every file of the folder and of the folders in it.
    EveryFile,
};

FolderFiles FolderFilesOf(const std::filesystem::path& folder, CrashScope scope);

// Which operations a crash run kills at, besides the first ones and the
// last 30: every `every`-th, and every `whileCommitting`-th while the step's
// journal is there (its renames and removals).
struct CrashSampling {
    long long every;
    long long whileCommitting = 1;
};

class CLeagueFolderCrashes {
public:
    CLeagueFolderCrashes(std::filesystem::path programDir, std::filesystem::path league, CrashScope scope)
        : programDir_(std::move(programDir)), league_(std::move(league)), scope_(scope) {}
    ~CLeagueFolderCrashes();
    CLeagueFolderCrashes(const CLeagueFolderCrashes&) = delete;
    CLeagueFolderCrashes& operator=(const CLeagueFolderCrashes&) = delete;

    // The league folder as it is now is the one each work starts from.
    void TakeBefore();
    // Runs the work in a child process (random numbers seeded): the number
    // of file operations it made, its files in After(), with no journal,
    // temporary or ".bak" file; the folder is then as before again.
    long long RunUninterrupted(const std::function<void()>& work);
    // Runs the work here, opening the folder a kill would leave before each
    // sampled operation: each is before or after, with no journal, temporary
    // or ".bak" file; both kinds are seen, and this run leaves what the
    // uninterrupted one left.
    void CrashAtSampledOperations(const std::function<void()>& work, long long total, CrashSampling sampling);

    const FolderFiles& Before() const { return before_; }
    const FolderFiles& After() const { return after_; }

private:
    int OpenCopyOfTheMoment();

    std::filesystem::path programDir_, league_;
    CrashScope scope_;
    FolderFiles before_, after_;
    bool inChild_ = false;
};

// Whether every signed player of "players.dat" (not a free agent, not an
// empty slot) holds a place in the organisation of a team of the league,
// and no player more than one place: the first who does not, in words, or
// nothing. Reads the files only.
std::optional<std::string> FindPlayerOutOfPlace();
