#pragma once
// Whole-file saves that cannot tear. The bytes go to a temporary file in the
// same folder; Commit checks every write and the close, flushes the file to
// disk and renames it over the old one. Until then, and after any failure,
// the old file stays exactly as it was; an uncommitted temporary file is
// removed. A failure is reported (platform/FileErrors.h) once, naming the
// file and the reason.
//
//   plat::AtomicFile out(path);
//   out.Write(header, sizeof header);
//   for (...) out.Write(&record, sizeof record);
//   if (!out.Commit()) return false;   // the user was told; the old file stays
//
// The target is never followed through a symbolic link: the rename replaces
// the link itself, so a save stays in its folder.
//
// Within an open plat::FileStep of the target's folder (platform/FileStep.h)
// Commit flushes and closes the temporary file and leaves its rename to the
// step.
#include <cstddef>
#include <string>
#include <string_view>

namespace plat {

// Whether Commit waits until the new contents are on the disk (fsync of the
// file and its folder). A page that can be written again any time (a web
// site of many pages) need not: its rename is just as whole.
enum class Durability { OnDisk, Renamed };

class AtomicFile {
public:
    explicit AtomicFile(const std::string& path, Durability durability = Durability::OnDisk);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // False once anything has failed; later writes do nothing.
    bool Ok() const { return fd_ >= 0 && !failed_; }
    bool Write(const void* data, std::size_t size);
    bool Write(std::string_view bytes) { return Write(bytes.data(), bytes.size()); }
    // Flushes, closes and renames over the target. True when the new contents
    // are in place.
    bool Commit();

private:
    void Fail(const std::string& reason);
    void Discard();

    std::string target_;
    std::string temp_;
    int fd_ = -1;
    bool failed_ = false;
    bool committed_ = false;
    Durability durability_;
};

// Flushes a folder's entries to disk (after a rename in it).
void SyncFolder(const std::string& folder);

// Saves bytes as the whole file, atomically. False (and reported) on failure.
bool SaveFileAtomically(const std::string& path, std::string_view bytes,
                        Durability durability = Durability::OnDisk);

} // namespace plat
