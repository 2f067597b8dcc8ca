#pragma once
// The check a league folder passes before any of it is read into the open
// league. A damaged league (a file cut short or grown, not a regular file, a
// required one missing: "league.dat", "players.dat", "Teams.dat",
// "Teams2.dat" or "schedule.dat"; a count or a field that indexes a table out
// of range, a "league.dat" with a date, structure or series length no league
// has, a schedule short of the year or with a date no calendar has, a
// subfolder that is a link) is refused with the file and what is wrong;
// nothing is read or written by the check itself beyond reading, and nothing
// it opens can block (a FIFO).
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
