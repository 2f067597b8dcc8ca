#pragma once
// Where the program folder and the open league are, and the paths built from
// them. Every path goes through these helpers (joined with "/").
#include <string>

#include "platform/Paths.h"

// The program folder (the current folder at start-up).
extern std::string g_ProgramDir;
// The open league's folder name under the program folder, such as "car2000.lg".
extern std::string g_LeagueFolder;

std::string ProgramPath(const std::string& name);
std::string LeagueFolderPath();
std::string LeaguePath(const std::string& name);
// A file in a subfolder of the league ("news", "box", "logos", "EXPIMP").
std::string LeagueSubPath(const std::string& folder, const std::string& name);

// A league folder's name as the program shows it: folders are named in UTF-8
// on disk, the program's text is Windows-1252.
std::string LeagueFolderLabel(const std::string& folder);

// The file name an export gets from what the user typed: the name without
// surrounding spaces, in UTF-8, with the extension (".htm", ".pdf", ".txt")
// added unless it ends in it already. Empty when the typed name is not one
// bare file name (a separator, "..", a control character, nothing at all, or
// too long), so an export can never land outside the export folder.
std::string ExportFileName(const std::string& typed, const std::string& extension);
// Whether that name is refused for its length alone.
bool ExportFileNameTooLong(const std::string& typed, const std::string& extension);
// The export folder's path under the program folder ("export"), created
// when missing; and a file in it.
std::string ExportFolderPath();
std::string ExportPath(const std::string& fileName);
