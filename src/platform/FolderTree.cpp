#include "platform/FolderTree.h"

#include <filesystem>
#include <system_error>

#include "platform/Files.h"
#include "platform/FolderListings.h"

namespace plat {

bool RemoveFolderTree(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path folder = ResolvePath(path);
    // A link is removed as itself, never followed into what it names.
    if (!fs::is_directory(fs::symlink_status(folder, ec))) return false;
    fs::remove_all(folder, ec);
    // Kept listings of the folders inside are gone with them (a folder made
    // again under the same name may reuse the inode).
    ForgetFolderListings();
    CloseHeldAppends();
    return !ec;
}

} // namespace plat
