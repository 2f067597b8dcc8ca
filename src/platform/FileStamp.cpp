/*
 * Turns the stat of a path into a FileStamp, with the times as nanoseconds since the epoch, and
 * reads the wall clock on the same scale.
 */
#include "platform/FileStamp.h"

#include <sys/stat.h>

#include <chrono>

namespace plat {

namespace {

// For example, 2 s and 5 ns become 2000000005.
std::int64_t Nanoseconds(const timespec& t) { return std::int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec; }

} // namespace

std::optional<FileStamp> StampOf(const std::string& path) {
    struct stat info {};
    // stat follows symbolic links, so a link gets the stamp of the file it names.
    if (stat(path.c_str(), &info) != 0) return std::nullopt;
    return FileStamp{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
                     static_cast<std::int64_t>(info.st_size), Nanoseconds(info.st_mtim), Nanoseconds(info.st_ctim)};
}

std::int64_t NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace plat
