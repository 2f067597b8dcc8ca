#pragma once
// The number of the team whose pages are open; the team pages read it.
extern int g_CurrentTeam;

// Said when a command needs a league and none is open.
inline constexpr const char* kNoLeagueOpenText = "No league is open.";
