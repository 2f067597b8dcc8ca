#pragma once
// The open league's files put in place as one step (platform/FileStep.h):
// what a day, a run of days or a save changed reaches the league folder
// whole, or not at all.
//
// The step's journal is "commit.jnl" in the league folder. Before a league
// folder is checked and opened, FinishLeagueCommit completes a commit a crash
// cut short and removes the temporary files of saves a crash interrupted.
#include <optional>
#include <string>

#include "records/LeagueCheck.h"
#include "records/PlayerFiles.h"

// Every player ("players.dat"), the league record ("league.dat") and every
// held record file with changes (records/HeldRecordFiles.h), as one step.
// False when anything failed (reported by the file layer): the folder keeps
// every file as it was, and the held changes stay for the next commit.
bool CommitLeague(const PlayerFileProgress& progress = {});

// Finishes or clears what a crash left in the league folder at folderPath:
// the problem when its journal is damaged or cannot be completed.
std::optional<LeagueProblem> FinishLeagueCommit(const std::string& folderPath);
