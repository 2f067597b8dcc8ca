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
// Record writes (records/RecordIo.h) to a file of the folder are held by the
// open step as in-place writes: WriteInStep keeps size bytes at an offset
// (a later write over an earlier one wins) and ReadInStep reads the file with
// them laid over its bytes (a file they grow reads its new size, a gap as
// zeros). A file also saved whole in the step takes them in its saved copy;
// a whole save after them replaces them. A file removed in the step and then
// written is made anew: its removal stays in the journal, done before the
// writes, so nothing of its old bytes is left. Commit saves their bytes, flushed,
// in a file named after the journal ("<journal>.data") before the journal
// is made whole, the journal naming each write ("patch", the file's name,
// the offset, the size) and the data's size and checksum ("data"); the
// commit then writes them in place, flushes each file, and removes the
// journal, then the data. FinishFileStep writes them again (the same bytes
// at the same places) after the renames.
//
// A step's failures are one failure: the first is told (naming its file),
// the later ones of the same step are not (FileErrorGathering), so a full
// disk gives one notice for a step of a thousand saves.
//
// A crash before the journal is whole leaves the old files (and temporary
// files, which RemoveLeftoverTempFiles removes); a crash after it leaves a
// journal that FinishFileStep completes at the next opening of the folder.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileErrors.h"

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

    // For RecordIo: size bytes written at offset of path within the open step
    // that takes it. NotTaken: no step takes path, nothing was done. Failed:
    // reported naming the file (not a regular file, an offset out of reason,
    // a write to its saved copy failed), and the step fails.
    enum class InStep { NotTaken, Written, Failed };
    static InStep WriteInStep(const std::string& path, std::int64_t offset, const void* data, std::size_t size);
    // For RecordIo: nullopt when the open step holds no writes of path nor a
    // save of it (read the file); else whether it exists, up to size bytes
    // at offset read as the step leaves it (bytes past its end as they were).
    static std::optional<bool> ReadInStep(const std::string& path, std::int64_t offset, void* data,
                                          std::size_t size);
    // The file's size as the step leaves it; nullopt as for ReadInStep, -1
    // for a file that does not exist.
    static std::optional<std::int64_t> SizeInStep(const std::string& path);
    // A whole read of path (bytes, the file's own) with the open step's
    // writes of it laid over: the file as the step leaves it.
    static void OverlayStepWrites(const std::string& path, std::string& bytes);

    // The largest file in-place writes may reach, and the most bytes of them
    // a step may hold: anything beyond is refused as out of reason (and a
    // journal naming it as damaged).
    static constexpr std::int64_t kLargestPatchedFile = std::int64_t{1} << 30;
    static constexpr std::int64_t kLargestPatchData = std::int64_t{256} << 20;

private:
    static bool HoldsNothing();
    struct SPatched {
        std::string Target;
        std::int64_t BaseSize = -1;  // the file's size at the first write, -1 when missing
        std::map<std::int64_t, std::string> Extents;  // by offset, none overlapping
        std::int64_t Size() const;
        void Write(std::int64_t offset, const char* data, std::size_t size);
        void Read(std::int64_t offset, char* data, std::size_t size) const;
    };
    struct SStaged {
        std::string Temp;
        std::string Target;
        bool Unsynced = false;  // appended to since its save was flushed
    };
    void Close();
    void Discard();
    bool CommitStaged();
    // The first append to a file of the folder: true when it was staged.
    bool StageCopyWith(const std::string& target, std::string_view text);
    // Flushes the staged files appended to since their save; false (reported)
    // when one cannot be flushed.
    bool SyncAppended();

    std::string folder_;
    std::string journal_;
    std::vector<SStaged> staged_;
    std::vector<std::string> removals_;  // resolved paths
    std::vector<SPatched> patched_;
    SPatched* PatchedFile(const std::string& target);
    SStaged* StagedFile(const std::string& target);
    void DropPatches(const std::string& target);
    // The data file's bytes and the journal's "patch" lines; false (reported)
    // when out of reason.
    bool PatchJournal(std::string& data, std::string& lines) const;
    FileStep* outer_ = nullptr;
    bool failed_ = false;
    bool closed_ = false;
    // From the opening to the end of the commit (or the step dropped): its
    // first failure is told, the rest dropped (platform/FileErrors.h).
    std::optional<FileErrorGathering> gathering_;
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
// True when name is one of target's temporary files as AtomicFile names
// them: "<target>.tmp-" and six of mkostemp's letters and digits.
bool IsTempFileNameOf(std::string_view name, std::string_view target);

// The data file of a step's in-place writes: the journal's name and this.
inline constexpr const char* kStepDataSuffix = ".data";

// Removes the temporary files ("<name>.tmp-XXXXXX", six of mkostemp's
// letters and digits) of saves a crash cut short. Run after FinishFileStep,
// never while a step is open.
void RemoveLeftoverTempFiles(const std::string& folder);
// The same for the temporary files of the files named alone (without regard
// to case): a folder that holds files of others (the program folder) keeps
// theirs, whatever their names.
void RemoveLeftoverTempFilesOf(const std::string& folder, std::initializer_list<std::string_view> names);
// The same for the temporary files of the files whose names (the "<name>"
// of "<name>.tmp-XXXXXX") ownName accepts: the program's own files of the
// folder.
void RemoveLeftoverTempFilesOf(const std::string& folder, const std::function<bool(std::string_view)>& ownName);

} // namespace plat
