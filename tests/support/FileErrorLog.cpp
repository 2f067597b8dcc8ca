/*
 * Swaps in a reporter that records file errors while the log lives, then disarms any write fault
 * and restores the earlier reporter.
 */
#include "support/FileErrorLog.h"

FileErrorLog::FileErrorLog()
    : saved_(plat::SetFileErrorReporter([this](const plat::FileError& e) { errors_.push_back(e); })) {}

FileErrorLog::~FileErrorLog() {
    plat::FailNthFileWrite(0);
    plat::SetFileErrorReporter(saved_);
}

bool FileErrorLog::Mentions(const std::string& text) const {
    for (const plat::FileError& e : errors_)
        if (e.Message().find(text) != std::string::npos) return true;
    return false;
}
