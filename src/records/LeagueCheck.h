#pragma once
// The check a league folder passes before any of it is read into the open
// league. A damaged league (a file cut short or grown, missing, not a regular
// file, a count or a field that indexes a table out of range, a "league.dat"
// with a date, structure or series length no league has) is refused with the
// file and what is wrong; nothing is read or written by the check itself
// beyond reading.
//
//   if (const auto problem = CheckLeagueFolder(path)) ShowNotice(problem->Message(), ...);
#include <optional>
#include <string>

struct LeagueProblem {
    std::string file;  // the file's name in the league folder
    std::string what;  // what is wrong with it
    // "<file>: <what>"
    std::string Message() const { return file + ": " + what; }
};

// Checks the league in the folder at folderPath (a full path).
std::optional<LeagueProblem> CheckLeagueFolder(const std::string& folderPath);

// The checks of "league.dat" alone, on its bytes (exposed for the fuzz target).
std::optional<std::string> CheckLeagueRecordBytes(const std::string& bytes);
