/*
 * Saves a whole file by writing a temporary sibling made by mkostemp, then either renaming it over
 * the target or handing it to an open FileStep that covers the target's folder. The constructor
 * makes the temporary file and gives it the target's permissions. Write loops over partial writes,
 * and Commit flushes, closes and renames. Any failure goes through Fail, which reports once and
 * fails a taking step; Discard then closes the descriptor and removes the temporary file. Each
 * Write and each Commit first passes FileWritePermitted, so injected failures count them.
 */
#include "platform/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/FileErrors.h"
#include "platform/FileStep.h"
#include "platform/Files.h"
#include "platform/FolderListings.h"
#include "platform/Paths.h"

namespace plat {

namespace {

// The errno value as words, used as the reason a failure is reported with.
std::string Reason(int error) { return std::strerror(error); }

} // namespace

// If the folder cannot be opened, nothing happens, and the fsync result is not checked, so a
// failed folder sync never fails a save.
void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

AtomicFile::AtomicFile(const std::string& path, Durability durability)
    : target_(ResolvePath(path)), durability_(durability) {
    std::string pattern = target_ + ".tmp-XXXXXX";
    FolderChange change(target_);
    fd_ = ::mkostemp(pattern.data(), O_CLOEXEC);
    // errno is taken at once, before the Done call below can change it.
    const int error = errno;
    change.Done(fd_ >= 0 ? pattern : std::string());
    if (fd_ < 0) {
        failed_ = true;
        // A failed start also fails any open step that would take this target.
        if (FileStep* step = FileStep::Taking(target_)) step->SaveFailed();
        ReportFileError(path, Reason(error));
        return;
    }
    temp_ = pattern;
    CountFileOpen(target_, true);
    // The permissions of the file it replaces, or those of a new file.
    struct stat old {};
    // A regular target with mode 0100600 gives 0600. A missing target, or a symbolic link or
    // folder at its name (lstat does not follow links), gives 0644.
    const mode_t mode = ::lstat(target_.c_str(), &old) == 0 && S_ISREG(old.st_mode) ? (old.st_mode & 07777) : 0644;
    ::fchmod(fd_, mode);
}

AtomicFile::~AtomicFile() {
    if (!committed_) Discard();
}

// Only the first failure is reported. failed_ stays set, so Ok is false from then on and later
// Writes return false without writing.
void AtomicFile::Fail(const std::string& reason) {
    if (!failed_) ReportFileError(target_, reason);
    failed_ = true;
    if (FileStep* step = FileStep::Taking(target_)) step->SaveFailed();
}

// After this, fd_ is -1 and temp_ is empty, so a second call (from the destructor after a failed
// Commit) does nothing.
void AtomicFile::Discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temp_.empty()) {
        FolderChange change(temp_);
        ::unlink(temp_.c_str());
        change.Done();
    }
    temp_.clear();
}

// Each call counts as one write for fault injection, even one of zero bytes.
bool AtomicFile::Write(const void* data, std::size_t size) {
    if (!Ok()) return false;
    if (!FileWritePermitted()) {
        Fail(Reason(errno));
        return false;
    }
    CountBytesWritten(size);
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t written = ::write(fd_, bytes, size);
        if (written < 0 && errno == EINTR) continue;
        // A write of zero bytes counts as a failure, so the loop cannot spin forever.
        if (written <= 0) {
            Fail(written < 0 ? Reason(errno) : "nothing was written");
            return false;
        }
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool AtomicFile::Commit() {
    if (!Ok()) {
        Discard();
        return false;
    }
    if (!FileWritePermitted()) {
        Fail(Reason(errno));
    } else if (durability_ == Durability::OnDisk && ::fsync(fd_) != 0) {
        Fail(Reason(errno));
    } else if (FileStep* step = FileStep::Taking(target_)) {
        // fd_ is taken first so that Discard never closes the descriptor a second time.
        const int fd = std::exchange(fd_, -1);
        struct stat at {};
        if (::close(fd) != 0) {
            Fail(Reason(errno));
        } else if (::lstat(target_.c_str(), &at) == 0 && S_ISDIR(at.st_mode)) {
            // The rename could not put it in place: the step fails before
            // anything of it moves.
            Fail(Reason(EISDIR));
        } else {
            // Clearing temp_ keeps Discard and the destructor from unlinking the file that the
            // step now renames.
            step->Stage(temp_, target_);
            temp_.clear();
            committed_ = true;
            return true;
        }
    } else {
        const int fd = fd_;
        fd_ = -1;
        FolderChange change(target_);
        const bool renamed = ::close(fd) == 0 && ::rename(temp_.c_str(), target_.c_str()) == 0;
        // The errno of whichever of close or rename failed, kept before Done runs.
        const int error = errno;
        change.Done(temp_);
        if (!renamed) {
            Fail(Reason(error));
        } else {
            temp_.clear();
            committed_ = true;
            // Syncing the folder makes the rename itself last through a crash.
            if (durability_ == Durability::OnDisk) SyncFolder(FolderOf(target_));
            return true;
        }
    }
    // Every failing path ends here: this closes the descriptor if it is still open and removes the
    // temporary file.
    Discard();
    return false;
}

// Write's result can be ignored: a failed write leaves Ok false, and Commit then discards and
// returns false.
bool SaveFileAtomically(const std::string& path, std::string_view bytes, Durability durability) {
    AtomicFile file(path, durability);
    file.Write(bytes);
    return file.Commit();
}

} // namespace plat
