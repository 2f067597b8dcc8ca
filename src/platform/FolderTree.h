#pragma once
// Folders as a whole: removing a folder with everything in it (undoing a
// league folder that could not be made whole), and building a folder under
// a name of its own before it is put in place with one rename.
#include <string>

namespace plat {

// Removes the folder the path names (resolved without regard to case) and
// its contents; false when it was not there or could not be removed whole.
bool RemoveFolderTree(const std::string& path);

// A new empty folder "<parent>/<prefix>XXXXXX", the X's made unique; its
// path, or empty (errno set) when it could not be made.
std::string CreateUniqueFolder(const std::string& parent, const std::string& prefix);

// Flushes every file and folder of the tree to disk, the folder itself last.
// False, reported naming the entry, when one cannot be.
bool SyncFolderTree(const std::string& path);

// Renames the folder from to to, in one step, unless something is there
// already (EEXIST then), and flushes the folder that holds to: after a crash
// the folder is wholly at one name. False with errno set when it was not
// moved; nothing is reported.
bool MoveFolderIntoPlace(const std::string& from, const std::string& to);

} // namespace plat
