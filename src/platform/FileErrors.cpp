#include "platform/FileErrors.h"

#include <cerrno>
#include <cstdio>
#include <utility>

namespace plat {

namespace {

FileErrorReporter& Reporter() {
    static FileErrorReporter reporter;
    return reporter;
}

long long g_writes = 0;
long long g_failAt = 0;  // the write count that fails; 0 = none

} // namespace

std::string FileError::Message() const { return "Could not save " + file + ": " + reason; }

FileErrorReporter SetFileErrorReporter(FileErrorReporter reporter) {
    return std::exchange(Reporter(), std::move(reporter));
}

void ReportFileError(const std::string& file, const std::string& reason) {
    const FileError error{file, reason};
    if (Reporter()) {
        Reporter()(error);
        return;
    }
    std::fprintf(stderr, "%s\n", error.Message().c_str());
}

void FailNthFileWrite(int n) { g_failAt = n > 0 ? g_writes + n : 0; }

long long FileWriteCount() { return g_writes; }

bool FileWritePermitted() {
    ++g_writes;
    if (g_failAt == 0 || g_writes != g_failAt) return true;
    g_failAt = 0;
    errno = ENOSPC;
    return false;
}

} // namespace plat
