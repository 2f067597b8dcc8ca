#pragma once
// The steps every kind of league creation shares: a safe folder name, and
// the new league built as one step. It is built in a folder of its own
// under a temporary name (CNewLeagueBuild), filled with its templates,
// opened there while the building sets it up, committed, and put in place
// under its name by one rename at the end; a crash at any moment leaves
// either no new league or the whole new league, and the league before whole.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/Paths.h"
#include "records/League.h"

// A template of the program folder's "create" folder and its name in the
// new league folder.
struct TemplateCopy {
    std::string from;
    std::string to;
};

// "<name>.lg", the Windows-1252 name as UTF-8 (the file system's names), when
// it can be one folder of the program folder: no path separator, no "..", no
// control character, not too long. Empty otherwise.
std::string NewLeagueFolderName(const std::string& leagueName);

// The longest folder name a league gets (the name with ".lg", in UTF-8).
inline constexpr std::size_t kMaxFolderName = plat::kMaxPlainFileName;
// Why the name cannot become a new league ("The name is too long.", "A
// league of that name already exists.", ...), or empty when it can.
std::string NewLeagueRefusal(const std::string& leagueName);

// One new league being built. The building folder is
// "newleague.tmp-XXXXXX" in the program folder: it holds the mark
// "building.mark" (written first) and the league itself in "league". No
// league list shows it, and a start of the program removes it
// (RemoveLeftoverNewLeagueFolders). Left without Finish, it removes its
// folder and opens the league before again.
class CNewLeagueBuild {
public:
    // Refuses a name that cannot be a new league, or is taken, before
    // anything is written (told, with its reason), and else makes the
    // building folder (a failure told).
    explicit CNewLeagueBuild(const std::string& leagueName);
    ~CNewLeagueBuild();
    CNewLeagueBuild(const CNewLeagueBuild&) = delete;
    CNewLeagueBuild& operator=(const CNewLeagueBuild&) = delete;

    bool Ok() const { return !building_.empty(); }
    // The league's folder while it is built, under the program folder
    // ("newleague.tmp-XXXXXX/league").
    const std::string& Folder() const { return folder_; }

    // Fills the league's folder: the templates in order, the subfolders
    // "news", "box", "logos" and "EXPIMP", the logos 1 to logoCount
    // ("logo<n>.bmp" of "create" into "logos"), then the one-line info files
    // of "news", "box" and "EXPIMP". Returns the name of the first piece that
    // could not be made, empty when all were.
    std::string Fill(const std::vector<TemplateCopy>& templates, int logoCount) const;
    // Tells the user which piece failed; the folder goes with the build.
    static void TellFailedPiece(const std::string& failedPiece);

    // Saves the open league into its own folder (league record, every
    // player, special events), then opens the league being built in its
    // place, its special events from none. False when the open league could
    // not be saved (told): it stays open.
    bool Enter();
    // Commits the league being built, puts every file of it on the disk,
    // and moves it under its name as the last act; then opens it there.
    // False when any of this failed (told, naming the file or the folder,
    // and that the league was not created): nothing of it is left, and the
    // league before is open again, with the session's settings
    // (CLeagueSettings) as they were at Enter.
    bool Finish();

private:
    void Undo();

    std::string final_;     // "<name>.lg"
    std::string building_;  // the building folder's path
    std::string folder_;    // the league's folder while it is built
    std::string before_;    // the open league's folder before
    bool beforeOpen_ = false;
    CLeagueSettings settingsBefore_;  // the session's, kept over an undoing
    bool entered_ = false;
    bool finished_ = false;
};

// While a league is being built and open in its building folder (from
// Enter to Finish or the undoing), the folder of the league open before it:
// the one "setup.dat" names should the program end meanwhile, the building
// given up. Nothing otherwise.
std::optional<std::string> LeagueOpenBeforeTheBuild();

// Removes the building folders a crash left in the program folder: only
// those named as the program names them that hold its mark (or nothing at
// all). A folder of the user's own is kept, whatever its name.
void RemoveLeftoverNewLeagueFolders();

// Progress of the long player file passes, shown in the progress box.
void ShowFileProgress(const char* text, int percent);
