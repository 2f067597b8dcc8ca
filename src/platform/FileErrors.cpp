/*
 * Holds the file layer's global state: the installed reporter, how deeply gatherings nest, and the
 * write and operation counters with the injected failure point and crash-test hook. Every write
 * passes FileWritePermitted, which counts it as an operation as well as a write.
 */
#include "platform/FileErrors.h"

#include <cerrno>
#include <cstdio>
#include <utility>

namespace plat {

namespace {

// Made on first use, so it exists before any static object reports.
FileErrorReporter& Reporter() {
    static FileErrorReporter reporter;
    return reporter;
}

int g_gatherings = 0;      // open gatherings
bool g_gatheredOne = false;  // the open gatherings told a failure

long long g_writes = 0;
long long g_failAt = 0;  // the write count that fails; 0 = none
bool g_failOn = false;   // and every write after it (a full disk)
long long g_operations = 0;

FileOperationHook& OperationHook() {
    static FileOperationHook hook;
    return hook;
}

} // namespace

std::string FileError::Message() const { return "Could not save " + file + ": " + reason; }

FileErrorReporter SetFileErrorReporter(FileErrorReporter reporter) {
    return std::exchange(Reporter(), std::move(reporter));
}

FileErrorGathering::FileErrorGathering() { ++g_gatherings; }

FileErrorGathering::~FileErrorGathering() {
    // Only the outermost gathering's end re-arms reporting for the next step.
    if (--g_gatherings == 0) g_gatheredOne = false;
}

void ReportFileError(const std::string& file, const std::string& reason) {
    // Inside a gathering, the first report sets the flag and gets through; each later one returns
    // here.
    if (g_gatherings > 0 && std::exchange(g_gatheredOne, true)) return;
    const FileError error{file, reason};
    if (Reporter()) {
        Reporter()(error);
        return;
    }
    std::fprintf(stderr, "%s\n", error.Message().c_str());
}

void FailNthFileWrite(int n) {
    // An absolute target: with 10 writes done, n = 3 fails write 13, the third from now.
    g_failAt = n > 0 ? g_writes + n : 0;
    g_failOn = false;
}

void FailFileWritesFromNth(int n) {
    FailNthFileWrite(n);
    g_failOn = n > 0;
}

long long FileWriteCount() { return g_writes; }

void SetFileOperationHook(FileOperationHook hook) { OperationHook() = std::move(hook); }

long long FileOperationCount() { return g_operations; }

void FileOperationReached() {
    ++g_operations;
    if (OperationHook()) OperationHook()(g_operations);
}

bool FileWritePermitted() {
    // The hook sees this write as an operation before the write count rises.
    FileOperationReached();
    ++g_writes;
    if (g_failAt == 0 || g_writes < g_failAt) return true;
    // A one-shot failure turns itself off; with g_failOn set, g_failAt stays and every later write
    // fails too.
    if (!g_failOn) g_failAt = 0;
    errno = ENOSPC;
    return false;
}

} // namespace plat
