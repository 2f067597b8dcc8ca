#pragma once
// The names of the files the program writes in a league folder and in its
// "news" and "logos" folders: the files a crash may leave a temporary file
// of ("<name>.tmp-XXXXXX"), which the opening of the league removes. A file
// of any other name there is the user's, and so is its look-alike.
#include <string_view>

enum class LeagueFileFolder { League, News, Logos };

// True when the program writes a file of that name (in any case) in that
// folder of a league.
bool IsLeagueFileName(LeagueFileFolder folder, std::string_view name);
