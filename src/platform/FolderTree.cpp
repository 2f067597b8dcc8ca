#include "platform/FolderTree.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/AtomicFile.h"
#include "platform/FileErrors.h"
#include "platform/Files.h"
#include "platform/FolderListings.h"
#include "platform/Paths.h"

namespace plat {

namespace {

bool SyncEntry(const std::string& path, bool folder) {
    const int fd = ::open(path.c_str(), (folder ? O_RDONLY | O_DIRECTORY : O_RDONLY) | O_CLOEXEC | O_NOFOLLOW);
    const bool synced = fd >= 0 && ::fsync(fd) == 0;
    const int error = errno;
    if (fd >= 0) ::close(fd);
    if (!synced) ReportFileError(path, std::strerror(error));
    return synced;
}

// The folder that holds path ("." for a bare name).
std::string ParentOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

} // namespace

bool RemoveFolderTree(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path folder = ResolvePath(path);
    // A link is removed as itself, never followed into what it names.
    if (!fs::is_directory(fs::symlink_status(folder, ec))) return false;
    FileOperationReached();
    fs::remove_all(folder, ec);
    // Kept listings of the folders inside are gone with them (a folder made
    // again under the same name may reuse the inode).
    ForgetFolderListings();
    CloseHeldAppends();
    return !ec;
}

std::string CreateUniqueFolder(const std::string& parent, const std::string& prefix) {
    std::string pattern = Join(ResolvePath(parent), prefix + "XXXXXX");
    FileOperationReached();
    FolderChange change(pattern);
    const bool made = ::mkdtemp(pattern.data()) != nullptr;
    const int error = errno;
    change.Done(made ? pattern : std::string());
    errno = error;
    return made ? pattern : std::string();
}

bool SyncFolderTree(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const std::string root = ResolvePath(path);
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::file_status status = it->symlink_status(ec);
        if (ec) break;
        if (fs::is_regular_file(status) || fs::is_directory(status))
            if (!SyncEntry(it->path().string(), fs::is_directory(status))) return false;
    }
    if (ec) {
        ReportFileError(root, ec.message());
        return false;
    }
    return SyncEntry(root, true);
}

bool MoveFolderIntoPlace(const std::string& from, const std::string& to) {
    const std::string source = ResolvePath(from), target = ResolvePath(to);
    FileOperationReached();
    int moved = ::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE);
    if (moved != 0 && (errno == EINVAL || errno == ENOSYS)) {
        // A file system without the exclusive rename: look first (rename
        // never replaces a file by a folder, nor a folder that holds anything).
        struct stat there {};
        if (::lstat(target.c_str(), &there) == 0) {
            errno = EEXIST;
        } else {
            moved = ::rename(source.c_str(), target.c_str());
        }
    }
    const int error = errno;
    ForgetFolderListings();  // both folders' entries changed; listings kept under the old name
    CloseHeldAppends();
    if (moved == 0) SyncFolder(ParentOf(target));
    errno = error;
    return moved == 0;
}

} // namespace plat
