#pragma once
// What tells one version of a file from the next without reading it: a file
// rewritten, copied over or renamed into place gets another stamp.
#include <cstdint>
#include <optional>
#include <string>

namespace plat {

struct FileStamp {
    std::uint64_t device = 0, inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0, changedNs = 0;  // since the epoch
    bool operator==(const FileStamp&) const = default;
};

// The stamp of the file at path as it is (no case matching); none when
// nothing is there.
std::optional<FileStamp> StampOf(const std::string& path);
// The wall clock on the scale of the stamps' times.
std::int64_t NowNs();

} // namespace plat
