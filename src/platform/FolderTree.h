#pragma once
// Removing a folder with everything in it: undoing a league folder that
// could not be made whole.
#include <string>

namespace plat {

// Removes the folder the path names (resolved without regard to case) and
// its contents; false when it was not there or could not be removed whole.
bool RemoveFolderTree(const std::string& path);

} // namespace plat
