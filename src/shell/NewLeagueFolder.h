#pragma once
// The steps every kind of league creation shares: a safe folder name, the
// new folder with its templates and subfolders (removed again when it could
// not be made whole), and the hand-over from the open league to the new one.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/Paths.h"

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

// Creates the folder for the league name under the program folder and
// returns its name. A refused name or a failed creation is told with its
// real reason and gives the empty text; nothing else has been touched.
std::string CreateNewLeagueFolder(const std::string& leagueName);

// Fills the new folder: the templates in order, the subfolders "news",
// "box", "logos" and "EXPIMP", the logos 1 to logoCount ("logo<n>.bmp" of
// "create" into "logos"), then the one-line info files of "news", "box" and
// "EXPIMP". Returns the name of the first piece that could not be made,
// empty when all were.
std::string FillNewLeagueFolder(const std::string& folder, const std::vector<TemplateCopy>& templates,
                                int logoCount);

// Removes a half-made folder and tells the user which piece failed.
void AbandonNewLeagueFolder(const std::string& folder, const std::string& failedPiece);

// Saves the open league into its own folder (league record, every player,
// special events) and empties g_Players.
void CloseOpenLeague();

// Makes the folder the open league's folder; its special events start from
// none, as a new folder has no file of them.
void EnterLeagueFolder(const std::string& folder);

// Progress of the long player file passes, shown in the progress box.
void ShowFileProgress(const char* text, int percent);
