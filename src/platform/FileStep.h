#pragma once
// Several whole-file saves of one folder as one step: after a crash at any
// moment the folder holds every old file or every new one, never a mix.
//
// While a FileStep is open, each AtomicFile (platform/AtomicFile.h) of its
// folder, or of a folder in it, writes and flushes its temporary file but
// leaves it unrenamed; an append (AppendToTextFile) to a file of the folder
// extends the step's copy of it (made at the first append: the file's bytes,
// saved as a whole-file save of the step).
// Commit then flushes the copies appended to, saves a small journal naming each temporary file and the file
// it replaces (atomically, so the journal is whole or absent), renames every
// temporary file into place, flushes the folder and removes the journal. A
// step closed without Commit, or one with a save that failed, removes its
// temporary files and changes nothing.
//
//   plat::FileStep step(folder, "commit.jnl");
//   SaveThis();  SaveThat();        // each an AtomicFile of the folder
//   if (!step.Commit()) ...;        // reported; every file is as it was
//
// A step may also move files of its folder (a renumbering hands each team's
// files to its new number): CopyInStep saves a copy of a file under another
// name as any save of the step, and RemoveInStep names a file the commit
// removes. The journal holds the removals with the renames ("remove", a tab,
// the name), so a step of moves is renames and removals only, all journalled.
//
// A crash before the journal is whole leaves the old files (and temporary
// files, which RemoveLeftoverTempFiles removes); a crash after it leaves a
// journal that FinishFileStep completes at the next opening of the folder.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

class FileStep {
public:
    FileStep(std::string folder, std::string journalName);
    ~FileStep();
    FileStep(const FileStep&) = delete;
    FileStep& operator=(const FileStep&) = delete;

    // Puts every save of the step in place as one step. False when a save
    // failed (reported by the file layer; every file stays as it was), or
    // when a rename failed (reported; the journal stays, and the next
    // opening of the folder or the next step completes it).
    bool Commit();

    // For AtomicFile: the open step that takes a save of target, or null.
    static FileStep* Taking(const std::string& target);
    // For AtomicFile: a flushed and closed temporary file to put in place.
    void Stage(const std::string& temp, const std::string& target);
    // For AtomicFile: a save of the step failed.
    void SaveFailed() { failed_ = true; }
    // For AppendToTextFile: true when the file at path is the open step's
    // (of its folder, a regular file or none), and the text went to the
    // step's copy of it (a failure is reported and fails the step).
    static bool AppendToStaged(const std::string& path, std::string_view text);

    // Within the open step that takes target: target's new bytes are those
    // of source now (read whole, at most 64 MiB), put in place by the commit.
    // A source that cannot be read fails the step (reported). False when no
    // open step takes target: nothing is done.
    static bool CopyInStep(const std::string& source, const std::string& target);
    // Within the open step that takes path: the commit removes the file (a
    // save of it in the step is dropped). False when no open step takes it.
    static bool RemoveInStep(const std::string& path);

private:
    struct SStaged {
        std::string Temp;
        std::string Target;
        bool Unsynced = false;  // appended to since its save was flushed
    };
    void Close();
    void Discard();
    // The first append to a file of the folder: true when it was staged.
    bool StageCopyWith(const std::string& target, std::string_view text);
    // Flushes the staged files appended to since their save; false (reported)
    // when one cannot be flushed.
    bool SyncAppended();

    std::string folder_;
    std::string journal_;
    std::vector<SStaged> staged_;
    std::vector<std::string> removals_;  // resolved paths
    FileStep* outer_ = nullptr;
    bool failed_ = false;
    bool closed_ = false;
};

enum class StepRecovery {
    NoJournal,   // nothing to do
    Finished,    // a step a crash cut short was completed
    Damaged,     // the journal is not one this program wrote whole
    Unfinished,  // a rename failed; the journal stays
};
// Completes the step whose journal a crash left in the folder: renames the
// temporary files still there, then removes the files it names for removal.
// Journal lines name files of the folder ("name") or of a real folder in it
// ("sub/name").
StepRecovery FinishFileStep(const std::string& folder, const std::string& journalName);
// Removes the temporary files ("<name>.tmp-XXXXXX") of saves a crash cut
// short. Run after FinishFileStep, never while a step is open.
void RemoveLeftoverTempFiles(const std::string& folder);
// The same for the temporary files of the files named alone (without regard
// to case): a folder that holds files of others (the program folder) keeps
// theirs, whatever their names.
void RemoveLeftoverTempFilesOf(const std::string& folder, std::initializer_list<std::string_view> names);

} // namespace plat
