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
