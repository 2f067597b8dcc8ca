#pragma once
// Crash tests of a step that changes the league: a kill at a file operation
// of the work leaves the league folder as before the work or as an
// uninterrupted run leaves it, never between, and with nothing left over.
//
// The work runs once in a child process for the files it leaves, then again
// here; before each sampled file operation a child of the moment links the
// league folder's files into a copy (what a kill then would leave), finishes
// it as the program's opening does (FinishLeagueCommit) and compares every
// file of it, in every folder, with both.
//
//   class FillCrash : public LeagueFolderCrash {};
//   TEST_F(FillCrash, ...) {
//       if (!Loaded()) return;
//       const long long total = RunUninterrupted(work);
//       CrashAtSampledOperations(work, total, 400);
//   }
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>

#include "support/ShippedLeagueCopy.h"

// Every regular file of the folder and of the folders in it, by its path
// there ("news/tnews3.txt"), with its bytes.
using FolderFiles = std::map<std::string, std::string>;
FolderFiles AllFilesOf(const std::filesystem::path& folder);

// Whether every signed player of "players.dat" (not a free agent, not an
// empty slot) holds a place in the organisation of a team of the league,
// and no player more than one place: the first who does not, in words, or
// nothing. Reads the files only.
std::optional<std::string> FindPlayerOutOfPlace();

class LeagueFolderCrash : public ShippedLeagueCopy {
protected:
    explicit LeagueFolderCrash(std::initializer_list<const char*> programFiles = {})
        : ShippedLeagueCopy(programFiles) {}
    void SetUp() override;
    void TearDown() override;

    // The league folder as it is now is the one each work starts from.
    void TakeBefore();
    // Runs the work in a child process (random numbers seeded): the number
    // of file operations it made, its files in after_; the folder is then
    // as before again.
    long long RunUninterrupted(const std::function<void()>& work);
    // Runs the work here, opening the folder a kill would leave before the
    // first operations, the last 30, every operation while the step's
    // journal is there (its renames and removals) and every n-th: each is
    // before or after, with no journal, temporary or ".bak" file; both kinds
    // are seen, and this run leaves what the uninterrupted one left.
    void CrashAtSampledOperations(const std::function<void()>& work, long long total, long long every);

    std::filesystem::path league_;
    FolderFiles before_, after_;

private:
    int OpenCopyOfTheMoment();
    bool inChild_ = false;
};
