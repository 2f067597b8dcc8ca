#pragma once
// A commissioner's change of the league run as one league step
// (records/LeagueCommit.h): every file it changes reaches the league folder
// together, or none does.
#include <functional>

// Runs work inside one CLeagueStep and commits it. When the commit fails
// (the file layer has reported it, naming the file), the folder is as the
// step found it, and the open league in memory is read again from it: the
// league record and every player, with the changes the step held dropped.
// True when the step is in place.
bool RunLeagueStep(const std::function<void()>& work);
