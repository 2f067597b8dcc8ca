#pragma once
// The case-insensitive lookup of a name in a folder, for ResolvePath. A big
// folder (the box-score folder gains two files with every game) is read once
// and its listing kept; the program's own changes to its entries update the
// listing, and any other change (another program, a copy made with other
// tools) shows in the folder's modification stamp and has it read again. So
// resolving a name costs the same in the thousandth game as in the first,
// and a name is still never made twice in two spellings.
#include <string>

namespace plat {

// The name on disk of the entry of folder that equals name without regard to
// case; empty when there is none (or the folder cannot be read).
std::string FindEntryNoCase(const std::string& folder, const std::string& name);

// A change this program makes to the entries of one folder: made just before
// the change with the path of the entry it makes, replaces or removes; Done
// just after it, with the path of any other entry of the same folder it
// touched (a temporary file renamed into place). A kept listing that was
// current before the change stays current; otherwise it is read again when
// next needed.
class FolderChange {
public:
    explicit FolderChange(const std::string& entryPath);
    void Done(const std::string& alsoTouched = {});

private:
    void DoneKeepingErrno(const std::string& alsoTouched);

    std::string folder_;
    std::string name_;
    bool wasCurrent_ = false;
};

// Forgets every kept listing: after a folder tree is removed, and for tests
// that change folders behind the program's back within one clock tick.
void ForgetFolderListings();

} // namespace plat
