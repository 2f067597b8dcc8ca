#pragma once
// Whether the open league's files agree with one another, as a crash may not
// leave them otherwise: each team's wins and losses equal the results the
// schedule holds, and the pitchers' decisions in "players.dat" add up to
// them. For a league in its regular season (postseason games count in the
// schedule, not in the standings). Reads the files only (nothing held may
// be open).
#include <optional>
#include <string>

// The first disagreement in words, or nothing.
std::optional<std::string> CheckLeagueConsistency();
