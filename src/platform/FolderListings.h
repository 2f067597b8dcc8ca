#pragma once
// The case-insensitive lookup of a name in a folder, for ResolvePath. A big
// folder (the box-score folder gains two files with every game) is read once
// and its listing kept; the program's own changes to its entries update the
// listing, and any other change (another program, a copy made with other
// tools) shows in the folder's modification stamp and has it read again. So
// resolving a name costs the same in the thousandth game as in the first,
// and a name is still never made twice in two spellings.
#include <optional>
#include <string>

namespace plat {

// The name on disk of the entry of folder that equals name without regard to
// case; empty when there is none (or the folder cannot be read).
std::string FindEntryNoCase(const std::string& folder, const std::string& name);
// The same lookup, telling a missing or unreadable folder (nullopt) from a
// folder without the name (an empty string).
std::optional<std::string> LookUpEntryNoCase(const std::string& folder, const std::string& name);

// Whether the kept listing of folder, as last read and without looking at
// the folder again, has no entry of name in any spelling: a guess that the
// file is still to be made. Only chooses which of two equivalent ways of
// opening to try first; false when no listing is kept.
bool ProbablyMissing(const std::string& folder, const std::string& name);

// A change this program makes to the entries of one folder: made just before
// the change with the path of the entry it makes, replaces or removes; Done
// just after it, with the path of any other entry of the same folder it
// touched (a temporary file renamed into place). A kept listing that was
// current before the change stays current; otherwise it is read again when
// next needed.
class FolderChange {
public:
    explicit FolderChange(const std::string& entryPath);
    // Right after a lookup in the same folder (LookUpEntryNoCase) found it:
    // the folder has not been looked at again since, so a kept listing is
    // current without another look at its stamp.
    struct SJustLookedUp {};
    FolderChange(const std::string& entryPath, SJustLookedUp);
    void Done(const std::string& alsoTouched = {});
    // Done for a change known to have left the entry there (a file just
    // opened with O_CREAT): no look at the entry itself.
    void DoneEntryThere();

private:
    void DoneKeepingErrno(const std::string& alsoTouched, bool entryThere);

    std::string folder_;
    std::string name_;
    bool wasCurrent_ = false;
};

// How many times a folder was read whole since start-up, for tests.
long long FolderReads();

// Forgets every kept listing: after a folder tree is removed, and for tests
// that change folders behind the program's back within one clock tick.
void ForgetFolderListings();

} // namespace plat
