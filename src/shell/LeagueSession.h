#pragma once
// The open league's life in memory: which folder the program starts with,
// reading the league record, its special events and all players into the
// globals, writing them back, and switching to another league folder.
#include <string>

// "setup.dat" names the league opened last ("car2000.lg" without one); a
// folder that no longer exists gives "car2001.lg". Sets g_LeagueFolder.
void ChooseStartLeague();
// g_League and g_SpecialEvents as new objects with their defaults; the
// players of the league before are deleted.
void ResetLeagueObjects();
// "league.dat" (with the special events and the era), then every player
// ("LOADING LEAGUE" progress box). Missing files leave the defaults.
void LoadOpenLeague();
// "league.dat" and every player ("SAVING LEAGUE" progress box).
void SaveOpenLeague();

// True when the folder under the program folder holds a whole "league.dat".
bool IsCompleteLeagueFolder(const std::string& folder);
// Saves the open league (its special events too) and opens the folder;
// a folder without a whole "league.dat" is refused with a message and the
// open league stays as it was. True when the folder was opened.
bool SwitchToLeague(const std::string& folder);
