#pragma once
// The open league's life in memory: which folder the program starts with,
// reading the league record, its special events and all players into the
// globals, writing them back, and switching to another league folder.
#include <optional>
#include <string>

#include "records/LeagueCheck.h"
#include "records/LeagueState.h"

// "setup.dat" names the league opened last ("car2000.lg" without one); a
// folder that no longer exists gives "car2001.lg". Sets g_LeagueFolder.
// First removes the temporary files ("<name>.tmp-XXXXXX") that saves cut
// short left in the program folder, and the folders of new leagues a crash
// cut short (RemoveLeftoverNewLeagueFolders).
void ChooseStartLeague();
// g_League and g_SpecialEvents as new objects with their defaults; the
// players of the league before are deleted.
void ResetLeagueObjects();
// "league.dat" (with the special events and the era), then every player
// ("LOADING LEAGUE" progress box). Missing files leave the defaults. The
// league loaded is the open one, saved from then on.
void LoadOpenLeague();
// Every player ("SAVING LEAGUE" progress box), then "league.dat", each file
// saved atomically. Stops at the first failure, which was reported; false
// then. Without an open league it saves nothing.
bool SaveOpenLeague();

// LeagueIsOpen / SetLeagueOpen (records/LeagueState.h): whether there is a
// league to save.
// Start-up: checks the league that ChooseStartLeague named and loads it
// ("LOADING LEAGUE"); a damaged one is refused with a message and the program
// runs without a league. True when the league was opened.
bool OpenStartLeague();

// What keeps the league folder under the program folder from being opened
// (records/LeagueCheck.h), or nothing when it opens.
std::optional<LeagueProblem> CheckLeagueToOpen(const std::string& folder);
// The notice of a league refused: its folder, the file and what is wrong, and
// what happens instead.
void ShowLeagueProblem(const std::string& folder, const LeagueProblem& problem, const std::string& outcome);
// Saves the open league (its special events too) and opens the folder. A
// damaged league is refused with a message naming the file and the fault,
// and a failed save keeps the open league; either way the open league stays
// as it was and nothing is written into the other folder. True when the
// folder was opened.
bool SwitchToLeague(const std::string& folder);
