#pragma once
// The password asked before a team's pages open in an internet league.
#include <string>

class CTeam;

// True when the answer is the team's password or the commissioner's. A
// password that is not set matches nothing, so an empty answer never opens
// a team whose password is set.
bool IsTeamPasswordAccepted(const CTeam& team, const std::string& answer);
// In an internet league, for a team with a stored password: asks for it.
// True when the pages may open.
bool CheckTeamPassword(const CTeam& team);
