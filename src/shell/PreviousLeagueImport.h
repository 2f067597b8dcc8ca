#pragma once
// File > "Import VELK 2 League": a league of the previous version becomes a
// league of this one in a new folder, with what the previous version did
// not have (coaches and scouts, newer settings, two personality traits of
// every player, the parks' field pictures) filled in. The old folder is only
// read.
#include <string>

// True when the command ran (imported, refused or abandoned; each told).
bool RunImportPreviousLeague();
// Why the old league's files cannot be taken (the file named), or empty when
// their sizes are those of the league files.
std::string PreviousLeagueRefusal(const std::string& oldFolder);
