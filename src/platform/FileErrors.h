#pragma once
// What happens when a file operation fails, and the test hook that makes one
// fail on purpose.
//
// Every failed save or record write is reported here with the file and the
// reason; the interface installs a reporter that shows it to the user, and
// without one it goes to the standard error stream. Tests install their own
// reporter to see what the user was told.
//
// Fault injection: FailNthFileWrite(n) makes the nth write through the file
// layer from now on fail as a full disk would (1 = the very next one; 0 turns
// it off). A "write" is one RecordFile::Write, one AtomicFile::Write, or the
// flush-and-rename of one AtomicFile::Commit.
#include <functional>
#include <string>

namespace plat {

struct FileError {
    std::string file;    // the path as the program names it
    std::string reason;  // what went wrong, in words
    // "Could not save <file>: <reason>"
    std::string Message() const;
};

using FileErrorReporter = std::function<void(const FileError&)>;

// Installs the reporter and returns the one before (an empty reporter means
// the standard error stream).
FileErrorReporter SetFileErrorReporter(FileErrorReporter reporter);
void ReportFileError(const std::string& file, const std::string& reason);

// One failed step told once: while a gathering lives (a FileStep is open,
// platform/FileStep.h), the first failure reported reaches the reporter and
// the later ones are dropped. A step fails whole (a full disk refuses every
// save of it after the first), and its first file tells the user why.
// Gatherings nest: the failures are told again once the outermost ends.
class FileErrorGathering {
public:
    FileErrorGathering();
    ~FileErrorGathering();
    FileErrorGathering(const FileErrorGathering&) = delete;
    FileErrorGathering& operator=(const FileErrorGathering&) = delete;
};

void FailNthFileWrite(int n);
// A full disk: the nth write from now and every one after it fail, until
// FailNthFileWrite or this is called again (0 turns it off).
void FailFileWritesFromNth(int n);
// Writes through the file layer so far (for tests that count a save's writes).
long long FileWriteCount();
// Called by the file layer before each write: counts it and answers false
// (with errno set to ENOSPC) when this one is to fail.
bool FileWritePermitted();

// Crash tests: the hook sees every file operation just before it is done,
// with its number since start-up; what is on disk then is what a kill at that
// moment would leave. An operation is a write as counted above, or a rename
// or removal of a step (platform/FileStep.h). An empty hook turns it off.
using FileOperationHook = std::function<void(long long operation)>;
void SetFileOperationHook(FileOperationHook hook);
long long FileOperationCount();
// Called by the file layer before each operation.
void FileOperationReached();

} // namespace plat
